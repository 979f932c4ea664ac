#ifndef FICHIERSIMULATION_H
#define FICHIERSIMULATION_H

#include "files/Dossiers.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <functional>
#include <memory>

class ErreursLecture;
class FichierTexte;
class Experience;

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
        // One line per species file: the file's name, then what befell it.
        struct Ligne
        {
            QString fichier;
            QString texte;
        };
        bool reussi = false;
        // Whether the simulation was saved, with the reason when it was not.
        QString entete;
        QList<Ligne> lignes;
        // entete and the lines, one per line, the file name first.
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
        // The marker was found: the reader takes the file (what is missing
        // after it is reported), and the list offers it.
        bool complet = false;
    };
    static Entete lireEntete(const FichierTexte& fichier);
    // A name of the listing of bibliotheque's simulations folder, extension
    // included (as written: "X.OVSIM" is not offered), that lire opens
    // rather than refuses, with its header; the load list offers only such
    // files (those not complet as damaged).
    static bool entreeDeLaListe(const QString& nomFichier, Entete& entete,
                                Dossiers::Bibliotheque bibliotheque = Dossiers::Installee);

    // The shipped files hold about a kilobyte: room for a description of
    // hundreds of pages and as many species and reactions as the reader takes.
    static constexpr qint64 tailleMax = 1024 * 1024;
    // Far beyond any experiment, and what keeps a damaged file from having
    // thousands of particle files read or reactions built: the most species
    // and reactions the reader takes, and participants in each list of a
    // reaction.
    static constexpr int nombreMaxEspeces = 1000;
    static constexpr int nombreMaxReactions = 1000;
    static constexpr int nombreMaxParticipants = 100;

    // Where the user's simulations are saved (see Dossiers).
    static QString dossier();
    static QString chemin(const QString& nomBase);

    // The description must not hold the marker that ends it in the file.
    static bool descriptionValide(const QString& description);


    // The species files the save would replace though they hold other data
    // (a species edited since it was loaded), for the user to be asked.
    static QStringList fichiersRemplaces(const Experience& experience);

    // Writes the particle file of every species, then the simulation, whole:
    // a save stopped at any point (killed, the machine stopped) leaves the
    // simulation file as it was, naming files that hold what they held, or
    // the new one, naming files that hold the new species. Until the
    // simulation file is replaced, no file it lists changes: a species
    // whose file it lists and that changed goes first to a provisional file
    // ("Nom (2)"), listed by the new simulation file until the species'
    // own file was replaced and listed in its place, then removed. A save
    // in the library by another window or process at the same moment makes
    // this one fail with its message (VerrouBibliotheque), writing nothing.
    // Each species gets a file of its own: the one it came from, unless another
    // species of the save took it first or it holds other data there and
    // remplacer is false; else, as for a species never filed, a name derived
    // from its own that replaces no other data ("Nom", "Nom (2)"...). On
    // success the Experience takes nomBase, nom and description and counts as
    // saved; line breaks in nom, and in the species' names and formulas,
    // become spaces, and what a file cannot hold (a NUL...) goes from every
    // text (FichierTexte::tenable). An invalid nomBase or description
    // writes nothing. A file that cannot be replaced whole is left as it was.
    // avantEtape, for tests, is called before each change to the library
    // with its number from 0; false stops the save there.
    static ResultatSauvegarde ecrire(Experience& experience, const QString& nomBase, const QString& nom,
        const QString& description, bool remplacer = false, const std::function<bool(int)>& avantEtape = {});

    // nomFichierAvecExtension is relative to the simulations folder of
    // bibliotheque ("titrage.ovsim") and comes from that folder's own
    // listing; its species are read from the same library (see
    // FichierParticule::lire). The names
    // of the particle files read inside it must pass the file-name test.
    // Returns null, with the one message that says why in erreurs, when the
    // file cannot be opened, is no regular file, is larger than tailleMax,
    // is not UTF-8 text (binary data), lacks the description's end marker,
    // or names more species or reactions than the reader takes; else the
    // Experience read, with in erreurs what was left out, none when
    // everything loaded. A reaction binds to the species loaded from the
    // entries of the file's list its positions name; when one of them did
    // not load, the reaction is left out. A list whose end marker is
    // missing (a file cut short) gives what was read before the cut and a
    // message naming the marker. A species listed twice in a group of a
    // reaction is one participant (DonneeReaction::fusionnerDoublons); a
    // second species of an ion type of pH mode is left out, with a message
    // (Experience::ionDejaPresent).
    static std::unique_ptr<Experience> lire(const QString& nomFichierAvecExtension, ErreursLecture& erreurs,
                                            Dossiers::Bibliotheque bibliotheque = Dossiers::Installee);
    // The message of a file lire refuses whole, with the reason.
    static QString messageIllisible(const QString& raison);

private:
    // The checks lire and the list share, and the reading itself, in the
    // simulations folder of bibliotheque.
    static bool charger(const QString& nomFichierAvecExtension, FichierTexte& fichier, QString& raison,
                        Dossiers::Bibliotheque bibliotheque);
};

#endif
