#ifndef BALAYAGE_H
#define BALAYAGE_H

#include "engine/ParticuleMobile.h"

#include <QtGlobal>
#include <vector>

class Equipe;
class PartsDuTick;

// The end of a tick's move and firings: gases that reached the surface
// escape, consumed and escaped particles leave the list, which keeps its
// order, and the others are counted on their side of the beaker's line.
// Alone, one pass that closes up the list in place; shared out, each member
// closes up the parts it moved in the same single pass (two passes, the
// second copying the whole list to another, cost more than one thread
// alone).
class Balayage
{
public:
    // What the sweep reads and writes: the list, each species' state, the
    // indices the reactions consumed, the beaker's surface, the counts of
    // each species on the beaker's and the burette's side (set), and the
    // escaped gases since the fill (added to).
    struct Contexte
    {
        std::vector<ParticuleMobile>& particules;
        const std::vector<int>& etats;
        const std::vector<int>& indicesConsommes;
        int ys;
        std::vector<int>& nombreBecher;
        std::vector<int>& nombreBurette;
        std::vector<qint64>& gazDegage;
    };

    // A gas that reached the surface escapes at the end of the tick.
    static bool gazEnSurface(const ParticuleMobile& p, const int* etats, int ys)
    {
        return etats[p.idEspece()] == DonneeParticule::Gazeux && p.yi() == ys + 3;
    }

    // parts: how the move was shared; more than one member shares the sweep.
    void balayer(const Contexte& c, PartsDuTick& parts, Equipe& equipe);

    // Of the last shared sweep, by part: the particles kept, and those the
    // parts before it lost (one more entry, the whole list's losses). Each
    // part lost what was counted for it before the pass: its kept particles
    // and its losses make its size.
    const std::vector<int>& gardeesParts() const { return m_gardeesParts; }
    const std::vector<int>& perduesAvant() const { return m_perduesAvant; }

private:
    void balayerParParts(const Contexte& c, PartsDuTick& parts, Equipe& equipe);

    // By part the particles it keeps, the particles the parts before it
    // lose, and where in the side list its kept particles that land before
    // its first place wait; by member its counts of the beaker's, the
    // burette's and the escaped particles of each species.
    std::vector<int> m_gardeesParts, m_perduesAvant, m_debutsAttente;
    std::vector<std::vector<int>> m_comptesMembres;
    std::vector<ParticuleMobile> m_enAttente;
};

#endif
