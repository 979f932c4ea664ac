#ifndef SIMULATION_H
#define SIMULATION_H

#include "engine/Mouvement.h"
#include "engine/Occupation.h"
#include "engine/ParticuleMobile.h"
#include "engine/Reactions.h"
#include "engine/TamponParticules.h"
#include "model/Remplissage.h"
#include "engine/TirageAleatoire.h"

#include <QColor>
#include <QElapsedTimer>
#include <QImage>
#include <QList>
#include <QWidget>
#include <algorithm>
#include <vector>

class Chronometre;
class Colorimetre;
class Conductimetre;
class General;
class Ordinateur;
class ParticuleListe;
class PHMetre;
class QKeyEvent;
class QLabel;
class QPainter;
class QSlider;
class Thermometre;

// The laboratory: a 1700 x 1000 widget holding the beaker, the burette,
// every particle and the instruments. loop() runs on a chain of 1 ms
// single-shot timers and does a tick 60 times a second; avancer() is the
// work of one tick, callable on its own with a chosen tick factor.
class Simulation : public QWidget
{
    Q_OBJECT

public:
    Simulation(QList<ParticuleListe*>* lignesEspeces, General* general, QWidget* parent = nullptr);

    // Beaker and burette geometry, in widget pixels.
    static int surfaceBecher(double volume, int facteur);
    static int niveauBurette(double volume, int facteur);

    void suspendre(bool actif, bool parUtilisateur);
    void vider();
    void relierEspeces();
    double valeurGrandeur(int k) const;

    void setAfficherTps(bool afficher) { m_afficherTps = afficher; }
    void setAfficherConcentration(bool afficher) { m_afficherConcentration = afficher; }
    QColor couleurFond() const { return m_couleurFond; }
    void setCouleurFond(const QColor& couleur);
    void setVolumeBecher(double volume);
    void setTemperatureBecher(double temperature);

    void afficherChronometre(bool afficher);
    void afficherThermometre(bool afficher);
    void afficherPHMetre(bool afficher);
    void afficherConductimetre(bool afficher);
    void afficherColorimetre(bool afficher);
    void afficherOrdinateur(bool afficher);

    // One tick with the tick factor f (its length in sixtieths of a second),
    // after the stall test: a tick over three times as long as the previous
    // one is dropped once the first sixty ticks have passed.
    void executerTick(double f);
    void avancer(double f);
    // The once-a-second status text, from the ticks counted since the last one.
    void rapporterSeconde();

    const std::vector<ParticuleMobile>& listeParticules() const { return m_particules; }
    double volumeBecher() const { return m_volumeBecher; }
    double volumeBurette() const { return m_volumeBurette; }
    double volumeInitialBurette() const { return m_volumeInitialBurette; }
    int facteurBecher() const { return m_facteurBecher; }
    int facteurBurette() const { return m_facteurBurette; }
    double temperatureBecher() const { return m_temperatureBecher; }
    double temperatureBurette() const { return m_temperatureBurette; }
    double pH() const { return m_pH; }
    bool enPause() const { return m_enPause; }
    bool pauseUtilisateur() const { return m_pauseUtilisateur; }
    bool pauseDialogue() const { return m_pauseDialogue; }
    bool afficherTps() const { return m_afficherTps; }
    bool afficherConcentration() const { return m_afficherConcentration; }
    int tpsCible() const { return m_tpsCible; }
    int ticksSeconde() const { return m_ticksSeconde; }
    int tps() const { return m_tps; }
    int secondesLentes() const { return m_secondesLentes; }
    int ticksTotal() const { return m_ticksTotal; }
    bool chuteDetectee() const { return m_chuteDetectee; }
    double facteurPrecedent() const { return m_facteurPrecedent; }
    qint64 tempsPause() const { return m_tempsPause; }
    int compteBecher() const { return m_compteBecher; }
    const std::vector<int>& gazDegage() const { return m_gazDegage; }
    QColor couleurBecher() const { return m_couleurBecher; }
    QColor couleurBurette() const { return m_couleurBurette; }
    bool chronometreVisible() const { return m_chronometreVisible; }
    bool thermometreVisible() const { return m_thermometreVisible; }
    bool phmetreVisible() const { return m_phmetreVisible; }
    bool conductimetreVisible() const { return m_conductimetreVisible; }
    bool colorimetreVisible() const { return m_colorimetreVisible; }
    bool ordinateurVisible() const { return m_ordinateurVisible; }
    bool zonesReactionPretes() const { return m_zonesReactionPretes; }
    const Occupation& occupation() const { return m_occupation; }
    const Reactions& reactions() const { return m_reactions; }
    double conductivite() const { return m_conductivite; }
    const double* absorbances() const { return m_absorbances; }

    // pH from the excess of oxonium over hydroxide (mol/L), as after a
    // complete neutralisation; 7 outside pH mode.
    void calculerPH(double hydroxyde, double hydronium);

    // The scene of one paint: background, solutions and particles. The
    // particles are written into an image as stamps of the pixels the
    // painter would give them; peindreParLePeintre draws them one by one
    // through the painter, for comparison.
    void peindre(QPainter& painter);
    void peindreParLePeintre(QPainter& painter) const;

public slots:
    void loop();
    void donneeRemplissageRecu(Remplissage remplir);
    void donneeAnnuler();

protected:
    std::vector<ParticuleMobile>& particules() { return m_particules; }
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

signals:
    void chronoStart();
    void chronoReset();
    void chronoMode();
    void pause();
    void lagging(QString lag);

private:
    void creerEnfants();
    void programmerLoop();
    void preparerEspeces();
    void ecoulerRobinet(double f);
    void majInfoBulles();
    // Removes the particles for which the test holds, keeping the order of
    // the others.
    template<typename Test>
    void retirerParticules(Test test)
    {
        m_particules.erase(std::remove_if(m_particules.begin(), m_particules.end(), test),
                           m_particules.end());
    }
    void supprimerEtCompter(int ys);
    void majMesures();
    void alimenterInstruments();
    void dessinerSolutions(QPainter& painter) const;
    std::vector<QRgb> couleursVisibles() const;
    void remplirBurette(const Remplissage& remplir);
    void remplirBecher(const Remplissage& remplir);
    quint32 tirageEntier(quint32 k);
    DonneeParticule* especeDuRemplissage(const Remplissage& remplir, int entree) const;
    General* m_general;
    QList<ParticuleListe*>* m_lignesEspeces;
    std::vector<ParticuleMobile> m_particules;

    double m_volumeBecher = 0;
    double m_volumeBurette = 0;
    double m_volumeInitialBurette = 0;
    int m_facteurBecher = 1;
    int m_facteurBurette = 1;
    double m_temperatureBecher = 25;
    double m_temperatureBurette = 25;
    double m_pH = 7;
    bool m_enPause = false;
    bool m_pauseUtilisateur = false;
    bool m_pauseDialogue = false;
    bool m_afficherTps = false;
    bool m_afficherConcentration = false;
    const int m_tpsCible = 60;
    int m_ticksSeconde = 0;
    int m_tps = 0;
    int m_secondesLentes = 0;
    int m_ticksTotal = 0;
    bool m_chuteDetectee = false;
    double m_facteurPrecedent = 1.0;
    QElapsedTimer m_horloge;
    QElapsedTimer m_chronoTick;
    QElapsedTimer m_chronoSeconde;
    QElapsedTimer m_chronoPause;
    qint64 m_tempsPause = 0;
    int m_compteBecher = 0;
    std::vector<int> m_gazDegage;
    QColor m_couleurFond = QColor(140, 140, 140, 255);
    QColor m_couleurBecher = QColor(192, 192, 200, 128);
    QColor m_couleurBurette = QColor(192, 192, 200, 128);
    bool m_chronometreVisible = false;
    bool m_thermometreVisible = false;
    bool m_phmetreVisible = false;
    bool m_conductimetreVisible = false;
    bool m_colorimetreVisible = false;
    bool m_ordinateurVisible = false;
    bool m_zonesReactionPretes = false;

    double m_conductivite = 0;
    double m_absorbances[3] = {0, 0, 0};

    // Per species, rebuilt when the description changes.
    std::vector<int> m_etats;
    // Particles of each species on the beaker side and the burette side.
    std::vector<int> m_nombreBecher, m_nombreBurette;

    Occupation m_occupation;
    Reactions m_reactions;
    TirageAleatoire m_alea;
    Mouvement m_mouvement;
    TamponParticules m_tampon;
    QImage m_image;

    Chronometre* m_chronometre;
    Thermometre* m_thermometre;
    PHMetre* m_phmetre;
    Conductimetre* m_conductimetre;
    Colorimetre* m_colorimetre;
    QLabel* m_imageOrdinateur;
    Ordinateur* m_ordinateur;
    QLabel* m_imageBecher;
    QLabel* m_imageBurette;
    QSlider* m_robinet;
};

#endif
