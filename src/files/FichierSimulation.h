#ifndef FICHIERSIMULATION_H
#define FICHIERSIMULATION_H

#include "files/Dossiers.h"

#include <QString>
#include <QtGlobal>

class ErreursLecture;
class FileText;
class General;

// The simulation file of the library, simulations/<nom>.ovsim (see Dossiers):
// the name, the description, the base names of the particle files of the
// species in id order, then the reactions, which designate their
// participants by position in that list. Each list ends with a marker line.
// The messages are returned for the caller to show.
class FichierSimulation
{
public:
    struct ResultatSauvegarde
    {
        bool reussi = false;
        QString message;
    };

    // The name on line 1 and the description up to its end marker; the
    // library's list and the reader both take them from here.
    struct Entete
    {
        QString nom;
        QString description;
        // Index of the marker line, the file's line count when there is none.
        int finDescription = 0;
        // The marker comes before the last line, which leaves room for the
        // species and the reactions: the list offers only such files.
        bool complet = false;
    };
    static Entete lireEntete(const FileText& fichier);

    // The shipped files hold about a kilobyte: room for a description of
    // hundreds of pages and as many species and reactions as the reader takes.
    static constexpr qint64 tailleMax = 1024 * 1024;

    // Where the user's simulations are saved (see Dossiers).
    static QString dossier();
    static QString chemin(const QString& nomBase);

    // The description must not hold the marker that ends it in the file.
    static bool descriptionValide(const QString& description);

    // Writes the particle file of every species, filing under a name derived
    // from its nom each one that has no valid file yet, then the simulation.
    // On success the General takes nomBase, nom and description and counts
    // as saved; line breaks in nom become spaces. An invalid nomBase or
    // description writes nothing.
    static ResultatSauvegarde ecrire(General& general, const QString& nomBase,
                                     const QString& nom, const QString& description);

    // nomFichierAvecExtension is relative to the simulations folder of
    // bibliotheque ("titrage.ovsim") and comes from that folder's own
    // listing; its species are read from the same library (see
    // FichierParticule::lire). The names
    // of the particle files read inside it must pass the file-name test.
    // Returns null, with the one message that says so in erreurs, when the
    // file cannot be opened, is no regular file, is larger than tailleMax,
    // is not UTF-8 text (binary data), or names more species or reactions
    // than the reader takes; else a
    // General the caller owns (detruireContenu, then delete), with in
    // erreurs what was left out, none when everything loaded.
    static General* lire(const QString& nomFichierAvecExtension, ErreursLecture& erreurs,
                         Dossiers::Bibliotheque bibliotheque = Dossiers::Installee);
};

#endif
