// Times the opening of the library's two lists over a large library: the
// import list with N particle files, the load list with M simulation files
// (defaults 10,000 and 200), each dialog built, shown and laid out. Prints
// one figure a line as "name: value", times in ms, memory in MB (the
// process's peak resident size after each step). The first search in the
// import list, which reads every file, is timed too.
//
//   ondivar-bench-listes [particules] [simulations] [tours]

#include "files/FichierParticule.h"
#include "files/FichierSimulation.h"
#include "library/DialogChargerSimulation.h"
#include "library/DialogImporterParticule.h"
#include "files/Dossiers.h"
#include "model/Experience.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

double mediane(std::vector<double> valeurs)
{
    std::sort(valeurs.begin(), valeurs.end());
    return valeurs[valeurs.size() / 2];
}

// The peak resident size of the process so far, in MB.
double pic()
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& l : f.readAll().split('\n'))
        if (l.startsWith("VmHWM:"))
            return l.mid(6).trimmed().split(' ').first().toDouble() / 1024;
    return -1;
}

void remplir(int particules, int simulations)
{
    QDir().mkpath(FichierParticule::dossier());
    QDir().mkpath(FichierSimulation::dossier());
    for (int i = 0; i < particules; ++i) {
        QFile f(FichierParticule::chemin(QStringLiteral("Espece %1").arg(i, 5, 10, QLatin1Char('0'))));
        f.open(QIODevice::WriteOnly);
        f.write(QStringLiteral("Espèce numéro %1\nE%1\n10\n20\n30\n0\n0\n0\n0\n0\n5").arg(i).toUtf8());
    }
    const QByteArray description = QByteArray("Une description de quelques lignes.\n").repeated(20);
    for (int i = 0; i < simulations; ++i) {
        QFile f(FichierSimulation::chemin(QStringLiteral("sim %1").arg(i)));
        f.open(QIODevice::WriteOnly);
        f.write("Simulation " + QByteArray::number(i) + "\n" + description
                + "ENDOFTHEDESCRIPTION\nEspece 00001\nENDPARTICLES\nENDREACTIONS");
    }
}

double ouvrir(const std::function<QDialog*()>& creer)
{
    QElapsedTimer chrono;
    chrono.start();
    QDialog* dialogue = creer();
    dialogue->show();
    QApplication::processEvents();
    const double ms = chrono.nsecsElapsed() / 1e6;
    dialogue->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return ms;
}

double chercher(Experience& experience)
{
    auto* dialogue = new DialogImporterParticule(&experience);
    dialogue->show();
    QApplication::processEvents();
    QElapsedTimer chrono;
    chrono.start();
    dialogue->findChild<QLineEdit*>(QStringLiteral("Recherche"))->setText(QStringLiteral("E9999"));
    dialogue->on_Recherche_textEdited();
    QApplication::processEvents();
    const double ms = chrono.nsecsElapsed() / 1e6;
    dialogue->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return ms;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const int particules = argc > 1 ? atoi(argv[1]) : 10000;
    const int simulations = argc > 2 ? atoi(argv[2]) : 200;
    const int tours = argc > 3 ? atoi(argv[3]) : 3;
    QTemporaryDir dossier;
    QDir::setCurrent(dossier.path());
    // Every folder of the program in the temporary one, as the repository lays it out.
    Dossiers::utiliser(dossier.path());
    remplir(particules, simulations);

    Experience experience;
    const auto importation = [&experience] { return new DialogImporterParticule(&experience); };
    const auto chargement = [] { return new DialogChargerSimulation; };
    std::vector<double> import, charge, recherche;
    // The peak after the first opening is that of the import list alone.
    for (int t = 0; t < tours; ++t) {
        import.push_back(ouvrir(importation));
        if (t == 0)
            std::printf("import_pic_mo: %.0f\n", pic());
        charge.push_back(ouvrir(chargement));
        recherche.push_back(chercher(experience));
    }
    std::printf("particules: %d\nsimulations: %d\n", particules, simulations);
    std::printf("import_ms: %.1f (min %.1f, max %.1f)\n", mediane(import),
                *std::min_element(import.begin(), import.end()), *std::max_element(import.begin(), import.end()));
    std::printf("chargement_ms: %.1f (min %.1f, max %.1f)\n", mediane(charge),
                *std::min_element(charge.begin(), charge.end()), *std::max_element(charge.begin(), charge.end()));
    std::printf("recherche_ms: %.1f (min %.1f, max %.1f)\n", mediane(recherche),
                *std::min_element(recherche.begin(), recherche.end()),
                *std::max_element(recherche.begin(), recherche.end()));
    std::printf("pic_mo: %.0f\n", pic());
    return 0;
}
