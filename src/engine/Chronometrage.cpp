#include "engine/Chronometrage.h"

void Chronometrage::actualiser(double tempsMs)
{
    m_tempsActuel = tempsMs / 1000.0;
}

void Chronometrage::retirerRetard(double ms)
{
    m_decalage -= ms / 1000.0;
}

// While an acquisition runs the stopwatch is the logger's clock: the keys
// S and R, which still reach the stopwatch, must not stop or rewind it.
void Chronometrage::demarrerOuArreter()
{
    if (!m_bloque)
        basculer();
}

void Chronometrage::basculer()
{
    if (m_arrete) {
        m_origine = m_tempsActuel;
        m_decalage = m_valeurFigee;
    } else {
        m_valeurFigee = courante();
    }
    m_arrete = !m_arrete;
}

void Chronometrage::remettreAZero()
{
    if (m_bloque)
        return;
    m_origine = m_tempsActuel;
    m_decalage = 0;
    m_valeurFigee = 0;
}

void Chronometrage::bloquer(bool bloquer)
{
    m_bloque = bloquer;
    if (bloquer && m_arrete) {
        basculer();
        m_demarreParAssimilation = true;
    } else if (!bloquer && m_demarreParAssimilation) {
        basculer();
        m_demarreParAssimilation = false;
    }
}
