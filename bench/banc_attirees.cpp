// Times the tick in which every reaction of the heaviest file the reader
// takes starts to reach further: as many reactions as it reads, each with
// as many reactants as a list holds, all different species, over 400,000
// particles in the 400 mL beaker. The beaker is filled with every reactant
// but the last, one tick sees the extents at 0, then the last one's
// particles are laid by hand and the next tick, timed, sees every extent
// grow. Prints one figure a line as "name: value".
//
//   ondivar-bench-attirees [--tours N]   (default: 3 timed ticks, each from a fresh laboratory)

#include "engine/Geometrie.h"
#include "engine/Laboratoire.h"
#include "files/Dossiers.h"
#include "files/ErreursLecture.h"
#include "files/FichierSimulation.h"
#include "model/Experience.h"
#include "model/Remplissage.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <cstdio>

namespace {

const int especes = FichierSimulation::nombreMaxParticipants;
// 400 mL at 0.01 mol/L: 4,000 particles a species, 400,000 in all.
const double concentration = 0.01;
const int parEspece = 4000;

bool ecrire(const QString& chemin, const QStringList& lignes)
{
    QFile f(chemin);
    return f.open(QIODevice::WriteOnly) && f.write(lignes.join(QLatin1Char('\n')).toUtf8()) >= 0;
}

// The simulation "pire.ovsim" and its species files, in the library of racine.
bool ecrireBibliotheque()
{
    QDir().mkpath(Dossiers::particules(Dossiers::Installee));
    QDir().mkpath(Dossiers::simulations(Dossiers::Installee));
    QStringList lignes {QStringLiteral("Pire"), QString(), QStringLiteral("ENDOFTHEDESCRIPTION")};
    for (int e = 0; e < especes; ++e) {
        const QString nom = QStringLiteral("E%1").arg(e);
        lignes << nom;
        if (!ecrire(Dossiers::particules(Dossiers::Installee) + nom + QStringLiteral(".ovpart"),
                {nom, nom, "1", "2", "3", "0", "0", "0", "0", "0", "5"}))
            return false;
    }
    lignes << QStringLiteral("ENDPARTICLES");
    for (int r = 0; r < FichierSimulation::nombreMaxReactions; ++r) {
        for (int e = 0; e < especes; ++e)
            lignes << QStringLiteral("1");
        lignes << QStringLiteral("ENDLIST");
        for (int e = 0; e < especes; ++e)
            lignes << QString::number(e);
        lignes << QStringLiteral("ENDLIST") << QStringLiteral("ENDLIST") << QStringLiteral("ENDLIST")
               << QStringLiteral("ENDLIST") << QStringLiteral("ENDLIST") << QStringLiteral("200") << QStringLiteral("0")
               << QStringLiteral("0") << QStringLiteral("1") << QStringLiteral("-99") << QStringLiteral("ENDREACTION");
    }
    lignes << QStringLiteral("ENDREACTIONS");
    return ecrire(Dossiers::simulations(Dossiers::Installee) + QStringLiteral("pire.ovsim"), lignes);
}

// ms of the tick that sees every extent grow.
double chronometrer(const Experience& experience)
{
    Laboratoire labo(&experience, 1);
    labo.setGraine(1);
    QList<int> indices;
    QList<double> concentrations;
    for (int e = 0; e + 1 < especes; ++e) {
        indices << e;
        concentrations << concentration;
    }
    labo.remplir(Remplissage(Remplissage::Becher, 4, 400, 25, indices, concentrations));
    labo.avancer(1.0, 100);
    // A grid over the beaker box, so that every particle counts.
    const int largeur = Geometrie::becherDroite - Geometrie::becherGauche;
    for (int k = 0; k < parEspece; ++k)
        labo.ajouterParticule(Geometrie::becherGauche + k % largeur, Geometrie::becherFond - 1 - (k / largeur) % 100,
            experience.particule(especes - 1));
    std::printf("particles: %zu\n", labo.particules().size());
    QElapsedTimer chrono;
    chrono.start();
    labo.avancer(1.0, 100);
    return chrono.nsecsElapsed() / 1e6;
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    const int option = arguments.indexOf(QStringLiteral("--tours"));
    const int tours = option >= 0 && option + 1 < arguments.size() ? arguments.at(option + 1).toInt() : 3;

    QTemporaryDir dossier;
    if (!dossier.isValid())
        return 1;
    Dossiers::utiliser(dossier.path());
    if (!ecrireBibliotheque())
        return 1;
    ErreursLecture erreurs;
    const std::unique_ptr<Experience> experience = FichierSimulation::lire(QStringLiteral("pire.ovsim"), erreurs);
    if (!experience || !erreurs.estVide()) {
        std::fprintf(stderr, "the file was not read: %s\n", qPrintable(erreurs.texte()));
        return 1;
    }
    std::printf("reactions: %d\nreactants_each: %d\n", experience->nombreReactions(), especes);
    for (int tour = 0; tour < tours; ++tour) {
        std::printf("tick_ms: %.1f\n", chronometrer(*experience));
        std::fflush(stdout);
    }
    return 0;
}
