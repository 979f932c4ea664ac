#ifndef TEXTENOMBRE_H
#define TEXTENOMBRE_H

#include <QString>

// Numbers as the files and displays write them: C locale, integers in
// decimal, reals in the shortest of fixed and exponent notation (%g) with six
// significant digits unless told otherwise. A text that does not read as a
// number reads as 0.
class TexteNombre
{
public:
    // The significant digits of a real as the files write it.
    static constexpr int chiffresSignificatifs = 6;

    static QString entier(int valeur);
    static QString reel(double valeur, int chiffres = chiffresSignificatifs);
    static int versEntier(const QString& texte);
    static double versReel(const QString& texte);

    // A number line of a file for a field that allows min to max, bounds
    // included. False, with valeur untouched, when the text is not a number
    // of the field's kind (C locale, an integer for lireEntier), lies
    // outside the range, is not finite, or is too large to be held.
    static bool lireEntier(const QString& texte, int min, int max, int& valeur);
    static bool lireReel(const QString& texte, double min, double max, double& valeur);
};

#endif
