#include "app/MainWindow.h"
#include "files/Dossiers.h"
#include "ui_MainWindow.h"

#include "app/Adresses.h"
#include "help/DialogAPropos.h"
#include "help/DialogAide.h"
#include "help/DialogPriseEnMain.h"
#include "library/DialogChargerSimulation.h"
#include "library/DialogImporterParticule.h"
#include "library/DialogSauvegardeParticule.h"
#include "library/DialogSauvegardeSimulation.h"
#include "editors/DialogRemplissage.h"
#include "editors/DialogSimulation.h"
#include "model/DonneeParticule.h"
#include "editors/ParticuleListe.h"
#include "engine/Simulation.h"

#include <QColorDialog>
#include <QDesktopServices>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QResizeEvent>
#include <QScrollBar>
#include <QTimer>
#include <QUrl>

MainWindow::MainWindow(QWidget* parent)
    : QMainWindow(parent)
    , ui(new Ui::MainWindow)
{
    ui->setupUi(this);

    m_panneau = new QWidget;
    ui->elements->setWidget(m_panneau);
    ui->elements->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_panneau->setFixedSize(198, 64);
    refaireLignes();

    m_simulation = new Simulation(&m_lignes, &m_general);
    ui->simulation->setWidget(m_simulation);
    m_simulation->setFixedSize(1700, 1000);
    connect(m_simulation, &Simulation::lagging, this, &MainWindow::lagging);
    connect(m_simulation, &Simulation::pause, this, &MainWindow::mettreEnPause);
    ui->simulation->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    lirePreferences();

    m_statut = new QLabel;
    ui->statusbar->addPermanentWidget(m_statut);
    m_statut->show();

    ui->Logo->setPixmap(QPixmap(Dossiers::image(QStringLiteral("logo.png"))));
    setAttribute(Qt::WA_DeleteOnClose);
}

MainWindow::~MainWindow()
{
    m_general.detruireContenu();
    delete ui;
}

void MainWindow::lirePreferences()
{
    m_preferences.charger();
    ui->actionSombre->setChecked(m_preferences.themeSombre());
    if (m_preferences.afficherTps()) {
        ui->actionCompteurFPS->setChecked(true);
        m_simulation->setAfficherTps(true);
    }
    if (m_preferences.pleinEcran()) {
        ui->actionPleinEcran->setChecked(true);
        afficherPleinEcran();
    }
    if (m_preferences.premierLancement()) {
        // Once the event loop runs, so that the tour shows above the window.
        QTimer::singleShot(0, this, &MainWindow::on_actionPriseEnMain_triggered);
        m_preferences.setDejaLance();
    }
    m_simulation->setCouleurFond(m_preferences.couleurFond());
}

// ---------------------------------------------------------------- dialogs

void MainWindow::suspendrePourDialogue(bool actif)
{
    m_simulation->suspendre(actif, false);
}

// The engine is paused before the dialog opens; whoever receives the
// dialog's end lifts the pause.
void MainWindow::ouvrirDialogue(QDialog* dialogue)
{
    dialogue->setModal(true);
    dialogue->setWindowModality(Qt::WindowModal);
    dialogue->show();
}

void MainWindow::on_actionChargerSimulation_triggered()
{
    suspendrePourDialogue(true);
    auto* dialogue = new DialogChargerSimulation(&m_general, this);
    connect(dialogue, &DialogChargerSimulation::dialogQuit, this,
            qOverload<int, General*>(&MainWindow::dialogQuit));
    ouvrirDialogue(dialogue);
}

void MainWindow::on_actionSauvegarderSimulation_triggered()
{
    suspendrePourDialogue(true);
    auto* dialogue = new DialogSauvegardeSimulation(&m_general, this);
    connect(dialogue, &DialogSauvegardeSimulation::dialogQuit, this, qOverload<int>(&MainWindow::dialogQuit));
    ouvrirDialogue(dialogue);
}

void MainWindow::on_actionImporterParticule_triggered()
{
    suspendrePourDialogue(true);
    auto* dialogue = new DialogImporterParticule(&m_general, this);
    connect(dialogue, &DialogImporterParticule::dialogQuit, this, qOverload<int>(&MainWindow::dialogQuit));
    ouvrirDialogue(dialogue);
}

// There is nothing to file without a species.
void MainWindow::on_actionSauvegarderParticule_triggered()
{
    if (m_general.nombreParticules() == 0)
        return;
    suspendrePourDialogue(true);
    auto* dialogue = new DialogSauvegardeParticule(&m_general, this);
    connect(dialogue, &DialogSauvegardeParticule::dialogQuit, this, qOverload<int>(&MainWindow::dialogQuit));
    ouvrirDialogue(dialogue);
}

void MainWindow::dialogQuit(int type, General* nouveau)
{
    if (type == 1) {
        m_simulation->relierEspeces();
        refaireLignes();
    } else if (type == 3 && nouveau) {
        m_simulation->vider();
        remplacerDescription(*nouveau);
        delete nouveau;
    }
    suspendrePourDialogue(false);
}

void MainWindow::dialogQuit(int type)
{
    dialogQuit(type, nullptr);
}

// The editor works on a copy; the description changes only if it comes back.
void MainWindow::on_actionEditer_triggered()
{
    suspendrePourDialogue(true);
    auto* dialogue = new DialogSimulation(new General(m_general.copier()), this);
    connect(dialogue, &DialogSimulation::sauvegarder, this, &MainWindow::donneeSimulationRecu);
    connect(dialogue, &DialogSimulation::annuler, this, &MainWindow::donneeSimulationAnnuler);
    ouvrirDialogue(dialogue);
}

void MainWindow::donneeSimulationRecu(General simulationGet)
{
    m_general.reprendre(simulationGet);
    m_simulation->relierEspeces();
    refaireLignes();
    suspendrePourDialogue(false);
}

void MainWindow::donneeSimulationAnnuler()
{
    suspendrePourDialogue(false);
}

// The current description takes the new one's content over; the rows are
// made anew for it.
void MainWindow::remplacerDescription(const General& nouvelle)
{
    m_general.reprendre(nouvelle);
    qDeleteAll(m_lignes);
    m_lignes.clear();
    m_simulation->relierEspeces();
    refaireLignes();
}

void MainWindow::on_actionFermer_triggered()
{
    suspendrePourDialogue(true);
    const auto reponse = QMessageBox::question(
        this, QStringLiteral("Fermer"),
        QStringLiteral("Êtes vous sur ? Toutes données non sauvegardées seront perdues"),
        QMessageBox::Yes | QMessageBox::No);
    if (reponse == QMessageBox::Yes) {
        m_simulation->vider();
        remplacerDescription(General());
    }
    suspendrePourDialogue(false);
}

// ---------------------------------------------------------------- species panel

void MainWindow::refaireLignes()
{
    const int especes = m_general.nombreParticules();
    while (m_lignes.size() < especes) {
        auto* ligne = new ParticuleListe(64 * m_lignes.size(), m_panneau);
        m_lignes.append(ligne);
        ligne->show();
    }
    afficherNoms();
    for (int i = 0; i < m_lignes.size() && i < especes; ++i)
        m_lignes.at(i)->setCouleur(m_general.particule(i)->couleur());
    ui->Remplissages->setEnabled(especes > 0);

    // Narrower when the vertical scroll bar shows.
    const int largeur = ui->elements->height() < 64 * m_lignes.size() ? 236 : 253;
    m_panneau->setFixedSize(largeur, 64 * m_lignes.size());
    for (ParticuleListe* ligne : qAsConst(m_lignes))
        ligne->setFixedSize(largeur, 64);
}

void MainWindow::on_Formule_toggled(bool)
{
    afficherNoms();
}

// Each row's first line: its species' formula or name, as the switch says.
void MainWindow::afficherNoms()
{
    for (int i = 0; i < m_lignes.size() && i < m_general.nombreParticules(); ++i) {
        const DonneeParticule& espece = *m_general.particule(i);
        m_lignes.at(i)->setFormule(ui->Formule->isChecked() ? espece.formule() : espece.nom());
    }
}

void MainWindow::on_Concentration_toggled(bool toggled)
{
    m_simulation->setAfficherConcentration(toggled);
}

// ---------------------------------------------------------------- laboratory

void MainWindow::on_Pause_toggled(bool toggled)
{
    m_simulation->suspendre(toggled, true);
}

void MainWindow::mettreEnPause()
{
    ui->Pause->toggle();
}

void MainWindow::lagging(QString lag)
{
    m_statut->setText(lag);
}

void MainWindow::ouvrirRemplissage(bool becher)
{
    suspendrePourDialogue(true);
    auto* dialogue = new DialogRemplissage(
        becher, becher ? m_simulation->facteurBecher() : m_simulation->facteurBurette(), &m_general, this);
    connect(dialogue, &DialogRemplissage::remplir, m_simulation, &Simulation::donneeRemplissageRecu);
    connect(dialogue, &DialogRemplissage::annuler, m_simulation, &Simulation::donneeAnnuler);
    ouvrirDialogue(dialogue);
}

void MainWindow::on_Burette_clicked()
{
    ouvrirRemplissage(false);
}

void MainWindow::on_Becher_clicked()
{
    ouvrirRemplissage(true);
}

void MainWindow::on_Eau_clicked()
{
    suspendrePourDialogue(true);
    bool ok = false;
    const double volume = QInputDialog::getDouble(
        this, QStringLiteral("Nouveau volume"),
        QStringLiteral("Nouveau volume de solution, seul quantité est conservée (en mL)"), 50, 1,
        100 * m_simulation->facteurBecher(), 2, &ok);
    if (ok)
        m_simulation->setVolumeBecher(volume);
    suspendrePourDialogue(false);
}

void MainWindow::on_Temperature_clicked()
{
    suspendrePourDialogue(true);
    bool ok = false;
    const double temperature = QInputDialog::getDouble(
        this, QStringLiteral("Nouvelle température"),
        QStringLiteral("Température de la solution dans le becher (en °C)"), 25, -273.15, 10000, 2, &ok);
    if (ok)
        m_simulation->setTemperatureBecher(temperature);
    suspendrePourDialogue(false);
}

// ---------------------------------------------------------------- instruments

void MainWindow::on_actionChronometre_triggered(bool checked)
{
    m_simulation->afficherChronometre(checked);
}

void MainWindow::on_actionThermometre_triggered(bool checked)
{
    m_simulation->afficherThermometre(checked);
}

void MainWindow::on_actionPHMetre_triggered(bool checked)
{
    m_simulation->afficherPHMetre(checked);
}

void MainWindow::on_actionConductimetre_triggered(bool checked)
{
    m_simulation->afficherConductimetre(checked);
}

void MainWindow::on_actionColorimetre_triggered(bool checked)
{
    m_simulation->afficherColorimetre(checked);
}

void MainWindow::on_actionOrdinateur_triggered(bool checked)
{
    m_simulation->afficherOrdinateur(checked);
}

// ---------------------------------------------------------------- display

void MainWindow::on_actionSombre_triggered(bool checked)
{
    suspendrePourDialogue(true);
    m_preferences.setThemeSombre(checked);
    QMessageBox::information(this, QStringLiteral("Thème"),
                             QStringLiteral("Le thème sera effectif au prochain redémarrage"),
                             QMessageBox::Ok);
    suspendrePourDialogue(false);
}

// The picker always starts from the default grey; a cancelled picker keeps
// the current colour, which is saved all the same.
void MainWindow::on_actionFond_triggered()
{
    suspendrePourDialogue(true);
    const QColor couleur = QColorDialog::getColor(QColor(140, 140, 140), this,
                                                  QStringLiteral("Couleur d'arrière-plan"));
    if (couleur.isValid())
        m_simulation->setCouleurFond(couleur);
    m_preferences.setCouleurFond(m_simulation->couleurFond());
    suspendrePourDialogue(false);
}

void MainWindow::on_actionCompteurFPS_triggered(bool checked)
{
    m_preferences.setAfficherTps(checked);
    m_simulation->setAfficherTps(checked);
}

void MainWindow::on_actionPleinEcran_triggered(bool checked)
{
    m_preferences.setPleinEcran(checked);
    if (checked)
        afficherPleinEcran();
    else
        showNormal();
}

void MainWindow::afficherPleinEcran()
{
    showFullScreen();
    m_simulation->setFixedSize(1700, 1000);
}

// ---------------------------------------------------------------- help

void MainWindow::on_actionAide_triggered()
{
    suspendrePourDialogue(true);
    auto* dialogue = new DialogAide(this);
    connect(dialogue, &DialogAide::dialogQuit, this, qOverload<int>(&MainWindow::dialogQuit));
    ouvrirDialogue(dialogue);
}

DialogPriseEnMain* MainWindow::priseEnMain() const
{
    return m_priseEnMain;
}

// A window of its own that leaves the laboratory running; it goes with the
// main window, which ends the program.
void MainWindow::on_actionPriseEnMain_triggered()
{
    m_priseEnMain = new DialogPriseEnMain(nullptr);
    connect(this, &QObject::destroyed, m_priseEnMain, [tour = m_priseEnMain.data()] { delete tour; });
    m_priseEnMain->show();
}

void MainWindow::on_actionAPropos_triggered()
{
    suspendrePourDialogue(true);
    auto* dialogue = new DialogAPropos(this);
    connect(dialogue, &DialogAPropos::dialogQuit, this, qOverload<int>(&MainWindow::dialogQuit));
    ouvrirDialogue(dialogue);
}

void MainWindow::on_actionDonnations_triggered()
{
    QDesktopServices::openUrl(QUrl(QString::fromLatin1(Adresses::pageDons)));
}

// A window smaller than the laboratory first shows the beaker and the
// burette's tip, where the titration happens, rather than the empty top left.
void MainWindow::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    if (m_dejaAffichee)
        return;
    m_dejaAffichee = true;
    ui->simulation->ensureVisible(557, 820, 130, 130);
}

// Without scroll bars once the whole laboratory fits; the laboratory loses
// its bottom strip when the window is tall enough to show it all.
void MainWindow::resizeEvent(QResizeEvent* event)
{
    const QSize taille = event->size();
    ui->simulation->setHorizontalScrollBarPolicy(taille.width() >= 1550 ? Qt::ScrollBarAlwaysOff
                                                                           : Qt::ScrollBarAsNeeded);
    const bool haute = taille.height() >= 1017;
    ui->simulation->setVerticalScrollBarPolicy(haute ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAsNeeded);
    m_simulation->setFixedSize(1700, haute ? 936 : 1000);
}
