#include "library/DescriptionFichier.h"
#include "ui_DescriptionFichier.h"

#include "library/TexteCourt.h"

DescriptionFichier::DescriptionFichier(const QString& nom, const QString& description,
                                       const QString& chemin, QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::DescriptionFichier)
    , m_nom(TexteCourt::nom(nom))
    , m_description(TexteCourt::description(description))
    , m_chemin(chemin)
{
    ui->setupUi(this);
    TexteCourt::couperPartout(ui->Nom);
    TexteCourt::couperPartout(ui->Description);
    ui->Nom->setPlainText(m_nom);
    ui->Description->setPlainText(m_description);
}

DescriptionFichier::~DescriptionFichier()
{
    delete ui;
}

bool DescriptionFichier::estCochee() const
{
    return ui->Case->isChecked();
}

void DescriptionFichier::setCochee(bool cochee)
{
    ui->Case->setChecked(cochee);
}

void DescriptionFichier::on_Case_toggled()
{
    if (ui->Case->isChecked())
        emit coche(m_chemin);
}

bool DescriptionFichier::correspond(const QString& recherche) const
{
    const QString texte = recherche.toLower();
    return m_nom.toLower().contains(texte) || m_description.toLower().contains(texte);
}

void DescriptionFichier::disposer(const QList<DescriptionFichier*>& lignes, QWidget* conteneur,
                                  int largeurListe, int hauteur, const QString& recherche)
{
    const int largeur = qMax(largeurListe, 430) - 25;
    conteneur->setFixedSize(largeur, hauteur * lignes.size());
    int places = 0;
    for (DescriptionFichier* ligne : lignes) {
        if (ligne->correspond(recherche)) {
            ligne->setFixedSize(largeur, hauteur);
            ligne->move(0, hauteur * places);
            ligne->show();
            ++places;
        } else {
            ligne->hide();
        }
    }
}
