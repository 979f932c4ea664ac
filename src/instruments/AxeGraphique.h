#ifndef AXEGRAPHIQUE_H
#define AXEGRAPHIQUE_H

#include <QVector>

// One axis of the data logger's plot: its limits, how a value maps to a
// pixel and back, and where its ticks fall. The plot leaves room around it,
// inside the logger's 624 × 450 widget, for the numbers of the three axes,
// the quantities' names and the legend.
class AxeGraphique
{
public:
    static constexpr int gauche = 262;
    static constexpr int haut = 24;
    static constexpr int largeur = 310;
    static constexpr int hauteur = 350;
    static constexpr int droite = gauche + largeur;
    static constexpr int bas = haut + hauteur;
    // Where a value outside the limits lands: outside the widget.
    static constexpr double horsLimites = 1000;

    double min = 0;
    double max = 1;

    bool operator==(const AxeGraphique& autre) const { return min == autre.min && max == autre.max; }
    bool operator!=(const AxeGraphique& autre) const { return !(*this == autre); }

    void centrer(double valeur);
    void inclure(double valeur);

    // Inline: the logger projects every recorded point through these when
    // it redraws the whole plot.
    int pixelHorizontal(double valeur) const { return static_cast<int>(fraction(valeur, largeur) + gauche); }
    // The same without hiding a value beyond the limits, in fractions of a
    // pixel: lines drawn over the plot are clipped to it instead.
    double pixelHorizontalExact(double valeur) const { return gauche + (valeur - min) / (max - min) * largeur; }
    double pixelVerticalExact(double valeur) const { return bas - (valeur - min) / (max - min) * hauteur; }
    int pixelVertical(double valeur) const { return static_cast<int>(hauteur - fraction(valeur, hauteur) + haut); }
    double valeurHorizontale(int pixel) const;
    double valeurVerticale(int pixel) const;

    // Tick values: multiples of a power of ten below 0.8 × the range.
    QVector<double> graduations() const;

private:
    // Also hides every value of an axis whose range has vanished (a value
    // so large that ± 10⁻⁷ does not change it), instead of dividing by zero.
    double fraction(double valeur, int longueur) const
    {
        const double f = (valeur - min) / (max - min) * longueur;
        return f >= 0 && f <= longueur ? f : horsLimites;
    }
    double valeur(int decalage, int longueur) const;
};

#endif
