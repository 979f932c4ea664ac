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
    static QString entier(int valeur);
    static QString reel(double valeur, int chiffres = 6);
    static int versEntier(const QString& texte);
    static double versReel(const QString& texte);
};

#endif
