// Times the dialogs that lay out a text from a file, fed one word of N
// characters: the save dialog with it as the simulation's description, the
// manual with it as a page, the tour with it as a page's text and as its
// title, the protocol panel with it as the simulation's description and as
// its name. Each figure is the time from building the dialog to its first
// paint. Prints one figure a line as "name: value".
//
//   ondivar-bench-textes [--longueurs N ...]   (default: 100000 1040000)

#include "help/DialogAide.h"
#include "help/DialogPriseEnMain.h"
#include "library/DialogSauvegardeSimulation.h"
#include "files/Dossiers.h"
#include "model/Experience.h"
#include "vue/PanneauProtocole.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>
#include <functional>

namespace {

double chronometrer(const std::function<QWidget*()>& ouvrir)
{
    QElapsedTimer chrono;
    chrono.start();
    QWidget* fenetre = ouvrir();
    fenetre->show();
    QApplication::processEvents();
    fenetre->repaint();
    const double ms = chrono.nsecsElapsed() / 1e6;
    delete fenetre;
    return ms;
}

void ecrire(const QString& chemin, const QByteArray& octets)
{
    QFile fichier(chemin);
    fichier.open(QIODevice::WriteOnly);
    fichier.write(octets);
}

} // namespace

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    QTemporaryDir dossier;
    QDir::setCurrent(dossier.path());
    // Every folder of the program in the temporary one, as the repository lays it out.
    Dossiers::utiliser(dossier.path());
    QDir().mkpath(QStringLiteral("data/assets/aide"));

    QList<int> longueurs {100000, 1040000};
    const QStringList arguments = application.arguments();
    const int option = arguments.indexOf(QStringLiteral("--longueurs"));
    if (option >= 0) {
        longueurs.clear();
        for (int i = option + 1; i < arguments.size(); ++i)
            longueurs << arguments.at(i).toInt();
    }
    for (int n : longueurs) {
        const QByteArray mot(n, 'a');
        Experience experience;
        experience.setSauvegardee(true);
        experience.setNom(QStringLiteral("Essai"));
        experience.setDescription(QString::fromLatin1(mot));
        std::printf("save_dialog_ms_%d: %.0f\n", n,
                    chronometrer([&] { return new DialogSauvegardeSimulation(&experience); }));
        std::fflush(stdout);

        ecrire(QStringLiteral("data/assets/aide/aide.txt"), "SOMMAIRE:Page\nTITRE:" + mot + "\n");
        std::printf("help_ms_%d: %.0f\n", n, chronometrer([] { return new DialogAide; }));
        std::fflush(stdout);

        ecrire(QStringLiteral("data/assets/aide/priseEnMain.txt"), "Titre\n" + mot + "\n<NEXT>\n");
        std::printf("tour_text_ms_%d: %.0f\n", n, chronometrer([] { return new DialogPriseEnMain; }));
        ecrire(QStringLiteral("data/assets/aide/priseEnMain.txt"), mot + "\nTexte\n<NEXT>\n");
        std::printf("tour_title_ms_%d: %.0f\n", n, chronometrer([] { return new DialogPriseEnMain; }));
        std::fflush(stdout);

        const auto panneau = [](const QString& nom, const QString& description) {
            auto* p = new PanneauProtocole;
            p->resize(300, 600);
            p->setProtocole(nom, description);
            return p;
        };
        std::printf("protocol_text_ms_%d: %.0f\n", n,
            chronometrer([&] { return panneau(QStringLiteral("Essai"), QString::fromLatin1(mot)); }));
        std::fflush(stdout);
        std::printf("protocol_title_ms_%d: %.0f\n", n,
            chronometrer([&] { return panneau(QString::fromLatin1(mot), QStringLiteral("Texte")); }));
        std::fflush(stdout);
    }
    return 0;
}
