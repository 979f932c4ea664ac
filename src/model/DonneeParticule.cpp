/*
 * Keeps a species' derived values in step with what is set: colours lose their alpha, and each
 * absorbance setter refreshes the stored maximum of the three channels.
 */
#include "model/DonneeParticule.h"

#include <algorithm>

DonneeParticule::DonneeParticule(int id)
    : m_id(id)
{
}

// The particles are always drawn opaque, whatever colour is handed in.
void DonneeParticule::setCouleur(const QColor& couleur)
{
    m_couleur = QColor(couleur.red(), couleur.green(), couleur.blue());
}

void DonneeParticule::setAbsorbanceRouge(double a)
{
    m_absorbanceRouge = a;
    majAbsorbanceMax();
}

void DonneeParticule::setAbsorbanceVert(double a)
{
    m_absorbanceVert = a;
    majAbsorbanceMax();
}

void DonneeParticule::setAbsorbanceBleu(double a)
{
    m_absorbanceBleu = a;
    majAbsorbanceMax();
}

void DonneeParticule::majAbsorbanceMax()
{
    // Recomputed from all three channels, so it can also fall: from 2, 5, 1, lowering 5 to 0
    // brings it to 2.
    m_absorbanceMax = std::max({m_absorbanceRouge, m_absorbanceVert, m_absorbanceBleu});
}
