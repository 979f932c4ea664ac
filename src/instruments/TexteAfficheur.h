#ifndef TEXTEAFFICHEUR_H
#define TEXTEAFFICHEUR_H

#include <QString>

// Texts for the seven-segment displays. A reading is written in the general
// format with six significant digits, then fixed to a count of decimals by
// appending zeros or cutting (never rounding).
class TexteAfficheur
{
public:
    static QString erreur() { return QStringLiteral("Error"); }

    // Appends "." and zeros, or cuts after the given count of decimals.
    static QString fixerDecimales(const QString& texte, int decimales);

    // The reading fixed to its decimals. Readings the general format writes
    // with an exponent are written out plainly instead, as a meter would show
    // them: zeros for a tiny reading, "Error" when the digits do not fit the
    // display's cells. Not-a-number and infinities are "Error" too.
    static QString nombre(double valeur, int decimales, int cases);

    // Hours:minutes:seconds.milliseconds, as 1:02:05.250.
    static QString horloge(double secondes);

    // Digit cells a text takes on a display whose decimal point takes none.
    static int cases(const QString& texte);
};

#endif
