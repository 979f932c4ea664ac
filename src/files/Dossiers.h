#ifndef DOSSIERS_H
#define DOSSIERS_H

#include <QString>

// The program's folders, the only place that knows where they are.
// - The shipped library (the experiments and their species), read only:
//   <prefix>/share/ondivar/bibliotheque/ for an installed program, the
//   repository's data/bibliotheque/ when it runs from the build tree.
// - The user's own library, written by every save and read beside the
//   shipped one: <AppDataLocation>/particules/ and simulations/, made on the
//   first save.
// - The preferences: <AppConfigLocation>/preferences.txt.
// - The pictures and help texts, compiled into the program (":/assets/").
// Tests, benchmarks and fuzz targets put all of them under a folder of their
// own (utiliser) and never depend on the working folder. Every path ends
// with a '/' where it names a folder.
class Dossiers
{
public:
    enum Bibliotheque { Installee, Utilisateur };

    // The folders of the program whose executable lies in dossierExecutable.
    // QStandardPaths takes the application's name: set it first.
    static void initialiser(const QString& dossierExecutable);
    // Everything under racine as the repository lays it out: one library in
    // racine/data/bibliotheque/ that is both the shipped and the user's,
    // the pictures and help texts in racine/data/assets/, the preferences in
    // racine/data/preferences.txt.
    static void utiliser(const QString& racine);
    // Separate folders: installation holds bibliotheque/, the user's one
    // particules/ and simulations/; the pictures stay the compiled-in ones.
    static void utiliser(const QString& installation, const QString& utilisateur,
                         const QString& configuration);

    static QString installation();
    static QString utilisateur();
    static QString configuration();

    static QString particules(Bibliotheque bibliotheque);
    static QString simulations(Bibliotheque bibliotheque);
    static QString preferences();
    // The pictures and the help texts, and one of them by its file name.
    static QString ressources();
    static QString image(const QString& nom);
    static QString aide();

    // False when the user's library is the shipped one (a test's single
    // folder): the lists then show its files once.
    static bool bibliothequesDistinctes();

    // Why fichier could not be written, in a sentence for the user: looks
    // at the file, its folder and the folder's parents; creates nothing.
    static QString raisonEchec(const QString& fichier);
    // The same sentence when something in the path stands in the way (a
    // folder in the file's place, a read-only file or folder, a part of the
    // path that is no folder or could not be made); empty when nothing does,
    // and the failure lies with the write itself.
    static QString obstacle(const QString& fichier);

private:
    static void verifier();
};

#endif
