#include "library/DialogSauvegardeParticule.h"
#include "ui_DialogSauvegardeParticule.h"

#include "files/FichierParticule.h"
#include "files/Dossiers.h"
#include "library/BoutonSauvegarde.h"
#include "library/TexteCourt.h"
#include "model/DonneeParticule.h"
#include "model/Experience.h"
#include "files/VerrouBibliotheque.h"
#include "library/ValidateurLigne.h"

#include <QIcon>
#include <QMessageBox>

DialogSauvegardeParticule::DialogSauvegardeParticule(Experience* experience, QWidget* parent)
    : QDialog(parent)
    , ui(new Ui::DialogSauvegardeParticule)
    , m_experience(experience)
{
    ui->setupUi(this);
    setAttribute(Qt::WA_DeleteOnClose);
    ValidateurLigne::installer({ui->Nom});
    // The first item selects itself and offers its name.
    for (int i = 0; i < m_experience->nombreParticules(); ++i)
        ui->Choix->addItem(TexteCourt::nom(m_experience->particule(i)->nom()));
}

DialogSauvegardeParticule::~DialogSauvegardeParticule()
{
    delete ui;
}

// A species already filed offers its library name, any other its own name.
void DialogSauvegardeParticule::on_Choix_currentIndexChanged(int index)
{
    if (index < 0)
        return;
    const DonneeParticule& espece = *m_experience->particule(index);
    ui->Nom->setText(espece.fichierDefini() ? espece.fichier() : espece.nom());
}

void DialogSauvegardeParticule::on_Nom_textChanged()
{
    BoutonSauvegarde::actualiser(ui->Sauvegarder, ui->Nom->text(), &FichierParticule::chemin, &FichierParticule::nomValide);
}

// The species keeps its new library name even when the file cannot be
// written: the next simulation save files it there.
void DialogSauvegardeParticule::on_Sauvegarder_clicked()
{
    DonneeParticule& espece = *m_experience->particule(ui->Choix->currentIndex());
    // The button is only enabled for a valid name; this holds it should a
    // name reach here otherwise.
    if (!FichierParticule::nomValide(ui->Nom->text()))
        return;
    // A simulation saved at this moment by another window may be filing a
    // species under this very name, or removing it.
    const VerrouBibliotheque verrou;
    if (verrou.autreSauvegarde()) {
        QMessageBox::critical(this, QStringLiteral("Sauvegarde"),
            QStringLiteral("Le fichier n'a pas pu être sauvegardé\n") + VerrouBibliotheque::message());
        return;
    }
    espece.setFichier(ui->Nom->text());
    espece.setFichierDefini(true);
    QString raison;
    if (!FichierParticule::ecrire(espece, espece.fichier(), &raison)) {
        QString texte = QStringLiteral("Le fichier n'a pas pu être sauvegardé (") + raison + QStringLiteral(")");
        const QString cause = Dossiers::obstacle(FichierParticule::chemin(espece.fichier()));
        if (!cause.isEmpty())
            texte += QStringLiteral("\n") + cause;
        QMessageBox::critical(this, QStringLiteral("Sauvegarde"), texte);
        return;
    }
    FichierParticule::mettreSurUneLigne(espece);
    QMessageBox::information(this, QStringLiteral("Sauvegarde"),
                             QStringLiteral("Le fichier a bien été sauvegardé"));
    accept();
}

void DialogSauvegardeParticule::on_Annuler_clicked()
{
    reject();
}
