#ifndef MOUVEMENT_H
#define MOUVEMENT_H

#include "engine/Geometrie.h"
#include "engine/TirageAleatoire.h"

#include <algorithm>
#include <vector>

class Occupation;
class ParticuleMobile;
class Reactions;

// The motion rules of one tick: gases rise, solids sink and pile up, the
// burette's particles follow its level down, drops fall, and the beaker's
// liquid particles wander, drift toward their reaction partners and diffuse
// away from crowded zones. They read the occupancy tables taken before the
// particles move.
class Mouvement
{
public:
    // Values of one tick that every rule reads.
    struct Contexte {
        double f;                  // tick factor
        int ys;                    // beaker surface after the tap flowed
        double dyBurette;          // how far the burette level dropped this tick
        int p;                     // pile threshold of solids
        double tau;                // temperature factor
        bool zonesReactionPretes;  // the partner flags hold data
    };

    Mouvement(const Occupation& occupation, const Reactions& reactions);

    // Moves the particles from debut to fin, each with its own draws from
    // the stream graine (TirageAleatoire(graine, rank from debut)); returns
    // how many drops reached the beaker's surface. Each particle's move
    // reads only the tables, its own position and its own draws, so parts
    // of the list can move at the same time and in any order.
    int deplacer(ParticuleMobile* debut, ParticuleMobile* fin, const std::vector<int>& etats,
                 const Contexte& c, quint64 graine) const;

    // Inside the beaker: 471 <= x <= 642, then y <= 931 and y >= ys + 3.
    // Branch-free: particles often touch the walls, and a mispredicted
    // branch costs more than both comparisons.
    static double limiterX(double x)
    {
        return std::min(std::max(x, double(Geometrie::becherGauche)), double(Geometrie::becherDroite));
    }
    static double limiterY(double y, int ys)
    {
        return std::max(std::min(y, double(Geometrie::becherFond)), ys + 3.0);
    }

private:
    void deplacerGaz(ParticuleMobile& p, const Contexte& c, TirageAleatoire& alea) const;
    void deplacerSolide(ParticuleMobile& p, const Contexte& c, TirageAleatoire& alea) const;
    static void deplacerDansBurette(ParticuleMobile& p, const Contexte& c, double dx);
    static int deplacerGoutte(ParticuleMobile& p, const Contexte& c);
    // A liquid particle of the beaker halfway through its move.
    struct Liquide {
        ParticuleMobile* p;
        TirageAleatoire alea;
        double x, y, facteur, pasY, deriveY;
        int i, j;
    };
    static constexpr int tailleLot = 64;
    void deplacerLiquides(Liquide* lot, int n, const Contexte& c) const;
    void commencerLiquide(Liquide& l, const Contexte& c) const;
    // A position handed in and back by value: it stays in registers, where
    // through references the caller reloaded it as one 16-byte read of two
    // 8-byte writes, which the processor cannot forward and waits for.
    struct Position {
        double x;
        double y;
    };
    Position diffuser(int e, Position q, int i, int j, double tau) const;
    Position diffuserDeZoneEnZone(int e, Position q, int i, int j, double tau) const;

    const Occupation& m_occupation;
    const Reactions& m_reactions;
};

#endif
