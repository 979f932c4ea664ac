#ifndef ARBORESCENCETEST_H
#define ARBORESCENCETEST_H

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMap>

// Whole folders for the tests of where the program reads and writes: a copy
// of one, and the fingerprint of every file in one, to show that nothing in
// it changed.
namespace ArborescenceTest {

inline bool copier(const QString& source, const QString& cible)
{
    QDirIterator it(source, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString fichier = it.next();
        const QString copie = cible + fichier.mid(source.size());
        if (!QDir().mkpath(QFileInfo(copie).path()) || !QFile::copy(fichier, copie))
            return false;
    }
    return true;
}

// Every file under dossier, relative to it, with the hash of its bytes.
inline QMap<QString, QByteArray> empreintes(const QString& dossier)
{
    QMap<QString, QByteArray> resultat;
    QDirIterator it(dossier, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString fichier = it.next();
        QFile f(fichier);
        f.open(QIODevice::ReadOnly);
        resultat.insert(QDir(dossier).relativeFilePath(fichier),
                        QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256));
    }
    return resultat;
}

} // namespace ArborescenceTest

#endif
