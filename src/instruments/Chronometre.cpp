#include "instruments/Chronometre.h"

Chronometre::Chronometre(General* general, QWidget* parent)
    : Instrument(general, parent)
{
}

double Chronometre::lecture() const
{
    return m_decalage + m_tempsActuel - m_origine;
}

void Chronometre::actualiser(int tempsMs)
{
    m_tempsActuel = tempsMs / 1000.0;
    if (!m_arrete)
        setValeur(lecture());
}

void Chronometre::retirerRetard(double ms)
{
    m_decalage -= ms / 1000.0;
}

void Chronometre::startClicked()
{
    if (m_boutonsBloques)
        return;
    if (m_arrete) {
        m_origine = m_tempsActuel;
        m_decalage = m_valeurFigee;
    } else {
        m_valeurFigee = lecture();
    }
    m_arrete = !m_arrete;
}

void Chronometre::resetClicked()
{
    if (m_boutonsBloques)
        return;
    m_origine = m_tempsActuel;
    m_decalage = 0;
    m_valeurFigee = 0;
    setValeur(0);
}

void Chronometre::modeClicked()
{
    m_modeSecondes = !m_modeSecondes;
}

void Chronometre::bloquerBoutons(bool bloquer)
{
    m_boutonsBloques = bloquer;
}
