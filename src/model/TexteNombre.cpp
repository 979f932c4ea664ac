#include "model/TexteNombre.h"

#include <cmath>

namespace {

// Digits, a sign and spaces only: an integer, even when too large for toInt.
bool entierEcrit(const QString& texte)
{
    QString t = texte.trimmed();
    if (t.startsWith(QLatin1Char('-')) || t.startsWith(QLatin1Char('+')))
        t.remove(0, 1);
    if (t.isEmpty())
        return false;
    for (const QChar c : t)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    return true;
}

} // namespace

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

bool TexteNombre::lireEntier(const QString& texte, int min, int max, int& valeur)
{
    bool ok = false;
    const int lu = texte.toInt(&ok, 10);
    if (!ok && entierEcrit(texte))
        return false;
    const int v = ok ? lu : 0;
    if (v < min || v > max)
        return false;
    valeur = v;
    return true;
}

// An overflow does not read, yet gives an infinity: it is a number all the
// same, and out of every range.
bool TexteNombre::lireReel(const QString& texte, double min, double max, double& valeur)
{
    bool ok = false;
    const double lu = texte.toDouble(&ok);
    const double v = ok || std::isinf(lu) ? lu : 0.0;
    if (!std::isfinite(v) || v < min || v > max)
        return false;
    valeur = v;
    return true;
}
