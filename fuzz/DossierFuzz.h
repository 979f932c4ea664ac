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
// (entrer, or any first use), the working folder staying as it is.
namespace DossierFuzz {

inline const QTemporaryDir& dossier()
{
    static QTemporaryDir temporaire;
    static const bool pret = temporaire.isValid()
        && (Dossiers::utiliser(temporaire.path()), true)
        && QDir().mkpath(Dossiers::particules(Dossiers::Installee))
        && QDir().mkpath(Dossiers::simulations(Dossiers::Installee))
        && QDir().mkpath(Dossiers::aide());
    if (!pret) {
        std::fprintf(stderr, "pas de dossier temporaire\n");
        std::abort();
    }
    return temporaire;
}

// The program's own paths (Dossiers) come absolute and stay so.
inline QString chemin(const QString& relatif)
{
    return QDir::isAbsolutePath(relatif) ? relatif : dossier().filePath(relatif);
}

inline void entrer()
{
    dossier();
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
