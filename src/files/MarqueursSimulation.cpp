/*
 * Holds the closing lines of a simulation file's parts and tells whether a given line is one of
 * them.
 */
#include "files/MarqueursSimulation.h"

const QString MarqueursSimulation::finDescription = QStringLiteral("ENDOFTHEDESCRIPTION");
const QString MarqueursSimulation::finParticules = QStringLiteral("ENDPARTICLES");
const QString MarqueursSimulation::finListe = QStringLiteral("ENDLIST");
const QString MarqueursSimulation::finReaction = QStringLiteral("ENDREACTION");
const QString MarqueursSimulation::finReactions = QStringLiteral("ENDREACTIONS");

bool MarqueursSimulation::estMarqueur(const QString& ligne)
{
    // The comparison is exact: "endlist", or "ENDLIST" with a space after it, is no marker.
    for (const QString* m : {&finDescription, &finParticules, &finListe, &finReaction, &finReactions})
        if (ligne == *m)
            return true;
    return false;
}
