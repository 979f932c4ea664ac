#ifndef FICHIERPARTICULE_H
#define FICHIERPARTICULE_H

#include "files/Dossiers.h"

#include <QString>
#include <QStringList>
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

    // A name a particle file may have: a valid file name that is none of
    // the simulation file's markers (a species file named ENDPARTICLES
    // would end the species list of every simulation naming it).
    static bool nomValide(const QString& nomBase);
    // What lire would open rather than refuse in the particles folder of
    // bibliotheque: a valid name, a regular file (links followed) of at most
    // tailleMax bytes. Its content is not read.
    static bool accepte(const QString& nomBase, Dossiers::Bibliotheque bibliotheque = Dossiers::Installee);
    // The same for a name of that folder's listing, extension included (as
    // written: "X.OVPART" is not "X.ovpart"); nomBase takes the name
    // without it when true. The import list offers only such files.
    static bool entreeDeLaListe(const QString& nomFichier, QString& nomBase,
                                Dossiers::Bibliotheque bibliotheque = Dossiers::Installee);

    // The eleven lines the program writes for espece; line breaks in its
    // name and formula become spaces, as in a simulation's name, and what
    // a file cannot hold goes (FichierTexte::ligneTenable).
    static QStringList lignes(const DonneeParticule& espece);
    // The name and formula as they are saved.
    static void mettreSurUneLigne(DonneeParticule& espece);

    // What the user's library, where saves go, holds under nomBase,
    // compared with espece: nothing
    // (or nothing a save could replace, such as a folder), the same species
    // as the program would write it, or another content.
    enum Contenu { Libre, Identique, Autre };
    static Contenu comparer(const QString& nomBase, const DonneeParticule& espece);

    // False when the file could not be written, or nomBase is no valid name;
    // raison (when given) then says why, in French.
    static bool ecrire(const DonneeParticule& espece, const QString& nomBase, QString* raison = nullptr);
    // espece changes only when the file is read (Lu). An invalid nomBase,
    // or a file that is not a regular one or is larger than tailleMax, gives
    // Absent: it is never made into a path, or never read. A number outside
    // what the particle editor allows, a number line that is no number of
    // its kind, a number that is not finite, fewer than eleven lines, or a
    // file that is not UTF-8 text (binary data) give Incomplet. The shipped
    // library is read, or the user's own first and then the shipped one.
    // raison (when given) says why it failed, in French.
    static Resultat lire(const QString& nomBase, int id, DonneeParticule& espece,
                         Dossiers::Bibliotheque bibliotheque = Dossiers::Installee, QString* raison = nullptr);
    // The line that reports a file lire could not read (Absent, Incomplet),
    // with the reason lire gave when there is one.
    static QString messageEchec(const QString& nomBase, Resultat resultat, const QString& raison = QString());
    // The line that reports a species read from nomBase and refused because
    // the simulation holds present, an ion of the same type (see
    // Experience::ionDejaPresent).
    static QString messageIonEnDouble(const QString& nomBase, const DonneeParticule& present);

private:
    static Resultat lireFichier(const QString& nomBase, int id, DonneeParticule& espece,
                                Dossiers::Bibliotheque bibliotheque, QString& raison);
};

#endif
