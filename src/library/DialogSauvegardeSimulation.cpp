#include "library/DialogSauvegardeSimulation.h"
#include "ui_DialogSauvegardeSimulation.h"

#include "files/FichierSimulation.h"
#include "library/BoutonSauvegarde.h"
#include "library/TexteCourt.h"
#include "model/General.h"

#include <QIcon>
#include <QMessageBox>

DialogSauvegardeSimulation::DialogSauvegardeSimulation(General* general, QWidget* parent)
    : QDialog(parent)
    , ui(new Ui::DialogSauvegardeSimulation)
    , m_general(general)
{
    ui->setupUi(this);
    setAttribute(Qt::WA_DeleteOnClose);
    if (m_general->sauvegardee()) {
        ui->NomFichier->setText(m_general->nomFichier());
        ui->Nom->setText(m_general->nom());
        ui->Description->setPlainText(m_general->description());
    }
}

DialogSauvegardeSimulation::~DialogSauvegardeSimulation()
{
    emit dialogQuit(2);
    delete ui;
}

void DialogSauvegardeSimulation::on_NomFichier_textChanged()
{
    BoutonSauvegarde::actualiser(ui->Sauvegarder, ui->NomFichier->text(), &FichierSimulation::chemin);
}

void DialogSauvegardeSimulation::on_Sauvegarder_clicked()
{
    const QString description = ui->Description->toPlainText();
    if (!FichierSimulation::descriptionValide(description)) {
        QMessageBox::critical(this, QStringLiteral("Erreur"),
                              QStringLiteral("ENDOFTHEDESCRIPTION ne doit pas figurer dans la description"));
        return;
    }
    const FichierSimulation::ResultatSauvegarde resultat =
        FichierSimulation::ecrire(*m_general, ui->NomFichier->text(), ui->Nom->text(), description);
    if (!resultat.reussi) {
        QMessageBox::critical(this, QStringLiteral("Erreur"), TexteCourt::messages(resultat.message));
        return;
    }
    QMessageBox::information(this, QStringLiteral("Sauvegarde"), TexteCourt::messages(resultat.message));
    close();
}

void DialogSauvegardeSimulation::on_Annuler_clicked()
{
    close();
}
