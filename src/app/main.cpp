#include "app/MainWindow.h"
#include "files/Dossiers.h"
#include "files/Preferences.h"
#include "app/Theme.h"
#include "app/Traductions.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QIcon>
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

void configurer(QCommandLineParser& ligne)
{
    ligne.setApplicationDescription(QStringLiteral(
        "Ondivar, laboratoire de chimie virtuel : un bécher, une burette, des réactions "
        "et des instruments de mesure.\n"
        "Les options de Qt (par exemple -platform offscreen) sont acceptées."));
    ligne.addHelpOption();
    ligne.addVersionOption();
}

// Help and version need no display: they are answered before the toolkit
// starts, which would otherwise stop for the lack of one.
bool aideOuVersion(int argc, char* argv[])
{
    for (int i = 1; i < argc && std::strcmp(argv[i], "--") != 0; ++i)
        for (const char* option : {"-h", "--help", "-?", "--help-all", "-v", "--version"})
            if (std::strcmp(argv[i], option) == 0)
                return true;
    return false;
}

} // namespace

int main(int argc, char* argv[])
{
    // The name gives the user's folders (QStandardPaths): ~/.local/share/ondivar,
    // ~/.config/ondivar.
    QCoreApplication::setApplicationName(QStringLiteral("ondivar"));
    QCoreApplication::setApplicationVersion(QStringLiteral(ONDIVAR_VERSION));
    if (aideOuVersion(argc, argv)) {
        QCoreApplication console(argc, argv);
        QCommandLineParser ligne;
        configurer(ligne);
        // The toolkit's options are unknown here: an error would hide the
        // help that was asked for.
        ligne.parse(console.arguments());
        if (ligne.isSet(QStringLiteral("version")))
            ligne.showVersion();
        if (ligne.isSet(QStringLiteral("help-all")))
            ligne.process(console);
        ligne.showHelp();
    }
    if (!affichageDisponible(argc, argv)) {
        std::fprintf(stderr, "Ondivar : aucun écran graphique disponible (DISPLAY n'est pas défini).\n");
        return 1;
    }
    QApplication application(argc, argv);
    QGuiApplication::setDesktopFileName(QStringLiteral("ondivar"));
    // The toolkit took its own options out of the arguments; anything left
    // that is unknown stops here with the parser's message.
    {
        QCommandLineParser ligne;
        configurer(ligne);
        ligne.process(application);
    }
    Dossiers::initialiser(QCoreApplication::applicationDirPath());
    QApplication::setWindowIcon(QIcon(Dossiers::image(QStringLiteral("icon.png"))));

    auto* splash = new QSplashScreen(QPixmap(Dossiers::image(QStringLiteral("splash.png"))));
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
