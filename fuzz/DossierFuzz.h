#ifndef DOSSIERFUZZ_H
#define DOSSIERFUZZ_H

#include "files/Dossiers.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

// Each process works in a temporary folder of its own, made on first use
// with the program's data layout and removed at exit, so that parallel runs
// never meet and neither the repository's data/ nor the user's folders are
// ever touched: every target first points the program's folders there
// (entrer), the working folder staying as it is.
namespace DossierFuzz {

inline const QTemporaryDir& dossier()
{
    static QTemporaryDir temporaire;
    static const bool pret = temporaire.isValid()
        && QDir(temporaire.path()).mkpath(QStringLiteral("data/bibliotheque/particules"))
        && QDir(temporaire.path()).mkpath(QStringLiteral("data/bibliotheque/simulations"))
        && QDir(temporaire.path()).mkpath(QStringLiteral("data/assets/aide"));
    if (!pret) {
        std::fprintf(stderr, "pas de dossier temporaire\n");
        std::abort();
    }
    return temporaire;
}

inline QString chemin(const QString& relatif)
{
    return dossier().filePath(relatif);
}

inline void entrer()
{
    static const bool entre = (Dossiers::utiliser(dossier().path()), true);
    Q_UNUSED(entre);
}

// A property every input must keep; a broken one is reported like a crash.
inline void exiger(bool condition, const char* propriete)
{
    if (!condition) {
        std::fprintf(stderr, "propriété non tenue : %s\n", propriete);
        std::abort();
    }
}

inline QByteArray octets(const uint8_t* donnees, size_t taille)
{
    return QByteArray(reinterpret_cast<const char*>(donnees), static_cast<int>(taille));
}

// chemin is relative to the temporary folder, or absolute.
inline bool ecrire(const QString& relatif, const QByteArray& contenu)
{
    QFile fichier(chemin(relatif));
    return fichier.open(QIODevice::WriteOnly | QIODevice::Truncate)
        && fichier.write(contenu) == contenu.size();
}

} // namespace DossierFuzz

#define EXIGER(condition) DossierFuzz::exiger((condition), #condition)

#endif
