/*
 * Takes a file name, a title and a description and saves the simulation under them.
 * on_Sauvegarder_clicked goes by steps: it checks the description, asks what to do with particle
 * files holding other data, then calls FichierSimulation::ecrire. Stopping at any of them leaves
 * the dialog open with what was typed. The file name is not tested there, as the button follows it
 * while it is typed.
 */
#include "library/DialogSauvegardeSimulation.h"
#include "ui_DialogSauvegardeSimulation.h"

#include "files/FichierSimulation.h"
#include "files/NomFichier.h"
#include "library/BoutonSauvegarde.h"
#include "library/TexteCourt.h"
#include "model/Experience.h"
#include "library/ValidateurLigne.h"

#include <QIcon>
#include <QMessageBox>
#include <QPushButton>

DialogSauvegardeSimulation::DialogSauvegardeSimulation(Experience* experience, QWidget* parent)
    : QDialog(parent)
    , ui(new Ui::DialogSauvegardeSimulation)
    , m_experience(experience)
{
    ui->setupUi(this);
    setAttribute(Qt::WA_DeleteOnClose);
    ValidateurLigne::installer({ui->NomFichier, ui->Nom});
    if (m_experience->sauvegardee()) {
        // setupUi has already connected the slots, so this setText also reaches
        // on_NomFichier_textChanged and updates the button for the name offered.
        ui->NomFichier->setText(m_experience->nomFichier());
        ui->Nom->setText(m_experience->nom());
        ui->Description->setTexte(m_experience->description());
    }
}

DialogSauvegardeSimulation::~DialogSauvegardeSimulation()
{
    delete ui;
}

void DialogSauvegardeSimulation::on_NomFichier_textChanged()
{
    BoutonSauvegarde::actualiser(ui->Sauvegarder, ui->NomFichier->text(), &FichierSimulation::chemin, &NomFichier::valide);
}

void DialogSauvegardeSimulation::on_Sauvegarder_clicked()
{
    const QString description = ui->Description->texte();
    // Checked before the question below, so that the user is not asked about files for a save that
    // would be refused.
    if (!FichierSimulation::descriptionValide(description)) {
        QMessageBox::critical(this, QStringLiteral("Erreur"),
                              QStringLiteral("ENDOFTHEDESCRIPTION ne doit pas figurer dans la description"));
        return;
    }
    // Species edited since they were loaded would replace their files: the
    // user chooses between that and new files of their own.
    bool remplacer = false;
    // With nothing to replace, no question is asked and remplacer stays false.
    const QStringList remplaces = FichierSimulation::fichiersRemplaces(*m_experience);
    if (!remplaces.isEmpty()) {
        QStringList noms;
        // Keeps the box to a readable height: were nombreMessages 10, 13 files would give 10 names
        // and "… et 3 autres".
        for (const QString& f : remplaces.mid(0, TexteCourt::nombreMessages))
            noms << TexteCourt::nom(f) + QStringLiteral(".ovpart");
        if (remplaces.size() > TexteCourt::nombreMessages)
            noms << QStringLiteral("… et %1 autres").arg(remplaces.size() - TexteCourt::nombreMessages);
        QMessageBox question(QMessageBox::Question, QStringLiteral("Sauvegarde"),
                             QStringLiteral("Ces fichiers de particule existent et contiennent d'autres données :\n")
                                 + noms.join(QLatin1Char('\n'))
                                 + QStringLiteral("\nLes remplacer, ou sauvegarder ces particules dans de nouveaux fichiers ?"),
                             QMessageBox::NoButton, this);
        QPushButton* remplacement =
            question.addButton(QStringLiteral("Sauvegarder et remplacer"), QMessageBox::AcceptRole);
        QPushButton* nouveaux = question.addButton(QStringLiteral("Nouveaux fichiers"), QMessageBox::AcceptRole);
        question.addButton(QStringLiteral("Annuler"), QMessageBox::RejectRole);
        // The Enter key thus picks the answer that leaves the existing particle files alone.
        question.setDefaultButton(nouveaux);
        question.exec();
        // Both saving buttons have the same role, so only the pointer tells them apart. Annuler,
        // or closing the box, matches neither and gives up the save.
        if (question.clickedButton() != remplacement && question.clickedButton() != nouveaux)
            return;
        remplacer = question.clickedButton() == remplacement;
    }
    const FichierSimulation::ResultatSauvegarde resultat =
        FichierSimulation::ecrire(*m_experience, ui->NomFichier->text(), ui->Nom->text(), description, remplacer);
    // The dialog stays open after a failure, so the user can change the name and try again.
    if (!resultat.reussi) {
        QMessageBox::critical(this, QStringLiteral("Erreur"), TexteCourt::messages(resultat));
        return;
    }
    QMessageBox::information(this, QStringLiteral("Sauvegarde"), TexteCourt::messages(resultat));
    accept();
}

void DialogSauvegardeSimulation::on_Annuler_clicked()
{
    reject();
}
