#ifndef HORLOGETICKS_H
#define HORLOGETICKS_H

#include <QtGlobal>
#include <QElapsedTimer>
#include <functional>

// The laboratory's timing, apart from any timer or widget: the running
// laboratory (Paillasse) calls boucle() at every step of its 1 ms timer chain
// and does what it answers.
// The clock decides when a tick is due and its tick factor (its length in
// sixtieths of a second), drops a tick that stalled, counts the ticks of
// each second, warns when the rate stays low, and keeps paused time off the
// simulated time. Its time comes from a source of nanoseconds, a monotonic
// clock by default, a chosen one in tests.
class HorlogeTicks
{
public:
    using Source = std::function<qint64()>;

    // What one step of the timer chain has to do.
    struct Pas
    {
        // A second has passed: its report comes before anything else.
        bool rapport = false;
        // A tick is due, of this tick factor.
        bool tick = false;
        double facteur = 0;
    };

    HorlogeTicks();
    explicit HorlogeTicks(Source nanosecondes);
    // Not copied: the default source reads the clock's own timer.
    HorlogeTicks(const HorlogeTicks&) = delete;
    HorlogeTicks& operator=(const HorlogeTicks&) = delete;

    // One step of the timer chain. Neither the report nor the tick is done
    // here: the caller runs them through rapporterSeconde(), abandonner()
    // and compterTick().
    Pas boucle();
    // The stall test: a tick over three times as long as the previous one
    // is dropped once the first sixty ticks have passed. A dropped tick's
    // factor becomes the previous one.
    bool abandonner(double f);
    // Counts a tick of factor f that runs.
    void compterTick(double f);
    // Closes a second: the ticks counted in it become the rate, and the
    // slow seconds are counted while not paused. True when the warning
    // about a low rate is to be shown.
    bool rapporterSeconde();

    // Who asks for a pause: the user's button or key, or an open dialog.
    enum class Pause { Utilisateur, Dialogue };
    // Two independent requests, the user's and the dialogs'; paused while
    // either holds.
    void suspendre(bool actif, Pause pause);

    // Milliseconds since the clock started, the ended pauses left out.
    qint64 tempsSimule() const;
    // Milliseconds a dropped tick of factor f lasted.
    static double dureeTick(double f);

    bool enPause() const { return m_enPause; }
    bool pauseUtilisateur() const { return m_pauseUtilisateur; }
    bool pauseDialogue() const { return m_pauseDialogue; }
    int ticksSeconde() const { return m_ticksSeconde; }
    int tps() const { return m_tps; }
    int secondesLentes() const { return m_secondesLentes; }
    int ticksTotal() const { return m_ticksTotal; }
    bool chuteDetectee() const { return m_chuteDetectee; }
    double facteurPrecedent() const { return m_facteurPrecedent; }
    qint64 tempsPause() const { return m_tempsPause; }

private:
    qint64 maintenant() const { return m_source(); }
    // Whole milliseconds since an instant, as a QElapsedTimer counts them.
    qint64 millisecondesDepuis(qint64 debut) const { return (maintenant() - debut) / 1000000; }

    QElapsedTimer m_monotone;
    Source m_source;

    bool m_enPause = false;
    bool m_pauseUtilisateur = false;
    bool m_pauseDialogue = false;
    int m_ticksSeconde = 0;
    int m_tps = 0;
    int m_secondesLentes = 0;
    int m_ticksTotal = 0;
    bool m_chuteDetectee = false;
    double m_facteurPrecedent = 1.0;
    // Instants in nanoseconds of the source.
    qint64 m_debut = 0;
    qint64 m_debutTick = 0;
    qint64 m_debutSeconde = 0;
    qint64 m_debutPause = 0;
    qint64 m_tempsPause = 0;
};

#endif
