#include "model/TexteNombre.h"

#include <cmath>


QString TexteNombre::entier(int valeur)
{
    return QString::number(valeur);
}

QString TexteNombre::reel(double valeur, int chiffres)
{
    return QString::number(valeur, 'g', chiffres);
}

int TexteNombre::versEntier(const QString& texte)
{
    bool ok = false;
    const int valeur = texte.toInt(&ok, 10);
    return ok ? valeur : 0;
}

double TexteNombre::versReel(const QString& texte)
{
    bool ok = false;
    const double valeur = texte.toDouble(&ok);
    return ok ? valeur : 0.0;
}

// Only a number of the field's kind reads: "1,5", "abc" or an empty line
// in a file are damage, as is "1.0" where an integer is expected.
bool TexteNombre::lireEntier(const QString& texte, int min, int max, int& valeur)
{
    bool ok = false;
    const int v = texte.toInt(&ok, 10);
    if (!ok || v < min || v > max)
        return false;
    valeur = v;
    return true;
}

// An overflow (1e400) does not read either, nor does an infinity or a NaN.
bool TexteNombre::lireReel(const QString& texte, double min, double max, double& valeur)
{
    bool ok = false;
    const double v = texte.toDouble(&ok);
    if (!ok || !std::isfinite(v) || v < min || v > max)
        return false;
    valeur = v;
    return true;
}
