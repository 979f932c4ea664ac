#ifndef ROLEPARTICIPANT_H
#define ROLEPARTICIPANT_H

#include <QList>

class DonneeParticule;
class DonneeReaction;

// The three participant groups of a reaction, seen through one interface so
// that the reaction editor treats its three tabs alike. Reactants and
// products carry a whole count, catalysts an activation energy.
class RoleParticipant
{
public:
    enum Role { Reactifs = 0, Produits = 1, Catalyseurs = 2 };
    static const int nombreRoles = 3;

    static QList<double> nombres(const DonneeReaction& reaction, int role);
    static QList<int> ids(const DonneeReaction& reaction, int role);

    // A new participant: count 1, or energy 0 for a catalyst (which also
    // gets its memo entries).
    static void ajouter(DonneeReaction& reaction, int role, DonneeParticule* espece);
    static void supprimer(DonneeReaction& reaction, int role, int i);
    // Counts are rounded to the nearest whole number, energies kept. A null
    // species leaves participant i's species as it was.
    static void modifier(DonneeReaction& reaction, int role, int i, double nombre,
                         DonneeParticule* espece);

    // The species at a position of the list, null for a position it lacks.
    static DonneeParticule* espece(const QList<DonneeParticule*>& especes, int indice);
};

#endif
