// What a class sees in the status bar: the main window full screen with the
// tick counter on, first with an empty laboratory, then with the 400 mL
// beaker filled from ten rows at 0.1 mol/L (400,000 particles). The engine
// runs on its own timer, painting every tick, as in the program. Run it
// under a display (xvfb-run for a virtual one) or on the offscreen
// platform. Then the full beaker again in a window of 1366 x 768 and of
// 1920 x 1080, the laboratory fitted to it. Prints one figure a line as "name: value": the median of the
// ticks per second the status bar reported over a few seconds.

#include "DossierBanc.h"

#include "app/MainWindow.h"
#include "engine/Paillasse.h"
#include "model/DonneeParticule.h"
#include "model/Experience.h"
#include "model/Remplissage.h"

#include <QAction>
#include <QApplication>
#include <QColor>
#include <QEventLoop>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

const int especes = 10;

// The ticks per second of the reports that arrive within the given time,
// the first one left out: it may count a second that began before.
int tpsMedian(Paillasse* simulation, int secondes)
{
    std::vector<int> valeurs;
    QEventLoop boucle;
    const QMetaObject::Connection lien = QObject::connect(simulation, &Paillasse::etatFrequence,
        [&](const QString& texte) { valeurs.push_back(texte.section(QLatin1Char(' '), 0, 0).toInt()); });
    QTimer::singleShot(secondes * 1000, &boucle, &QEventLoop::quit);
    boucle.exec();
    QObject::disconnect(lien);
    if (valeurs.size() < 2)
        return 0;
    valeurs.erase(valeurs.begin());
    std::sort(valeurs.begin(), valeurs.end());
    return valeurs[valeurs.size() / 2];
}

// Ten aqueous species, as a teacher would make them for the fill.
Experience dixEspeces()
{
    Experience experience;
    for (int i = 0; i < especes; ++i) {
        DonneeParticule espece(i);
        espece.setFormule(QStringLiteral("E%1").arg(i));
        espece.setCouleur(QColor::fromHsv(36 * i, 200, 220));
        experience.ajouterParticule(espece);
    }
    return experience;
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    DossierBanc dossier;
    if (!dossier.pret()) {
        std::fprintf(stderr, "ondivar-bench-tps: cannot prepare the working folder\n");
        return 2;
    }
    MainWindow fenetre;
    fenetre.show();
    for (const char* action : {"actionPleinEcran", "actionCompteurFPS"})
        fenetre.findChild<QAction*>(QLatin1String(action))->trigger();
    Paillasse* simulation = fenetre.paillasse();

    const int secondes = 6;
    const int vide = tpsMedian(simulation, secondes);

    // As the load dialog hands over a description, then as the fill dialog
    // does: the engine paused for it, the fill lifts the pause.
    fenetre.simulationChargee(dixEspeces());
    QList<int> lignes;
    QList<double> concentrations;
    for (int i = 0; i < especes; ++i) {
        lignes << i;
        concentrations << 0.1;
    }
    simulation->suspendre(true, HorlogeTicks::Pause::Dialogue);
    simulation->remplir(Remplissage(Remplissage::Becher, 4, 400, 25, lignes, concentrations));
    const int plein = tpsMedian(simulation, secondes);

    // The same beaker in a window of a school laptop's screen and of a
    // desktop's, the view fitted to it (no longer full screen).
    fenetre.findChild<QAction*>(QStringLiteral("actionPleinEcran"))->trigger();
    const QSize tailles[] = {{1366, 768}, {1920, 1080}};
    int parTaille[2] = {0, 0};
    for (int t = 0; t < 2; ++t) {
        fenetre.resize(tailles[t]);
        parTaille[t] = tpsMedian(simulation, secondes);
    }

    std::printf("threads: %d\n", simulation->laboratoire().fils());
    std::printf("tps_empty: %d\n", vide);
    std::printf("particles: %zu\n", simulation->laboratoire().particules().size());
    std::printf("tps_400k: %d\n", plein);
    std::printf("tps_400k_1366x768: %d\n", parTaille[0]);
    std::printf("tps_400k_1920x1080: %d\n", parTaille[1]);
    return 0;
}
