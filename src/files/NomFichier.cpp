#include "files/NomFichier.h"

#include <QTextBoundaryFinder>

namespace {

const QString interdits = QStringLiteral("\\/:*?\"<>|");

// A line break in a name would cut the simulation file's species list.
bool interdit(QChar c)
{
    return interdits.contains(c) || c.category() == QChar::Other_Control;
}

bool bordInterdit(QChar c)
{
    return c == QLatin1Char('.') || c == QLatin1Char(' ');
}

// The longest start of texte of at most longueur characters and octets bytes
// of UTF-8 that ends between two characters as the reader sees them: never
// inside a surrogate pair (which UTF-8 would turn into "?"), nor between a
// letter and its combining accents.
int finCoupure(const QString& texte, int longueur, int octets)
{
    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, texte);
    int fin = 0;
    int taille = 0;
    for (int suivante = graphemes.toNextBoundary(); suivante > 0 && suivante <= longueur;
         suivante = graphemes.toNextBoundary()) {
        taille += texte.midRef(fin, suivante - fin).toUtf8().size();
        if (taille > octets)
            break;
        fin = suivante;
    }
    return fin;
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
    int longueur = finCoupure(nom, longueurMax, octetsBaseMax);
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

QString NomFichier::numeroter(const QString& base, int k)
{
    if (k == 1)
        return base;
    const QString numero = QStringLiteral(" (%1)").arg(k);
    const int octets = octetsBaseMax + 4 - numero.size();
    if (base.toUtf8().size() <= octets)
        return base + numero;
    QString coupee = base.left(finCoupure(base, base.size(), octets));
    while (!coupee.isEmpty() && bordInterdit(coupee.back()))
        coupee.chop(1);
    return (coupee.isEmpty() ? QStringLiteral("particule") : coupee) + numero;
}
