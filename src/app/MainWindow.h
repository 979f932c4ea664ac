#ifndef MAINWINDOW_H
#define MAINWINDOW_H

#include "model/Experience.h"
#include "files/Preferences.h"
#include "model/Remplissage.h"

#include <QMainWindow>
#include <QPointer>

#include <functional>

class DialogPriseEnMain;
class Paillasse;
class PanneauEspeces;
class QLabel;
class PanneauProtocole;
class VueEchelle;
class VueLaboratoire;

namespace Ui {
class MainWindow;
}

// The program's only top-level window: the laboratory in a scaled view, the
// species panel, the menus and the laboratory commands. Every modal dialog
// it opens pauses the engine until the dialog ends; the help and the about
// box are read beside the running laboratory. It is deleted when closed.
class MainWindow : public QMainWindow
{
    Q_OBJECT

public:
    explicit MainWindow(QWidget* parent = nullptr);
    ~MainWindow() override;

    Paillasse* paillasse() const { return m_paillasse; }
    VueLaboratoire* vue() const { return m_vue; }
    PanneauEspeces* panneau() const { return m_panneau; }
    VueEchelle* vueEchelle() const { return m_echelle; }
    PanneauProtocole* protocole() const { return m_protocole; }
    Experience* experience() { return &m_experience; }
    // The tour opened last, null once it was closed.
    DialogPriseEnMain* priseEnMain() const;

public slots:
    // A loaded simulation replaces the laboratory's: emptied, with the rows
    // of the new species.
    void simulationChargee(Experience nouvelle);
    // Species were (or may have been) appended to the description.
    void especesImportees();
    // A dialog opened with the engine paused finished, however it ended:
    // the pause is lifted.
    void dialogueTermine();
    void donneeSimulationRecu(Experience simulationGet);
    void donneeSimulationAnnuler();
    void afficherEtatFrequence(QString texte);
    void mettreEnPause();

private slots:
    void on_actionChargerSimulation_triggered();
    void on_actionEditer_triggered();
    void on_actionSauvegarderSimulation_triggered();
    void on_actionImporterParticule_triggered();
    void on_actionSauvegarderParticule_triggered();
    void on_actionFermer_triggered();
    void on_actionSombre_triggered(bool checked);
    void on_actionFond_triggered();
    void on_actionCompteurFPS_triggered(bool checked);
    void on_actionPleinEcran_triggered(bool checked);
    void on_actionAjuster_triggered();
    void on_actionTailleReelle_triggered();
    void on_actionZoomAvant_triggered();
    void on_actionZoomArriere_triggered();
    void on_actionProtocole_triggered(bool checked);
    void on_actionAide_triggered();
    void on_actionPriseEnMain_triggered();
    void on_actionAPropos_triggered();
    void on_actionDonnations_triggered();
    void on_Pause_toggled(bool toggled);
    void on_Burette_clicked();
    void on_Becher_clicked();
    void on_Eau_clicked();
    void on_Temperature_clicked();
    void on_Concentration_toggled(bool toggled);
    void on_Formule_toggled(bool);

protected:
    void showEvent(QShowEvent* event) override;
    // Closing the window quits: asked first when work would be lost.
    void closeEvent(QCloseEvent* event) override;

private:
    void lirePreferences();
    void relierAppareils();
    void suspendrePourDialogue(bool actif);
    void ouvrirDialogue(QDialog* dialogue);
    void ouvrirEnPause(QDialog* dialogue);
    // A window read beside the running laboratory: made by creer unless
    // one is open, which then comes up.
    void afficherACote(QPointer<QDialog>& fenetre, const std::function<QDialog*()>& creer);
    // What closing would lose, one sentence a line; empty when nothing.
    QStringList pertes() const;
    bool simulationNonSauvegardee() const;
    void ouvrirRemplissage(Remplissage::Recipient recipient);
    // Asks whether the laboratory's content may go; true when it may. An
    // empty laboratory has nothing to lose: asked only if memeVide.
    bool confirmerAbandon(const QString& titre, bool memeVide);
    // No species and no reaction: nothing of the description to lose.
    bool descriptionVide() const;
    void remplacerDescription(Experience nouvelle);
    void refaireLignes();
    void afficherPleinEcran();
    void retenirZoom();
    void afficherProtocole();

    Ui::MainWindow* ui;
    Preferences m_preferences;
    Experience m_experience;
    // The running laboratory, made before the widgets that show it.
    Paillasse* m_paillasse;
    PanneauEspeces* m_panneau;
    VueLaboratoire* m_vue;
    VueEchelle* m_echelle;
    PanneauProtocole* m_protocole;
    QLabel* m_statut;
    bool m_dejaAffichee = false;
    QPointer<DialogPriseEnMain> m_priseEnMain;
    QPointer<QDialog> m_aide;
    QPointer<QDialog> m_aPropos;
    // The description's revision when it was last read from or written to
    // its file: any change since gives it another.
    quint64 m_revisionSauvegardee = 0;
};

#endif
