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
    m_raison.clear();
    const QFileInfo info(path);
    if (!info.exists() && !info.isSymLink()) {
        m_raison = QStringLiteral("fichier introuvable");
        return false;
    }
    if (!info.isFile()) {
        m_raison = QStringLiteral("ce n'est pas un fichier ordinaire");
        return false;
    }
    if (info.size() > tailleMax) {
        m_raison = tropVolumineux(tailleMax);
        return false;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.isSequential()) {
        m_raison = QStringLiteral("Impossible d'ouvrir le fichier");
        return false;
    }
    // Asking for the limit itself would reserve that much for every file;
    // one byte past the size seen catches a file grown beyond the limit.
    QByteArray bytes = file.read(qMin(info.size(), tailleMax) + 1);
    if (bytes.size() > tailleMax) {
        m_raison = tropVolumineux(tailleMax);
        return false;
    }
    const int nul = bytes.indexOf('\0');
    if (nul >= 0)
        bytes.truncate(nul);
    QTextCodec::ConverterState etat(QTextCodec::IgnoreHeader);
    QTextCodec::codecForName("UTF-8")->toUnicode(bytes.constData(), bytes.size(), &etat);
    m_text = nul < 0 && etat.invalidChars == 0 && etat.remainingChars == 0;
    if (!m_text)
        m_raison = QStringLiteral("ce n'est pas du texte UTF-8");

    m_lines = QString::fromUtf8(bytes).split(QLatin1Char('\n'));
    for (QString& l : m_lines)
        l.remove(QLatin1Char('\r'));
    m_path = path;
    afterLoad();
    return true;
}

QString FileText::tropVolumineux(qint64 tailleMax)
{
    return QStringLiteral("fichier trop volumineux : plus de %1 Ko").arg(tailleMax / 1024);
}

// The file is replaced atomically: the lines go to a temporary file beside
// it, which takes the file's place only once every byte was written, so a
// failed save leaves the previous file as it was. A folder where no
// temporary file can be made keeps its file: writing in place would leave
// it cut short by a full disk or a kill. Unbuffered, a short write (full
// disk, size limit) shows in the count written.
bool FileText::save(const QString& path, QString* raison) const
{
    const QString cible = path.isEmpty() ? m_path : path;
    QString pourquoi;
    const bool ok = enregistrer(cible, pourquoi);
    if (raison)
        *raison = ok ? QString() : pourquoi;
    return ok;
}

bool FileText::enregistrer(const QString& cible, QString& raison) const
{
    const QFileInfo info(cible);
    // The longest name most file systems take, in bytes.
    const int octetsNomMax = 255;
    if (info.fileName().toUtf8().size() > octetsNomMax) {
        raison = QStringLiteral("nom de fichier trop long (plus de 255 octets)");
        return false;
    }
    QSaveFile file(cible);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        const QFileInfo dossier(info.absolutePath());
        if (!dossier.isDir())
            raison = QStringLiteral("le dossier n'existe pas");
        else if (info.isDir())
            raison = QStringLiteral("un dossier porte ce nom");
        else if (!dossier.isWritable())
            raison = QStringLiteral("le dossier n'accepte pas de fichier temporaire : l'ancien fichier est gardé");
        else
            raison = QStringLiteral("le fichier n'a pas pu être créé");
        return false;
    }
    const QByteArray bytes = m_lines.join(QLatin1Char('\n')).toUtf8();
    if (file.write(bytes) != bytes.size()) {
        raison = QStringLiteral("écriture interrompue (disque plein ?) : l'ancien fichier est gardé");
        return false;
    }
    if (!file.commit()) {
        raison = QStringLiteral("le fichier n'a pas pu être remplacé : l'ancien fichier est gardé");
        return false;
    }
    return true;
}

// What a line of the file may hold: a line break in a text typed or pasted
// by the user would split it into two lines and shift every line after it.
QString FileText::surUneLigne(QString texte)
{
    return texte.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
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
