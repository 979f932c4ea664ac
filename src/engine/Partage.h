#ifndef PARTAGE_H
#define PARTAGE_H

#include <QtGlobal>
#include <vector>

// How a list is shared out among the members of a team, in contiguous
// shares in order: each member's part of it follows, halfway each time, the
// part it would have had for all to end together at the speeds last
// measured. A member slowed by another program, or whose stretch of the
// list costs more, gets less; one measure out of the ordinary moves the
// shares only halfway.
class Partage
{
public:
    // Each member's first item of n, then n. Cut for one member alone (a
    // team's trial), the parts stay as they were.
    const std::vector<int>& couper(int n, int membres);
    const std::vector<int>& debuts() const { return m_debuts; }
    // What each member of the last cut did (items) and took (any unit of
    // time): the speeds the next cut follows. Ignored after a cut for one.
    void mesurer(const std::vector<int>& faits, const std::vector<qint64>& durees);
    // The same, every member having worked the same time.
    void mesurer(const std::vector<int>& faits);

private:
    // Moves the parts halfway toward the speeds in m_vitesses.
    void suivreVitesses();

    std::vector<double> m_parts;
    std::vector<int> m_debuts;
    std::vector<double> m_vitesses;
};

#endif
