/*
 * Shows one item as a coloured band and answers a press of its button with the id it was built
 * with, leaving the owner to find the item.
 */
#include "editors/ListeDialogEdition.h"
#include "ui_ListeDialogEdition.h"

#include "library/TexteCourt.h"

#include <QPainter>

ListeDialogEdition::ListeDialogEdition(int id, const QString& texte, const QColor& couleur,
                                       QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::ListeDialogEdition)
    , m_id(id)
    , m_couleur(couleur)
{
    ui->setupUi(this);
    ui->Nom->setText(TexteCourt::nom(texte));
}

ListeDialogEdition::~ListeDialogEdition()
{
    delete ui;
}

QString ListeDialogEdition::texte() const
{
    return ui->Nom->text();
}

void ListeDialogEdition::on_Editer_pressed()
{
    emit boutonClic(m_id);
}

void ListeDialogEdition::paintEvent(QPaintEvent* event)
{
    QWidget::paintEvent(event);
    QPainter painter(this);
    // Erased first so that a colour that is not opaque blends with a plain background.
    painter.eraseRect(0, 0, 1000, 1000);
    painter.fillRect(0, 0, width(), height(), m_couleur);
}
