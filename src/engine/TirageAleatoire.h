#ifndef TIRAGEALEATOIRE_H
#define TIRAGEALEATOIRE_H

#include <QRandomGenerator>
#include <array>

// Uniform numbers in [0, 1) drawn from the simulation's generator in blocks,
// so that the hundreds of thousands of draws of a tick cost one generator
// call per block. oublier() drops what is left of the block, so that a
// tick's draws depend only on the generator's state when the tick began.
class TirageAleatoire
{
public:
    void setGenerateur(QRandomGenerator* generateur)
    {
        m_generateur = generateur;
        oublier();
    }
    void oublier() { m_suivant = m_bloc.size(); }

    double r()
    {
        if (m_suivant == m_bloc.size()) {
            m_generateur->fillRange(m_bloc.data(), m_bloc.size());
            m_suivant = 0;
        }
        return m_bloc[m_suivant++] * (1.0 / 4294967296.0);
    }

    // Random step uniform in [-4, 4).
    double pas() { return 8.0 * r() - 4.0; }

private:
    QRandomGenerator* m_generateur = nullptr;
    std::array<quint32, 4096> m_bloc {};
    std::size_t m_suivant = m_bloc.size();
};

#endif
