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
    static QString deriver(const QString& nom);
};

#endif
