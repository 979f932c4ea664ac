#include "engine/Occupation.h"

#include "engine/Equipe.h"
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
    m_taillesReaction.assign(especes * zonesReaction, 0);
    m_debutsPartsReaction.clear();
    m_premiersParts.clear();
}

void Occupation::vider(std::vector<int>& table, bool& compte)
{
    // The solid grid is large: it is cleared only when it holds counts.
    if (compte)
        std::fill(table.begin(), table.end(), 0);
    compte = false;
}

// Zones, burette bands and solid cells, all taken before the particles move,
// in one pass over each part of the list.
void Occupation::compterAvantMouvement(const std::vector<ParticuleMobile>& particules,
                                       const std::vector<int>& etats, Equipe& equipe,
                                       const std::vector<int>& partages)
{
    std::fill(m_zones.begin(), m_zones.end(), 0);
    std::fill(m_bandes.begin(), m_bandes.end(), 0);
    vider(m_solides, m_solidesComptes);
    const int n = static_cast<int>(particules.size());
    const int membres = static_cast<int>(partages.size()) - 1;
    Q_ASSERT(partages.back() == (n + tailleMorceau - 1) / tailleMorceau);
    m_partiels.resize(membres - 1);
    for (Comptes& c : m_partiels) {
        c.zones.assign(m_zones.size(), 0);
        c.bandes.assign(m_bandes.size(), 0);
        if (c.solides.size() != m_solides.size()) {
            c.solides.assign(m_solides.size(), 0);
            c.solidesComptes = false;
        }
        vider(c.solides, c.solidesComptes);
    }
    // Handed out piece by piece: a member's counts are its own, and added
    // up they are the same whichever pieces it took.
    equipe.distribuer(partages, [&](int morceau, int membre) {
        const ParticuleMobile* debut = particules.data() + morceau * tailleMorceau;
        const ParticuleMobile* fin = particules.data() + std::min(n, (morceau + 1) * tailleMorceau);
        if (membre == 0) {
            compterPart(debut, fin, etats, m_zones.data(), m_bandes.data(), m_solides.data(), m_solidesComptes);
        } else {
            Comptes& c = m_partiels[membre - 1];
            compterPart(debut, fin, etats, c.zones.data(), c.bandes.data(), c.solides.data(), c.solidesComptes);
        }
    });
    ajouterPartiels();
    calculerDerivesDesZones();
}

void Occupation::compterPart(const ParticuleMobile* debut, const ParticuleMobile* fin,
                             const std::vector<int>& etats, int* zones, int* comptesBandes, int* solides,
                             bool& solidesComptes) const
{
    for (const ParticuleMobile* p = debut; p != fin; ++p) {
        const int e = p->idEspece();
        if (e >= m_especes)
            continue;
        if (p->y() >= Geometrie::buretteHaut && !Geometrie::compteCoteBecher(p->y()))
            ++comptesBandes[e * bandes + indice(p->y() - Geometrie::buretteHaut, Geometrie::tailleZone)];
        if (!Geometrie::dansBoiteBecher(p->x(), p->y()))
            continue;
        ++zones[(e * zonesX + zoneX(p->x())) * zonesY + zoneY(p->y())];
        if (etats[e] != DonneeParticule::Solide)
            continue;
        const int gx = arrondi(p->x()) - Geometrie::becherGauche;
        const int gy = arrondi(p->y()) - Geometrie::becherHaut;
        if (gx < 0 || gx >= cellulesX || gy < 0 || gy >= cellulesY)
            continue;
        ++solides[(e * cellulesX + gx) * cellulesY + gy];
        solidesComptes = true;
    }
}

// Integer sums: the order of the members changes nothing.
void Occupation::ajouterPartiels()
{
    for (const Comptes& c : m_partiels) {
        for (std::size_t k = 0; k < m_zones.size(); ++k)
            m_zones[k] += c.zones[k];
        for (std::size_t k = 0; k < m_bandes.size(); ++k)
            m_bandes[k] += c.bandes[k];
        if (!c.solidesComptes)
            continue;
        for (std::size_t k = 0; k < m_solides.size(); ++k)
            m_solides[k] += c.solides[k];
        m_solidesComptes = true;
    }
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

// A counting sort by part: each part's keys are counted right after it
// moved, whichever member moved it, then its indices are written in its own
// stretch of the lists, the same length as the part and at the same place
// (particles outside the box leave it short); only the counts are added up
// afterwards. A zone's list read part after part is in list order, however
// the list was cut.
void Occupation::commencerZonesReaction(int particules, int parts)
{
    m_clesReaction.resize(particules);
    m_particulesReaction.resize(particules);
    m_premiersParts.resize(parts);
    m_debutsPartsReaction.resize(parts);
    for (std::vector<int>& debuts : m_debutsPartsReaction)
        debuts.assign(m_comptesReaction.size() + 1, 0);
}

void Occupation::compterZonesReaction(const ParticuleMobile* debut, const ParticuleMobile* fin, int premier,
                                      int part)
{
    int* comptes = m_debutsPartsReaction[part].data() + 1;
    int* cles = m_clesReaction.data() + premier;
    for (const ParticuleMobile* p = debut; p != fin; ++p, ++cles) {
        int cle = -1;
        if (p->idEspece() < m_especes && Geometrie::dansBoiteBecher(p->x(), p->y())) {
            cle = p->idEspece() * zonesReaction + zoneReaction(p->x(), p->y());
            ++comptes[cle];
        }
        *cles = cle;
    }
}

void Occupation::placerZonesReaction(int debut, int fin, int part)
{
    m_premiersParts[part] = debut;
    std::vector<int>& debuts = m_debutsPartsReaction[part];
    for (std::size_t k = 1; k < debuts.size(); ++k)
        debuts[k] += debuts[k - 1];
    // Each key's start moves on as its particles are written, to where the
    // next key begins: shifted back by one key afterwards.
    int* liste = m_particulesReaction.data() + debut;
    for (int k = debut; k < fin; ++k)
        if (m_clesReaction[k] >= 0)
            liste[debuts[m_clesReaction[k]]++] = k;
    std::copy_backward(debuts.begin(), debuts.end() - 2, debuts.end() - 1);
    debuts[0] = 0;
}

void Occupation::totaliserZonesReaction()
{
    std::fill(m_taillesReaction.begin(), m_taillesReaction.end(), 0);
    for (const std::vector<int>& debuts : m_debutsPartsReaction)
        for (std::size_t k = 0; k < m_taillesReaction.size(); ++k)
            m_taillesReaction[k] += debuts[k + 1] - debuts[k];
    m_comptesReaction = m_taillesReaction;
}
