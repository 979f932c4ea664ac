/*
 * Fits a line by least squares and crosses two such lines. calculer returns its result by value
 * with m_valide left false until every check has passed, and intersection and equation refuse a
 * fit that is not valid.
 */
#include "analyse/AjustementLineaire.h"

#include <cmath>

AjustementLineaire AjustementLineaire::calculer(const QVector<QPointF>& points)
{
    AjustementLineaire a;
    a.m_nombrePoints = points.size();
    if (points.size() < 2)
        return a;
    double mx = 0, my = 0;
    for (const QPointF& p : points) {
        mx += p.x();
        my += p.y();
    }
    mx /= points.size();
    my /= points.size();
    double sxx = 0, sxy = 0, syy = 0;
    for (const QPointF& p : points) {
        const double dx = p.x() - mx, dy = p.y() - my;
        sxx += dx * dx;
        sxy += dx * dy;
        syy += dy * dy;
    }
    // Written as a negation so that a NaN is refused along with a zero spread of abscissae, before
    // the division by sxx.
    if (!(sxx > 0) || !std::isfinite(sxx) || !std::isfinite(sxy) || !std::isfinite(syy))
        return a;
    a.m_valide = true;
    // For (0,1), (1,3), (2,5): the means are 1 and 3, sxx = 2, sxy = 4, syy = 8, so the slope is
    // 2, the ordinate 3 − 2 × 1 = 1 and R² = 16 / 16 = 1.
    a.m_pente = sxy / sxx;
    a.m_ordonneeOrigine = my - a.m_pente * mx;
    a.m_r2 = syy > 0 ? sxy * sxy / (sxx * syy) : 1.0;
    return a;
}

bool AjustementLineaire::intersection(const AjustementLineaire& a, const AjustementLineaire& b, QPointF& point)
{
    if (!a.m_valide || !b.m_valide || a.m_pente == b.m_pente)
        return false;
    const double x = (b.m_ordonneeOrigine - a.m_ordonneeOrigine) / (a.m_pente - b.m_pente);
    if (!std::isfinite(x))
        return false;
    point = QPointF(x, a.valeur(x));
    return true;
}

QString AjustementLineaire::equation() const
{
    if (!m_valide)
        return QString();
    const QString signe = m_ordonneeOrigine < 0 ? QStringLiteral(" − ") : QStringLiteral(" + ");
    return QStringLiteral("y = %1·x%2%3 (R² = %4)")
        .arg(QString::number(m_pente, 'g', 4), signe, QString::number(std::abs(m_ordonneeOrigine), 'g', 4),
             QString::number(m_r2, 'f', 4));
}
