#ifndef DOSSIERTEST_H
#define DOSSIERTEST_H

#include "files/Dossiers.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

// A fresh temporary folder with its own data/ where the program's folders
// point (Dossiers::utiliser: the library, the preferences, the pictures and
// help texts) for the lifetime of the object. It is also the working folder
// meanwhile, for the tests' own relative paths and scratch files; the
// previous one comes back after.
class DossierTest
{
public:
    DossierTest()
        : m_precedent(QDir::currentPath())
    {
        QDir(m_dossier.path()).mkpath(QStringLiteral("data"));
        Dossiers::utiliser(m_dossier.path());
        QDir::setCurrent(m_dossier.path());
    }
    ~DossierTest() { QDir::setCurrent(m_precedent); }

    QString chemin(const QString& relatif) const { return m_dossier.filePath(relatif); }

    static QByteArray lire(const QString& chemin)
    {
        QFile f(chemin);
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }
    static void ecrire(const QString& chemin, const QByteArray& octets)
    {
        QFile f(chemin);
        f.open(QIODevice::WriteOnly);
        f.write(octets);
    }

private:
    QString m_precedent;
    QTemporaryDir m_dossier;
};

#endif
