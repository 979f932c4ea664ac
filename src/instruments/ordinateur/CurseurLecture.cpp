/*
 * Finds the recorded sample nearest a click by scanning the runs, then steps from it within the
 * same run. The selection is a pair of indices into the list passed to each call, so it holds only
 * while that list keeps its runs; -1 means none.
 */
#include "instruments/ordinateur/CurseurLecture.h"

#include "instruments/ordinateur/GraphiqueOrdinateur.h"

#include <algorithm>
#include <limits>

bool CurseurLecture::placer(const QPoint& position, const Acquisitions& acquisitions,
    const GraphiqueOrdinateur& graphique, bool gauche, bool droite)
{
    double meilleure = std::numeric_limits<double>::infinity();
    const auto distance = [&](double x, double y, const AxeGraphique& ordonnee) {
        const double dx = graphique.abscisse.pixelHorizontalExact(x) - position.x();
        const double dy = ordonnee.pixelVerticalExact(y) - position.y();
        return dx * dx + dy * dy;
    };
    effacer();
    for (int a = 0; a < acquisitions.size(); ++a) {
        const QVector<EnregistrementOrdinateur::Echantillon>& e = acquisitions[a].echantillons;
        for (int i = 0; i < e.size(); ++i) {
            // With neither ordinate chosen this stays infinite, and the cursor ends up cleared.
            double d = std::numeric_limits<double>::infinity();
            if (gauche)
                d = std::min(d, distance(e[i].x, e[i].g, graphique.ordonneeG));
            if (droite)
                d = std::min(d, distance(e[i].x, e[i].d, graphique.ordonneeD));
            // Being strict, it leaves a tie to the earliest sample.
            if (d < meilleure) {
                meilleure = d;
                m_acquisition = a;
                m_echantillon = i;
            }
        }
    }
    return actif();
}

bool CurseurLecture::avancer(int pas, const Acquisitions& acquisitions)
{
    if (!actif() || m_acquisition >= acquisitions.size())
        return false;
    const int n = acquisitions[m_acquisition].echantillons.size();
    // From sample 2 of 5, a step of 10 gives 4, the last index.
    const int suivant = std::clamp(m_echantillon + pas, 0, n - 1);
    const bool bouge = suivant != m_echantillon;
    m_echantillon = suivant;
    return bouge;
}

void CurseurLecture::effacer()
{
    m_acquisition = -1;
    m_echantillon = -1;
}
