#ifndef FICHIERPARTICULE_H
#define FICHIERPARTICULE_H

#include "files/Dossiers.h"

#include <QString>
#include <QtGlobal>

class DonneeParticule;

// The particle file of the library, particules/<nom>.ovpart (see Dossiers):
// eleven lines, nom, formule, red, green and blue, etat, typeIon, the three
// absorbances and the molar conductivity. The id, the file name and the
// highest absorbance are not stored: they follow from where the file is and
// who loads it.
class FichierParticule
{
public:
    enum Resultat { Lu, Absent, Incomplet };

    // The shipped files hold some fifty bytes; a name and a formula at the
    // editor's longest (32767 characters each) still fit.
    static constexpr qint64 tailleMax = 256 * 1024;

    // Where the user's species are saved (see Dossiers).
    static QString dossier();
    static QString chemin(const QString& nomBase);

    // False when the file could not be written, or nomBase is no valid name.
    static bool ecrire(const DonneeParticule& espece, const QString& nomBase);
    // espece changes only when the file is read (Lu). An invalid nomBase,
    // or a file that is not a regular one or is larger than tailleMax, gives
    // Absent: it is never made into a path, or never read. A number outside
    // what the particle editor allows, or not finite, gives Incomplet, and so
    // does a file that is not UTF-8 text (binary data). The shipped library
    // is read, or the user's own first and then the shipped one.
    static Resultat lire(const QString& nomBase, int id, DonneeParticule& espece,
                         Dossiers::Bibliotheque bibliotheque = Dossiers::Installee);
    // The line that reports a file lire could not read (Absent, Incomplet).
    static QString messageEchec(const QString& nomBase, Resultat resultat);
};

#endif
