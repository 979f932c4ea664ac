#ifndef GRANDEUR_H
#define GRANDEUR_H

#include "engine/Mesures.h"

#include <QString>

// The quantities the laboratory offers its instruments and the data logger:
// each one's name (the logger's lists and the header of its export), its
// unit (the tool tip) and how it is read from a tick's measures. The first
// eleven keep their indices; the quantities computed from them follow.
class Grandeur
{
public:
    enum Indice {
        Aucune,
        Temps,
        Volume,
        TemperatureCelsius,
        TemperatureKelvin,
        PH,
        Oxonium,
        Hydroxyde,
        Conductivite,
        Absorbance,
        Transmittance,
        // σ × (V0 + V) / V0, V0 the beaker's volume when the run started and V
        // what the burette poured since: the conductivity as if nothing had
        // diluted the beaker, whose branches are straight on either side of a
        // conductimetric equivalence.
        ConductiviteCorrigee,
        // ln x and 1/x of each quantity above, in pairs: ln t, 1/t, ln V...
        PremiereCalculee
    };
    static constexpr int nombreMesurees = PremiereCalculee - 1;
    // Every index from 0 (none) to nombre() - 1 names a quantity.
    static constexpr int nombre = PremiereCalculee + 2 * nombreMesurees;

    static int logarithme(int mesuree) { return PremiereCalculee + 2 * (mesuree - 1); }
    static int inverse(int mesuree) { return logarithme(mesuree) + 1; }
    // The quantity a computed one is taken from; itself for the others.
    static int source(int indice);

    static bool valide(int indice) { return indice >= 0 && indice < nombre; }
    // "σ (en S.m⁻¹)", "ln(A)", "1/t (en s⁻¹)"; empty for none.
    static QString nom(int indice);
    // What follows a value in a tool tip: " S.m⁻¹", "%", nothing for pH.
    static QString unite(int indice);

    // The quantity in the measures of a tick; debut holds those of the tick
    // the run started at. Not finite where it cannot be computed (ln 0, 1/0,
    // an empty beaker), 0 for none. The absorbance and the transmittance
    // are those for the colorimeter's colour (0 red, 1 green, 2 blue), its
    // setting and the logger's, not the laboratory's.
    static double valeur(int indice, const Mesures& mesures, const Mesures& debut, int couleur = 0);
};

#endif
