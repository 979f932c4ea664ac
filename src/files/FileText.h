#ifndef FILETEXT_H
#define FILETEXT_H

#include <QString>
#include <QStringList>

// A text file held in memory as a list of lines. Every file of the program
// is read and written through it: UTF-8 without byte-order mark, lines
// separated by a single line feed, none after the last line.
class FileText
{
public:
    FileText();
    // Larger than any text file of the program: the manual, the largest,
    // is some 30 KB. Each reader passes the limit of its own kind.
    static constexpr qint64 tailleMaxParDefaut = 4 * 1024 * 1024;

    explicit FileText(const QString& path);
    virtual ~FileText() = default;

    // Reads only a regular file (links followed) of at most tailleMax bytes:
    // anything else fails as a file that cannot be opened.
    bool load(const QString& path, qint64 tailleMax = tailleMaxParDefaut);
    // A save replaces the file whole or leaves it untouched; on failure,
    // raison (when given) tells why, in French, for the user.
    bool save(const QString& path = QString(), QString* raison = nullptr) const;

    // The text with each line break (CR or LF) turned into a space.
    static QString surUneLigne(QString texte);

    // Whether the last successful load found UTF-8 text without a NUL byte:
    // no file of the program holds anything else.
    bool isText() const { return m_text; }
    // Why the last load failed, or found no text, in French for the user
    // ("fichier trop volumineux : plus de 1024 Ko"); empty otherwise.
    QString raisonEchec() const { return m_raison; }
    static QString tropVolumineux(qint64 tailleMax);

    int count() const;
    QString line(int i) const;
    void setLine(int i, const QString& text);
    void append(const QString& text);
    void append(const QStringList& texts);

    QString path() const;

protected:
    virtual void afterLoad();
    virtual QString convertLine(const QString& text);

private:
    bool enregistrer(const QString& cible, QString& raison) const;

    QStringList m_lines;
    QString m_path;
    bool m_text = true;
    QString m_raison;
};

#endif
