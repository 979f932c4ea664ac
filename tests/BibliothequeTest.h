#ifndef BIBLIOTHEQUETEST_H
#define BIBLIOTHEQUETEST_H

#include <QDir>
#include <QFile>
#include <QStringList>

// The library shipped with the program, copied into the test's own data/
// (the working folder, see DossierTest).
namespace BibliothequeTest {

inline QStringList fichiers(const char* sousDossier)
{
    return QDir(QStringLiteral(ONDIVAR_SOURCE_DIR "/data/bibliotheque/") + sousDossier)
        .entryList(QDir::Files, QDir::Name);
}

inline bool copier()
{
    for (const char* sous : {"simulations", "particules"}) {
        const QString source = QStringLiteral(ONDIVAR_SOURCE_DIR "/data/bibliotheque/") + sous + "/";
        const QString cible = QStringLiteral("data/bibliotheque/") + sous + "/";
        QDir().mkpath(cible);
        for (const QString& f : fichiers(sous))
            if (!QFile::copy(source + f, cible + f))
                return false;
    }
    return true;
}

} // namespace BibliothequeTest

#endif
