#include "files/FichierSimulation.h"

#include "model/DonneeParticule.h"
#include "model/DonneeReaction.h"
#include "files/ErreursLecture.h"
#include "files/FichierParticule.h"
#include "files/FichierTexte.h"
#include "files/MarqueursSimulation.h"
#include "model/Experience.h"
#include "files/NomFichier.h"
#include "files/VerrouBibliotheque.h"
#include "model/TexteNombre.h"

#include <QDir>
#include <QFile>
#include <QSet>
#include <QStringList>
#include <QVector>

namespace {

const QString& finDescription = MarqueursSimulation::finDescription;
const QString& finParticules = MarqueursSimulation::finParticules;
const QString& finListe = MarqueursSimulation::finListe;
const QString& finReaction = MarqueursSimulation::finReaction;
const QString& finReactions = MarqueursSimulation::finReactions;

const int nombreListes = 6;
const int nombreReels = 5;

// What the reaction editor lets a user enter (DonneeReaction's bounds): a
// file holding anything else, or a number that is not finite, was not
// written by the program. In the order of the file: facteurPreExponentiel,
// energieActivation, energieThermique, pHA, pHB.
const Bornes bornesReels[nombreReels]
    = {DonneeReaction::bornesFacteurPreExponentiel, DonneeReaction::bornesEnergieActivation,
        DonneeReaction::bornesEnergieThermique, DonneeReaction::bornesPH, DonneeReaction::bornesPH};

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

// Why a reaction block was left out, for its message; empty when it read.
struct Echec
{
    QString raison;
};

// One position for each value, read from the start of the list (extra
// positions are left unread), each naming an entry of the file's species
// list: a damaged or hostile file reaches nothing else. The entry gives the
// species loaded from it; an entry whose file did not load fails the
// reaction, which never falls on another species.
bool lirePositions(const QStringList& textes, int nombreValeurs, const QVector<int>& chargees,
                   const QStringList& especes, QList<int>& positions, Echec& echec)
{
    if (textes.size() < nombreValeurs)
        return false;
    for (int j = 0; j < nombreValeurs; ++j) {
        int p = 0;
        if (!TexteNombre::lireEntier(textes.at(j), 0, chargees.size() - 1, p))
            return false;
        if (chargees.at(p) < 0) {
            echec.raison = especes.at(p) + QStringLiteral(".ovpart n'a pas été chargé");
            return false;
        }
        positions << chargees.at(p);
    }
    return true;
}

bool lireCoefficients(const QStringList& textes, QList<int>& coefficients)
{
    for (const QString& texte : textes) {
        int c = 0;
        if (!TexteNombre::lireEntier(texte, DonneeReaction::coefficientMin, DonneeReaction::coefficientMax, c))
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

// Everything is checked before the reaction is kept, so a rejected block
// leaves nothing behind. A species listed twice in a group becomes one
// entry (fusionnerDoublons). chargees gives, for each entry of the file's
// species list, the position of the species loaded from it, -1 when none.
bool lireReaction(const QStringList& bloc, const Experience& experience, const QVector<int>& chargees,
                  const QStringList& especes, DonneeReaction& reaction, Echec& echec)
{
    QStringList listes[nombreListes];
    int position = 0;
    for (QStringList& liste : listes)
        if (!lireListe(bloc, position, liste)) {
            echec.raison = finListe + QStringLiteral(" manquant");
            return false;
        }
    if (bloc.size() - position < nombreReels)
        return false;
    for (int k = 0; k < nombreListes; k += 2)
        if (listes[k].size() > FichierSimulation::nombreMaxParticipants)
            return false;

    QList<int> reactifs, produits, catalyseurs, coefReactifs, coefProduits;
    QList<double> energies, reels;
    if (!lirePositions(listes[1], listes[0].size(), chargees, especes, reactifs, echec)
        || !lirePositions(listes[3], listes[2].size(), chargees, especes, produits, echec)
        || !lirePositions(listes[5], listes[4].size(), chargees, especes, catalyseurs, echec)
        || !lireCoefficients(listes[0], coefReactifs) || !lireCoefficients(listes[2], coefProduits))
        return false;
    for (const QString& texte : listes[4])
        if (!lireReel(texte, DonneeReaction::bornesEnergieActivation, energies))
            return false;
    for (int j = 0; j < nombreReels; ++j)
        if (!lireReel(bloc.at(position + j), bornesReels[j], reels))
            return false;

    for (int j = 0; j < reactifs.size(); ++j)
        reaction.ajouterReactif(coefReactifs.at(j), experience.particule(reactifs.at(j)));
    for (int j = 0; j < produits.size(); ++j)
        reaction.ajouterProduit(coefProduits.at(j), experience.particule(produits.at(j)));
    for (int j = 0; j < catalyseurs.size(); ++j)
        reaction.ajouterCatalyseur(energies.at(j), experience.particule(catalyseurs.at(j)));
    reaction.fusionnerDoublons();
    // What the writer writes must read back.
    if (!reaction.coefficientsDansBornes()) {
        echec.raison = QStringLiteral("coefficient de plus de ") + TexteNombre::entier(DonneeReaction::coefficientMax)
            + QStringLiteral(" une fois réunies les entrées d'une même espèce");
        return false;
    }
    reaction.setFacteurPreExponentiel(reels.at(0));
    reaction.setEnergieActivation(reels.at(1));
    reaction.setEnergieThermique(reels.at(2));
    reaction.setPH(reels.at(3), reels.at(4));
    return true;
}

// "aucune espèce", "1 espèce", "3 espèces"; "aucun nom".
QString compte(int n, const QString& chose, bool feminin = true)
{
    if (n == 0)
        return (feminin ? QStringLiteral("aucune ") : QStringLiteral("aucun ")) + chose;
    return TexteNombre::entier(n) + QLatin1Char(' ') + chose + (n > 1 ? QStringLiteral("s") : QString());
}

// The message of a file that ends before one of its end markers: what
// follows the marker is missing, what comes before it was read.
QString messageTronque(const QString& marqueur, const QString& lu)
{
    return QStringLiteral("Fichier incomplet (") + marqueur + QStringLiteral(" manquant) : seuls ") + lu
        + QStringLiteral(" ont pu être lus");
}

QString especesEtReactions(int especes, int reactions)
{
    return QStringLiteral("le nom, la description, ") + compte(especes, QStringLiteral("espèce")) + QStringLiteral(" et ")
        + compte(reactions, QStringLiteral("réaction"));
}

// A name the folder's listing can give: a visible file of the folder itself.
// Any other character is the file system's business (a:b.ovsim loads).
bool entreeDuDossier(const QString& nom)
{
    return !nom.isEmpty() && !nom.startsWith(QLatin1Char('.')) && !nom.contains(QLatin1Char('/'));
}

// Where a save files a species, and what it does to the library there.
struct Place
{
    QString fichier;
    // Not filed before, or moved to a name of its own.
    bool nouvelle = false;
    // No file of that name yet.
    bool creee = false;
    // A file with other data is replaced (only when asked to).
    bool remplace = false;
    // The file is one the simulation file being replaced lists, and would
    // change: the species goes first to this file of its own, which the
    // new simulation file lists until the species' own file is rewritten.
    QString provisoire;
};

// Files of one folder may differ only in case on some systems.
QString cle(const QString& fichier)
{
    return fichier.toCaseFolded();
}

// The species files the simulation file under nomBase lists now, as keys:
// until the new simulation file takes its place, none of them may change,
// or the simulation would load with species of two saves.
QSet<QString> fichiersListes(const QString& chemin)
{
    QSet<QString> cles;
    FichierTexte fichier;
    if (!fichier.charger(chemin, FichierSimulation::tailleMax) || !fichier.estTexte())
        return cles;
    const FichierSimulation::Entete entete = FichierSimulation::lireEntete(fichier);
    for (int i = entete.finDescription + 1;
         i < fichier.nombreLignes() && !MarqueursSimulation::estMarqueur(fichier.ligne(i)); ++i)
        cles.insert(cle(fichier.ligne(i)));
    return cles;
}

// Whether the simulation listing nomBase loads ecrite from it already:
// rewriting it then changes nothing that simulation shows.
bool deja(const QString& nomBase, const DonneeParticule& ecrite)
{
    DonneeParticule lue(ecrite.id());
    return FichierParticule::lire(nomBase, ecrite.id(), lue, Dossiers::Utilisateur) == FichierParticule::Lu
        && FichierParticule::lignes(lue) == FichierParticule::lignes(ecrite);
}

// base, then "base (2)", "base (3)"...: the first name no other species of
// the save takes, that the simulation file being replaced does not list
// unless the species is there already, and under which the library holds
// nothing, or this very species unless neuf asks for a file of its own.
QString nomLibre(const QString& base, const DonneeParticule& ecrite, const QSet<QString>& pris,
    const QSet<QString>& listes, bool neuf, FichierParticule::Contenu& contenu)
{
    for (int k = 1;; ++k) {
        const QString candidat = NomFichier::numeroter(base, k);
        if (!FichierParticule::nomValide(candidat) || pris.contains(cle(candidat)))
            continue;
        contenu = FichierParticule::comparer(candidat, ecrite);
        if (contenu == FichierParticule::Autre || (neuf && contenu != FichierParticule::Libre))
            continue;
        if (listes.contains(cle(candidat)) && (neuf || !deja(candidat, ecrite)))
            continue;
        return candidat;
    }
}

Place placeLibre(
    const QString& base, const DonneeParticule& ecrite, const QSet<QString>& pris, const QSet<QString>& listes)
{
    Place place;
    place.nouvelle = true;
    FichierParticule::Contenu contenu = FichierParticule::Libre;
    place.fichier = nomLibre(base, ecrite, pris, listes, false, contenu);
    place.creee = contenu == FichierParticule::Libre;
    return place;
}

// The species as the save writes it.
DonneeParticule commeEcrite(const DonneeParticule& espece)
{
    DonneeParticule e = espece;
    FichierParticule::mettreSurUneLigne(e);
    return e;
}

// Two species of a simulation never share a file: the second would
// overwrite the first, and both would load as the second. A species keeps
// the file it came from unless another species of the save took it first,
// or it holds other data there and remplacer is false; a new one gets a
// name derived from its own that replaces nothing. listes are the files
// the simulation file being replaced lists: a species whose file is one of
// them and would change gets a provisional file besides, new and free.
QVector<Place> placer(const Experience& experience, bool remplacer, const QSet<QString>& listes = {})
{
    QVector<Place> places;
    QSet<QString> pris;
    for (int i = 0; i < experience.nombreParticules(); ++i) {
        const DonneeParticule* espece = experience.particule(i);
        const DonneeParticule e = commeEcrite(*espece);
        const QString fichier = espece->fichier();
        const bool rangee = espece->fichierDefini() && FichierParticule::nomValide(fichier);
        Place place;
        if (rangee && !pris.contains(cle(fichier))) {
            const FichierParticule::Contenu contenu = FichierParticule::comparer(fichier, e);
            if (contenu != FichierParticule::Autre || remplacer) {
                place.fichier = fichier;
                place.creee = contenu == FichierParticule::Libre;
                place.remplace = contenu == FichierParticule::Autre;
            }
        }
        if (place.fichier.isEmpty())
            place
                = placeLibre(rangee ? fichier : NomFichier::deriver(FichierTexte::premiereLigneTenable(espece->nom())),
                    e, pris, listes);
        pris.insert(cle(place.fichier));
        places << place;
    }
    // The provisional files come after every final name is known, so that
    // they take none of them.
    for (int i = 0; i < places.size(); ++i) {
        Place& place = places[i];
        const DonneeParticule e = commeEcrite(*experience.particule(i));
        if (!listes.contains(cle(place.fichier)) || deja(place.fichier, e))
            continue;
        FichierParticule::Contenu contenu = FichierParticule::Libre;
        place.provisoire = nomLibre(place.fichier, e, pris, listes, true, contenu);
        pris.insert(cle(place.provisoire));
    }
    return places;
}

QStringList lignesSimulation(
    const Experience& experience, const QString& nom, const QString& description, const QStringList& fichiers)
{
    QStringList lignes;
    lignes << nom << description << finDescription << fichiers << finParticules;
    for (const DonneeReaction* reaction : experience.reactions())
        lignes << lignesReaction(*reaction);
    lignes << finReactions;
    return lignes;
}

} // namespace

FichierSimulation::Entete FichierSimulation::lireEntete(const FichierTexte& fichier)
{
    Entete entete;
    const int n = fichier.nombreLignes();
    entete.nom = n > 0 ? fichier.ligne(0) : QString();
    QStringList description;
    int i = 1;
    for (; i < n && fichier.ligne(i) != finDescription; ++i)
        description << fichier.ligne(i);
    entete.description = description.join(QLatin1Char('\n'));
    entete.finDescription = i;
    entete.complet = i < n;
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

QStringList FichierSimulation::fichiersRemplaces(const Experience& experience)
{
    QStringList fichiers;
    for (const Place& place : placer(experience, true))
        if (place.remplace)
            fichiers << place.fichier;
    return fichiers;
}

FichierSimulation::ResultatSauvegarde FichierSimulation::ecrire(Experience& experience, const QString& nomBase,
    const QString& nomDonne, const QString& descriptionDonnee, bool remplacer,
    const std::function<bool(int)>& avantEtape)
{
    ResultatSauvegarde resultat;
    resultat.entete = QStringLiteral("La simulation n'a pas pu être sauvegardée");
    const auto conclure = [&resultat]() {
        resultat.message = resultat.entete;
        for (const ResultatSauvegarde::Ligne& ligne : qAsConst(resultat.lignes))
            resultat.message += QLatin1Char('\n') + ligne.fichier + ligne.texte;
        return resultat;
    };
    const QString nom = FichierTexte::premiereLigneTenable(nomDonne);
    const QString description = FichierTexte::tenable(descriptionDonnee);
    if (!NomFichier::valide(nomBase) || !descriptionValide(description))
        return conclure();

    const VerrouBibliotheque verrou;
    if (verrou.autreSauvegarde()) {
        resultat.entete += QStringLiteral("\n") + VerrouBibliotheque::message();
        return conclure();
    }
    // Every change to the library is a step; a test stops the save before
    // one as a crash would.
    int etape = 0;
    const auto continuer = [&]() { return !avantEtape || avantEtape(etape++); };

    // The simulation file switches last, whole: until then it lists the
    // files of the previous save, which keep their data; the species whose
    // files it lists and that changed go to provisional files first.
    const QVector<Place> places = placer(experience, remplacer, fichiersListes(chemin(nomBase)));
    QStringList fichiers;
    bool possible = true;
    QString premierEchec;
    for (int i = 0; i < experience.nombreParticules(); ++i) {
        DonneeParticule* espece = experience.particule(i);
        const Place& place = places.at(i);
        espece->setFichier(place.fichier);
        espece->setFichierDefini(true);
        const QString ecrit = place.provisoire.isEmpty() ? place.fichier : place.provisoire;
        if (!continuer())
            return conclure();
        QString raison;
        if (!FichierParticule::ecrire(*espece, ecrit, &raison)) {
            resultat.lignes << ResultatSauvegarde::Ligne {
                ecrit, QStringLiteral(" n'a pas pu être sauvegardé (") + raison + QStringLiteral(")")};
            if (possible)
                premierEchec = FichierParticule::chemin(ecrit);
            possible = false;
        } else if (place.nouvelle && place.creee) {
            resultat.lignes << ResultatSauvegarde::Ligne{
                place.fichier, QStringLiteral(" a été créée dans le dossier particule")};
        }
        fichiers << ecrit;
    }
    if (!possible) {
        // What stood in the way, when the path says it; the species' lines
        // say the rest.
        const QString cause = Dossiers::obstacle(premierEchec);
        if (!cause.isEmpty())
            resultat.entete += QStringLiteral("\n") + cause;
        return conclure();
    }

    QDir().mkpath(dossier());
    const auto basculer = [&](const QStringList& liste, QString& raison) {
        FichierTexte fichier;
        fichier.ajouter(lignesSimulation(experience, nom, description, liste));
        return fichier.sauvegarder(chemin(nomBase), &raison, tailleMax);
    };
    QString raison;
    if (!continuer())
        return conclure();
    if (!basculer(fichiers, raison)) {
        resultat.entete += QStringLiteral(" (") + raison + QStringLiteral(")");
        const QString cause = Dossiers::obstacle(chemin(nomBase));
        if (!cause.isEmpty())
            resultat.entete += QStringLiteral("\n") + cause;
        return conclure();
    }
    resultat.reussi = true;
    resultat.entete = QStringLiteral("La simulation a bien été sauvegardée");
    for (DonneeParticule* espece : experience.particules())
        FichierParticule::mettreSurUneLigne(*espece);
    experience.setNomFichier(nomBase);
    experience.setNom(nom);
    experience.setDescription(description);
    experience.setSauvegardee(true);

    // The simulation is saved whole. Each species filed provisionally now
    // takes its own file, which the simulation file then lists again; the
    // provisional file goes once no list names it. A species whose file
    // cannot be replaced stays in its provisional one.
    QStringList finaux = fichiers;
    for (int i = 0; i < experience.nombreParticules(); ++i) {
        const Place& place = places.at(i);
        if (place.provisoire.isEmpty())
            continue;
        DonneeParticule* espece = experience.particule(i);
        if (!continuer())
            return conclure();
        QString pourquoi;
        if (FichierParticule::ecrire(*espece, place.fichier, &pourquoi)) {
            finaux[i] = place.fichier;
            continue;
        }
        espece->setFichier(place.provisoire);
        resultat.lignes << ResultatSauvegarde::Ligne {place.provisoire,
            QStringLiteral(" a été créée dans le dossier particule (") + place.fichier
                + QStringLiteral(".ovpart n'a pas pu être remplacé : ") + pourquoi + QStringLiteral(")")};
    }
    if (finaux == fichiers || !continuer())
        return conclure();
    if (!basculer(finaux, raison)) {
        for (int i = 0; i < experience.nombreParticules(); ++i)
            if (finaux.at(i) != fichiers.at(i)) {
                experience.particule(i)->setFichier(fichiers.at(i));
                resultat.lignes << ResultatSauvegarde::Ligne {
                    fichiers.at(i), QStringLiteral(" a été créée dans le dossier particule")};
            }
        return conclure();
    }
    for (int i = 0; i < experience.nombreParticules(); ++i)
        if (finaux.at(i) != fichiers.at(i)) {
            if (!continuer())
                return conclure();
            QFile::remove(FichierParticule::chemin(fichiers.at(i)));
        }
    return conclure();
}

std::unique_ptr<Experience> FichierSimulation::lire(const QString& nomFichierAvecExtension, ErreursLecture& erreurs,
                                                     Dossiers::Bibliotheque bibliotheque)
{
    erreurs = ErreursLecture();
    FichierTexte fichier;
    QString raison;
    if (!charger(nomFichierAvecExtension, fichier, raison, bibliotheque)) {
        erreurs.ajouter(messageIllisible(raison));
        return nullptr;
    }

    // Each list ends with its marker. A file cut short (a copy or a save
    // interrupted) lacks the markers from the cut on: what was read before
    // it loads, the rest is reported as missing, never taken for something
    // else. A line break after the last marker leaves an empty last line.
    const Entete entete = lireEntete(fichier);
    // Without its end, the description may have swallowed everything else:
    // nothing of the laboratory can be told from it.
    if (!entete.complet) {
        erreurs.ajouter(messageIllisible(QStringLiteral("fichier incomplet : ") + finDescription
                                         + QStringLiteral(" manquant")));
        return nullptr;
    }
    const QStringList lignes = fichier.lignesSansSautFinal();
    const int n = lignes.size();
    QStringList manques;
    int i = entete.finDescription;
    QStringList especes;
    // Another marker ends the list too: the one that closes it is missing,
    // and no species file may take a marker's name.
    for (++i; i < n && !MarqueursSimulation::estMarqueur(lignes.at(i)); ++i)
        especes << lignes.at(i);
    if (i >= n || lignes.at(i) != finParticules)
        manques << messageTronque(finParticules, QStringLiteral("le nom, la description et ")
                                  + compte(especes.size(), QStringLiteral("nom"), false) + QStringLiteral(" d'espèce"));
    // The reactions start after ENDPARTICLES, or at the marker found in its
    // place; a list that ran to the end of the file is all there is.
    const bool reactionsCommencees = i < n;
    if (i < n && lignes.at(i) == finParticules)
        ++i;

    QList<QStringList> blocs;
    QStringList bloc;
    bool finReactionsLue = false;
    for (; i < n; ++i) {
        if (lignes.at(i) == finReactions) {
            finReactionsLue = true;
            break;
        }
        if (lignes.at(i) == finReaction) {
            blocs << bloc;
            bloc.clear();
        } else {
            bloc << lignes.at(i);
        }
    }
    if (reactionsCommencees && !finReactionsLue) {
        // A block begun and not ended: its last number may be cut too.
        if (!bloc.isEmpty())
            manques << messageTronque(finReaction, especesEtReactions(especes.size(), blocs.size()))
                + QStringLiteral(" ; la réaction n°") + TexteNombre::entier(blocs.size())
                + QStringLiteral(" est incomplète");
        else
            manques << messageTronque(finReactions, especesEtReactions(especes.size(), blocs.size()));
    }
    if (especes.size() > nombreMaxEspeces || blocs.size() > nombreMaxReactions) {
        erreurs.ajouter(messageIllisible(QStringLiteral("plus de 1000 espèces ou réactions")));
        return nullptr;
    }

    auto experience = std::make_unique<Experience>();
    experience->setSauvegardee(true);
    QString nomBase = nomFichierAvecExtension;
    nomBase.chop(6);
    experience->setNomFichier(nomBase);
    experience->setNom(entete.nom);
    experience->setDescription(entete.description);
    for (const QString& manque : qAsConst(manques))
        erreurs.ajouter(manque);

    // For each entry of the list, the species loaded from it.
    QVector<int> chargees;
    chargees.reserve(especes.size());
    for (const QString& nom : especes) {
        DonneeParticule espece(experience->nombreParticules());
        QString pourquoi;
        const FichierParticule::Resultat lu =
            FichierParticule::lire(nom, experience->nombreParticules(), espece, bibliotheque, &pourquoi);
        if (lu != FichierParticule::Lu) {
            erreurs.ajouter(FichierParticule::messageEchec(nom, lu, pourquoi));
            chargees << -1;
            continue;
        }
        // Its reactions are left out with it, as those of a file that did not load.
        const int present = experience->ionDejaPresent(espece);
        if (present >= 0) {
            erreurs.ajouter(FichierParticule::messageIonEnDouble(nom, *experience->particule(present)));
            chargees << -1;
            continue;
        }
        chargees << experience->nombreParticules();
        experience->ajouterParticule(espece);
        if (espece.typeIon() != 0)
            experience->setModePH(true);
    }

    for (int k = 0; k < blocs.size(); ++k) {
        DonneeReaction reaction(experience->nombreReactions());
        Echec echec;
        if (lireReaction(blocs.at(k), *experience, chargees, especes, reaction, echec)) {
            experience->ajouterReaction(reaction);
            continue;
        }
        QString message = QStringLiteral("La réaction n°") + TexteNombre::entier(k)
            + QStringLiteral(" n'a pas pu être chargée");
        if (!echec.raison.isEmpty())
            message += QStringLiteral(" (") + echec.raison + QStringLiteral(")");
        erreurs.ajouter(message);
    }
    return experience;
}

bool FichierSimulation::charger(const QString& nomFichierAvecExtension, FichierTexte& fichier, QString& raison,
                                Dossiers::Bibliotheque bibliotheque)
{
    if (!entreeDuDossier(nomFichierAvecExtension)) {
        raison = QStringLiteral("nom de fichier refusé");
        return false;
    }
    if (!fichier.charger(Dossiers::simulations(bibliotheque) + nomFichierAvecExtension, tailleMax)
        || !fichier.estTexte()) {
        raison = fichier.raisonEchec();
        return false;
    }
    return true;
}

bool FichierSimulation::entreeDeLaListe(const QString& nomFichier, Entete& entete,
                                        Dossiers::Bibliotheque bibliotheque)
{
    if (!nomFichier.endsWith(QStringLiteral(".ovsim")))
        return false;
    FichierTexte fichier;
    QString raison;
    if (!charger(nomFichier, fichier, raison, bibliotheque))
        return false;
    entete = lireEntete(fichier);
    return true;
}

QString FichierSimulation::messageIllisible(const QString& raison)
{
    return QStringLiteral("La simulation n'a pas pu être chargée (") + raison + QStringLiteral(")");
}

