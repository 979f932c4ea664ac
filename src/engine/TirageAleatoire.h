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
    void semer(quint64 graine) { m_etat = graine; }

    double r() { return (suivant() >> 32) * (1.0 / 4294967296.0); }

    // Random step uniform in [-4, 4).
    double pas() { return 8.0 * r() - 4.0; }

private:
    quint64 suivant()
    {
        quint64 z = (m_etat += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }

    quint64 m_etat = 0;
};

#endif
