#include "engine/Occupation.h"

#include "engine/TirageAleatoire.h"

#include <algorithm>
#include <cstdlib>

void Occupation::redimensionner(int especes)
{
    m_especes = especes;
    m_zones.assign(especes * zonesX * zonesY, 0);
    m_encombrements.assign(especes * zonesX * zonesY, 1.0);
    m_gradients.assign(especes * zonesX * zonesY * 4, 0.0);
    m_zoneDenseI.assign(especes, -1);
    m_zoneDenseJ.assign(especes, -1);
    m_totaux.assign(especes, 0);
    m_zonesEgales.reserve(zonesX * zonesY);
    m_bandes.assign(especes * bandes, 0);
    m_solides.assign(especes * cellulesX * cellulesY, 0);
    m_solidesComptes = false;
    m_comptesReaction.assign(especes * zonesReaction, 0);
    m_debutsReaction.assign(especes * zonesReaction + 1, 0);
    m_remplissageReaction.assign(especes * zonesReaction, 0);
}

// Zones, burette bands and solid cells, all taken before the particles move,
// in one pass over the list.
void Occupation::compterAvantMouvement(const std::vector<ParticuleMobile>& particules,
                                       const std::vector<int>& etats)
{
    std::fill(m_zones.begin(), m_zones.end(), 0);
    std::fill(m_bandes.begin(), m_bandes.end(), 0);
    // The solid grid is large: it is cleared only when it holds counts.
    if (m_solidesComptes)
        std::fill(m_solides.begin(), m_solides.end(), 0);
    m_solidesComptes = false;
    for (const ParticuleMobile& p : particules) {
        const int e = p.idEspece();
        if (e >= m_especes)
            continue;
        if (p.y() >= Geometrie::buretteHaut && !Geometrie::compteCoteBecher(p.y()))
            ++m_bandes[e * bandes + indice(p.y() - Geometrie::buretteHaut, Geometrie::tailleZone)];
        if (!dansBoiteBecher(p.x(), p.y()))
            continue;
        ++m_zones[(e * zonesX + zoneX(p.x())) * zonesY + zoneY(p.y())];
        if (etats[e] == DonneeParticule::Solide)
            compterSolide(e, p);
    }
    calculerDerivesDesZones();
}

void Occupation::compterSolide(int espece, const ParticuleMobile& p)
{
    const int gx = arrondi(p.x()) - Geometrie::becherGauche;
    const int gy = arrondi(p.y()) - Geometrie::becherHaut;
    if (gx < 0 || gx >= cellulesX || gy < 0 || gy >= cellulesY)
        return;
    ++m_solides[(espece * cellulesX + gx) * cellulesY + gy];
    m_solidesComptes = true;
}

double Occupation::encombrementDe(int n)
{
    if (n <= 0)
        return 1;
    if (n >= 22)
        return 3;
    return 1 + 0.1 * (n - 1);
}

double Occupation::gradientDe(int difference)
{
    if (difference == 0)
        return 0;
    const double pas = std::abs(difference) < 12 ? 0.2 : 0.4;
    return difference > 0 ? pas : -pas;
}

// What the motion rules read of each zone, computed once a tick rather than
// once a particle.
void Occupation::calculerDerivesDesZones()
{
    for (int e = 0; e < m_especes; ++e)
        for (int i = 0; i < zonesX; ++i)
            for (int j = 0; j < zonesY; ++j) {
                const int z = (e * zonesX + i) * zonesY + j;
                const int n = m_zones[z];
                m_encombrements[z] = encombrementDe(n);
                double* g = &m_gradients[z * 4];
                g[Haut] = j > 0 ? gradientDe(n - zone(e, i, j - 1)) : 0;
                g[Bas] = j < zonesY - 1 ? gradientDe(n - zone(e, i, j + 1)) : 0;
                g[Gauche] = i > 0 ? gradientDe(n - zone(e, i - 1, j)) : 0;
                g[Droite] = i < zonesX - 1 ? gradientDe(n - zone(e, i + 1, j)) : 0;
            }
}

double Occupation::gradientHorsTable(int espece, int i, int j, Voisin voisin) const
{
    const int di[] = {0, 0, -1, 1};
    const int dj[] = {-1, 1, 0, 0};
    return gradientDe(zone(espece, i, j) - zone(espece, i + di[voisin], j + dj[voisin]));
}

// The densest zone of each species, drawn at random among the zones tied
// for the largest count.
void Occupation::choisirZonesDenses(TirageAleatoire& alea)
{
    for (int e = 0; e < m_especes; ++e) {
        int plusGrand = 0;
        int total = 0;
        m_zonesEgales.clear();
        const int* compte = m_zones.data() + e * zonesX * zonesY;
        for (int z = 0; z < zonesX * zonesY; ++z) {
            const int n = compte[z];
            total += n;
            if (n > plusGrand) {
                plusGrand = n;
                m_zonesEgales.clear();
            }
            if (n == plusGrand)
                m_zonesEgales.push_back(z);
        }
        m_totaux[e] = total;
        if (plusGrand == 0) {
            m_zoneDenseI[e] = m_zoneDenseJ[e] = -1;
            continue;
        }
        const int choisie = m_zonesEgales[static_cast<int>(m_zonesEgales.size() * alea.r())];
        m_zoneDenseI[e] = choisie / zonesY;
        m_zoneDenseJ[e] = choisie % zonesY;
    }
}

// A counting sort: counts, then where each list starts, then the indices.
void Occupation::compterZonesReaction(const std::vector<ParticuleMobile>& particules)
{
    std::fill(m_comptesReaction.begin(), m_comptesReaction.end(), 0);
    m_clesReaction.resize(particules.size());
    for (std::size_t n = 0; n < particules.size(); ++n) {
        const ParticuleMobile& p = particules[n];
        int cle = -1;
        if (p.idEspece() < m_especes && dansBoiteBecher(p.x(), p.y())) {
            cle = p.idEspece() * zonesReaction + zoneReaction(p.x(), p.y());
            ++m_comptesReaction[cle];
        }
        m_clesReaction[n] = cle;
    }
    int debut = 0;
    for (std::size_t k = 0; k < m_comptesReaction.size(); ++k) {
        m_debutsReaction[k] = debut;
        m_remplissageReaction[k] = debut;
        debut += m_comptesReaction[k];
    }
    m_debutsReaction.back() = debut;
    m_particulesReaction.resize(debut);
    for (std::size_t n = 0; n < particules.size(); ++n) {
        const int cle = m_clesReaction[n];
        if (cle >= 0)
            m_particulesReaction[m_remplissageReaction[cle]++] = static_cast<int>(n);
    }
}
