/*
 * Keeps samples on a fixed grid of periods, dropping missed ones.
 */
#include "analyse/EcheancierMesures.h"

void EcheancierMesures::attendre(double t, double periode)
{
    m_debut = t;
    m_prochaine = t - periode;
}

bool EcheancierMesures::mesureDue(double t, double periode)
{
    if (t + periode < m_prochaine)
        return false;
    // With period 2 at t = 10 this stops at 14, so 12 is due next.
    while (m_prochaine <= t + periode)
        m_prochaine += periode;
    return true;
}
