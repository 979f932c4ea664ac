// The simulation file and the particle files it names, under any bytes.
// The input is cut at each line "%%%%": the first part is the simulation
// file; each other part is a particle file whose first line is its base
// name (a name the reader itself would refuse is not written). Whatever
// loads only points at species it holds, and saved back loads the same.
#include "DossierFuzz.h"
#include "files/FichierParticule.h"
#include "files/ErreursLecture.h"
#include "files/FichierSimulation.h"
#include "files/NomFichier.h"
#include "model/DonneeParticule.h"
#include "model/DonneeReaction.h"
#include "model/General.h"

#include <QList>

namespace {

const QByteArray separateur("\n%%%%\n");
const int particulesMax = 16;

QList<QByteArray> parties(const QByteArray& entree)
{
    QList<QByteArray> morceaux;
    int debut = 0;
    for (int fin; (fin = entree.indexOf(separateur, debut)) >= 0; debut = fin + separateur.size())
        morceaux << entree.mid(debut, fin - debut);
    morceaux << entree.mid(debut);
    return morceaux;
}

// The library is emptied between inputs, so that each one reads alone.
void viderBibliotheque()
{
    QDir(FichierParticule::dossier()).removeRecursively();
    QDir(FichierSimulation::dossier()).removeRecursively();
    EXIGER(QDir().mkpath(FichierParticule::dossier()) && QDir().mkpath(FichierSimulation::dossier()));
}

void ecrireParticules(const QList<QByteArray>& morceaux)
{
    for (int k = 1; k < morceaux.size() && k <= particulesMax; ++k) {
        const QByteArray& morceau = morceaux.at(k);
        const int saut = morceau.indexOf('\n');
        const QString nom = QString::fromUtf8(saut < 0 ? morceau : morceau.left(saut));
        if (NomFichier::valide(nom))
            DossierFuzz::ecrire(FichierParticule::chemin(nom), saut < 0 ? QByteArray() : morceau.mid(saut + 1));
    }
}

void verifierParticipants(const QList<DonneeParticule*>& especes, const QList<int>& ids,
                          const QList<DonneeParticule*>& pointeurs, int valeurs)
{
    EXIGER(ids.size() == valeurs && pointeurs.size() == valeurs);
    for (int j = 0; j < ids.size(); ++j) {
        EXIGER(ids.at(j) >= 0 && ids.at(j) < especes.size());
        EXIGER(pointeurs.at(j) == especes.at(ids.at(j)));
    }
}

void verifier(const General& general)
{
    const QList<DonneeParticule*> especes = general.particules();
    for (int i = 0; i < especes.size(); ++i)
        EXIGER(especes.at(i)->id() == i && especes.at(i)->fichierDefini());
    for (int k = 0; k < general.nombreReactions(); ++k) {
        const DonneeReaction* r = general.reaction(k);
        EXIGER(r->id() == k);
        verifierParticipants(especes, r->idReactifs(), r->reactifs(), r->coefficientsReactifs().size());
        verifierParticipants(especes, r->idProduits(), r->produits(), r->coefficientsProduits().size());
        verifierParticipants(especes, r->idCatalyseurs(), r->catalyseurs(),
                             r->energiesActivationCatalyseurs().size());
        // What the lists of the editors show right after loading.
        EXIGER(!r->equation().isEmpty());
        EXIGER(r->couleurProduits().isValid());
    }
}

void detruire(General* general)
{
    general->detruireContenu();
    delete general;
}

bool memesReactions(const General& a, const General& b)
{
    if (a.nombreReactions() != b.nombreReactions())
        return false;
    for (int k = 0; k < a.nombreReactions(); ++k) {
        const DonneeReaction* x = a.reaction(k);
        const DonneeReaction* y = b.reaction(k);
        if (x->coefficientsReactifs() != y->coefficientsReactifs() || x->idReactifs() != y->idReactifs()
            || x->coefficientsProduits() != y->coefficientsProduits() || x->idProduits() != y->idProduits()
            || x->idCatalyseurs() != y->idCatalyseurs())
            return false;
    }
    return true;
}

// What the format does not give back: a species filed as ENDPARTICLES ends
// the species list.
bool relisible(const General& general)
{
    for (const DonneeParticule* espece : general.particules())
        if (espece->fichier() == QLatin1String("ENDPARTICLES"))
            return false;
    return true;
}

void verifierRetour(General& general)
{
    if (!FichierSimulation::descriptionValide(general.description()) || !relisible(general))
        return;
    const QString nom = general.nom();
    const QString description = general.description();
    EXIGER(FichierSimulation::ecrire(general, QStringLiteral("retour"), nom, description).reussi);
    ErreursLecture erreurs;
    General* relu = FichierSimulation::lire(QStringLiteral("retour.ovsim"), erreurs);
    EXIGER(relu);
    EXIGER(erreurs.estVide());
    EXIGER(relu->nom() == nom && relu->description() == description);
    EXIGER(relu->nombreParticules() == general.nombreParticules());
    for (int i = 0; i < general.nombreParticules(); ++i)
        EXIGER(relu->particule(i)->fichier() == general.particule(i)->fichier());
    EXIGER(memesReactions(general, *relu));
    verifier(*relu);
    detruire(relu);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille)
{
    DossierFuzz::entrer();
    viderBibliotheque();
    const QList<QByteArray> morceaux = parties(DossierFuzz::octets(donnees, taille));
    EXIGER(DossierFuzz::ecrire(FichierSimulation::chemin(QStringLiteral("fuzz")), morceaux.first()));
    ecrireParticules(morceaux);

    // A file refused whole (not text, too many species) says why.
    ErreursLecture erreurs;
    General* general = FichierSimulation::lire(QStringLiteral("fuzz.ovsim"), erreurs);
    if (!general) {
        EXIGER(!erreurs.estVide());
        return 0;
    }
    verifier(*general);
    verifierRetour(*general);
    detruire(general);
    return 0;
}
