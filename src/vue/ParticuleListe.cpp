/*
 * Draws one coloured row and passes its texts to and from the widgets of the generated form.
 * Formula and value live in those widgets alone; the colour is a field, read at each paint.
 */
#include "vue/ParticuleListe.h"
#include "ui_ParticuleListe.h"

#include "library/TexteCourt.h"

#include <QPainter>

ParticuleListe::ParticuleListe(int y, QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::ParticuleListe)
{
    ui->setupUi(this);
    move(0, y);
}

ParticuleListe::~ParticuleListe()
{
    // The form object has no QObject parent, so nothing else deletes it; the widgets it points to
    // go with this row.
    delete ui;
}

void ParticuleListe::setCouleur(const QColor& couleur)
{
    m_couleur = couleur;
    update();
}

QString ParticuleListe::formule() const
{
    return ui->Formule->text();
}

void ParticuleListe::setFormule(const QString& texte)
{
    ui->Formule->setText(TexteCourt::nom(texte));
}

QString ParticuleListe::valeur() const
{
    return ui->Valeur->text();
}

// Called every tick: a line edit repaints even for an unchanged text.
void ParticuleListe::setValeur(const QString& texte)
{
    if (ui->Valeur->text() != texte)
        ui->Valeur->setText(texte);
}

bool ParticuleListe::visibleCoche() const
{
    return ui->Visible->isChecked();
}

void ParticuleListe::paintEvent(QPaintEvent* event)
{
    QWidget::paintEvent(event);
    QPainter painter(this);
    painter.eraseRect(0, 0, 1000, 1000);
    painter.fillRect(0, 0, width(), height(), m_couleur);
}
