/*
 * Holds one curve with its derivative and ranges, and turns them into the lines of text of
 * resultats. The derivative is stored and computed again whenever the curve or the smoothing
 * changes, whereas the fits are worked out from the curve at each request, so a new curve needs no
 * refitting step.
 */
#include "analyse/AnalyseCourbe.h"

#include "analyse/Derivee.h"

#include <algorithm>

void AnalyseCourbe::setCourbe(const QVector<QPointF>& points)
{
    m_courbe = points;
    m_derivee = Derivee::calculer(m_courbe, m_voisins);
}

void AnalyseCourbe::setVoisins(int voisins)
{
    m_voisins = std::clamp(voisins, Derivee::voisinsMin, Derivee::voisinsMax);
    m_derivee = Derivee::calculer(m_courbe, m_voisins);
}

void AnalyseCourbe::ajouterPlage(double a, double b)
{
    // Dropping the oldest shifts the indices: the former range 1 becomes range 0, and its line is
    // then numbered 1 in the results.
    if (m_plages.size() == plagesMax)
        m_plages.removeFirst();
    m_plages.append({std::min(a, b), std::max(a, b)});
}

AjustementLineaire AnalyseCourbe::ajustement(int i) const
{
    // i must be an index of m_plages. Both ends of the range count as inside, and a range holding
    // fewer than two points gives a fit that is not valid.
    const Plage& plage = m_plages.at(i);
    QVector<QPointF> dedans;
    for (const QPointF& p : m_courbe)
        if (p.x() >= plage.debut && p.x() <= plage.fin)
            dedans.append(p);
    return AjustementLineaire::calculer(dedans);
}

bool AnalyseCourbe::pointEquivalenceDerivee(QPointF& point) const
{
    return Derivee::extremum(m_derivee, point);
}

bool AnalyseCourbe::pointEquivalenceDroites(QPointF& point) const
{
    // The size is tested first, so ajustement is not asked for a range that does not exist.
    return m_plages.size() == 2 && AjustementLineaire::intersection(ajustement(0), ajustement(1), point);
}

QStringList AnalyseCourbe::resultats(const QString& uniteAbscisse) const
{
    const auto nombre = [](double v) { return QString::number(v, 'g', 4); };
    QStringList textes;
    if (m_deriveeAffichee)
        textes << QStringLiteral("Dérivée : %1").arg(Derivee::lissage(m_voisins));
    QPointF point;
    if (m_equivalenceDerivee) {
        if (pointEquivalenceDerivee(point))
            textes << QStringLiteral("Équivalence (dérivée) : %1%2").arg(nombre(point.x()), uniteAbscisse);
        else
            textes << QStringLiteral("Équivalence (dérivée) : trop peu de points");
    }
    for (int i = 0; i < m_plages.size(); ++i) {
        const AjustementLineaire droite = ajustement(i);
        textes << QStringLiteral("Droite %1 : %2")
                      .arg(i + 1)
                      .arg(droite.valide() ? droite.equation() : QStringLiteral("moins de deux points dans la plage"));
    }
    if (m_plages.size() == 2) {
        if (pointEquivalenceDroites(point))
            textes << QStringLiteral("Équivalence (deux droites) : %1%2").arg(nombre(point.x()), uniteAbscisse);
        else
            textes << QStringLiteral("Équivalence (deux droites) : les droites ne se coupent pas");
    }
    return textes;
}
