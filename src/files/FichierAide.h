#ifndef FICHIERAIDE_H
#define FICHIERAIDE_H

#include <QList>
#include <QString>
#include <QStringList>

// The user manual, data/assets/aide/aide.txt: first the table of contents,
// one "SOMMAIRE:" line per entry, then the pages, each opened by a
// "TITRE:" line; entry k opens page k. Pages are rich text; an "IMG:" marker
// followed by a four-character name places data/assets/aide/<name>.png.
class FichierAide
{
public:
    // One step of building a page in the viewer, in order.
    struct Morceau
    {
        enum Genre { Texte, Image, Paragraphe };
        Genre genre;
        QString contenu;
    };

    // The shipped manual is some 30 KB; a hundred times that is still read.
    static constexpr qint64 tailleMax = 4 * 1024 * 1024;

    static QString chemin();
    static QString cheminImage(const QString& nom);

    // An unreadable file (no regular file, or larger than tailleMax) leaves
    // no entry and no page.
    bool charger(const QString& chemin = FichierAide::chemin());

    const QStringList& entrees() const { return m_entrees; }
    const QStringList& pages() const { return m_pages; }

    // The page's text first, then for each picture its name and, when text
    // follows the marker's line, that text as a new paragraph.
    static QList<Morceau> decouper(const QString& page);

private:
    QStringList m_entrees;
    QStringList m_pages;
};

#endif
