#ifndef DERIVEE_H
#define DERIVEE_H

#include <QPointF>
#include <QString>
#include <QVector>

// The derivative dy/dx of a recorded curve by central differences: at each
// point, the slope between the points `voisins` before and after it, which
// smooths over 2 × voisins + 1 points. The points are first put in the
// order of their abscissae and those of one abscissa merged into their mean
// (samples taken while the burette is shut share their volume).
class Derivee
{
public:
    static constexpr int voisinsMin = 1;
    static constexpr int voisinsMax = 20;

    static QVector<QPointF> calculer(QVector<QPointF> points, int voisins);
    // The abscissa where the derivative is largest in absolute value (the
    // equivalence of a pH titration), refined between the samples by the
    // parabola through the extremum and its two neighbours. False when the
    // derivative has fewer than three points.
    static bool extremum(const QVector<QPointF>& derivee, QPointF& point);
    // How the curve was smoothed, for the legend.
    static QString lissage(int voisins);

    // Sorted by abscissa, one point per abscissa.
    static QVector<QPointF> ordonner(QVector<QPointF> points);
};

#endif
