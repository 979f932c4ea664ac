#include "engine/PartsDuTick.h"

#include "engine/Equipe.h"

#include <algorithm>

// Several parts a member, so that a slowed one leaves more to the others,
// down to one block at the end of each member's share; not one block each
// throughout, since each part has its own table of reaction-zone counts to
// clear and add up. Cut alike for one member: a part's reaction-zone lists
// are sorted while the part is still in the cache.
void PartsDuTick::decouper(int n)
{
    const std::vector<int>& bornes = m_partage.debuts();
    Q_ASSERT(bornes.back() == blocs(n));
    const int membres = static_cast<int>(bornes.size()) - 1;
    Equipe::decouper(bornes, blocsParPartMax, m_debutsParts, m_partagesParts);
    const int parts = static_cast<int>(m_debutsParts.size()) - 1;
    for (int& debut : m_debutsParts)
        debut = std::min(n, debut * tailleBloc);
    m_arriveesMembres.assign(membres, 0);
    m_membreDesParts.resize(parts);
    m_enSurfaceParts.assign(parts, 0);
}

int PartsDuTick::terminerMouvement()
{
    m_blocsMembres.assign(membres(), 0);
    for (int part = 0; part < parts(); ++part)
        m_blocsMembres[m_membreDesParts[part]] += blocs(m_debutsParts[part + 1] - m_debutsParts[part]);
    m_partage.mesurer(m_blocsMembres);
    int arrivees = 0;
    for (int a : m_arriveesMembres)
        arrivees += a;
    return arrivees;
}

void PartsDuTick::ajouterPartFinale(int n)
{
    if (m_debutsParts.back() >= n)
        return;
    m_debutsParts.push_back(n);
    m_membreDesParts.push_back(0);
    m_enSurfaceParts.push_back(0);
}
