#include "instruments/SuiviCurseur.h"

#include "instruments/AxeGraphique.h"

#include <QRect>

bool SuiviCurseur::suivre(const QPoint& position)
{
    const QRect graphique(AxeGraphique::gauche, AxeGraphique::haut, AxeGraphique::largeur, AxeGraphique::hauteur);
    if (position != m_dernierePosition || !graphique.contains(position)) {
        m_compteurImmobile = 0;
        m_dernierePosition = position;
        return false;
    }
    return ++m_compteurImmobile == 2;
}
