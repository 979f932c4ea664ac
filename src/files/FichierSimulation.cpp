#include "files/FichierSimulation.h"

#include "model/DonneeParticule.h"
#include "model/DonneeReaction.h"
#include "files/ErreursLecture.h"
#include "files/FichierParticule.h"
#include "files/FileText.h"
#include "model/General.h"
#include "files/NomFichier.h"
#include "model/TexteNombre.h"

#include <QDir>
#include <QStringList>

namespace {

const QString finDescription = QStringLiteral("ENDOFTHEDESCRIPTION");
const QString finParticules = QStringLiteral("ENDPARTICLES");
const QString finListe = QStringLiteral("ENDLIST");
const QString finReaction = QStringLiteral("ENDREACTION");
const QString finReactions = QStringLiteral("ENDREACTIONS");

const int nombreListes = 6;
const int nombreReels = 5;
// The six lists and the five numbers cannot take fewer lines; a reaction
// left without any participant is written in exactly that many.
const int lignesMinReaction = nombreListes + nombreReels;

// Far beyond any experiment, and what keeps a damaged file from having
// thousands of particle files read or reactions built.
const int nombreMaxEspeces = 1000;
const int nombreMaxReactions = 1000;
const int nombreMaxParticipants = 100;

// What the reaction editor lets a user enter: a file holding anything else,
// or a number that is not finite, was not written by the program. The
// pre-exponential factor goes beyond the editor's 200, as real kinetics
// (and the library's experiments) need: up to the editor's other bounds.
const int coefficientMin = 1;
const int coefficientMax = 1000;
struct Bornes
{
    double min;
    double max;
};
const Bornes energieCatalyseur = {-1e18, 1e18};
// facteurPreExponentiel, energieActivation, energieThermique, pHA, pHB.
const Bornes bornesReels[nombreReels] = {{0, 1e18}, {-1e18, 1e18}, {-1e9, 1e9}, {-99, 99}, {-99, 99}};

template<typename T, typename F>
QStringList textes(const QList<T>& valeurs, F ecrire)
{
    QStringList lignes;
    for (const T& v : valeurs)
        lignes << ecrire(v);
    return lignes;
}

QStringList lignesReaction(const DonneeReaction& r)
{
    const auto entier = [](int v) { return TexteNombre::entier(v); };
    const auto reel = [](double v) { return TexteNombre::reel(v); };
    QStringList lignes;
    lignes << textes(r.coefficientsReactifs(), entier) << finListe
           << textes(r.idReactifs(), entier) << finListe
           << textes(r.coefficientsProduits(), entier) << finListe
           << textes(r.idProduits(), entier) << finListe
           << textes(r.energiesActivationCatalyseurs(), reel) << finListe
           << textes(r.idCatalyseurs(), entier) << finListe
           << reel(r.facteurPreExponentiel()) << reel(r.energieActivation())
           << reel(r.energieThermique()) << reel(r.pHA()) << reel(r.pHB())
           << finReaction;
    return lignes;
}

// The lines from position up to the next ENDLIST, which is passed over;
// false when the block ends first.
bool lireListe(const QStringList& bloc, int& position, QStringList& liste)
{
    while (position < bloc.size()) {
        const QString& ligne = bloc.at(position++);
        if (ligne == finListe)
            return true;
        liste << ligne;
    }
    return false;
}

// One position for each value, read from the start of the list (extra
// positions are left unread), each naming a loaded species: a damaged or
// hostile file reaches nothing else.
bool lirePositions(const QStringList& textes, int nombreValeurs, int nombreEspeces,
                   QList<int>& positions)
{
    if (textes.size() < nombreValeurs)
        return false;
    for (int j = 0; j < nombreValeurs; ++j) {
        int p = 0;
        if (!TexteNombre::lireEntier(textes.at(j), 0, nombreEspeces - 1, p))
            return false;
        positions << p;
    }
    return true;
}

bool lireCoefficients(const QStringList& textes, QList<int>& coefficients)
{
    for (const QString& texte : textes) {
        int c = 0;
        if (!TexteNombre::lireEntier(texte, coefficientMin, coefficientMax, c))
            return false;
        coefficients << c;
    }
    return true;
}

bool lireReel(const QString& texte, const Bornes& bornes, QList<double>& valeurs)
{
    double v = 0;
    if (!TexteNombre::lireReel(texte, bornes.min, bornes.max, v))
        return false;
    valeurs << v;
    return true;
}

// Everything is checked before the reaction is built, so a rejected block
// leaves nothing behind.
bool lireReaction(const QStringList& bloc, const General& general, DonneeReaction& reaction)
{
    if (bloc.size() < lignesMinReaction)
        return false;
    QStringList listes[nombreListes];
    int position = 0;
    for (QStringList& liste : listes)
        if (!lireListe(bloc, position, liste))
            return false;
    if (bloc.size() - position < nombreReels)
        return false;
    for (int k = 0; k < nombreListes; k += 2)
        if (listes[k].size() > nombreMaxParticipants)
            return false;

    const int nombreEspeces = general.nombreParticules();
    QList<int> reactifs, produits, catalyseurs, coefReactifs, coefProduits;
    QList<double> energies, reels;
    if (!lirePositions(listes[1], listes[0].size(), nombreEspeces, reactifs)
        || !lirePositions(listes[3], listes[2].size(), nombreEspeces, produits)
        || !lirePositions(listes[5], listes[4].size(), nombreEspeces, catalyseurs)
        || !lireCoefficients(listes[0], coefReactifs) || !lireCoefficients(listes[2], coefProduits))
        return false;
    for (const QString& texte : listes[4])
        if (!lireReel(texte, energieCatalyseur, energies))
            return false;
    for (int j = 0; j < nombreReels; ++j)
        if (!lireReel(bloc.at(position + j), bornesReels[j], reels))
            return false;

    for (int j = 0; j < reactifs.size(); ++j)
        reaction.ajouterReactif(coefReactifs.at(j), general.particule(reactifs.at(j)));
    for (int j = 0; j < produits.size(); ++j)
        reaction.ajouterProduit(coefProduits.at(j), general.particule(produits.at(j)));
    for (int j = 0; j < catalyseurs.size(); ++j)
        reaction.ajouterCatalyseur(energies.at(j), general.particule(catalyseurs.at(j)));
    reaction.setFacteurPreExponentiel(reels.at(0));
    reaction.setEnergieActivation(reels.at(1));
    reaction.setEnergieThermique(reels.at(2));
    reaction.setPH(reels.at(3), reels.at(4));
    return true;
}

// The name is the file's first line: a pasted line break must not push
// part of it into the description.
QString surUneLigne(QString texte)
{
    return texte.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
}

// A name the folder's listing can give: a visible file of the folder itself.
// Any other character is the file system's business (a:b.ovsim loads).
bool entreeDuDossier(const QString& nom)
{
    return !nom.isEmpty() && !nom.startsWith(QLatin1Char('.')) && !nom.contains(QLatin1Char('/'));
}

} // namespace

FichierSimulation::Entete FichierSimulation::lireEntete(const FileText& fichier)
{
    Entete entete;
    const int n = fichier.count();
    entete.nom = n > 0 ? fichier.line(0) : QString();
    QStringList description;
    int i = 1;
    for (; i < n && fichier.line(i) != finDescription; ++i)
        description << fichier.line(i);
    entete.description = description.join(QLatin1Char('\n'));
    entete.finDescription = i;
    entete.complet = i < n - 1;
    return entete;
}

bool FichierSimulation::descriptionValide(const QString& description)
{
    return !description.contains(finDescription);
}

QString FichierSimulation::dossier()
{
    return Dossiers::simulations(Dossiers::Utilisateur);
}

QString FichierSimulation::chemin(const QString& nomBase)
{
    return dossier() + nomBase + QStringLiteral(".ovsim");
}

FichierSimulation::ResultatSauvegarde FichierSimulation::ecrire(General& general,
                                                                const QString& nomBase,
                                                                const QString& nom,
                                                                const QString& description)
{
    const QString echec = QStringLiteral("La simulation n'a pas pu être sauvegardée");
    if (!NomFichier::valide(nomBase) || !descriptionValide(description))
        return {false, echec};

    QString message;
    QStringList fichiers;
    bool possible = true;
    QString premierEchec;
    for (int i = 0; i < general.nombreParticules(); ++i) {
        DonneeParticule* espece = general.particule(i);
        // A file name that would not pass as a path is replaced, never used.
        const bool nouvelle = !espece->fichierDefini() || !NomFichier::valide(espece->fichier());
        if (nouvelle) {
            espece->setFichier(NomFichier::deriver(espece->nom()));
            espece->setFichierDefini(true);
        }
        const QString nomEspece = espece->fichier();
        if (!FichierParticule::ecrire(*espece, nomEspece)) {
            message += QStringLiteral("\n") + nomEspece + QStringLiteral(" n'a pas pu être sauvegardé");
            if (possible)
                premierEchec = FichierParticule::chemin(nomEspece);
            possible = false;
        } else if (nouvelle) {
            message += QStringLiteral("\n") + nomEspece
                + QStringLiteral(" a été créée dans le dossier particule");
        }
        fichiers << nomEspece;
    }
    if (!possible)
        return {false, echec + QStringLiteral("\n") + Dossiers::raisonEchec(premierEchec) + message};

    FileText fichier;
    fichier.append(surUneLigne(nom));
    // One text: its line feeds reach the file as they are, and an empty
    // description still takes its line.
    fichier.append(description);
    fichier.append(finDescription);
    fichier.append(fichiers);
    fichier.append(finParticules);
    for (const DonneeReaction* reaction : general.reactions())
        fichier.append(lignesReaction(*reaction));
    fichier.append(finReactions);
    QDir().mkpath(dossier());
    if (!fichier.save(chemin(nomBase)))
        return {false, echec + QStringLiteral("\n") + Dossiers::raisonEchec(chemin(nomBase)) + message};

    general.setNomFichier(nomBase);
    general.setNom(surUneLigne(nom));
    general.setDescription(description);
    general.setSauvegardee(true);
    return {true, QStringLiteral("La simulation a bien été sauvegardée") + message};
}

General* FichierSimulation::lire(const QString& nomFichierAvecExtension, ErreursLecture& erreurs,
                                 Dossiers::Bibliotheque bibliotheque)
{
    erreurs = ErreursLecture();
    const QString illisible = QStringLiteral("la simulation n'a pas pu être chargé (Impossiblr d'ouvrir le fichier)");
    FileText fichier;
    if (!entreeDuDossier(nomFichierAvecExtension)
        || !fichier.load(Dossiers::simulations(bibliotheque) + nomFichierAvecExtension, tailleMax)
        || !fichier.isText()) {
        erreurs.ajouter(illisible);
        return nullptr;
    }

    // The last line is kept for ENDREACTIONS: the species and the reactions
    // never reach it, even when their end marker is missing.
    const Entete entete = lireEntete(fichier);
    const int n = fichier.count();
    int i = entete.finDescription;
    QStringList especes;
    for (++i; i < n - 1 && fichier.line(i) != finParticules; ++i)
        especes << fichier.line(i);

    QList<QStringList> blocs;
    QStringList bloc;
    for (++i; i < n - 1 && fichier.line(i) != finReactions; ++i) {
        if (fichier.line(i) == finReaction) {
            blocs << bloc;
            bloc.clear();
        } else {
            bloc << fichier.line(i);
        }
    }
    if (especes.size() > nombreMaxEspeces || blocs.size() > nombreMaxReactions) {
        erreurs.ajouter(illisible);
        return nullptr;
    }

    General* general = new General;
    general->setSauvegardee(true);
    QString nomBase = nomFichierAvecExtension;
    nomBase.chop(6);
    general->setNomFichier(nomBase);
    general->setNom(entete.nom);
    general->setDescription(entete.description);

    for (const QString& nom : especes) {
        DonneeParticule espece(general->nombreParticules());
        const FichierParticule::Resultat lu = FichierParticule::lire(nom, general->nombreParticules(), espece,
                                                                    bibliotheque);
        if (lu != FichierParticule::Lu) {
            erreurs.ajouter(FichierParticule::messageEchec(nom, lu));
            continue;
        }
        general->ajouterParticule(espece);
        if (espece.typeIon() != 0)
            general->setModePH(true);
    }

    for (int k = 0; k < blocs.size(); ++k) {
        DonneeReaction reaction(general->nombreReactions());
        if (lireReaction(blocs.at(k), *general, reaction))
            general->ajouterReaction(reaction);
        else
            erreurs.ajouter(QStringLiteral("La réaction n°") + TexteNombre::entier(k)
                            + QStringLiteral(" n'a pas pu être chargée"));
    }
    return general;
}
