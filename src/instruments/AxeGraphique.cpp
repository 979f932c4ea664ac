#include "instruments/AxeGraphique.h"

#include <cmath>

namespace {
const double demiIntervalle = 1e-7;
// A range of 0.8 × 10^k to 8 × 10^k gives at most 14 ticks; the bound also
// ends the loop when the step is too small to change a large value.
const int graduationsMax = 16;
}

void AxeGraphique::centrer(double valeur)
{
    min = valeur - demiIntervalle;
    max = valeur + demiIntervalle;
}

void AxeGraphique::inclure(double valeur)
{
    if (valeur < min)
        min = valeur;
    if (valeur > max)
        max = valeur;
}

// Also hides every value of an axis whose range has vanished (a value so
// large that ± 10⁻⁷ does not change it), instead of dividing by zero.
double AxeGraphique::fraction(double valeur, int longueur) const
{
    const double f = (valeur - min) / (max - min) * longueur;
    return f >= 0 && f <= longueur ? f : horsLimites;
}

int AxeGraphique::pixelHorizontal(double valeur) const
{
    return static_cast<int>(fraction(valeur, largeur) + gauche);
}

int AxeGraphique::pixelVertical(double valeur) const
{
    return static_cast<int>(hauteur - fraction(valeur, hauteur) + haut);
}

double AxeGraphique::valeur(int decalage, int longueur) const
{
    const double v = min + (max - min) * decalage / longueur;
    return v >= min && v <= max ? v : horsLimites;
}

double AxeGraphique::valeurHorizontale(int pixel) const
{
    return valeur(pixel - gauche, largeur);
}

double AxeGraphique::valeurVerticale(int pixel) const
{
    return valeur(bas - pixel, hauteur);
}

QVector<double> AxeGraphique::graduations() const
{
    QVector<double> valeurs;
    const double pas = std::pow(10.0, std::floor(std::log10(0.8 * (max - min))));
    if (!(pas > 0) || !std::isfinite(pas))
        return valeurs;
    for (double v = std::floor(min / pas) * pas; v <= max && valeurs.size() < graduationsMax; v += pas)
        valeurs.append(v);
    return valeurs;
}
