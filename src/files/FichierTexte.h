#ifndef FICHIERTEXTE_H
#define FICHIERTEXTE_H

#include <QString>
#include <QStringList>

#include <functional>
#include <limits>

class QIODevice;

// A text file held in memory as a list of lines. Every file of the program
// is read and written through it: UTF-8 without byte-order mark, lines
// separated by a single line feed, none after the last line.
class FichierTexte
{
public:
    FichierTexte();
    // Larger than any text file of the program: the manual, the largest,
    // is some 30 KB. Each reader passes the limit of its own kind.
    static constexpr qint64 tailleMaxParDefaut = 4 * 1024 * 1024;

    explicit FichierTexte(const QString& chemin);

    // Reads only a regular file (links followed) of at most tailleMax bytes:
    // anything else fails as a file that cannot be opened.
    bool charger(const QString& chemin, qint64 tailleMax = tailleMaxParDefaut);
    // A save replaces the file whole or leaves it untouched; on failure,
    // raison (when given) tells why, in French, for the user. Lines that
    // would not load back as they are (see tenable) are refused, and so is a
    // text over tailleMax bytes, the limit of the reader of its kind: no file
    // is written that the reader would refuse.
    bool sauvegarder(const QString& chemin = QString(), QString* raison = nullptr,
                     qint64 tailleMax = std::numeric_limits<qint64>::max()) const;
    // The same save of a text written by ecrire into the open file, for a
    // file too large to be held whole in memory.
    static bool sauvegarderEnMorceaux(
        const QString& chemin, const std::function<bool(QIODevice&)>& ecrire, QString* raison = nullptr);
    // nombre lines, given one by one, joined by line feeds: written in pieces
    // of about tailleMorceau bytes. False when a piece is not written whole.
    static bool ecrireLignes(QIODevice& sortie, int nombre, const std::function<QString(int)>& ligne);
    static constexpr int tailleMorceau = 1024 * 1024;

    // The text with each line break (CR or LF) turned into a space.
    static QString surUneLigne(QString texte);
    // The text without what a file cannot give back as it was: a NUL makes
    // the reader refuse the file, a CR is dropped on reading, and half of a
    // surrogate pair becomes "?" in UTF-8. Line feeds stay.
    static QString tenable(QString texte);
    // A line of a record as a file keeps it: on one line, held.
    static QString ligneTenable(const QString& texte);
    // The same for the first line of a file, where the reader also drops a
    // byte-order mark.
    static QString premiereLigneTenable(const QString& texte);

    // Whether the last successful load found UTF-8 text without a NUL byte:
    // no file of the program holds anything else.
    bool estTexte() const { return m_texte; }
    // Why the last load failed, or found no text, in French for the user
    // ("fichier trop volumineux : plus de 1024 Ko"); empty otherwise.
    QString raisonEchec() const { return m_raison; }
    static QString tropVolumineux(qint64 tailleMax);

    int nombreLignes() const;
    QString ligne(int i) const;
    // The lines but the empty one that a line feed after the last line
    // leaves (any text editor adds one; carriage returns are already gone).
    QStringList lignesSansSautFinal() const;
    void setLigne(int i, const QString& texte);
    void ajouter(const QString& texte);
    void ajouter(const QStringList& textes);

    QString chemin() const;

private:
    // Why the reader would refuse these lines, empty when it would not.
    QString refusDuLecteur(qint64 tailleMax) const;
    static bool enregistrer(const QString& cible, const std::function<bool(QIODevice&)>& ecrire, QString& raison);

    QStringList m_lignes;
    QString m_chemin;
    bool m_texte = true;
    QString m_raison;
};

#endif
