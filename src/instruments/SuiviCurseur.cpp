/*
 * Counts the polls at an unchanged position over the plot to time the tool tip.
 */
#include "instruments/SuiviCurseur.h"

#include "instruments/AxeGraphique.h"

QRect SuiviCurseur::zone()
{
    return QRect(AxeGraphique::gauche, AxeGraphique::haut, AxeGraphique::largeur, AxeGraphique::hauteur);
}

bool SuiviCurseur::suivre(const QPoint& position)
{
    if (position != m_dernierePosition || !zone().contains(position)) {
        m_compteurImmobile = 0;
        m_dernierePosition = position;
        return false;
    }
    // True for one poll only: the count then runs past 2 until a move resets it.
    return ++m_compteurImmobile == 2;
}
