/*
 * Shows a pH on a four-cell display, with dashes until the first reading; it rounds to tenths
 * itself because the text formatter only cuts.
 */
#include "instruments/PHMetre.h"
#include "files/Dossiers.h"

#include "instruments/TexteAfficheur.h"

#include <cmath>

namespace {
const int chiffres = 4;
}

PHMetre::PHMetre(QWidget* parent)
    : Instrument(parent)
{
    poserImage(Dossiers::image(QStringLiteral("phmetre.png")));
    poserAfficheur(chiffres, QRect(118, 188, 124, 44), QString(chiffres, QLatin1Char('-')));
}

void PHMetre::actualiser(double pH)
{
    afficherTexte(TexteAfficheur::nombre(std::floor(pH * 10 + 0.5) / 10, 1, chiffres));
}
