// Times the engine's tick on a full laboratory: a 400 mL beaker holding
// 100,000 aqueous particles of three species and a burette holding 5,000.
// Prints one figure a line as "name: value".

#include "DonneeParticule.h"
#include "General.h"
#include "ParticuleListe.h"
#include "Remplissage.h"
#include "Simulation.h"

#include <QApplication>
#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

Remplissage requete(bool becher, int maximum, double volume, const QList<double>& concentrations)
{
    Remplissage r;
    r.setBecher(becher);
    r.setMaximum(maximum);
    r.setVolume(volume);
    r.setTemperature(25);
    r.setIndicesParticules({0, 1, 2});
    r.setConcentrations(concentrations);
    return r;
}

double quantile(std::vector<double> valeurs, double q)
{
    std::sort(valeurs.begin(), valeurs.end());
    return valeurs[static_cast<std::size_t>(q * (valeurs.size() - 1))];
}

} // namespace

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);

    General general;
    QWidget panneau;
    QList<ParticuleListe*> lignes;
    for (int i = 0; i < 3; ++i) {
        DonneeParticule espece(i);
        espece.setFormule(QStringLiteral("E%1").arg(i));
        general.ajouterParticule(espece);
        lignes.append(new ParticuleListe(64 * i, &panneau));
    }
    general.generateur()->seed(1);
    Simulation simulation(&lignes, &general);
    // 400 mL at 0.1 / 0.1 / 0.05 mol/L: 40,000 + 40,000 + 20,000 particles.
    simulation.donneeRemplissageRecu(requete(true, 4, 400, {0.1, 0.1, 0.05}));
    simulation.donneeRemplissageRecu(requete(false, 2, 50, {0.04, 0.04, 0.02}));

    const int ticks = 300;
    std::vector<double> durees;
    QElapsedTimer chrono;
    for (int i = 0; i < ticks; ++i) {
        chrono.start();
        simulation.avancer(1.0);
        durees.push_back(chrono.nsecsElapsed() / 1e6);
    }
    std::printf("particles: %zu\n", simulation.listeParticules().size());
    std::printf("ticks: %d\n", ticks);
    std::printf("step_ms: %.3f\n", quantile(durees, 0.5));
    std::printf("step_p90_ms: %.3f\n", quantile(durees, 0.9));
    general.detruireContenu();
    return 0;
}
