/*
 * Shortens texts and message lists for display and chooses how long words wrap. Cutting rests on
 * couper, which the name, description and message functions share. Wrapping rests on plusLongMot,
 * which measures the longest unbreakable run, so that ordinary texts keep their usual wrapping and
 * pass unchanged. Lengths count UTF-16 units, not visible characters.
 */
#include "library/TexteCourt.h"

#include "files/ErreursLecture.h"

#include <QPlainTextEdit>
#include <QStringList>
#include <QTextBoundaryFinder>
#include <QTextOption>

namespace TexteCourt {

// The "…" comes on top of longueur, so a cut text can be one unit longer than the limit.
QString couper(const QString& texte, int longueur)
{
    if (texte.size() <= longueur)
        return texte;
    // Never split a surrogate pair: half a character shows as garbage.
    int fin = longueur;
    if (fin > 0 && texte.at(fin - 1).isHighSurrogate())
        --fin;
    return texte.left(fin) + QStringLiteral("…");
}

QString nom(const QString& texte)
{
    return couper(texte, longueurNom);
}

QString description(const QString& texte)
{
    return couper(texte, longueurDescription);
}

namespace {

// The first lines, each cut like a name, then how many of nombre were left
// out.
QString assembler(const QStringList& premieres, int nombre)
{
    QStringList montrees;
    for (const QString& ligne : premieres)
        montrees << nom(ligne);
    // nombre is the full count, not the size of premieres: 23 messages give ten lines and "… et 13
    // autres messages.".
    if (nombre > nombreMessages)
        montrees << QStringLiteral("… et %1 autres messages.").arg(nombre - nombreMessages);
    return montrees.join(QLatin1Char('\n'));
}

} // namespace

QString messages(const QString& lignes)
{
    QStringList premieres;
    int debut = 0;
    int nombre = 0;
    // Walks the text without splitting it all into strings. The <= counts an empty last line:
    // "a\nb" makes 2 lines, "a\n" also 2 and an empty text 1.
    while (debut <= lignes.size()) {
        int fin = lignes.indexOf(QLatin1Char('\n'), debut);
        if (fin < 0)
            fin = lignes.size();
        // One character beyond the limit is kept so that nom can see the line was too long and add
        // its "…".
        if (nombre < nombreMessages)
            premieres << lignes.mid(debut, qMin(fin - debut, longueurNom + 1));
        ++nombre;
        debut = fin + 1;
    }
    return assembler(premieres, nombre);
}

QString messages(const ErreursLecture& erreurs)
{
    return assembler(erreurs.gardes().mid(0, nombreMessages), erreurs.nombre());
}

QString messages(const FichierSimulation::ResultatSauvegarde& resultat)
{
    QStringList lignes{resultat.entete};
    const int montrees = qMin(resultat.lignes.size(), nombreMessages);
    // Only the file name is cut; assembler would cut the reason along with it.
    for (int i = 0; i < montrees; ++i)
        lignes << nom(resultat.lignes.at(i).fichier) + resultat.lignes.at(i).texte;
    if (resultat.lignes.size() > montrees)
        lignes << QStringLiteral("… et %1 autres messages.").arg(resultat.lignes.size() - montrees);
    return lignes.join(QLatin1Char('\n'));
}

void couperPartout(QPlainTextEdit* boite)
{
    boite->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    boite->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
}

int plusLongMot(const QString& texte)
{
    QTextBoundaryFinder lignes(QTextBoundaryFinder::Line, texte);
    int plusLong = 0;
    int precedente = 0;
    // A run includes the space that ends it: "ab cdef" has runs of 3 and 4, giving 4.
    while (lignes.toNextBoundary() >= 0) {
        plusLong = qMax(plusLong, lignes.position() - precedente);
        precedente = lignes.position();
    }
    return qMax(plusLong, texte.size() - precedente);
}

QTextOption::WrapMode coupure(const QString& texte)
{
    return plusLongMot(texte) > longueurMot ? QTextOption::WrapAnywhere
                                             : QTextOption::WrapAtWordBoundaryOrAnywhere;
}

QString motsCoupables(const QString& texte, int longueur)
{
    if (plusLongMot(texte) <= longueur)
        return texte;
    QString coupe;
    QTextBoundaryFinder lignes(QTextBoundaryFinder::Line, texte);
    int debut = 0;
    while (debut < texte.size()) {
        int fin = lignes.toNextBoundary();
        if (fin < 0)
            fin = texte.size();
        // longueur must be positive, being the step of this loop. A word of 25 with longueur 10
        // gives pieces of 10, 10 and 5 with two break points, none at its ends.
        for (int k = debut; k < fin; k += longueur) {
            if (k > debut)
                coupe += QChar(0x200B);
            int n = qMin(longueur, fin - k);
            // Never between the halves of a surrogate pair.
            if (k + n < fin && texte.at(k + n - 1).isHighSurrogate())
                ++n;
            coupe += texte.mid(k, n);
            // Corrects the loop's own step so that k advances by n: a piece stretched to 11 to
            // keep a pair whole adds 1 here, then 10.
            k += n - longueur;
        }
        debut = fin;
    }
    return coupe;
}

} // namespace TexteCourt
