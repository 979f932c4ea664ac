/*
 * Turns raw samples into slopes and finds the steepest one. calculer passes its points through
 * ordonner, and the divisions by differences of abscissae, there and in extremum, rest on the
 * strictly increasing order this gives.
 */
#include "analyse/Derivee.h"

#include <algorithm>
#include <cmath>

QVector<QPointF> Derivee::ordonner(QVector<QPointF> points)
{
    // Non-finite points go before the sort, since a NaN abscissa would break the ordering that the
    // comparison must provide.
    points.erase(std::remove_if(points.begin(), points.end(),
                                [](const QPointF& p) { return !std::isfinite(p.x()) || !std::isfinite(p.y()); }),
                 points.end());
    std::stable_sort(points.begin(), points.end(), [](const QPointF& a, const QPointF& b) { return a.x() < b.x(); });
    QVector<QPointF> uniques;
    for (int i = 0; i < points.size();) {
        int j = i;
        double somme = 0;
        while (j < points.size() && points[j].x() == points[i].x())
            somme += points[j++].y();
        uniques.append(QPointF(points[i].x(), somme / (j - i)));
        i = j;
    }
    return uniques;
}

QVector<QPointF> Derivee::calculer(QVector<QPointF> points, int voisins)
{
    voisins = std::clamp(voisins, voisinsMin, voisinsMax);
    const QVector<QPointF> p = ordonner(std::move(points));
    QVector<QPointF> derivee;
    // The first and last voisins points have no partner on one side and get no slope, so n points
    // give n − 2 × voisins slopes, or none when n is too small. For y = x² at 0, 1, 2 with one
    // neighbour, the slope at 1 is (4 − 0) / 2 = 2.
    for (int i = voisins; i + voisins < p.size(); ++i) {
        const QPointF& a = p[i - voisins];
        const QPointF& b = p[i + voisins];
        derivee.append(QPointF(p[i].x(), (b.y() - a.y()) / (b.x() - a.x())));
    }
    return derivee;
}

bool Derivee::extremum(const QVector<QPointF>& derivee, QPointF& point)
{
    if (derivee.size() < 3)
        return false;
    int k = 0;
    for (int i = 1; i < derivee.size(); ++i)
        if (std::abs(derivee[i].y()) > std::abs(derivee[k].y()))
            k = i;
    point = derivee[k];
    if (k == 0 || k == derivee.size() - 1)
        return true;
    // Vertex of the parabola through three points of any spacing.
    const double x0 = derivee[k - 1].x(), x1 = derivee[k].x(), x2 = derivee[k + 1].x();
    const double y0 = derivee[k - 1].y(), y1 = derivee[k].y(), y2 = derivee[k + 1].y();
    const double d01 = (y1 - y0) / (x1 - x0), d12 = (y2 - y1) / (x2 - x1);
    const double courbure = (d12 - d01) / (x2 - x0);
    if (courbure == 0 || !std::isfinite(courbure))
        return true;
    // For (0,0), (1,3), (2,2): d01 = 3, d12 = −1, courbure = −2, so the vertex is at 0.5 + 3/4 =
    // 1.25. Only the abscissa is refined; the ordinate stays the sample's.
    const double sommet = (x0 + x1) / 2 - d01 / (2 * courbure);
    if (sommet > x0 && sommet < x2)
        point = QPointF(sommet, y1);
    return true;
}

QString Derivee::lissage(int voisins)
{
    voisins = std::clamp(voisins, voisinsMin, voisinsMax);
    return QStringLiteral("différences centrées sur %1 points").arg(2 * voisins + 1);
}
