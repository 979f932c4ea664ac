/*
 * Shows a conductivity scaled to one of three ranges, swapping the background picture when the
 * range changes. The last five cells stay blank for the unit printed on the picture.
 */
#include "instruments/Conductimetre.h"
#include "files/Dossiers.h"

#include "instruments/TexteAfficheur.h"

namespace {
const int chiffres = 10;
const QString blancUnite(5, QLatin1Char(' ')); // the cells where the picture prints the unit
}

Conductimetre::Conductimetre(QWidget* parent)
    : Instrument(parent)
{
    const char* lettres[3] = {"S", "M", "U"};
    for (int i = 0; i < 3; ++i)
        m_images[i] = Dossiers::image(QStringLiteral("conductimetre%1.png").arg(QLatin1String(lettres[i])));
    poserImage(m_images[m_calibre]);
    poserAfficheur(chiffres, QRect(96, 160, 210, 40), QString(5, QLatin1Char('-')) + blancUnite);
    actualiser(0);
}

void Conductimetre::actualiser(double conductivite)
{
    if (conductivite >= 1000) {
        afficherTexte(TexteAfficheur::erreur() + blancUnite);
        return;
    }
    int calibre = 0;
    double nombre = conductivite;
    // For 0.0035, one multiplication gives 3.5 in range 1. Zero would stay below 1 for ever, so
    // the bound stops it in range 2.
    while (calibre < 2 && nombre < 1) {
        nombre *= 1000;
        ++calibre;
    }
    if (calibre != m_calibre) {
        m_calibre = calibre;
        changerImage(m_images[calibre]);
    }
    afficherTexte(TexteAfficheur::nombre(nombre, 2, chiffres - blancUnite.length()) + blancUnite);
}
