#include "files/NomFichier.h"

namespace {

const QString interdits = QStringLiteral("\\/:*?\"<>|");
const int longueurMax = 200;

// A line break in a name would cut the simulation file's species list.
bool interdit(QChar c)
{
    return interdits.contains(c) || c.category() == QChar::Other_Control;
}

bool bordInterdit(QChar c)
{
    return c == QLatin1Char('.') || c == QLatin1Char(' ');
}

} // namespace

bool NomFichier::valide(const QString& nom)
{
    if (nom.isEmpty() || bordInterdit(nom.front()) || bordInterdit(nom.back()))
        return false;
    for (const QChar c : nom)
        if (interdit(c))
            return false;
    return true;
}

QString NomFichier::deriver(const QString& nom)
{
    // Never cut a character outside the basic plane in two.
    int longueur = qMin(nom.size(), longueurMax);
    if (longueur < nom.size() && nom.at(longueur - 1).isHighSurrogate())
        --longueur;
    int debut = 0;
    while (debut < longueur && bordInterdit(nom.at(debut)))
        ++debut;
    while (longueur > debut && bordInterdit(nom.at(longueur - 1)))
        --longueur;

    QString base = nom.mid(debut, longueur - debut);
    for (QChar& c : base)
        if (interdit(c))
            c = QLatin1Char('_');
    return base.isEmpty() ? QStringLiteral("particule") : base;
}
