#ifndef GRADUATION_H
#define GRADUATION_H

#include <QString>
#include <QVector>

#include <functional>

// The numbered ticks of a graph's axis. The step is the smallest of 1, 2
// or 5 × 10^k whose labels, measured along the axis, leave a gap between
// them; a label has as many decimals as the step needs, never reads "-0",
// and goes to a short exponent ("2.5e-7") only for values below 10⁻⁴ or
// from 10⁶ on.
class Graduation
{
public:
    struct Marque
    {
        double valeur;
        QString texte;
    };
    // The room a label takes along the axis, in pixels.
    using Mesure = std::function<double(const QString&)>;

    static constexpr double ecartMin = 6;

    static QVector<Marque> calculer(double min, double max, double longueur, const Mesure& mesure);
    // A value written for a step of pas.
    static QString texte(double valeur, double pas);
};

#endif
