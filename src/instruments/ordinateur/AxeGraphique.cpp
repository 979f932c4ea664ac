#include "instruments/ordinateur/AxeGraphique.h"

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
