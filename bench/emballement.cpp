// A runaway reaction: one species A and 1 A -> 1000 A with the largest
// pre-exponential factor the files allow, from a beaker of 100 mL holding
// 10 A, for a number of ticks (--ticks N, 60 by default: one second). Without
// the laboratory's ceiling its particles grew a thousandfold a tick until the
// memory ran out; run it under /usr/bin/time -v to read the peak memory.
// Prints the particles after each tick.

#include "engine/Laboratoire.h"
#include "model/DonneeParticule.h"
#include "model/DonneeReaction.h"
#include "model/Experience.h"
#include "model/Remplissage.h"

#include <QCoreApplication>
#include <QStringList>
#include <cstdio>

int main(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    const int option = arguments.indexOf(QStringLiteral("--ticks"));
    const int ticks = option >= 0 && option + 1 < arguments.size() ? arguments.at(option + 1).toInt() : 60;

    Experience experience;
    DonneeParticule a(0);
    a.setFormule(QStringLiteral("A"));
    experience.ajouterParticule(a);
    DonneeReaction reaction(0);
    reaction.ajouterReactif(1, experience.particule(0));
    reaction.ajouterProduit(1000, experience.particule(0));
    reaction.setFacteurPreExponentiel(1e18);
    experience.ajouterReaction(reaction);
    Laboratoire labo(&experience);
    labo.setGraine(1);
    labo.remplir(Remplissage(Remplissage::Becher, 1, 100, 25, {0}, {1e-4}));
    for (int tick = 1; tick <= ticks; ++tick) {
        labo.avancer(1.0, 100);
        std::printf("tick %d: %zu particles%s\n", tick, labo.particules().size(),
                    labo.plafondAtteint() ? " (ceiling reached)" : "");
        std::fflush(stdout);
    }
    return 0;
}
