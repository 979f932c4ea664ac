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

    // The pixels of many values on one axis, each the one pixelHorizontal or
    // pixelVertical gives, without their division: the fraction of the range
    // is taken with the range's reciprocal, which lands a few rounding errors
    // from the exact one; only a value that lands that close to a whole pixel
    // or a limit (or not on the axis at all) goes through the exact function.
    class Projection
    {
    public:
        // The axis is read, not copied: it must outlive the projection.
        Projection(const AxeGraphique& axe, bool horizontal)
            : m_axe(axe)
            , m_horizontal(horizontal)
            , m_longueur(horizontal ? largeur : hauteur)
            , m_facteur(m_longueur / (axe.max - axe.min))
            , m_origine(horizontal ? gauche : bas - 1)
            , m_sens(horizontal ? 1 : -1)
        {
        }

        int pixel(double valeur) const
        {
            const double f = (valeur - m_axe.min) * m_facteur;
            if (f > marge && f < m_longueur - marge) {
                const int entier = static_cast<int>(f);
                const double reste = f - entier;
                if (reste > marge && reste < 1 - marge)
                    return m_origine + m_sens * entier;
            }
            return m_horizontal ? m_axe.pixelHorizontal(valeur) : m_axe.pixelVertical(valeur);
        }

    private:
        // Far beyond the few units in the last place (of values below a
        // thousand) by which the two fractions may differ.
        static constexpr double marge = 1e-9;
        const AxeGraphique& m_axe;
        bool m_horizontal;
        int m_longueur;
        double m_facteur;
        // The pixel of a fraction just above 0, and which way the next ones go.
        int m_origine;
        int m_sens;
    };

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
