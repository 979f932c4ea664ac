#include "model/TexteNombre.h"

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
