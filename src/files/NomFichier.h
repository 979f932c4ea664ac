#ifndef NOMFICHIER_H
#define NOMFICHIER_H

#include <QString>

// The base names of the library files. A name read from a file or typed by
// the user becomes part of a path only once it passed valide: it can then
// neither climb out of the library folder nor name a hidden file, and holds
// no control character: a line break would cut a simulation file's lists.
class NomFichier
{
public:
    static bool valide(const QString& nom);
    // Always returns a valid name: "particule" when nothing is left of nom.
    // It keeps at most longueurMax characters and fits octetsBaseMax bytes,
    // so that numeroter can still add a number and the file an extension.
    static QString deriver(const QString& nom);
    // base for k = 1, else base, " (k)": cut first when the whole would not
    // fit octetsBaseMax + the room kept for " (2)" ("Nom", "Nom (2)"...).
    static QString numeroter(const QString& base, int k);

    static constexpr int longueurMax = 200;
    // The longest file name most file systems take, in bytes of UTF-8.
    static constexpr int octetsNomMax = 255;
    // What is left for a base name once the longest extension (".ovpart")
    // and a number (" (2)") are counted.
    static constexpr int octetsBaseMax = octetsNomMax - 7 - 4;
};

#endif
