#ifndef VUELABORATOIRE_H
#define VUELABORATOIRE_H

#include "engine/DessinLaboratoire.h"
#include "engine/Laboratoire.h"
#include "model/Remplissage.h"

#include <QColor>
#include <QElapsedTimer>
#include <QList>
#include <QWidget>

class Chronometre;
class Colorimetre;
class Conductimetre;
class Experience;
class Ordinateur;
class ParticuleListe;
class PHMetre;
class QKeyEvent;
class QLabel;
class QSlider;
class Thermometre;

// The laboratory's widget: a 1700 x 1000 scene over a Laboratoire, with the
// pictures of the glassware, the tap and the instruments as children.
// boucle() runs on a chain of 1 ms single-shot timers and does a tick 60
// times a second; avancer() is the work of one tick, callable on its own
// with a chosen tick factor.
class VueLaboratoire : public QWidget
{
    Q_OBJECT

public:
    VueLaboratoire(QList<ParticuleListe*>* lignesEspeces, Experience* experience, QWidget* parent = nullptr);

    const Laboratoire& laboratoire() const { return m_laboratoire; }
    // The seed of the laboratory's generator, for a reproducible run.
    void setGraine(quint32 graine) { m_laboratoire.setGraine(graine); }

    void suspendre(bool actif, bool parUtilisateur);
    void vider();
    void relierEspeces();
    double valeurGrandeur(int k) const;

    void setAfficherTps(bool afficher) { m_afficherTps = afficher; }
    void setAfficherConcentration(bool afficher) { m_afficherConcentration = afficher; }
    QColor couleurFond() const { return m_couleurFond; }
    void setCouleurFond(const QColor& couleur);
    int facteurBecher() const { return m_laboratoire.facteurBecher(); }
    int facteurBurette() const { return m_laboratoire.facteurBurette(); }
    void setVolumeBecher(double volume) { m_laboratoire.setVolumeBecher(volume); }
    void setTemperatureBecher(double temperature) { m_laboratoire.setTemperatureBecher(temperature); }
    void setPlafondParticules(int plafond) { m_laboratoire.setPlafondParticules(plafond); }
    // What the status bar says when reactions are first held back at the
    // laboratory's ceiling.
    QString textePlafond() const;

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
    bool chronometreVisible() const { return m_chronometreVisible; }
    bool thermometreVisible() const { return m_thermometreVisible; }
    bool phmetreVisible() const { return m_phmetreVisible; }
    bool conductimetreVisible() const { return m_conductimetreVisible; }
    bool colorimetreVisible() const { return m_colorimetreVisible; }
    bool ordinateurVisible() const { return m_ordinateurVisible; }

    // Which species the panel shows: row s's Visible box, checked for a
    // species without a row.
    std::vector<bool> especesVisibles() const;

public slots:
    void boucle();
    void donneeRemplissageRecu(Remplissage remplir);
    void donneeAnnuler();

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

signals:
    void chronoStart();
    void chronoReset();
    void chronoMode();
    void pause();
    void etatFrequence(QString texte);
    // Once a fill: reactions were held back at the ceiling of particles.
    void plafondAtteint(QString message);

private:
    void creerEnfants();
    void programmerBoucle();
    void majInfoBulles();
    void majLignes();
    void majImagesVerrerie();
    void alimenterInstruments();

    Experience* m_experience;
    QList<ParticuleListe*>* m_lignesEspeces;
    Laboratoire m_laboratoire;
    DessinLaboratoire m_dessin;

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
    bool m_plafondAnnonce = false;
    double m_facteurPrecedent = 1.0;
    QElapsedTimer m_horloge;
    QElapsedTimer m_chronoTick;
    QElapsedTimer m_chronoSeconde;
    QElapsedTimer m_chronoPause;
    qint64 m_tempsPause = 0;
    QColor m_couleurFond = QColor(140, 140, 140, 255);
    bool m_chronometreVisible = false;
    bool m_thermometreVisible = false;
    bool m_phmetreVisible = false;
    bool m_conductimetreVisible = false;
    bool m_colorimetreVisible = false;
    bool m_ordinateurVisible = false;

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
    int m_facteurImageBecher = 1;
    int m_facteurImageBurette = 1;
};

#endif
