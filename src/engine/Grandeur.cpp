/*
 * Turns a quantity's index into its name, its unit and its value for a tick. Measured quantities
 * are read straight from a table of texts and from the measures. Computed ones are first traced by
 * source() to the measured quantity they come from, then given as its logarithm or its inverse.
 * Nothing is kept between calls, so they may come in any order.
 */
#include "engine/Grandeur.h"

#include "model/Constantes.h"

#include <cmath>
#include <limits>

namespace {

struct Description
{
    const char* nom;
    // Appended directly to a value, so it carries its own leading space where one is wanted: "
    // mL", but "°C" and "%".
    const char* unite;
    // How the computed quantities write it: its symbol, its unit (empty for
    // none) and the unit of its inverse.
    const char* symbole;
    const char* uniteSymbole;
    const char* uniteInverse;
};

// Indexed by Grandeur::Indice, up to the first computed quantity.
const Description descriptions[Grandeur::PremiereCalculee] = {
    {"", "", "", "", ""},
    {"t (en s)", " s", "t", "s", "s⁻¹"},
    {"V (en mL)", " mL", "V", "mL", "mL⁻¹"},
    {"Θ (en °C)", "°C", "Θ", "°C", "°C⁻¹"},
    {"T (en K)", " K", "T", "K", "K⁻¹"},
    {"pH", "", "pH", "", ""},
    {"[H3O+] (en mol.L⁻¹)", " mol.L⁻¹", "[H3O+]", "mol.L⁻¹", "L.mol⁻¹"},
    {"[HO-] (en mol.L⁻¹)", " mol.L⁻¹", "[HO-]", "mol.L⁻¹", "L.mol⁻¹"},
    {"σ (en S.m⁻¹)", " S.m⁻¹", "σ", "S.m⁻¹", "S⁻¹.m"},
    {"A", "", "A", "", ""},
    {"T (en %)", "%", "T", "%", "%⁻¹"},
    {"σ×(V₀+V)/V₀ (en S.m⁻¹)", " S.m⁻¹", "σ×(V₀+V)/V₀", "S.m⁻¹", "S⁻¹.m"},
};

const Description& description(int indice)
{
    return descriptions[Grandeur::source(indice)];
}

bool estLogarithme(int indice)
{
    // Logarithms sit at even offsets from PremiereCalculee and inverses at odd ones: 12 is ln t,
    // 13 is 1/t, 14 is ln V.
    return indice >= Grandeur::PremiereCalculee && (indice - Grandeur::PremiereCalculee) % 2 == 0;
}

double mesuree(int indice, const Mesures& m, const Mesures& debut, int couleur)
{
    switch (indice) {
    case Grandeur::Temps: return m.temps;
    case Grandeur::Volume: return m.volumeVerse;
    case Grandeur::TemperatureCelsius: return m.temperature;
    case Grandeur::TemperatureKelvin: return m.temperature + Constantes::celsiusEnKelvin;
    case Grandeur::PH: return m.pH;
    case Grandeur::Oxonium: return m.oxonium();
    case Grandeur::Hydroxyde: return m.hydroxyde();
    case Grandeur::Conductivite: return m.conductivite;
    case Grandeur::Absorbance:
        return m.absorbance(couleur);
    case Grandeur::Transmittance:
        return m.transmittance(couleur);
    case Grandeur::ConductiviteCorrigee: {
        if (debut.volumeBecher <= 0)
            return std::numeric_limits<double>::quiet_NaN();
        // Only what was poured since the run started counts. With 20 mL at the start, 5 mL poured
        // and a conductivity of 0.4, the result is 0.4 × 25 / 20 = 0.5.
        const double verse = m.volumeVerse - debut.volumeVerse;
        return m.conductivite * (debut.volumeBecher + verse) / debut.volumeBecher;
    }
    default: return 0;
    }
}

} // namespace

int Grandeur::source(int indice)
{
    // Integer division brings both members of a pair to the same source: 14 and 15 give 2 / 2 + 1
    // and 3 / 2 + 1, both 2, Volume.
    return indice >= PremiereCalculee ? (indice - PremiereCalculee) / 2 + 1 : indice;
}

QString Grandeur::nom(int indice)
{
    // Checked before the table is read, since an index out of range would fall outside it.
    if (!valide(indice))
        return QString();
    const Description& d = description(indice);
    if (indice < PremiereCalculee)
        return QString::fromUtf8(d.nom);
    const QString symbole = QString::fromUtf8(d.symbole);
    if (estLogarithme(indice))
        return *d.uniteSymbole ? QStringLiteral("ln(%1 en %2)").arg(symbole, QString::fromUtf8(d.uniteSymbole))
                               : QStringLiteral("ln(%1)").arg(symbole);
    return *d.uniteInverse ? QStringLiteral("1/%1 (en %2)").arg(symbole, QString::fromUtf8(d.uniteInverse))
                           : QStringLiteral("1/%1").arg(symbole);
}

QString Grandeur::unite(int indice)
{
    if (!valide(indice))
        return QString();
    const Description& d = description(indice);
    if (indice < PremiereCalculee)
        return QString::fromUtf8(d.unite);
    if (estLogarithme(indice) || !*d.uniteInverse)
        return QString();
    // The inverse units are stored without a leading space because nom() puts them in parentheses,
    // so it is added here.
    return QLatin1Char(' ') + QString::fromUtf8(d.uniteInverse);
}

double Grandeur::valeur(int indice, const Mesures& mesures, const Mesures& debut, int couleur)
{
    if (!valide(indice) || indice == Aucune)
        return 0;
    const double x = mesuree(source(indice), mesures, debut, couleur);
    if (indice < PremiereCalculee)
        return x;
    // A NaN from an empty beaker fails this comparison too and stays NaN.
    if (estLogarithme(indice))
        return x > 0 ? std::log(x) : std::numeric_limits<double>::quiet_NaN();
    return x != 0 ? 1 / x : std::numeric_limits<double>::quiet_NaN();
}
