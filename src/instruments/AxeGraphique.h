#ifndef AXEGRAPHIQUE_H
#define AXEGRAPHIQUE_H

#include <QVector>

// One axis of the data logger's 400 × 400 pixel plot: its limits, how a
// value maps to a pixel and back, and where its ticks fall.
class AxeGraphique
{
public:
    static constexpr int gauche = 214;
    static constexpr int haut = 9;
    static constexpr int cote = 400;
    // Where a value outside the limits lands: outside the widget.
    static constexpr double horsLimites = 1000;

    double min = 0;
    double max = 1;

    bool operator==(const AxeGraphique& autre) const { return min == autre.min && max == autre.max; }
    bool operator!=(const AxeGraphique& autre) const { return !(*this == autre); }

    void centrer(double valeur);
    void inclure(double valeur);

    int pixelHorizontal(double valeur) const;
    int pixelVertical(double valeur) const;
    double valeurHorizontale(int pixel) const;
    double valeurVerticale(int pixel) const;

    // Tick values: multiples of a power of ten below 0.8 × the range.
    QVector<double> graduations() const;

private:
    double fraction(double valeur) const;
    double valeur(int decalage) const;
};

#endif
