/*
 * Keeps a species as a text file of eleven lines, one value on each, and reads it back. Writing
 * goes through lignes and ecrire, to the user's library only; reading goes through lire and
 * lireFichier, which can fall back from the user's library to the shipped one. The position of a
 * line is its meaning, so lignes, the tables of fields and lireFichier must agree on the order.
 * comparer uses both directions to tell whether a name is free, taken by the same species or by
 * another.
 */
#include "files/FichierParticule.h"

#include "model/DonneeParticule.h"
#include "files/MarqueursSimulation.h"
#include "files/FichierTexte.h"
#include "files/NomFichier.h"
#include "model/TexteNombre.h"

#include <QColor>
#include <QDir>
#include <QFileInfo>
#include <climits>
#include <cstddef>

namespace {

const int nombreLignes = 11;

// A damaged file may hold any integer; QColor would turn one out of range
// into an invalid colour, so it is brought within range. What is no integer
// does not read.
bool composante(const QString& texte, int& valeur)
{
    // 300 gives 255 and -5 gives 0. When the text is no integer, valeur keeps what it held.
    int v = 0;
    if (!TexteNombre::lireEntier(texte, INT_MIN, INT_MAX, v))
        return false;
    valeur = qBound(0, v, 255);
    return true;
}

// A number line read within its bounds, as an int or as a double.
bool lireNombre(const QString& texte, int min, int max, int& valeur)
{
    // The two overloads let lireChamps call one name for either type of field; the type of the
    // bounds picks the reader.
    return TexteNombre::lireEntier(texte, min, max, valeur);
}
bool lireNombre(const QString& texte, double min, double max, double& valeur)
{
    return TexteNombre::lireReel(texte, min, max, valeur);
}

// What the particle editor lets a user enter: a file holding anything else,
// or a number that is not finite, was not written by the program.
template<typename T>
struct Champ
{
    // Counted from 0, as in FichierTexte::ligne: 5 is the sixth line of the file.
    int ligne;
    T min;
    T max;
    void (DonneeParticule::*ecrire)(T);
};
// The line numbers here and in champsReels follow the order in which lignes writes: a value moved
// there must move here too.
const Champ<int> champsEntiers[] = {
    {5, DonneeParticule::Aqueux, DonneeParticule::Gazeux, &DonneeParticule::setEtat},
    {6, -1, 1, &DonneeParticule::setTypeIon},
};
const Champ<double> champsReels[] = {
    {7, DonneeParticule::bornesAbsorbance.min, DonneeParticule::bornesAbsorbance.max,
        &DonneeParticule::setAbsorbanceRouge},
    {8, DonneeParticule::bornesAbsorbance.min, DonneeParticule::bornesAbsorbance.max,
        &DonneeParticule::setAbsorbanceVert},
    {9, DonneeParticule::bornesAbsorbance.min, DonneeParticule::bornesAbsorbance.max,
        &DonneeParticule::setAbsorbanceBleu},
    {10, DonneeParticule::bornesConductivite.min, DonneeParticule::bornesConductivite.max,
        &DonneeParticule::setConductiviteMolaire},
};

template<typename T, std::size_t N>
bool lireChamps(const FichierTexte& fichier, const Champ<T> (&champs)[N], DonneeParticule& espece)
{
    // Stops at the first bad field with the earlier ones already set, so espece must be a species
    // the caller can throw away; lireFichier passes its local one.
    for (const Champ<T>& champ : champs) {
        T valeur {};
        if (!lireNombre(fichier.ligne(champ.ligne), champ.min, champ.max, valeur))
            return false;
        (espece.*champ.ecrire)(valeur);
    }
    return true;
}

bool lireNombres(const FichierTexte& fichier, DonneeParticule& espece)
{
    return lireChamps(fichier, champsEntiers, espece) && lireChamps(fichier, champsReels, espece);
}

} // namespace

QString FichierParticule::dossier()
{
    // Every path made by chemin is in the user's library. The shipped files are reached through
    // Dossiers::particules instead.
    return Dossiers::particules(Dossiers::Utilisateur);
}

QString FichierParticule::chemin(const QString& nomBase)
{
    return dossier() + nomBase + QStringLiteral(".ovpart");
}

bool FichierParticule::nomValide(const QString& nomBase)
{
    // A name may be well formed and still be refused, when it is one of the markers estMarqueur
    // knows.
    return NomFichier::valide(nomBase) && !MarqueursSimulation::estMarqueur(nomBase);
}

bool FichierParticule::accepte(const QString& nomBase, Dossiers::Bibliotheque bibliotheque)
{
    // Tested before the name goes into a path. The rest looks only at the kind and size of the
    // file, not its content, so an accepted file may still fail to read.
    if (!nomValide(nomBase))
        return false;
    const QFileInfo info(Dossiers::particules(bibliotheque) + nomBase + QStringLiteral(".ovpart"));
    return info.isFile() && info.size() <= tailleMax;
}

bool FichierParticule::entreeDeLaListe(const QString& nomFichier, QString& nomBase,
                                       Dossiers::Bibliotheque bibliotheque)
{
    const QString extension = QStringLiteral(".ovpart");
    // The case counts: "eau.ovpart" gives "eau", "eau.OVPART" is no entry. On refusal nomBase is
    // left as it was.
    if (!nomFichier.endsWith(extension))
        return false;
    const QString base = nomFichier.chopped(extension.size());
    if (!accepte(base, bibliotheque))
        return false;
    nomBase = base;
    return true;
}

QStringList FichierParticule::lignes(const DonneeParticule& espece)
{
    const QColor couleur = espece.couleur();
    // The eleven values in file order. comparer also relies on this list as the written form of a
    // species, so it must hold all that makes two species differ.
    return QStringList {
        FichierTexte::premiereLigneTenable(espece.nom()),
        FichierTexte::ligneTenable(espece.formule()),
        TexteNombre::entier(couleur.red()),
        TexteNombre::entier(couleur.green()),
        TexteNombre::entier(couleur.blue()),
        TexteNombre::entier(espece.etat()),
        TexteNombre::entier(espece.typeIon()),
        TexteNombre::reel(espece.absorbanceRouge()),
        TexteNombre::reel(espece.absorbanceVert()),
        TexteNombre::reel(espece.absorbanceBleu()),
        TexteNombre::reel(espece.conductiviteMolaire()),
    };
}

void FichierParticule::mettreSurUneLigne(DonneeParticule& espece)
{
    // The same treatment of both texts as in lignes, so that the species in memory bears the name
    // and formula its file will hold.
    espece.setNom(FichierTexte::premiereLigneTenable(espece.nom()));
    espece.setFormule(FichierTexte::ligneTenable(espece.formule()));
}

// Compared as the program would write both: a file written by hand with
// other spellings of the same numbers holds the same species.
FichierParticule::Contenu FichierParticule::comparer(const QString& nomBase, const DonneeParticule& espece)
{
    if (!nomValide(nomBase) || !QFileInfo::exists(chemin(nomBase)))
        return Libre;
    // Only the user's own file counts: one lire would refuse is not
    // replaced by the shipped one of its name.
    DonneeParticule lue(espece.id());
    // accepte comes first because lire would otherwise fall back to the shipped file. A file that
    // is there but does not read counts as Autre, so it is not taken for a free name; a folder in
    // its place gives Libre.
    if (!accepte(nomBase, Dossiers::Utilisateur) || lire(nomBase, espece.id(), lue, Dossiers::Utilisateur) != Lu)
        return QFileInfo(chemin(nomBase)).isFile() ? Autre : Libre;
    return lignes(lue) == lignes(espece) ? Identique : Autre;
}

bool FichierParticule::ecrire(const DonneeParticule& espece, const QString& nomBase, QString* raison)
{
    // Refused before mkpath, so a bad name creates no folder.
    if (!nomValide(nomBase)) {
        if (raison)
            *raison = QStringLiteral("nom de fichier refusé");
        return false;
    }
    FichierTexte fichier;
    fichier.ajouter(lignes(espece));
    // A library emptied by hand gets its folder back.
    QDir().mkpath(dossier());
    return fichier.sauvegarder(chemin(nomBase), raison, tailleMax);
}

FichierParticule::Resultat FichierParticule::lire(const QString& nomBase, int id,
                                                  DonneeParticule& espece,
                                                  Dossiers::Bibliotheque bibliotheque, QString* raison)
{
    // Lets lireFichier write its reason without testing for null. After a successful reading the
    // caller's raison is emptied, even if the user's file had failed before the shipped one was
    // read.
    QString pourquoi;
    const Resultat r = lireFichier(nomBase, id, espece, bibliotheque, pourquoi);
    if (raison)
        *raison = pourquoi;
    return r;
}

FichierParticule::Resultat FichierParticule::lireFichier(const QString& nomBase, int id,
                                                         DonneeParticule& espece,
                                                         Dossiers::Bibliotheque bibliotheque, QString& raison)
{
    if (!nomValide(nomBase)) {
        raison = QStringLiteral("nom de fichier refusé");
        return Absent;
    }
    FichierTexte fichier;
    // The user's own file first when asked, then the shipped one; when
    // neither reads, the user's file says why if it is there.
    bool charge = false;
    // Put aside here because the same fichier object is about to be used for the shipped file.
    QString raisonPersonnelle;
    if (bibliotheque == Dossiers::Utilisateur) {
        charge = fichier.charger(chemin(nomBase), tailleMax);
        if (!charge && QFileInfo::exists(chemin(nomBase)))
            raisonPersonnelle = fichier.raisonEchec();
    }
    // Only a user's file that fails to load gives way to the shipped one. Once loaded, it is the
    // one judged: if it is no text or too short the result is Incomplet, with no second try.
    if (!charge && !fichier.charger(Dossiers::particules(Dossiers::Installee) + nomBase + QStringLiteral(".ovpart"),
                                 tailleMax)) {
        raison = raisonPersonnelle.isEmpty() ? fichier.raisonEchec() : raisonPersonnelle;
        return Absent;
    }
    if (!fichier.estTexte()) {
        raison = fichier.raisonEchec();
        return Incomplet;
    }
    if (fichier.nombreLignes() < nombreLignes) {
        raison = QStringLiteral("Données incomplètes : %1 lignes sur %2").arg(fichier.nombreLignes()).arg(nombreLignes);
        return Incomplet;
    }

    // Filled apart and copied at the very end, so espece changes only when the result is Lu.
    DonneeParticule lue(id);
    lue.setNom(fichier.ligne(0));
    lue.setFormule(fichier.ligne(1));
    int rouge = 0, vert = 0, bleu = 0;
    // Colours out of range are brought within it, whereas the other numbers make the whole file
    // fail when out of bounds.
    if (!composante(fichier.ligne(2), rouge) || !composante(fichier.ligne(3), vert)
        || !composante(fichier.ligne(4), bleu) || !lireNombres(fichier, lue)) {
        raison = QStringLiteral("Données incomplètes");
        return Incomplet;
    }
    lue.setCouleur(QColor(rouge, vert, bleu, 255));
    // The species remembers the base name alone, without folder or extension, whichever library it
    // came from.
    lue.setFichier(nomBase);
    lue.setFichierDefini(true);
    espece = lue;
    return Lu;
}

QString FichierParticule::messageEchec(const QString& nomBase, Resultat resultat, const QString& raison)
{
    // The reason given wins; without one the result chooses the wording, and anything but
    // Incomplet reads as a file that could not be opened.
    QString texte = raison;
    if (texte.isEmpty())
        texte = resultat == Incomplet ? QStringLiteral("Données incomplètes")
                                      : QStringLiteral("Impossible d'ouvrir le fichier");
    return nomBase + QStringLiteral(".ovpart n'a pas pu être chargé (") + texte + QStringLiteral(")");
}

QString FichierParticule::messageIonEnDouble(const QString& nomBase, const DonneeParticule& present)
{
    // Meant for a species whose ion type is -1 or 1: any value but -1 is worded as hydroxide.
    const QString ion = present.typeIon() == -1 ? QStringLiteral("ion hydroxonium") : QStringLiteral("ion hydroxyde");
    return nomBase + QStringLiteral(".ovpart n'a pas été ajouté (un seul ") + ion
        + QStringLiteral(" par simulation pour le pH : c'est déjà ") + present.nom() + QStringLiteral(", ")
        + present.formule() + QStringLiteral(")");
}
