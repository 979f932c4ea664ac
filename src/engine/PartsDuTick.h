#ifndef PARTSDUTICK_H
#define PARTSDUTICK_H

#include "engine/Partage.h"

#include <vector>

// How the team shares a tick's list, apart from what the particles do: the
// list in blocks of 4,096 particles, each member's share of the blocks
// (which follows how much of the list each moved), the move's parts and
// who moved each, and what each part left for the sweep.
class PartsDuTick
{
public:
    static constexpr int tailleBloc = 4096;
    // The most blocks a part of the move holds.
    static constexpr int blocsParPartMax = 4;

    static int blocs(int n) { return (n + tailleBloc - 1) / tailleBloc; }

    // Each member's share of the n particles' blocks, the count's and the
    // move's: a member counts what it then moves.
    const std::vector<int>& couperEnBlocs(int n, int membres) { return m_partage.couper(blocs(n), membres); }
    // Member m's blocks from debuts()[m] to debuts()[m + 1].
    const std::vector<int>& debutsBlocs() const { return m_partage.debuts(); }

    // The move's parts over the n particles: several a member, smaller
    // toward the end of each share, down to one block.
    void decouper(int n);
    int parts() const { return static_cast<int>(m_membreDesParts.size()); }
    // The members the shares were cut for.
    int membres() const { return static_cast<int>(m_arriveesMembres.size()); }
    // Each member's share of the parts, for Equipe::distribuer.
    const std::vector<int>& partages() const { return m_partagesParts; }
    // A part's particles: from debut(part) to debut(part + 1).
    int debut(int part) const { return m_debutsParts[part]; }
    const std::vector<int>& debuts() const { return m_debutsParts; }
    int membreDe(int part) const { return m_membreDesParts[part]; }
    int enSurface(int part) const { return m_enSurfaceParts[part]; }

    // What the member that moved a part found: the drops that reached the
    // beaker's surface, the gases left at the surface. Each part by the
    // member that took it, a member's drops by itself alone.
    void noter(int part, int membre, int arrivees, int enSurface)
    {
        m_membreDesParts[part] = membre;
        m_arriveesMembres[membre] += arrivees;
        m_enSurfaceParts[part] += enSurface;
    }
    // After the move: the shares follow the blocks each member moved, all
    // in the same time, the hand-out's (a member that woke late, lost its
    // core for a while or had the costlier stretch of the list left some of
    // its share to the others, and gets less of the list at the next
    // tick). Returns the drops that reached the surface.
    int terminerMouvement();

    // The particles added after the move, up to n, make a last part, the
    // first member's, with no gas counted at the surface.
    void ajouterPartFinale(int n);

private:
    Partage m_partage;
    std::vector<int> m_blocsMembres;
    // The move's parts, their first particles, then the list's end; each
    // member's share of them: its first part, then the number of parts.
    std::vector<int> m_debutsParts;
    std::vector<int> m_partagesParts;
    std::vector<int> m_arriveesMembres;
    // The member that moved each part, the gases it left at the surface.
    std::vector<int> m_membreDesParts, m_enSurfaceParts;
};

#endif
