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
    explicit FileText(const QString& path);
    virtual ~FileText() = default;

    bool load(const QString& path);
    bool save(const QString& path = QString()) const;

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
    QStringList m_lines;
    QString m_path;
};

#endif
