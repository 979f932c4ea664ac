#include "library/TexteCourt.h"

#include <QPlainTextEdit>
#include <QStringList>
#include <QTextOption>

namespace TexteCourt {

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

QString messages(const QString& lignes)
{
    QStringList montrees;
    int debut = 0;
    int nombre = 0;
    while (debut <= lignes.size()) {
        int fin = lignes.indexOf(QLatin1Char('\n'), debut);
        if (fin < 0)
            fin = lignes.size();
        if (nombre < nombreMessages)
            montrees << nom(lignes.mid(debut, qMin(fin - debut, longueurNom + 1)));
        ++nombre;
        debut = fin + 1;
    }
    if (nombre > nombreMessages)
        montrees << QStringLiteral("… et %1 autres messages.").arg(nombre - nombreMessages);
    return montrees.join(QLatin1Char('\n'));
}

void couperPartout(QPlainTextEdit* boite)
{
    boite->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    boite->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
}

} // namespace TexteCourt
