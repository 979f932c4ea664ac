#ifndef PAILLASSE_H
#define PAILLASSE_H

#include "engine/HorlogeTicks.h"
#include "engine/Laboratoire.h"
#include "engine/Mesures.h"
#include "model/Remplissage.h"

#include <QObject>
#include <QString>
#include <QStringList>

class Experience;

// The running laboratory, without any widget: it owns the Laboratoire and its
// tick clock and runs them on a chain of 1 ms single-shot timers that does
// what the clock says, a tick 60 times a second and a report once a second.
// The commands (fills, water, temperature, the tap, the pauses) come to it;
// after each tick it publishes what the windows show, the species' lines
// first, then the measures. avancer() is the work of one tick, callable on
// its own with a chosen tick factor.
class Paillasse : public QObject
{
    Q_OBJECT

public:
    // The tap's opening, as the laboratory reads it: 100 closed, 0 wide open.
    static constexpr int robinetFerme = 100;

    // The description stays the caller's and outlives the laboratory.
    explicit Paillasse(const Experience* experience, QObject* parent = nullptr);

    const Laboratoire& laboratoire() const { return m_laboratoire; }
    const HorlogeTicks& horloge() const { return m_horloge; }
    // The stopwatch's reading, which the laboratory's measures carry.
    Chronometrage& chronometrage() { return m_laboratoire.chronometrage(); }
    // The seed of the laboratory's generator, for a reproducible run.
    void setGraine(quint32 graine) { m_laboratoire.setGraine(graine); }
    void setPlafondParticules(int plafond) { m_laboratoire.setPlafondParticules(plafond); }

    // Two independent requests, the user's and the dialogs'; the paused time
    // is kept off the simulation clock.
    void suspendre(bool actif, HorlogeTicks::Pause pause);
    void vider();
    void relierEspeces();

    bool afficherTps() const { return m_afficherTps; }
    void setAfficherTps(bool afficher) { m_afficherTps = afficher; }
    // The species' lines give concentrations rather than amounts.
    bool afficherConcentration() const { return m_afficherConcentration; }
    void setAfficherConcentration(bool afficher) { m_afficherConcentration = afficher; }
    int robinet() const { return m_robinet; }
    // What the status bar says when reactions are first held back at the
    // laboratory's ceiling.
    QString textePlafond() const;

    // One tick with the tick factor f (its length in sixtieths of a second),
    // after the stall test: a tick over three times as long as the previous
    // one is dropped once the first sixty ticks have passed.
    void executerTick(double f);
    void avancer(double f);
    // The once-a-second status text, from the ticks counted since the last one.
    void rapporterSeconde();

public slots:
    void boucle();
    // A fill asked by the fill dialog, which paused the laboratory: carried
    // out, then the dialog's pause lifted, as it is when the dialog is
    // cancelled.
    void remplir(const Remplissage& remplissage);
    void annulerRemplissage();
    void setVolumeBecher(double volume) { m_laboratoire.setVolumeBecher(volume); }
    void setTemperatureBecher(double temperature) { m_laboratoire.setTemperatureBecher(temperature); }
    void setRobinet(int robinet) { m_robinet = robinet; }

signals:
    // After each tick: each species' line of the side panel, its amount (or
    // concentration) in the beaker, and for a gas what escaped.
    void valeursEspeces(const QStringList& valeurs);
    // After each tick, once the lines are out: what the instruments show.
    void mesuresPrises(const Mesures& mesures);
    // The tick closed the tap: a full beaker or an empty burette.
    void robinetChange(int robinet);
    // A fill was carried out: the vessels' sizes may have changed.
    void remplissageFait();
    void etatFrequence(QString texte);
    // Once a fill: reactions were held back at the ceiling of particles.
    void plafondAtteint(QString message);

private:
    void programmerBoucle();
    QStringList valeurs() const;

    const Experience* m_experience;
    Laboratoire m_laboratoire;
    HorlogeTicks m_horloge;
    int m_robinet = robinetFerme;
    bool m_afficherTps = false;
    bool m_afficherConcentration = false;
    bool m_plafondAnnonce = false;
};

#endif
