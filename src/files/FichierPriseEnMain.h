#ifndef FICHIERPRISEENMAIN_H
#define FICHIERPRISEENMAIN_H

#include <QString>
#include <QStringList>

// The getting-started tour, data/assets/aide/priseEnMain.txt: pages one after
// the other, each a title line, its text lines and a line "<NEXT>". A last
// page may end with the file instead.
class FichierPriseEnMain
{
public:
    // The shipped tour is some 5 KB.
    static constexpr qint64 tailleMax = 1024 * 1024;

    static QString chemin();

    // An unreadable file (no regular file, or larger than tailleMax) leaves
    // no page.
    bool charger(const QString& chemin = FichierPriseEnMain::chemin());

    int nombrePages() const { return m_titres.size(); }
    const QStringList& titres() const { return m_titres; }
    // Each text line followed by a line feed, in parallel with titres.
    const QStringList& explications() const { return m_explications; }

private:
    QStringList m_titres;
    QStringList m_explications;
};

#endif
