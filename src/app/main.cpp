#include "app/MainWindow.h"
#include "app/Preferences.h"
#include "app/Theme.h"
#include "app/Traductions.h"

#include <QApplication>
#include <QPixmap>
#include <QSplashScreen>
#include <QPointer>
#include <cstdio>
#include <cstring>

namespace {

// Without any display the toolkit would abort with a long message; one clear
// line says what is missing instead. A platform named on the command line
// (-platform offscreen) is the toolkit's to use.
bool affichageDisponible(int argc, char* argv[])
{
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "-platform") == 0 || std::strcmp(argv[i], "--platform") == 0)
            return true;
    return !qEnvironmentVariableIsEmpty("DISPLAY")
        || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")
        || !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
}

} // namespace

int main(int argc, char* argv[])
{
    if (!affichageDisponible(argc, argv)) {
        std::fprintf(stderr, "Ondivar : aucun écran graphique disponible (DISPLAY n'est pas défini).\n");
        return 1;
    }
    QApplication application(argc, argv);

    auto* splash = new QSplashScreen(QPixmap(QStringLiteral("data/assets/splash.png")));
    splash->show();
    application.processEvents();

    Traductions::installer(application);

    Preferences::creerSiAbsent();
    Preferences preferences;
    preferences.charger();
    if (preferences.themeSombre())
        Theme::appliquerSombre(application);

    QPointer<MainWindow> fenetre = new MainWindow;
    // Closing the window ends the program, even with the tour still open.
    QObject::connect(fenetre, &QObject::destroyed, &application, &QApplication::quit);
    fenetre->show();
    delete splash;
    const int code = application.exec();
    // Quitting from the keyboard leaves the window open: it goes now, while
    // the application still exists, so that its destructors run.
    delete fenetre;
    return code;
}
