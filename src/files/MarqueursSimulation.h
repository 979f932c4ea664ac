#ifndef MARQUEURSSIMULATION_H
#define MARQUEURSSIMULATION_H

#include <QString>

// The lines that close the parts of a simulation file. No other line of the
// file may be one, which is why the species files cannot take their names
// either: a species file named ENDPARTICLES would end the species list.
class MarqueursSimulation
{
public:
    static const QString finDescription;
    static const QString finParticules;
    static const QString finListe;
    static const QString finReaction;
    static const QString finReactions;

    static bool estMarqueur(const QString& ligne);
};

#endif
