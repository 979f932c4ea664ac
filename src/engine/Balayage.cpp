#include "engine/Balayage.h"

#include "engine/Equipe.h"
#include "engine/Geometrie.h"
#include "engine/PartsDuTick.h"

#include <algorithm>

namespace {

// Gases that reached the surface escape, unless a reaction consumed them
// in this tick; consumed and escaped particles go (the test says true); the
// others are counted on their side. Through plain pointers: through the
// vectors, every count written would make the compiler read their
// addresses again. The escaped gases are added to the totals since the
// fill when the laboratory sorts alone, to a member's count of the tick
// when the team shares the sort.
template <typename CompteGaz> class Tri
{
public:
    Tri(int* becher, int* burette, CompteGaz* gaz, const int* etats, int ys)
        : m_becher(becher)
        , m_burette(burette)
        , m_gaz(gaz)
        , m_etats(etats)
        , m_ys(ys)
    {
    }
    bool operator()(ParticuleMobile& p) const
    {
        const int e = p.idEspece();
        if (!p.aSupprimer() && Balayage::gazEnSurface(p, m_etats, m_ys)) {
            p.setASupprimer(true);
            ++m_gaz[e];
        }
        if (p.aSupprimer())
            return true;
        ++(Geometrie::compteCoteBecher(p.y()) ? m_becher : m_burette)[e];
        return false;
    }

private:
    int* m_becher;
    int* m_burette;
    CompteGaz* m_gaz;
    const int* m_etats;
    int m_ys;
};

} // namespace

void Balayage::balayer(const Contexte& c, PartsDuTick& parts, Equipe& equipe)
{
    const int especes = static_cast<int>(c.etats.size());
    if (static_cast<int>(c.gazDegage.size()) < especes)
        c.gazDegage.resize(especes, 0);
    c.nombreBecher.assign(especes, 0);
    c.nombreBurette.assign(especes, 0);
    if (parts.membres() > 1) {
        balayerParParts(c, parts, equipe);
        return;
    }
    c.particules.erase(
        std::remove_if(c.particules.begin(), c.particules.end(),
            Tri<qint64>(c.nombreBecher.data(), c.nombreBurette.data(), c.gazDegage.data(), c.etats.data(), c.ys)),
        c.particules.end());
}

// Each member sorts out the parts it moved, counting on its own, and
// writes each kept particle straight to its place in the list closed up;
// the particles the reactions added after the move make a last part, the
// first member's. A part's place depends on how many particles the parts
// before it lose, known before the pass: the gases the move left at the
// surface, counted part by part as they moved, and the particles the
// reactions consumed (a gas among them counted once). The kept particles
// of a part that land before the part's own first place, over particles
// another member may not have read yet, wait in a side list until every
// member is done; the others move down within their own part, to places
// already read. The list keeps its order, whoever took which part.
void Balayage::balayerParParts(const Contexte& c, PartsDuTick& decoupage, Equipe& equipe)
{
    std::vector<ParticuleMobile>& particules = c.particules;
    const int membres = decoupage.membres();
    const int n = static_cast<int>(particules.size());
    const int especes = static_cast<int>(c.etats.size());
    decoupage.ajouterPartFinale(n);
    const std::vector<int>& debuts = decoupage.debuts();
    const int parts = decoupage.parts();
    m_perduesAvant.assign(parts + 1, 0);
    for (int part = 0; part < parts; ++part)
        m_perduesAvant[part + 1] = decoupage.enSurface(part);
    for (int i : c.indicesConsommes)
        if (!gazEnSurface(particules[i], c.etats.data(), c.ys)) {
            const auto suivante = std::upper_bound(debuts.begin(), debuts.end(), i);
            ++m_perduesAvant[suivante - debuts.begin()];
        }
    // m_perduesAvant[part]: lost by the parts before; m_debutsAttente[part]:
    // where its particles that land before its first place wait.
    m_debutsAttente.assign(parts + 1, 0);
    for (int part = 0; part < parts; ++part) {
        m_perduesAvant[part + 1] += m_perduesAvant[part];
        const int taille = debuts[part + 1] - debuts[part];
        m_debutsAttente[part + 1] = m_debutsAttente[part] + std::min(taille, m_perduesAvant[part]);
    }
    if (m_enAttente.size() < static_cast<std::size_t>(m_debutsAttente.back()))
        m_enAttente.resize(m_debutsAttente.back(), particules.front());
    m_gardeesParts.assign(parts, 0);
    // Each member's counts a cache line away from any other's, which the
    // other member's every count would otherwise take from it.
    const int marge = 64 / sizeof(int);
    m_comptesMembres.resize(membres);
    for (std::vector<int>& comptes : m_comptesMembres)
        comptes.assign(3 * especes + 2 * marge, 0);
    equipe.repartir(
        [&](int membre, int) {
            int* comptes = m_comptesMembres[membre].data() + marge;
            const Tri<int> tri(comptes, comptes + especes, comptes + 2 * especes, c.etats.data(), c.ys);
            ParticuleMobile* liste = particules.data();
            for (int part = 0; part < parts; ++part) {
                if (decoupage.membreDe(part) != membre)
                    continue;
                const int avant = m_perduesAvant[part];
                ParticuleMobile* place = liste + debuts[part] - avant;
                ParticuleMobile* attente = m_enAttente.data() + m_debutsAttente[part];
                int gardees = 0;
                for (int i = debuts[part]; i < debuts[part + 1]; ++i) {
                    if (tri(liste[i]))
                        continue;
                    (gardees < avant ? attente[gardees] : place[gardees]) = liste[i];
                    ++gardees;
                }
                m_gardeesParts[part] = gardees;
            }
        },
        membres);
    for (const std::vector<int>& comptesMembre : m_comptesMembres) {
        const int* comptes = comptesMembre.data() + marge;
        for (int e = 0; e < especes; ++e) {
            c.nombreBecher[e] += comptes[e];
            c.nombreBurette[e] += comptes[especes + e];
            c.gazDegage[e] += comptes[2 * especes + e];
        }
    }
    // Each part lost what was counted for it (the last one's losses, if
    // any, touch no other part): the sort and the counts above mark and
    // count the same particles.
    for (int part = 0; part + 1 < parts; ++part)
        Q_ASSERT(
            m_gardeesParts[part] + m_perduesAvant[part + 1] - m_perduesAvant[part] == debuts[part + 1] - debuts[part]);
    equipe.repartir(
        [&](int membre, int) {
            for (int part = 0; part < parts; ++part)
                if (decoupage.membreDe(part) == membre) {
                    const int enAttente = std::min(m_gardeesParts[part], m_perduesAvant[part]);
                    std::copy_n(m_enAttente.begin() + m_debutsAttente[part], enAttente,
                        particules.begin() + debuts[part] - m_perduesAvant[part]);
                }
        },
        membres);
    particules.erase(particules.begin() + debuts[parts - 1] - m_perduesAvant[parts - 1] + m_gardeesParts[parts - 1],
        particules.end());
}
