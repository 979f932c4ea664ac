#ifndef GRAPHIQUEORDINATEUR_H
#define GRAPHIQUEORDINATEUR_H

#include "analyse/Graduation.h"
#include "files/EnregistrementOrdinateur.h"
#include "instruments/ordinateur/AxeGraphique.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QVector>
#include <vector>

class QPainter;

// The data logger's plot: three numbered axes with their limits, an
// optional grid, the quantities' names, a legend, and every sampled point as
// a coloured dot. The points are read from the runs the plot is given (each
// sample gives a point for each ordinate its run has a colour for, the left
// one first), which grow without limit: all of it is drawn into a cached
// picture; a repaint only adds the new dots to it, and the whole picture is
// redrawn only when the limits, names, grid or legend change or the plot is
// cleared. The picture is the same either way.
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
    struct Legende
    {
        QString texte;
        int couleur;
    };
    enum Axe { Abscisse, Gauche, Droite };

    using Acquisitions = QVector<EnregistrementOrdinateur::Acquisition>;

    static const int nombreCouleurs = EnregistrementOrdinateur::nombreCouleurs;
    static QColor couleur(int indice);
    // The logger's widget, and the part of it the plot and its texts use.
    static constexpr int largeurWidget = 624;
    static constexpr int hauteurWidget = 450;
    static const QRect zone;
    static QRect zoneTrace()
    {
        return {AxeGraphique::gauche, AxeGraphique::haut, AxeGraphique::largeur + 1, AxeGraphique::hauteur + 1};
    }
    static QFont police();

    // The runs must outlive the plot.
    explicit GraphiqueOrdinateur(const Acquisitions& acquisitions);

    AxeGraphique abscisse;
    AxeGraphique ordonneeG;
    AxeGraphique ordonneeD;

    // Limits for a new sample: around it when it is the first of an
    // automatic plot, otherwise widened to include it unless they are fixed.
    void adapterLimites(double x, double yG, double yD, bool manuelles, bool fixes, bool premier);
    // The runs were cleared or replaced: everything is drawn again.
    void vider();

    int nombrePoints() const;
    // Every point, in the order they are drawn.
    QVector<Point> points() const;

    void setNoms(const QString& abscisse, const QString& gauche, const QString& droite);
    void setGrille(bool grille);
    bool grille() const { return m_grille; }
    void setLegende(const QVector<Legende>& legende);
    const QVector<Legende>& legende() const { return m_legende; }

    // The numbered ticks of an axis as drawn.
    QVector<Graduation::Marque> marques(Axe axe) const;
    // Where each tick number of an axis is written, in the logger.
    QVector<QRect> rectanglesNombres(Axe axe) const;

    void peindre(QPainter& painter);
    // Axes, grid, numbers, names and legend: what lies under the dots.
    void dessinerFond(QPainter& painter) const;
    // The dots through the painter (pictures written to a file), those of
    // pointsDessines in their order: the same picture as every dot drawn.
    void dessinerPointsPeintre(QPainter& painter) const;
    // Which points a picture draws, in the order it draws them: the last
    // dot on each pixel, as on screen; no more than the plot has pixels,
    // however many samples were taken.
    QVector<int> pointsDessines() const;

private:
    // The same, with every point's pixel and colour.
    QVector<int> pointsDessines(QVector<QPoint>& pixels, QVector<int>& couleurs) const;
    // Where each run's points start in the order of the points, and their
    // number at the end.
    std::vector<int> debuts() const;
    // f(i, point) for the points i from debut to fin - 1.
    template <typename F>
    void parcourir(const std::vector<int>& debuts, int debut, int fin, F&& f) const;
    Point point(const std::vector<int>& debuts, int i) const;
    const AxeGraphique& axe(Axe a) const;
    void mettreAJourCache(qreal ratio = 1);
    static const QVector<QPoint>& empreintePoint();
    void dessinerPoints(const std::vector<int>& debuts, int debut);
    void dessinerLegende(QPainter& painter) const;

    const Acquisitions& m_acquisitions;
    // Each new dot's first pixel in the cache times the number of colours,
    // plus its colour: writing the dots then reads nothing else. -1 for a
    // dot that reaches past the cache's edges. Kept from one redraw to the
    // next.
    std::vector<int> m_positions;
    QImage m_cache;
    // The device pixel ratio the cache was built at: device pixels, not a
    // picture of logical pixels stretched on a high-density screen.
    qreal m_ratio = 1;
    int m_pointsDessines = 0;
    AxeGraphique m_limitesDessinees[3];
    QString m_noms[3];
    QVector<Legende> m_legende;
    bool m_grille = false;
    bool m_fondPerime = true;
};

#endif
