/*
 * Cuts a list into contiguous shares sized by fractions that persist from one call to the next.
 * Each measure becomes a set of speeds, and the fractions then move toward them for the following
 * cut. A measure counts only if it matches the team of the last cut, so the order is cut, work,
 * measure.
 */
#include "engine/Partage.h"

#include <algorithm>
#include <cmath>

namespace {

// How far toward the measured speeds a measure moves the parts, and the
// least part a member keeps, so that a member measured very slow once is
// still measured the next time.
constexpr double amortissement = 0.5, partMinimale = 0.02;

} // namespace

const std::vector<int>& Partage::couper(int n, int membres)
{
    if (membres == 1) {
        m_debuts = {0, n};
        return m_debuts;
    }
    if (static_cast<int>(m_parts.size()) != membres)
        m_parts.assign(membres, 1.0 / membres);
    // The loop leaves the last entry at n, which closes the final share. Parts 0.25 and 0.75 with
    // n = 10 give 0, 3 (2.5 rounded), 10.
    m_debuts.assign(membres + 1, n);
    double cumul = 0;
    for (int m = 0; m < membres; ++m) {
        m_debuts[m] = std::min(n, static_cast<int>(std::lround(cumul * n)));
        cumul += m_parts[m];
    }
    return m_debuts;
}

void Partage::mesurer(const std::vector<int>& faits, const std::vector<qint64>& durees)
{
    if (durees.size() != faits.size())
        return;
    m_vitesses.resize(faits.size());
    for (std::size_t m = 0; m < faits.size(); ++m)
        m_vitesses[m] = faits[m] / double(std::max<qint64>(1, durees[m]));
    suivreVitesses();
}

void Partage::mesurer(const std::vector<int>& faits)
{
    m_vitesses.assign(faits.begin(), faits.end());
    suivreVitesses();
}

void Partage::suivreVitesses()
{
    const int membres = static_cast<int>(m_parts.size());
    if (static_cast<int>(m_debuts.size()) != membres + 1 || static_cast<int>(m_vitesses.size()) != membres)
        return;
    double total = 0;
    for (double vitesse : m_vitesses)
        total += vitesse;
    if (total <= 0)
        return;
    double parts = 0;
    // Parts 0.5 and 0.5 with speeds 3 and 1 become 0.625 and 0.375. The floor can push the sum
    // past 1, hence the division below.
    for (int m = 0; m < membres; ++m)
        parts += m_parts[m] = std::max(partMinimale, (1 - amortissement) * m_parts[m]
                                           + amortissement * m_vitesses[m] / total);
    for (double& part : m_parts)
        part /= parts;
}
