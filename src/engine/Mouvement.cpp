#include "engine/Mouvement.h"

#include "engine/Geometrie.h"
#include "engine/Occupation.h"
#include "engine/ParticuleMobile.h"
#include "engine/Reactions.h"
#include "engine/TirageAleatoire.h"

#include <algorithm>
#include <array>

namespace {

// The motion's coefficients, in pixels for one tick at f = 1 (a sixtieth
// of a second) and 25 °C, where the temperature factor is 1.

// The drip cone's walls, x = 465.75 + y / 8 and x = 654.25 - y / 8, close
// in toward the drop's tip.
constexpr double penteCone = 0.125;
constexpr double coneGauche = 465.75, coneDroite = 654.25;

// A gas rises by up to this much, drawn uniformly.
constexpr int monteeGaz = 8;

// A solid sinks this much a tick while nothing lies under it.
constexpr double chuteSolide = 0.24;
// A solid's sideways jitter is (2.111 - 0.111 a) / a of a step at age a:
// two steps when new (a = 1), about a tenth of one at the oldest (a = 10).
// It ages by 0.01 a tick up to ageSolideMax.
constexpr double agitationSolide = 2.111, usureAgitationSolide = 0.111;
constexpr double vieillissementSolide = 0.01;
constexpr int ageSolideMax = 10;
// The last row and column of the solid grid, where a solid rests.
constexpr int derniereLigneSolides = Geometrie::cellulesY - 1;
constexpr int derniereColonneSolides = Geometrie::cellulesX - 1;

// A drop falls faster the farther it is below y = 761, by half that
// distance a tick.
constexpr int departGoutte = 761;
constexpr double accelerationGoutte = 0.5;

// A liquid particle's drift toward its partners weighs a tenth of a step.
constexpr double poidsDerive = 0.1;
// The drift compares positions on a grid of 18-pixel cells, two zones wide.
constexpr int celluleAttraction = 2 * Geometrie::tailleZone;
static_assert(celluleAttraction == 18, "the attraction's cells are two zones wide");
// Near a partner a particle slowed by its reactions keeps a quarter of its
// step when the slow-down is full.
constexpr double ralentissementMax = 0.75;

} // namespace

Mouvement::Mouvement(const Occupation& occupation, const Reactions& reactions)
    : m_occupation(occupation)
    , m_reactions(reactions)
{
}

// Each particle follows the first rule that applies: by its state for gases
// and solids, by its place for the others. The liquid particles of the
// beaker, nearly all of them in a full laboratory, are gathered by lots and
// moved afterwards, step by step across the lot (see deplacerLiquides).
int Mouvement::deplacer(ParticuleMobile* debut, ParticuleMobile* fin, const std::vector<int>& etats,
                        const Contexte& c, quint64 graine) const
{
    int arrivees = 0;
    std::array<Liquide, tailleLot> liquides;
    for (ParticuleMobile* lot = debut; lot < fin; lot += tailleLot) {
        int n = 0;
        for (ParticuleMobile* q = lot; q != std::min(fin, lot + tailleLot); ++q) {
            ParticuleMobile& p = *q;
            if (p.idEspece() >= static_cast<int>(etats.size()))
                continue;
            TirageAleatoire alea(graine, static_cast<quint32>(q - debut));
            switch (etats[p.idEspece()]) {
            case DonneeParticule::Gazeux:
                deplacerGaz(p, c, alea);
                break;
            case DonneeParticule::Solide:
                deplacerSolide(p, c, alea);
                break;
            default:
                if (p.yi() < Geometrie::debutPointe) {
                    if (p.y() < Geometrie::buretteHaut)
                        p.setY(Geometrie::buretteHaut);
                    deplacerDansBurette(p, c, alea.pas() * Occupation::encombrementDe(m_occupation.bande(p.idEspece(), p.y())) * c.f);
                } else if (p.yi() < Geometrie::debutCone) {
                    deplacerDansBurette(p, c, alea.pas() * c.f);
                } else if (p.yi() <= Geometrie::finCone) {
                    // Drip cone: the walls close in toward the drop's tip.
                    const double y = p.y();
                    double x = p.x() + alea.pas() * c.f;
                    x = std::max(x, y * penteCone + coneGauche);
                    x = std::min(x, coneDroite - y * penteCone);
                    p.setX(x);
                    p.setY(y + c.dyBurette);
                } else if (p.yi() < c.ys) {
                    arrivees += deplacerGoutte(p, c);
                } else {
                    liquides[n].p = &p;
                    liquides[n++].alea = alea;
                }
            }
        }
        deplacerLiquides(liquides.data(), n, c);
    }
    return arrivees;
}

void Mouvement::deplacerGaz(ParticuleMobile& p, const Contexte& c, TirageAleatoire& alea) const
{
    p.setX(limiterX(p.x() + alea.pas() * c.tau * c.f));
    p.setY(limiterY(p.y() - monteeGaz * alea.r() * c.tau * c.f, c.ys));
}

// Solids sink, jitter less as they age, and pile up: at most P of one
// species settle on one pixel before the next rest on them.
void Mouvement::deplacerSolide(ParticuleMobile& p, const Contexte& c, TirageAleatoire& alea) const
{
    const int e = p.idEspece();
    const double a = p.age();
    const int gx = Occupation::arrondi(p.x()) - Geometrie::becherGauche;
    const int gy = Occupation::arrondi(p.y()) - Geometrie::becherHaut;
    const double cZone = m_occupation.encombrement(e, Occupation::zoneX(p.x()), Occupation::zoneY(p.y()));
    auto pile = [&](int x, int y) { return m_occupation.solides(e, x, y) >= c.p; };

    double dx = (agitationSolide - usureAgitationSolide * a) * cZone * alea.pas() / a;
    double dy;
    if (gy >= derniereLigneSolides || pile(gx, gy + 1))
        dy = 0;
    else if (gy < 1 || pile(gx, gy - 1))
        dy = chuteSolide;
    else
        dy = cZone * alea.pas() / a + chuteSolide;
    if ((dx > 0 && gx < derniereColonneSolides && pile(gx + 1, gy)) || (dx < 0 && gx > 0 && pile(gx - 1, gy)))
        dx = 0;

    p.setX(limiterX(p.x() + dx * c.tau * c.f));
    p.setY(limiterY(p.y() + dy * c.tau * c.f, c.ys));
    if (a < ageSolideMax)
        p.setAge(static_cast<float>(a + vieillissementSolide * c.f));
}

// The column's particles keep inside the tube and go down exactly as far as
// the level dropped.
void Mouvement::deplacerDansBurette(ParticuleMobile& p, const Contexte& c, double dx)
{
    p.setX(std::clamp(p.x() + dx, double(Geometrie::buretteGauche), double(Geometrie::buretteDroite)));
    p.setY(p.y() + c.dyBurette);
}

int Mouvement::deplacerGoutte(ParticuleMobile& p, const Contexte& c)
{
    p.setY(p.y() + (p.y() - departGoutte) * accelerationGoutte * c.f);
    if (p.yi() < c.ys)
        return 0;
    if (p.yi() > c.ys)
        p.setY(c.ys);
    return 1;
}

// A liquid particle's move is one long chain of dependent steps (zone,
// crowding, position, zone again...). Taken one particle after another the
// processor waits on each chain; taken a step at a time across the lot, the
// particles' chains run side by side.
void Mouvement::deplacerLiquides(Liquide* lot, int n, const Contexte& c) const
{
    for (Liquide* l = lot; l != lot + n; ++l)
        commencerLiquide(*l, c);
    for (Liquide* l = lot; l != lot + n; ++l) {
        const int e = l->p->idEspece();
        l->y = limiterY(l->y + (l->deriveY * poidsDerive + m_occupation.encombrement(e, l->i, l->j) * l->pasY) * l->facteur,
                        c.ys);
        l->j = Occupation::zoneY(l->y);
    }
    for (Liquide* l = lot; l != lot + n; ++l) {
        const Position q = diffuser(l->p->idEspece(), {l->x, l->y}, l->i, l->j, c.tau);
        l->p->setX(q.x);
        l->p->setY(q.y);
    }
}

// The drift toward the partners, the slowing where one is near, and the
// horizontal step. Inlined, as diffuser: called apart, each would spend a
// sixth of its work saving and restoring registers.
Q_ALWAYS_INLINE void Mouvement::commencerLiquide(Liquide& l, const Contexte& c) const
{
    const ParticuleMobile& p = *l.p;
    const int e = p.idEspece();
    double derive[2] = {0, 0};
    if (p.attiree()) {
        const double w = m_reactions.poidsAttraction(e);
        for (int partenaire : m_reactions.partenaires(e)) {
            const int i = m_occupation.zoneDenseI(partenaire);
            if (i < 0)
                continue;
            const int cible[2] = {(Geometrie::becherGauche + Geometrie::tailleZone * i) / celluleAttraction,
                                  (Geometrie::becherHaut + Geometrie::tailleZone * m_occupation.zoneDenseJ(partenaire))
                                      / celluleAttraction};
            const int ici[2] = {p.xi() / celluleAttraction, p.yi() / celluleAttraction};
            for (int k = 0; k < 2; ++k)
                derive[k] += ici[k] < cible[k] ? w : (ici[k] > cible[k] ? -w : 0);
        }
    }
    double m = 1;
    if (m_reactions.ralentir(e) != 0 && c.zonesReactionPretes) {
        const int zone = Occupation::zoneReaction(p.x(), p.y());
        if (zone >= 0 && m_reactions.partenairePresent(e, zone))
            m = 1 - ralentissementMax * m_reactions.ralentir(e);
    }

    const TirageAleatoire::DeuxPas pas = l.alea.deuxPas();
    l.pasY = pas.y;
    l.deriveY = derive[1];
    l.facteur = m * c.f * c.tau;
    l.y = p.y();
    l.j = Occupation::zoneY(l.y);
    l.x = limiterX(p.x() + (m_occupation.encombrement(e, Occupation::zoneX(p.x()), l.j) * pas.x + derive[0] * poidsDerive)
                   * l.facteur);
    l.i = Occupation::zoneX(l.x);
}

// Away from zones more crowded with the particle's own species; not scaled
// by the tick factor and not clamped. Each correction reads the zone the
// particle is in after the previous one. Most particles stay in their zone
// through the corrections: the four steps then read one zone, and the
// zones are checked once at the end.
Q_ALWAYS_INLINE Mouvement::Position Mouvement::diffuser(int e, Position q, int i, int j, double tau) const
{
    if (Occupation::dansZones(i, j)) {
        const double* g = m_occupation.gradients(e, i, j);
        const double y1 = q.y - g[Occupation::Haut] * tau;
        const double y2 = y1 + g[Occupation::Bas] * tau;
        const double x1 = q.x - g[Occupation::Gauche] * tau;
        if (Occupation::zoneY(y1) == j && Occupation::zoneY(y2) == j && Occupation::zoneX(x1) == i)
            return {x1 + g[Occupation::Droite] * tau, y2};
    }
    return diffuserDeZoneEnZone(e, q, i, j, tau);
}

// Kept out of the loop: rare, and inlined it would crowd the common path.
Q_NEVER_INLINE Mouvement::Position Mouvement::diffuserDeZoneEnZone(int e, Position q, int i, int j, double tau) const
{
    if (j > 0) {
        q.y -= m_occupation.gradient(e, i, j, Occupation::Haut) * tau;
        j = Occupation::zoneY(q.y);
    }
    if (j < Occupation::zonesY - 1) {
        q.y += m_occupation.gradient(e, i, j, Occupation::Bas) * tau;
        j = Occupation::zoneY(q.y);
    }
    if (i > 0) {
        q.x -= m_occupation.gradient(e, i, j, Occupation::Gauche) * tau;
        i = Occupation::zoneX(q.x);
    }
    if (i < Occupation::zonesX - 1)
        q.x += m_occupation.gradient(e, i, j, Occupation::Droite) * tau;
    return q;
}
