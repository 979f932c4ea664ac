/*
 * Fills the window's widgets from the logger's state and sends each user choice straight back to
 * it. State flows one way through actualiser, which runs at construction and on each signal of a
 * changed run or analysis; the widget slots only call setters on m_ordinateur and keep no copy of
 * the choice. Picture, save and open actions ask for their parameters first, return untouched if
 * the user cancels, and show the reason when the logger reports a failure.
 */
#include "instruments/ordinateur/DialogAnalyseOrdinateur.h"

#include "analyse/Derivee.h"
#include "instruments/FenetreDialogue.h"
#include "instruments/ordinateur/DialogTableauMesures.h"
#include "instruments/ordinateur/PilotageAnalyse.h"
#include "ui_DialogAnalyseOrdinateur.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QMessageBox>
#include <QSignalBlocker>

namespace {
// Bounds in pixels for both the width and the height asked for a picture; the input box refuses
// anything outside them.
const int tailleImageMin = 100;
const int tailleImageMax = 8000;
} // namespace

// The logger must outlive this window, which keeps a plain pointer to it and reads it at each
// refresh.
DialogAnalyseOrdinateur::DialogAnalyseOrdinateur(PilotageAnalyse* ordinateur)
    : QDialog(FenetreDialogue::de(ordinateur))
    , ui(new Ui::DialogAnalyseOrdinateur)
    , m_ordinateur(ordinateur)
{
    // The generated setup also connects the on_widget_signal slots by name, so renaming a widget
    // in the form without its slot silently cuts the link. It must come before actualiser, which
    // touches the widgets.
    ui->setupUi(this);
    const AcquisitionsOrdinateur* acquisitions = &ordinateur->modele();
    connect(acquisitions, &AcquisitionsOrdinateur::change, this, &DialogAnalyseOrdinateur::actualiser);
    connect(ordinateur, &PilotageAnalyse::analyseChangee, this, &DialogAnalyseOrdinateur::actualiser);
    actualiser();
}

DialogAnalyseOrdinateur::~DialogAnalyseOrdinateur()
{
    delete ui;
}

void DialogAnalyseOrdinateur::actualiser()
{
    // The blockers last until the function returns. Without them, setting a widget would fire its
    // slot, which would write the value back to the logger in the middle of the refresh; even
    // lowering the maximum can change the value and emit.
    const QSignalBlocker bloqueurs[] = {QSignalBlocker(ui->Acquisition), QSignalBlocker(ui->Derivee),
        QSignalBlocker(ui->Voisins), QSignalBlocker(ui->EquivalenceDerivee), QSignalBlocker(ui->Grille)};
    const int n = m_ordinateur->modele().acquisitions().size();
    // Runs are numbered from 1 on screen and from 0 in the logger; the maximum stays at 1 when
    // there are none. It is set before the value, which would otherwise be clamped to the old
    // maximum.
    ui->Acquisition->setMaximum(std::max(1, n));
    const int analysee = m_ordinateur->acquisitionAnalysee();
    // A negative index stands for the latest run: with 3 runs, -1 shows 3 and 0 shows 1.
    ui->Acquisition->setValue(analysee >= 0 ? analysee + 1 : std::max(1, n));
    const AnalyseCourbe& analyse = m_ordinateur->analyse();
    ui->Derivee->setChecked(analyse.deriveeAffichee());
    ui->Voisins->setValue(analyse.voisins());
    ui->Lissage->setText(Derivee::lissage(analyse.voisins()));
    ui->EquivalenceDerivee->setChecked(analyse.equivalenceDerivee());
    ui->Grille->setChecked(m_ordinateur->grille());
    QStringList textes = m_ordinateur->resultatsAnalyse();
    const QString lecture = m_ordinateur->texteLecture();
    if (!lecture.isEmpty())
        textes << QStringLiteral("Curseur : ") + lecture;
    ui->Resultats->setPlainText(textes.join(QLatin1Char('\n')));
    // The file and picture buttons are disabled while enAssimilation() holds; saving also needs at
    // least one run.
    const bool libre = !m_ordinateur->modele().enAssimilation();
    ui->Sauvegarder->setEnabled(libre && n > 0);
    ui->Ouvrir->setEnabled(libre);
    ui->Image->setEnabled(libre);
    // The table window is null until it is first asked for.
    if (m_tableau)
        m_tableau->actualiser();
}

void DialogAnalyseOrdinateur::on_Acquisition_valueChanged(int valeur)
{
    // The reverse of the numbering in actualiser: with 3 runs, choosing 2 gives index 1, but
    // choosing 3 gives -1 rather than 2, so the choice means the latest run and not that
    // particular one.
    m_ordinateur->setAcquisitionAnalysee(valeur == m_ordinateur->modele().acquisitions().size() ? -1 : valeur - 1);
}

void DialogAnalyseOrdinateur::on_Derivee_toggled(bool coche)
{
    m_ordinateur->setDeriveeAffichee(coche);
}

void DialogAnalyseOrdinateur::on_Voisins_valueChanged(int valeur)
{
    m_ordinateur->setVoisins(valeur);
}

void DialogAnalyseOrdinateur::on_EquivalenceDerivee_toggled(bool coche)
{
    m_ordinateur->setEquivalenceDerivee(coche);
}

void DialogAnalyseOrdinateur::on_EffacerPlages_clicked()
{
    m_ordinateur->effacerPlages();
}

void DialogAnalyseOrdinateur::on_Grille_toggled(bool coche)
{
    m_ordinateur->setGrille(coche);
}

void DialogAnalyseOrdinateur::on_Tableau_clicked()
{
    // Created at the first click and then reused; as a child of this window, it is deleted with
    // it.
    if (!m_tableau)
        m_tableau = new DialogTableauMesures(m_ordinateur->modele(), this);
    m_tableau->actualiser();
    m_tableau->show();
    m_tableau->raise();
}

// The size first (width, then height), then the file; its suffix picks
// the format.
void DialogAnalyseOrdinateur::on_Image_clicked()
{
    // Tells a cancelled box from an accepted one, since the number returned alone cannot.
    bool ok = false;
    const int largeur = QInputDialog::getInt(this, QStringLiteral("Taille de l'image"),
        QStringLiteral("Largeur (en pixels) :"), 840, tailleImageMin, tailleImageMax, 10, &ok);
    if (!ok)
        return;
    const int hauteur = QInputDialog::getInt(this, QStringLiteral("Taille de l'image"),
        QStringLiteral("Hauteur (en pixels) :"), 900, tailleImageMin, tailleImageMax, 10, &ok);
    if (!ok)
        return;
    QString filtre;
    QString fichier = QFileDialog::getSaveFileName(this, QStringLiteral("Enregistrer l'image du graphique"), QString(),
        QStringLiteral("Image PNG (*.png);;Image SVG (*.svg)"), &filtre);
    if (fichier.isEmpty())
        return;
    // A typed suffix is kept whatever the filter; only a bare name takes the filter's, so "courbe"
    // under the SVG filter becomes "courbe.svg".
    if (QFileInfo(fichier).suffix().isEmpty())
        fichier += filtre.contains(QLatin1String("svg")) ? QStringLiteral(".svg") : QStringLiteral(".png");
    QString raison;
    if (!m_ordinateur->enregistrerImage(fichier, QSize(largeur, hauteur), &raison))
        QMessageBox::critical(this, QStringLiteral("Erreur"),
            QStringLiteral("L'image n'a pas pu être enregistrée dans %1 : %2").arg(fichier, raison));
}

void DialogAnalyseOrdinateur::on_Sauvegarder_clicked()
{
    // The same extension serves the filter here, the completed name and the filter used for
    // opening.
    const QString suffixe = EnregistrementOrdinateur::extension;
    QString fichier = QFileDialog::getSaveFileName(this, QStringLiteral("Enregistrer les acquisitions"), QString(),
        QStringLiteral("Acquisitions d'Ondivar (*.%1)").arg(suffixe));
    if (fichier.isEmpty())
        return;
    if (QFileInfo(fichier).suffix().isEmpty())
        fichier += QLatin1Char('.') + suffixe;
    QString raison;
    if (!m_ordinateur->sauvegarderAcquisitions(fichier, &raison))
        QMessageBox::critical(this, QStringLiteral("Erreur"),
            QStringLiteral("Les acquisitions n'ont pas pu être enregistrées dans %1 : %2").arg(fichier, raison));
}

// Opening replaces the graph: asked first when it holds runs.
void DialogAnalyseOrdinateur::on_Ouvrir_clicked()
{
    const QString fichier = QFileDialog::getOpenFileName(this, QStringLiteral("Ouvrir des acquisitions"), QString(),
        QStringLiteral("Acquisitions d'Ondivar (*.%1)").arg(EnregistrementOrdinateur::extension));
    if (fichier.isEmpty())
        return;
    // Asked only once a file is chosen, so cancelling the file box never raises the question.
    // Closing the question without answering counts as a refusal and leaves the runs as they are.
    if (!m_ordinateur->modele().acquisitions().isEmpty()
        && QMessageBox::question(this, QStringLiteral("Ouvrir des acquisitions"),
               QStringLiteral("Le graphique actuel sera remplacé. Continuer ?"))
            != QMessageBox::Yes)
        return;
    QString erreur;
    if (!m_ordinateur->ouvrirAcquisitions(fichier, erreur))
        QMessageBox::critical(this, QStringLiteral("Erreur"),
            QStringLiteral("Les acquisitions de %1 n'ont pas pu être ouvertes : %2").arg(fichier, erreur));
}
