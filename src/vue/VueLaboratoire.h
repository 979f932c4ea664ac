#ifndef VUELABORATOIRE_H
#define VUELABORATOIRE_H

#include "engine/DessinLaboratoire.h"
#include "engine/HorlogeTicks.h"
#include "engine/Laboratoire.h"
#include "instruments/Appareil.h"
#include "model/Remplissage.h"

#include <QColor>
#include <QList>
#include <QWidget>

#include <array>

class Chronometre;
class Colorimetre;
class Conductimetre;
class Experience;
class ImageScene;
class Ordinateur;
class ParticuleListe;
class PHMetre;
class QKeyEvent;
class QLabel;
class QSlider;
class Thermometre;

// The laboratory's widget: a 1700 x 1000 scene over a Laboratoire, with the
// pictures of the glassware, the tap and the instruments as children.
// boucle() runs on a chain of 1 ms single-shot timers and does what the
// tick clock says: a tick 60 times a second, a report once a second;
// avancer() is the work of one tick, callable on its own with a chosen
// tick factor.
class VueLaboratoire : public QWidget
{
    Q_OBJECT

public:
    VueLaboratoire(QList<ParticuleListe*>* lignesEspeces, Experience* experience, QWidget* parent = nullptr);

    const Laboratoire& laboratoire() const { return m_laboratoire; }
    const HorlogeTicks& horloge() const { return m_horloge; }
    // The stopwatch's reading, which the laboratory's measures carry.
    Chronometrage& chronometrage() { return m_laboratoire.chronometrage(); }
    // The seed of the laboratory's generator, for a reproducible run.
    void setGraine(quint32 graine) { m_laboratoire.setGraine(graine); }

    void suspendre(bool actif, bool parUtilisateur);
    void vider();
    void relierEspeces();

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

    // Shows or hides an instrument; a hidden one is not fed.
    void afficher(Appareil appareil, bool montrer);
    bool visible(Appareil appareil) const { return m_visibles[indice(appareil)]; }

    // One tick with the tick factor f (its length in sixtieths of a second),
    // after the stall test: a tick over three times as long as the previous
    // one is dropped once the first sixty ticks have passed.
    void executerTick(double f);
    void avancer(double f);
    // The once-a-second status text, from the ticks counted since the last one.
    void rapporterSeconde();

    bool afficherTps() const { return m_afficherTps; }
    bool afficherConcentration() const { return m_afficherConcentration; }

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

    bool m_afficherTps = false;
    bool m_afficherConcentration = false;
    bool m_plafondAnnonce = false;
    HorlogeTicks m_horloge;
    QColor m_couleurFond = QColor(140, 140, 140, 255);
    std::array<bool, nombreAppareils> m_visibles{};
    // What afficher() shows or hides for each instrument.
    std::array<QWidget*, nombreAppareils> m_widgetsAppareils{};

    Chronometre* m_chronometre;
    Thermometre* m_thermometre;
    PHMetre* m_phmetre;
    Conductimetre* m_conductimetre;
    Colorimetre* m_colorimetre;
    ImageScene* m_imageOrdinateur;
    Ordinateur* m_ordinateur;
    ImageScene* m_imageBecher;
    ImageScene* m_imageBurette;
    QSlider* m_robinet;
    int m_facteurImageBecher = 1;
    int m_facteurImageBurette = 1;
};

#endif
