/*
 * Shows a temperature rounded to hundredths and followed by its unit, with dashes until the first
 * reading.
 */
#include "instruments/Thermometre.h"
#include "files/Dossiers.h"

#include "instruments/TexteAfficheur.h"

#include <cmath>

namespace {
const int chiffres = 8;
const QString degres = QStringLiteral("'C"); // the display draws ' as a degree sign
}

Thermometre::Thermometre(QWidget* parent)
    : Instrument(parent)
{
    poserImage(Dossiers::image(QStringLiteral("thermometre.png")));
    poserAfficheur(chiffres, QRect(6, 18, 108, 34), QString(chiffres, QLatin1Char('-')));
}

void Thermometre::actualiser(double temperature)
{
    const double arrondi = std::floor(temperature * 100 + 0.5) / 100;
    // Six significant digits no longer reach the hundredths from here on: 10000.12 would be
    // written 10000.10.
    if (arrondi >= 10000) {
        afficherTexte(TexteAfficheur::erreur());
        return;
    }
    // The unit takes two of the eight cells.
    const QString nombre = TexteAfficheur::nombre(arrondi, 2, chiffres - degres.length());
    afficherTexte(nombre == TexteAfficheur::erreur() ? nombre : nombre + degres);
}
