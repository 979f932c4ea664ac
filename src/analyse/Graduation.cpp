#include "analyse/Graduation.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

const double mantisses[] = {1, 2, 5};
// More ticks than this are never worth drawing on a screen's axis; the
// search starts at a step giving about as many.
const int marquesMax = 100;
// Labels go to an exponent outside [10⁻⁴, 10⁶).
const double petitMax = 1e-4;
const double grandMin = 1e6;
const double resolutionRelative = 1e-6;

QVector<double> valeursPour(double min, double max, double pas)
{
    QVector<double> valeurs;
    const double premier = std::ceil(min / pas - 1e-9);
    for (double n = premier; n * pas <= max + pas * 1e-9 && valeurs.size() <= marquesMax; n += 1)
        valeurs.append(n * pas);
    return valeurs;
}

// "2.50e+06" becomes "2.50e6", "1e-07" "1e-7".
QString exposantCourt(const QString& texte)
{
    const int e = texte.indexOf(QLatin1Char('e'));
    if (e < 0)
        return texte;
    QString mantisse = texte.left(e);
    QString exposant = texte.mid(e + 1);
    const bool negatif = exposant.startsWith(QLatin1Char('-'));
    exposant.remove(QLatin1Char('+')).remove(QLatin1Char('-'));
    while (exposant.size() > 1 && exposant.startsWith(QLatin1Char('0')))
        exposant.remove(0, 1);
    return mantisse + QLatin1Char('e') + (negatif ? QStringLiteral("-") : QString()) + exposant;
}

} // namespace

QString Graduation::texte(double valeur, double pas)
{
    if (!std::isfinite(valeur))
        return QString::number(valeur);
    if (!(pas > 0) || !std::isfinite(pas))
        pas = std::max(std::abs(valeur), std::numeric_limits<double>::min());
    // A tick on zero computed as 1e-17 is zero.
    if (std::abs(valeur) < pas * 1e-6)
        valeur = 0;
    const int decadePas = static_cast<int>(std::floor(std::log10(pas) + 1e-9));
    if (valeur == 0 && (pas < petitMax || pas >= grandMin))
        return QStringLiteral("0");
    const double grandeur = std::abs(valeur);
    if (grandeur != 0 && (grandeur < petitMax || grandeur >= grandMin)) {
        const int decadeValeur = static_cast<int>(std::floor(std::log10(grandeur)));
        const int decimales = std::clamp(decadeValeur - decadePas, 0, 15);
        return exposantCourt(QString::number(valeur, 'e', decimales));
    }
    const int decimales = std::clamp(-decadePas, 0, 15);
    const QString t = QString::number(valeur, 'f', decimales);
    // Rounding a small negative value can still print "-0.00".
    bool zero = true;
    for (QChar c : t)
        if (c.isDigit() && c != QLatin1Char('0'))
            zero = false;
    return zero ? QString::number(0.0, 'f', decimales) : t;
}

QVector<Graduation::Marque> Graduation::calculer(double min, double max, double longueur, const Mesure& mesure)
{
    QVector<Marque> marques;
    if (!std::isfinite(min) || !std::isfinite(max) || !(longueur > 0))
        return marques;
    if (min > max)
        std::swap(min, max);
    const double etendue = max - min;
    // A range below the six digits the logger shows (an automatic axis
    // around its first sample is ±10⁻⁷ wide), or one the doubles cannot
    // divide: a single label, the value in the middle.
    if (!(etendue > std::max(std::abs(min), std::abs(max)) * resolutionRelative)) {
        const double milieu = min + etendue / 2;
        marques.append({milieu, exposantCourt(QString::number(milieu, 'g', 6))});
        return marques;
    }
    int decade = static_cast<int>(std::floor(std::log10(etendue / marquesMax)));
    for (int essai = 0; essai < 60; ++essai, ++decade) {
        for (double m : mantisses) {
            const double pas = m * std::pow(10.0, decade);
            if (etendue / pas > marquesMax)
                continue;
            const QVector<double> valeurs = valeursPour(min, max, pas);
            QVector<Marque> candidates;
            double plusLarge = 0;
            for (double v : valeurs) {
                const QString t = texte(v, pas);
                plusLarge = std::max(plusLarge, mesure(t));
                candidates.append({std::abs(v) < pas * 1e-6 ? 0.0 : v, t});
            }
            // Two neighbouring labels, centred on their ticks, keep a gap.
            if (pas / etendue * longueur >= plusLarge + ecartMin || candidates.size() <= 1)
                return candidates;
        }
    }
    return marques;
}
