/*
 * Fills a form from a private copy of a species and sends back an edited copy when the dialog is
 * accepted. The fields hold the pending edits until particuleEditee reads them over the copy; the
 * colour has no field and goes straight into m_particule. QDialog's accepted signal leads to
 * renvoyerDonnees, which emits sauvegarder, so a cancelled dialog leaves the caller's species
 * untouched.
 */
#include "editors/DialogEditionParticule.h"
#include "ui_DialogEditionParticule.h"

#include "editors/SaisieReel.h"
#include "library/ValidateurLigne.h"

#include <QColorDialog>
#include <QIcon>

DialogEditionParticule::DialogEditionParticule(DonneeParticule particule, QWidget* parent)
    : QDialog(parent)
    , ui(new Ui::DialogEditionParticule)
    , m_particule(particule)
{
    ui->setupUi(this);
    ValidateurLigne::installer({ui->Nom, ui->Formule});
    ui->Nom->setText(m_particule.nom());
    ui->Formule->setText(m_particule.formule());

    // The buttons stand in the order of the state numbers, because the state itself is the index
    // into this list. etatAffichable keeps that index in range.
    const QList<QRadioButton*> etats = {ui->Aqueux, ui->Solide, ui->Liquide, ui->Gazeux};
    etats.at(etatAffichable(m_particule.etat()))->setChecked(true);

    // The boxes take whatever the particle file may hold, as it is.
    ui->ConductiviteValeur->setBornes(DonneeParticule::bornesConductivite);
    for (SaisieReel* valeur : absorbances())
        valeur->setBornes(DonneeParticule::bornesAbsorbance);
    // The tick is not stored anywhere: it is derived from the value, so a conductivity of 0 opens
    // unticked.
    ui->Conductivite->setChecked(m_particule.conductiviteMolaire() != 0);
    ui->ConductiviteValeur->setValue(m_particule.conductiviteMolaire());

    ui->Absorbance->setChecked(m_particule.absorbanceRouge() != 0
                               || m_particule.absorbanceVert() != 0
                               || m_particule.absorbanceBleu() != 0);
    ui->Rouge->setValue(m_particule.absorbanceRouge());
    ui->Vert->setValue(m_particule.absorbanceVert());
    ui->Bleu->setValue(m_particule.absorbanceBleu());

    setAttribute(Qt::WA_DeleteOnClose);
    connect(this, &QDialog::accepted, this, &DialogEditionParticule::renvoyerDonnees);
}

DialogEditionParticule::~DialogEditionParticule()
{
    delete ui;
}

QString DialogEditionParticule::sansMarqueur(const QString& texte)
{
    return texte == QLatin1String("ENDPARTICLES") ? QStringLiteral("ENDPARTICLES_") : texte;
}

int DialogEditionParticule::etatAffichable(int etat)
{
    // An unknown state is not merely shown as aqueous: etatCoche reads the buttons, so OK replaces
    // it with aqueous.
    return (etat >= DonneeParticule::Aqueux && etat <= DonneeParticule::Gazeux)
        ? etat
        : DonneeParticule::Aqueux;
}

QList<SaisieReel*> DialogEditionParticule::absorbances() const
{
    return {ui->Rouge, ui->Vert, ui->Bleu};
}

int DialogEditionParticule::etatCoche() const
{
    if (ui->Solide->isChecked())
        return DonneeParticule::Solide;
    if (ui->Liquide->isChecked())
        return DonneeParticule::Liquide;
    if (ui->Gazeux->isChecked())
        return DonneeParticule::Gazeux;
    return DonneeParticule::Aqueux;
}

void DialogEditionParticule::on_Conductivite_clicked()
{
    // particuleEditee reads the number and ignores the tick, so unticking has to write the 0
    // itself.
    if (!ui->Conductivite->isChecked())
        ui->ConductiviteValeur->setValue(0);
}

void DialogEditionParticule::on_Absorbance_clicked()
{
    if (ui->Absorbance->isChecked())
        return;
    for (SaisieReel* valeur : absorbances())
        valeur->setValue(0);
}

void DialogEditionParticule::on_Couleur_clicked()
{
    const QColor couleur =
        QColorDialog::getColor(m_particule.couleur(), this, QStringLiteral("Nouvelle couleur"));
    // Cancelling the colour dialog returns an invalid colour, and the present one is kept.
    if (couleur.isValid())
        m_particule.setCouleur(couleur);
}

DonneeParticule DialogEditionParticule::particuleEditee() const
{
    // Starting from m_particule keeps the chosen colour and whatever else the form does not show.
    DonneeParticule espece(m_particule);
    espece.setNom(sansMarqueur(ui->Nom->text()));
    espece.setFormule(sansMarqueur(ui->Formule->text()));
    espece.setEtat(etatCoche());
    espece.setConductiviteMolaire(ui->ConductiviteValeur->value());
    espece.setAbsorbanceRouge(ui->Rouge->value());
    espece.setAbsorbanceVert(ui->Vert->value());
    espece.setAbsorbanceBleu(ui->Bleu->value());
    return espece;
}

void DialogEditionParticule::renvoyerDonnees()
{
    emit sauvegarder(particuleEditee());
}
