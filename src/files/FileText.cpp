#include "files/FileText.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTextCodec>

FileText::FileText()
    : m_path(QStringLiteral("null"))
{
}

FileText::FileText(const QString& path)
{
    load(path);
}

// A FIFO would block the program and a device never end, and a file can
// hold anything: the checks come before a byte is read, and a file that grew
// since never brings more than the limit into memory.
bool FileText::load(const QString& path, qint64 tailleMax)
{
    const QFileInfo info(path);
    if (!info.isFile() || info.size() > tailleMax)
        return false;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.isSequential())
        return false;
    // Asking for the limit itself would reserve that much for every file;
    // one byte past the size seen catches a file grown beyond the limit.
    QByteArray bytes = file.read(qMin(info.size(), tailleMax) + 1);
    if (bytes.size() > tailleMax)
        return false;
    const int nul = bytes.indexOf('\0');
    if (nul >= 0)
        bytes.truncate(nul);
    QTextCodec::ConverterState etat(QTextCodec::IgnoreHeader);
    QTextCodec::codecForName("UTF-8")->toUnicode(bytes.constData(), bytes.size(), &etat);
    m_text = nul < 0 && etat.invalidChars == 0 && etat.remainingChars == 0;

    m_lines = QString::fromUtf8(bytes).split(QLatin1Char('\n'));
    for (QString& l : m_lines)
        l.remove(QLatin1Char('\r'));
    m_path = path;
    afterLoad();
    return true;
}

// The file is replaced atomically: the lines go to a temporary file beside
// it, which takes the file's place only once every byte was written, so a
// failed save leaves the previous file as it was. In a folder where no
// temporary file can be made, a writable file is written in place instead.
// Unbuffered, a short write (full disk, size limit) shows in the count
// written.
bool FileText::save(const QString& path) const
{
    QSaveFile file(path.isEmpty() ? m_path : path);
    file.setDirectWriteFallback(true);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return false;
    const QByteArray bytes = m_lines.join(QLatin1Char('\n')).toUtf8();
    if (file.write(bytes) != bytes.size())
        return false;
    return file.commit();
}

int FileText::count() const
{
    return m_lines.size();
}

QString FileText::line(int i) const
{
    return m_lines.at(i);
}

void FileText::setLine(int i, const QString& text)
{
    m_lines[i] = convertLine(text);
}

void FileText::append(const QString& text)
{
    m_lines.append(convertLine(text));
}

void FileText::append(const QStringList& texts)
{
    for (const QString& t : texts)
        append(t);
}

QString FileText::path() const
{
    return m_path;
}

void FileText::afterLoad()
{
}

QString FileText::convertLine(const QString& text)
{
    return text;
}
