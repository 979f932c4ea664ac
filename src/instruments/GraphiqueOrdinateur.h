#ifndef GRAPHIQUEORDINATEUR_H
#define GRAPHIQUEORDINATEUR_H

#include "instruments/AxeGraphique.h"

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QVector>

class QPainter;

// The data logger's plot: three axes with their limits and ticks, and every
// sampled point as a coloured dot. Points are kept without limit, so the
// axes, ticks and dots are drawn into a cached picture; a repaint only adds
// the new dots to it, and the whole picture is redrawn only when the limits
// change or the plot is cleared. The picture is the same either way.
class GraphiqueOrdinateur
{
public:
    struct Point
    {
        double x;
        double y;
        bool gauche; // belongs to the left ordinate, otherwise to the right one
        int couleur;
    };

    static const int nombreCouleurs = 12;
    static QColor couleur(int indice);

    AxeGraphique abscisse;
    AxeGraphique ordonneeG;
    AxeGraphique ordonneeD;

    // Limits for a new sample: around it on an empty automatic plot,
    // otherwise widened to include it unless they are fixed.
    void adapterLimites(double x, double yG, double yD, bool manuelles, bool fixes);
    void ajouter(const Point& point) { m_points.append(point); }
    void vider();

    const QVector<Point>& points() const { return m_points; }

    void peindre(QPainter& painter);

private:
    void mettreAJourCache(qreal ratio = 1);
    void dessinerAxes(QPainter& painter) const;
    static const QVector<QPoint>& empreintePoint();
    void dessinerPoints(int debut);

    QVector<Point> m_points;
    QImage m_cache;
    // The device pixel ratio the cache was built at: device pixels, not a
    // picture of logical pixels stretched on a high-density screen.
    qreal m_ratio = 1;
    int m_pointsDessines = 0;
    AxeGraphique m_limitesDessinees[3];
};

#endif
