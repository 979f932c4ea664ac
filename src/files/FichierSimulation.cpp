#include "files/FichierSimulation.h"

#include "model/DonneeParticule.h"
#include "model/DonneeReaction.h"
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

// The six lists and the five numbers cannot take fewer lines.
const int lignesMinReaction = 12;
const int nombreListes = 6;
const int nombreReels = 5;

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
        const int p = TexteNombre::versEntier(textes.at(j));
        if (p < 0 || p >= nombreEspeces)
            return false;
        positions << p;
    }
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

    const int nombreEspeces = general.nombreParticules();
    QList<int> reactifs, produits, catalyseurs;
    if (!lirePositions(listes[1], listes[0].size(), nombreEspeces, reactifs)
        || !lirePositions(listes[3], listes[2].size(), nombreEspeces, produits)
        || !lirePositions(listes[5], listes[4].size(), nombreEspeces, catalyseurs))
        return false;

    for (int j = 0; j < reactifs.size(); ++j)
        reaction.ajouterReactif(TexteNombre::versEntier(listes[0].at(j)),
                                general.particule(reactifs.at(j)));
    for (int j = 0; j < produits.size(); ++j)
        reaction.ajouterProduit(TexteNombre::versEntier(listes[2].at(j)),
                                general.particule(produits.at(j)));
    for (int j = 0; j < catalyseurs.size(); ++j)
        reaction.ajouterCatalyseur(TexteNombre::versReel(listes[4].at(j)),
                                   general.particule(catalyseurs.at(j)));
    reaction.setFacteurPreExponentiel(TexteNombre::versReel(bloc.at(position)));
    reaction.setEnergieActivation(TexteNombre::versReel(bloc.at(position + 1)));
    reaction.setEnergieThermique(TexteNombre::versReel(bloc.at(position + 2)));
    reaction.setPH(TexteNombre::versReel(bloc.at(position + 3)),
                   TexteNombre::versReel(bloc.at(position + 4)));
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
    return QStringLiteral("data/bibliotheque/simulations/");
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
            possible = false;
        } else if (nouvelle) {
            message += QStringLiteral("\n") + nomEspece
                + QStringLiteral(" a été créée dans le dossier particule");
        }
        fichiers << nomEspece;
    }
    if (!possible)
        return {false, echec + message};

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
        return {false, echec + message};

    general.setNomFichier(nomBase);
    general.setNom(surUneLigne(nom));
    general.setDescription(description);
    general.setSauvegardee(true);
    return {true, QStringLiteral("La simulation a bien été sauvegardée") + message};
}

General* FichierSimulation::lire(const QString& nomFichierAvecExtension, QString& erreurs)
{
    FileText fichier;
    if (!entreeDuDossier(nomFichierAvecExtension) || !fichier.load(dossier() + nomFichierAvecExtension)) {
        erreurs = QStringLiteral("la simulation n'a pas pu être chargé (Impossiblr d'ouvrir le fichier)");
        return nullptr;
    }

    General* general = new General;
    general->setSauvegardee(true);
    QString nomBase = nomFichierAvecExtension;
    nomBase.chop(6);
    general->setNomFichier(nomBase);
    const Entete entete = lireEntete(fichier);
    general->setNom(entete.nom);
    general->setDescription(entete.description);

    // The last line is kept for ENDREACTIONS: the species and the reactions
    // never reach it, even when their end marker is missing.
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

    QString messages;
    for (const QString& nom : especes) {
        DonneeParticule espece(general->nombreParticules());
        const FichierParticule::Resultat lu = FichierParticule::lire(nom, general->nombreParticules(), espece);
        if (lu != FichierParticule::Lu) {
            messages += QStringLiteral("\n") + FichierParticule::messageEchec(nom, lu);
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
            messages += QStringLiteral("\nLa réaction n°") + TexteNombre::entier(k)
                + QStringLiteral(" n'a pas pu être chargée");
    }

    erreurs = messages.mid(1);
    return general;
}
