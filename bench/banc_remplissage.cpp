// Times a fill of the 400 mL beaker from many rows at 0.1 mol/L (the most
// the fill dialog takes a row) against one row of the same total, without
// any window. A fill should cost what it adds, however it is split into
// rows. Prints one figure a line as "name: value".
//
//   ondivar-bench-remplissage [--lignes N ...]   (default: 1 10 100 200)

#include "engine/Laboratoire.h"
#include "model/DonneeParticule.h"
#include "model/Experience.h"
#include "model/Remplissage.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QStringList>
#include <cstdio>

namespace {

// ms to fill the beaker from this many rows of this concentration, the
// species taken in turns.
double chronometrer(double concentration, int entrees, std::size_t& particules)
{
    Experience experience;
    for (int i = 0; i < 3; ++i) {
        DonneeParticule espece(i);
        espece.setFormule(QStringLiteral("E%1").arg(i));
        experience.ajouterParticule(espece);
    }
    Laboratoire labo(&experience, 1);
    labo.setGraine(1);
    QList<int> indices;
    QList<double> concentrations;
    for (int k = 0; k < entrees; ++k) {
        indices << k % 3;
        concentrations << concentration;
    }
    QElapsedTimer chrono;
    chrono.start();
    labo.remplir(Remplissage(Remplissage::Becher, 4, 400, 25, indices, concentrations));
    const double ms = chrono.nsecsElapsed() / 1e6;
    particules = labo.particules().size();
    return ms;
}

} // namespace

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);

    QList<int> series {1, 10, 100, 200};
    const QStringList arguments = application.arguments();
    const int option = arguments.indexOf(QStringLiteral("--lignes"));
    if (option >= 0) {
        series.clear();
        for (int i = option + 1; i < arguments.size(); ++i)
            series << arguments.at(i).toInt();
    }
    for (int lignes : series) {
        std::size_t enLignes = 0, enUne = 0;
        const double tempsLignes = chronometrer(0.1, lignes, enLignes);
        const double tempsUne = chronometrer(0.1 * lignes, 1, enUne);
        std::printf("particles_%d_rows: %zu\n", lignes, enLignes);
        std::printf("fill_ms_%d_rows: %.1f\n", lignes, tempsLignes);
        std::printf("fill_ms_one_row_of_%d: %.1f\n", lignes, tempsUne);
        std::printf("ratio_%d: %.2f\n", lignes, tempsLignes / tempsUne);
        std::fflush(stdout);
    }
    return 0;
}
