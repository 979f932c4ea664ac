#include "app/MainWindow.h"
#include "ui_MainWindow.h"

#include "analyse/AcquisitionsOrdinateur.h"
#include "help/Adresses.h"
#include "instruments/Appareil.h"
#include "help/DialogAPropos.h"
#include "help/DialogAide.h"
#include "help/DialogPriseEnMain.h"
#include "library/DialogChargerSimulation.h"
#include "library/DialogImporterParticule.h"
#include "library/DialogSauvegardeParticule.h"
#include "library/DialogSauvegardeSimulation.h"
#include "editors/DialogRemplissage.h"
#include "editors/DialogSimulation.h"
#include "engine/Geometrie.h"
#include "engine/Paillasse.h"
#include "model/Constantes.h"
#include "vue/PanneauEspeces.h"
#include "vue/PanneauProtocole.h"
#include "vue/VueEchelle.h"
#include "vue/VueLaboratoire.h"

#include <QCloseEvent>
#include <QColorDialog>
#include <QDialog>
#include <QDesktopServices>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QResizeEvent>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <QTimer>
#include <QUrl>

#include <iterator>
#include <utility>

MainWindow::MainWindow(QWidget* parent)
    : QMainWindow(parent)
    , ui(new Ui::MainWindow)
{
    ui->setupUi(this);

    m_paillasse = new Paillasse(&m_experience, this);
    m_panneau = new PanneauEspeces(&m_experience);
    ui->elements->setWidget(m_panneau);
    ui->elements->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_panneau->afficherNoms(ui->Formule->isChecked());
    refaireLignes();
    connect(m_paillasse, &Paillasse::valeursEspeces, m_panneau, &PanneauEspeces::afficherValeurs);

    m_vue = new VueLaboratoire(m_paillasse, &m_experience);
    // The panel's Visible boxes say which species the bench draws.
    m_vue->setEspecesVisibles([panneau = m_panneau] { return panneau->especesVisibles(); });
    m_vue->setFixedSize(Geometrie::largeurScene, Geometrie::hauteurScene);
    m_echelle = new VueEchelle(m_vue);
    ui->verticalLayout->addWidget(m_echelle);
    ui->verticalLayout->setContentsMargins(0, 0, 0, 0);
    // The room the bench needs on a 1024 x 768 screen, side panel beside it.
    m_echelle->setMinimumSize(320, 200);
    ui->actionZoomAvant->setShortcuts({QKeySequence(QStringLiteral("Ctrl++")), QKeySequence(QStringLiteral("Ctrl+="))});
    connect(m_echelle, &VueEchelle::choixChange, this, &MainWindow::retenirZoom);

    // The protocol shares the side panel's height with the species' rows.
    m_protocole = new PanneauProtocole;
    ui->verticalLayout_2->insertWidget(ui->verticalLayout_2->indexOf(ui->elements) + 1, m_protocole, 2);
    ui->verticalLayout_2->setStretchFactor(ui->elements, 3);
    connect(m_paillasse, &Paillasse::etatFrequence, this, &MainWindow::afficherEtatFrequence);
    connect(m_vue, &VueLaboratoire::pause, this, &MainWindow::mettreEnPause);
    connect(m_paillasse, &Paillasse::plafondAtteint, this,
        [this](const QString& message) { ui->statusbar->showMessage(message); });
    relierAppareils();

    lirePreferences();
    afficherProtocole();

    m_statut = new QLabel;
    ui->statusbar->addPermanentWidget(m_statut);
    m_statut->show();

    setAttribute(Qt::WA_DeleteOnClose);
}

// A dialog still open here (the event loop ended from outside, as when the
// desktop session closes) goes with the base widget's children, reporting
// nothing: a dialog's end is its finishing, which a deletion is not.
MainWindow::~MainWindow()
{
    delete ui;
}

void MainWindow::lirePreferences()
{
    m_preferences.charger();
    ui->actionSombre->setChecked(m_preferences.themeSombre());
    if (m_preferences.afficherTps()) {
        ui->actionCompteurFPS->setChecked(true);
        m_paillasse->setAfficherTps(true);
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
    m_vue->setCouleurFond(m_preferences.couleurFond());
    // Read before any signal of the view is heard: nothing is written back.
    {
        const QSignalBlocker silence(m_echelle);
        if (m_preferences.zoomAjuste())
            m_echelle->ajuster();
        else
            m_echelle->setEchelle(m_preferences.zoom());
    }
    ui->actionAjuster->setChecked(m_echelle->ajustee());
    ui->actionProtocole->setChecked(m_preferences.afficherProtocole());
    m_protocole->setVisible(m_preferences.afficherProtocole());
}

// ---------------------------------------------------------------- dialogs

void MainWindow::suspendrePourDialogue(bool actif)
{
    m_paillasse->suspendre(actif, HorlogeTicks::Pause::Dialogue);
}

// Window-modal without blocking: the event loop goes on and the result
// comes back through the dialog's signals. The engine is paused before the
// dialog opens.
void MainWindow::ouvrirDialogue(QDialog* dialogue)
{
    dialogue->open();
}

// The pause lasts until the dialog finishes, accepted or not.
void MainWindow::ouvrirEnPause(QDialog* dialogue)
{
    connect(dialogue, &QDialog::finished, this, &MainWindow::dialogueTermine);
    ouvrirDialogue(dialogue);
}

// A loaded simulation replaces the laboratory's: asked first, as closing is.
void MainWindow::on_actionChargerSimulation_triggered()
{
    suspendrePourDialogue(true);
    if (!confirmerAbandon(QStringLiteral("Charger Simulation"), false)) {
        suspendrePourDialogue(false);
        return;
    }
    auto* dialogue = new DialogChargerSimulation(this);
    connect(dialogue, &DialogChargerSimulation::chargee, this, &MainWindow::simulationChargee);
    ouvrirEnPause(dialogue);
}

void MainWindow::on_actionSauvegarderSimulation_triggered()
{
    suspendrePourDialogue(true);
    auto* dialogue = new DialogSauvegardeSimulation(&m_experience, this);
    connect(dialogue, &QDialog::accepted, this, [this] { m_revisionSauvegardee = m_experience.revision(); });
    ouvrirEnPause(dialogue);
}

void MainWindow::on_actionImporterParticule_triggered()
{
    suspendrePourDialogue(true);
    auto* dialogue = new DialogImporterParticule(&m_experience, this);
    connect(dialogue, &QDialog::accepted, this, &MainWindow::especesImportees);
    ouvrirEnPause(dialogue);
}

// There is nothing to file without a species.
void MainWindow::on_actionSauvegarderParticule_triggered()
{
    if (m_experience.nombreParticules() == 0)
        return;
    suspendrePourDialogue(true);
    ouvrirEnPause(new DialogSauvegardeParticule(&m_experience, this));
}

void MainWindow::simulationChargee(Experience nouvelle)
{
    m_paillasse->vider();
    remplacerDescription(std::move(nouvelle));
    m_revisionSauvegardee = m_experience.revision();
}

void MainWindow::especesImportees()
{
    m_paillasse->relierEspeces();
    refaireLignes();
}

void MainWindow::dialogueTermine()
{
    suspendrePourDialogue(false);
}

// The editor works on a copy; the description changes only if it comes back.
void MainWindow::on_actionEditer_triggered()
{
    suspendrePourDialogue(true);
    auto* dialogue = new DialogSimulation(m_experience, this);
    connect(dialogue, &DialogSimulation::sauvegarder, this, &MainWindow::donneeSimulationRecu);
    connect(dialogue, &DialogSimulation::annuler, this, &MainWindow::donneeSimulationAnnuler);
    ouvrirDialogue(dialogue);
}

void MainWindow::donneeSimulationRecu(Experience simulationGet)
{
    m_experience = std::move(simulationGet);
    m_paillasse->relierEspeces();
    refaireLignes();
    afficherProtocole();
    suspendrePourDialogue(false);
}

void MainWindow::donneeSimulationAnnuler()
{
    suspendrePourDialogue(false);
}

// The current description takes the new one's content over; the rows are
// made anew for it.
void MainWindow::remplacerDescription(Experience nouvelle)
{
    m_experience = std::move(nouvelle);
    m_panneau->effacerLignes();
    m_paillasse->relierEspeces();
    refaireLignes();
    afficherProtocole();
}

// The protocol panel and the window's title follow the loaded simulation.
void MainWindow::afficherProtocole()
{
    m_protocole->setProtocole(m_experience.nom(), m_experience.description());
    setWindowTitle(m_experience.nom().isEmpty() ? QStringLiteral("Ondivar")
                                                : QStringLiteral("Ondivar — ") + m_experience.nom());
}

void MainWindow::on_actionFermer_triggered()
{
    suspendrePourDialogue(true);
    if (confirmerAbandon(QStringLiteral("Fermer"), true)) {
        m_paillasse->vider();
        remplacerDescription(Experience());
    }
    suspendrePourDialogue(false);
}

bool MainWindow::descriptionVide() const
{
    return m_experience.nombreParticules() == 0 && m_experience.nombreReactions() == 0;
}

bool MainWindow::confirmerAbandon(const QString& titre, bool memeVide)
{
    if (descriptionVide() && !memeVide)
        return true;
    return QMessageBox::question(this, titre,
                                 QStringLiteral("Êtes-vous sûr ? Toutes données non sauvegardées seront perdues"),
                                 QMessageBox::Yes | QMessageBox::No)
        == QMessageBox::Yes;
}

// A description with species or reactions that is not as its file holds it:
// never saved, or changed since it was read or written.
bool MainWindow::simulationNonSauvegardee() const
{
    return !descriptionVide() && (!m_experience.sauvegardee() || m_experience.revision() != m_revisionSauvegardee);
}

QStringList MainWindow::pertes() const
{
    QStringList pertes;
    if (m_vue->acquisitions().nonEnregistrees())
        pertes << QStringLiteral("Les acquisitions de l'ordinateur ne sont pas enregistrées.");
    if (simulationNonSauvegardee())
        pertes << QStringLiteral("La simulation n'est pas sauvegardée.");
    return pertes;
}

// A window with nothing to lose closes at once. The laboratory waits for
// the answer, as for any question.
void MainWindow::closeEvent(QCloseEvent* event)
{
    const QStringList perdues = pertes();
    if (perdues.isEmpty()) {
        QMainWindow::closeEvent(event);
        return;
    }
    suspendrePourDialogue(true);
    const bool quitter = QMessageBox::question(this, QStringLiteral("Quitter"),
                             perdues.join(QLatin1Char('\n')) + QStringLiteral("\nQuitter Ondivar ?"),
                             QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
        == QMessageBox::Yes;
    suspendrePourDialogue(false);
    if (quitter)
        QMainWindow::closeEvent(event);
    else
        event->ignore();
}

// ---------------------------------------------------------------- species panel

void MainWindow::refaireLignes()
{
    m_panneau->refaireLignes(ui->elements->height());
    ui->Remplissages->setEnabled(m_experience.nombreParticules() > 0);
}

// Each row's first line: its species' formula or name, as the switch says.
void MainWindow::on_Formule_toggled(bool toggled)
{
    m_panneau->afficherNoms(toggled);
}

void MainWindow::on_Concentration_toggled(bool toggled)
{
    m_paillasse->setAfficherConcentration(toggled);
}

// ---------------------------------------------------------------- laboratory

void MainWindow::on_Pause_toggled(bool toggled)
{
    m_paillasse->suspendre(toggled, HorlogeTicks::Pause::Utilisateur);
}

void MainWindow::mettreEnPause()
{
    // Going through the button runs on_Pause_toggled and keeps its look in step with the engine.
    // As this is a toggle, a signal arriving while the button is down starts the engine again.
    ui->Pause->toggle();
}

void MainWindow::afficherEtatFrequence(QString texte)
{
    m_statut->setText(texte);
}

void MainWindow::ouvrirRemplissage(Remplissage::Recipient recipient)
{
    suspendrePourDialogue(true);
    const Laboratoire& laboratoire = m_paillasse->laboratoire();
    const int facteur
        = recipient == Remplissage::Becher ? laboratoire.facteurBecher() : laboratoire.facteurBurette();
    auto* dialogue = new DialogRemplissage(recipient, facteur, &m_experience, this);
    dialogue->setLaboratoire(&laboratoire);
    connect(dialogue, &DialogRemplissage::remplir, m_paillasse, &Paillasse::remplir);
    connect(dialogue, &DialogRemplissage::annuler, m_paillasse, &Paillasse::annulerRemplissage);
    ouvrirDialogue(dialogue);
}

void MainWindow::on_Burette_clicked()
{
    ouvrirRemplissage(Remplissage::Burette);
}

void MainWindow::on_Becher_clicked()
{
    ouvrirRemplissage(Remplissage::Becher);
}

void MainWindow::on_Eau_clicked()
{
    suspendrePourDialogue(true);
    bool ok = false;
    const double volume = QInputDialog::getDouble(this, QStringLiteral("Nouveau volume"),
        QStringLiteral("Nouveau volume de solution, seule quantité est conservée (en mL)"), 50, 1,
        Geometrie::capaciteBecher(m_paillasse->laboratoire().facteurBecher()), 2, &ok);
    if (ok)
        m_paillasse->setVolumeBecher(volume);
    suspendrePourDialogue(false);
}

void MainWindow::on_Temperature_clicked()
{
    suspendrePourDialogue(true);
    bool ok = false;
    const double temperature = QInputDialog::getDouble(
        this, QStringLiteral("Nouvelle température"),
        QStringLiteral("Température de la solution dans le becher (en °C)"), 25, Constantes::zeroAbsolu, 10000, 2, &ok);
    if (ok)
        m_paillasse->setTemperatureBecher(temperature);
    suspendrePourDialogue(false);
}

// ---------------------------------------------------------------- instruments

// Each of the menu's instrument entries shows or hides its instrument.
void MainWindow::relierAppareils()
{
    const std::pair<QAction*, Appareil> entrees[] = {
        {ui->actionChronometre, Appareil::Chronometre}, {ui->actionThermometre, Appareil::Thermometre},
        {ui->actionPHMetre, Appareil::PHMetre},         {ui->actionConductimetre, Appareil::Conductimetre},
        {ui->actionColorimetre, Appareil::Colorimetre}, {ui->actionOrdinateur, Appareil::Ordinateur}};
    // A new instrument without its line in the table stops the build instead of leaving it without
    // a menu entry.
    static_assert(std::size(entrees) == nombreAppareils, "one menu entry per instrument");
    for (const auto& entree : entrees) {
        // Copied into a local and captured by value, because the table is gone when the menu is
        // used.
        const Appareil appareil = entree.second;
        connect(entree.first, &QAction::triggered, this, [this, appareil](bool coche) { m_vue->afficher(appareil, coche); });
    }
}

// ---------------------------------------------------------------- display

void MainWindow::on_actionSombre_triggered(bool checked)
{
    suspendrePourDialogue(true);
    // Only the preference changes; the running window keeps its theme.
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
    const QColor couleur
        = QColorDialog::getColor(QColor(Constantes::grisFond, Constantes::grisFond, Constantes::grisFond), this,
            QStringLiteral("Couleur d'arrière-plan"));
    if (couleur.isValid())
        m_vue->setCouleurFond(couleur);
    m_preferences.setCouleurFond(m_vue->couleurFond());
    suspendrePourDialogue(false);
}

void MainWindow::on_actionCompteurFPS_triggered(bool checked)
{
    m_preferences.setAfficherTps(checked);
    m_paillasse->setAfficherTps(checked);
}

void MainWindow::on_actionPleinEcran_triggered(bool checked)
{
    // Only a click on the menu comes here; at startup lirePreferences calls afficherPleinEcran
    // directly.
    m_preferences.setPleinEcran(checked);
    if (checked)
        afficherPleinEcran();
    else
        showNormal();
}

void MainWindow::afficherPleinEcran()
{
    showFullScreen();
}

void MainWindow::on_actionAjuster_triggered()
{
    // The zoom commands save nothing themselves: the view's choixChange signal leads to
    // retenirZoom, which does it for all of them.
    m_echelle->ajuster();
}

void MainWindow::on_actionTailleReelle_triggered()
{
    m_echelle->setEchelle(1.0);
}

void MainWindow::on_actionZoomAvant_triggered()
{
    m_echelle->zoomer();
}

void MainWindow::on_actionZoomArriere_triggered()
{
    m_echelle->dezoomer();
}

// Each command's choice is kept for the next start.
void MainWindow::retenirZoom()
{
    // The check mark follows the view's state, not the click, so it agrees with the scale in use.
    ui->actionAjuster->setChecked(m_echelle->ajustee());
    m_preferences.setZoom(m_echelle->ajustee(), m_echelle->echelle());
}

void MainWindow::on_actionProtocole_triggered(bool checked)
{
    m_protocole->setVisible(checked);
    m_preferences.setAfficherProtocole(checked);
}

// ---------------------------------------------------------------- help

void MainWindow::afficherACote(QPointer<QDialog>& fenetre, const std::function<QDialog*()>& creer)
{
    if (!fenetre)
        fenetre = creer();
    fenetre->show();
    fenetre->raise();
    fenetre->activateWindow();
}

// Help is read beside the running bench.
void MainWindow::on_actionAide_triggered()
{
    afficherACote(m_aide, [this] { return new DialogAide(this); });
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
    // The tour has no parent, so the destructor's search for dialogs does not find it and this
    // connection deletes it. destroyed is emitted when this class's members are already gone,
    // hence the pointer captured by value and not read from m_priseEnMain. With the tour as
    // context, the connection vanishes if the tour is deleted first, which prevents a second
    // delete.
    connect(this, &QObject::destroyed, m_priseEnMain, [tour = m_priseEnMain.data()] { delete tour; });
    m_priseEnMain->show();
}

void MainWindow::on_actionAPropos_triggered()
{
    afficherACote(m_aPropos, [this] { return new DialogAPropos(this); });
}

void MainWindow::on_actionDonnations_triggered()
{
    // The page opens outside the program, so the engine is not paused.
    QDesktopServices::openUrl(QUrl(QString::fromLatin1(Adresses::pageDons)));
}

// A view held at a scale larger than the window first shows the beaker and
// the burette's tip, where the titration happens, rather than the empty top
// left.
void MainWindow::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    if (m_dejaAffichee)
        return;
    m_dejaAffichee = true;
    if (!m_echelle->ajustee())
        m_echelle->centerOn(Geometrie::premierCentreX, Geometrie::premierCentreY);
}
