#ifndef AJUSTEMENTLINEAIRE_H
#define AJUSTEMENTLINEAIRE_H

#include <QPointF>
#include <QString>
#include <QVector>

// The straight line y = pente · x + ordonneeOrigine closest to a set of
// points by least squares, with its coefficient of determination. Sums are
// taken about the points' means, so that a set far from the origin (times of
// thousands of seconds, volumes near 20 mL) keeps its digits.
class AjustementLineaire
{
public:
    // At least two points of different abscissae make a line; otherwise
    // the fit is not valide.
    static AjustementLineaire calculer(const QVector<QPointF>& points);

    bool valide() const { return m_valide; }
    double pente() const { return m_pente; }
    double ordonneeOrigine() const { return m_ordonneeOrigine; }
    // 1 when every point lies on the line; 1 too for points of one
    // ordinate, which the horizontal line fits exactly.
    double r2() const { return m_r2; }
    int nombrePoints() const { return m_nombrePoints; }

    double valeur(double x) const { return m_pente * x + m_ordonneeOrigine; }
    // The abscissa where two valid, non-parallel lines cross.
    static bool intersection(const AjustementLineaire& a, const AjustementLineaire& b, QPointF& point);

    // "y = 1.234·x + 5.678 (R² = 0.9987)", four significant digits.
    QString equation() const;

private:
    bool m_valide = false;
    double m_pente = 0;
    double m_ordonneeOrigine = 0;
    double m_r2 = 0;
    int m_nombrePoints = 0;
};

#endif
