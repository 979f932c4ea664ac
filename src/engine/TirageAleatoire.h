#ifndef TIRAGEALEATOIRE_H
#define TIRAGEALEATOIRE_H

#include <QtGlobal>

// A stream of uniform numbers in [0, 1), seeded from the simulation's
// generator. A tick seeds one stream for its own sequential draws and one
// for each block of particles, so the particles' draws depend on their
// block and not on the thread that moves them: the same seed gives the same
// laboratory whatever the number of threads. SplitMix64: one addition and
// three mixing steps a draw, and any seed is a good one.
class TirageAleatoire
{
public:
    TirageAleatoire() = default;
    // A particle's own draws: the block's stream from twice its rank in the
    // block on. No move draws more than twice, so the particles' draws do
    // not overlap and the particles may move in any order.
    TirageAleatoire(quint64 graineBloc, quint32 rang) : m_etat(graineBloc + 2 * quint64(rang) * increment) {}

    void semer(quint64 graine) { m_etat = graine; }

    double r() { return versR(suivant() >> 32); }

    // Random step uniform in [-4, 4).
    double pas() { return versPas(suivant() >> 32); }

    // Two steps from the two halves of one draw, both as good as the whole:
    // the liquid's move, the most frequent by far, mixes once for its two.
    struct DeuxPas {
        double x, y;
    };
    DeuxPas deuxPas()
    {
        const quint64 z = suivant();
        return {versPas(z >> 32), versPas(z & 0xFFFFFFFFu)};
    }

private:
    static double versR(quint64 moitie) { return moitie * (1.0 / 4294967296.0); }
    static double versPas(quint64 moitie) { return 8.0 * versR(moitie) - 4.0; }

    quint64 suivant()
    {
        quint64 z = (m_etat += increment);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }

    static constexpr quint64 increment = 0x9E3779B97F4A7C15ull;
    quint64 m_etat = 0;
};

#endif
