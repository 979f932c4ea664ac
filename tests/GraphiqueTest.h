#ifndef GRAPHIQUETEST_H
#define GRAPHIQUETEST_H

#include "instruments/ordinateur/GraphiqueOrdinateur.h"

// A logger's plot fed point by point, as the tests of its drawing give
// them: each point is a run of one sample, coloured on the point's side.
struct GraphiqueTest
{
    QVector<EnregistrementOrdinateur::Acquisition> acquisitions;
    GraphiqueOrdinateur g {acquisitions};

    void ajouter(const GraphiqueOrdinateur::Point& p)
    {
        EnregistrementOrdinateur::Acquisition a;
        a.couleurG = p.gauche ? p.couleur : -1;
        a.couleurD = p.gauche ? -1 : p.couleur;
        a.echantillons.append({p.x, p.gauche ? p.y : 0, p.gauche ? 0 : p.y});
        acquisitions.append(a);
    }
    bool vide() const { return acquisitions.isEmpty(); }
    void vider()
    {
        acquisitions.clear();
        g.vider();
    }
};

#endif
