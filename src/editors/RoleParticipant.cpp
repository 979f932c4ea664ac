/*
 * Turns a role number into the matching call on the reaction passed in, keeping no state of its
 * own. A role other than Reactifs or Produits is handled as a catalyst, since that is the default
 * branch of each switch. A position from the editor goes through espece first, and the pointer it
 * gives can then be handed to modifier.
 */
#include "editors/RoleParticipant.h"

#include "model/DonneeParticule.h"
#include "model/DonneeReaction.h"

namespace {

// Widens whole counts to double, so that nombres has one return type for counts and energies.
QList<double> enReels(const QList<int>& entiers)
{
    QList<double> reels;
    for (int n : entiers)
        reels << n;
    return reels;
}

} // namespace

QList<double> RoleParticipant::nombres(const DonneeReaction& reaction, int role)
{
    switch (role) {
    case Reactifs:
        return enReels(reaction.coefficientsReactifs());
    case Produits:
        return enReels(reaction.coefficientsProduits());
    default:
        return reaction.energiesActivationCatalyseurs();
    }
}

QList<int> RoleParticipant::ids(const DonneeReaction& reaction, int role)
{
    switch (role) {
    case Reactifs:
        return reaction.idReactifs();
    case Produits:
        return reaction.idProduits();
    default:
        return reaction.idCatalyseurs();
    }
}

void RoleParticipant::ajouter(DonneeReaction& reaction, int role, DonneeParticule* espece)
{
    switch (role) {
    case Reactifs:
        reaction.ajouterReactif(1, espece);
        break;
    case Produits:
        reaction.ajouterProduit(1, espece);
        break;
    default:
        reaction.ajouterCatalyseur(0, espece);
    }
}

void RoleParticipant::supprimer(DonneeReaction& reaction, int role, int i)
{
    switch (role) {
    case Reactifs:
        reaction.supprimerReactif(i);
        break;
    case Produits:
        reaction.supprimerProduit(i);
        break;
    default:
        reaction.supprimerCatalyseur(i);
    }
}

void RoleParticipant::modifier(DonneeReaction& reaction, int role, int i, double nombre,
                               DonneeParticule* espece)
{
    switch (role) {
    case Reactifs:
        // The count is stored even when the species is null: 2.4 becomes 2 and 2.5 becomes 3.
        reaction.setCoefficientReactif(i, qRound(nombre));
        if (espece)
            reaction.setReactif(i, espece);
        break;
    case Produits:
        reaction.setCoefficientProduit(i, qRound(nombre));
        if (espece)
            reaction.setProduit(i, espece);
        break;
    default:
        reaction.setEnergieActivationCatalyseur(i, nombre);
        if (espece)
            reaction.setCatalyseur(i, espece);
    }
}

DonneeParticule* RoleParticipant::espece(const QList<DonneeParticule*>& especes, int indice)
{
    // With three species, 0 to 2 are found; 3, or -1 for no selection, gives null.
    return (indice >= 0 && indice < especes.size()) ? especes.at(indice) : nullptr;
}
