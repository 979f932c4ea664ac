/*
 * Builds display texts by working on the written digits rather than on the number. A reading first
 * gets its general form; if that has no exponent it is only padded or cut, otherwise it is written
 * out in full and checked against the display's cells. The clock format is separate and works in
 * whole milliseconds.
 */
#include "instruments/TexteAfficheur.h"

#include "model/TexteNombre.h"

#include <cmath>

QString TexteAfficheur::fixerDecimales(const QString& texte, int decimales)
{
    const int point = texte.indexOf(QLatin1Char('.'));
    if (point < 0)
        return texte + QLatin1Char('.') + QString(decimales, QLatin1Char('0'));
    const int presentes = texte.length() - point - 1;
    if (presentes < decimales)
        return texte + QString(decimales - presentes, QLatin1Char('0'));
    // Cutting keeps the digits as they are: 123.456 with 2 decimals gives 123.45, so a caller that
    // wants rounding must do it first.
    return texte.left(point + 1 + decimales);
}

QString TexteAfficheur::nombre(double valeur, int decimales, int cases)
{
    if (!std::isfinite(valeur))
        return erreur();
    const QString general = TexteNombre::reel(valeur);
    if (!general.contains(QLatin1Char('e')))
        return fixerDecimales(general, decimales);
    // Extra decimals so that cutting, not rounding, decides the last digit.
    QString plein = fixerDecimales(QString::number(valeur, 'f', decimales + 3), decimales);
    // In -0.000 all but the sign and the point are zeros: 4 of 6 characters.
    if (plein.startsWith(QLatin1Char('-')) && plein.count(QLatin1Char('0')) == plein.length() - 2)
        plein.remove(0, 1); // a tiny negative reading shows as 0.000, not -0.000
    // 1234567 with 3 decimals becomes 1234567.000, which needs 10 cells.
    return TexteAfficheur::cases(plein) <= cases ? plein : erreur();
}

QString TexteAfficheur::horloge(double secondes)
{
    // Whole milliseconds first, so that 59.9996 s carries into the minute
    // instead of showing 1000 milliseconds.
    const QString signe = secondes < 0 ? QStringLiteral("-") : QString();
    const qint64 total = std::llround(std::fabs(secondes) * 1000);
    // For 3725.25 s, total is 3725250 and s is 3725: 1 hour, 62 - 60 = 2 minutes, 5 seconds, 250
    // milliseconds.
    const qint64 s = total / 1000;
    const qint64 heures = s / 3600;
    return signe + QStringLiteral("%1:%2:%3.%4")
                       .arg(heures)
                       .arg(s / 60 - heures * 60, 2, 10, QLatin1Char('0'))
                       .arg(s % 60, 2, 10, QLatin1Char('0'))
                       .arg(total % 1000, 3, 10, QLatin1Char('0'));
}

int TexteAfficheur::cases(const QString& texte)
{
    return texte.length() - texte.count(QLatin1Char('.'));
}
