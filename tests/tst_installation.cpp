/*
 * Installs the built program into a temporary prefix and checks the result from outside, by
 * running commands, and from inside, by calling the program's classes on the installed folders.
 * initTestCase() fills the prefix and records a fingerprint of each installed file; the tests
 * compare against that record, and cleanupTestCase() checks that it still holds. Child processes
 * go through executer(), mostly with an environment from utilisateur() that gives each test its
 * own home. programmeInstalle() changes the environment of the test process itself, so what runs
 * after it inherits those folders.
 */
#include "app/MainWindow.h"
#include "vue/VueLaboratoire.h"
#include "files/Preferences.h"
#include "files/Dossiers.h"
#include "files/ErreursLecture.h"
#include "files/FichierAide.h"
#include "files/FichierPriseEnMain.h"
#include "files/FichierParticule.h"
#include "files/FichierSimulation.h"
#include "library/DialogChargerSimulation.h"
#include "model/DonneeParticule.h"
#include "model/Experience.h"
#include "ArborescenceTest.h"

#include <QCryptographicHash>
#include <QDirIterator>
#include <QImage>
#include <QLabel>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Shipped simulation looked for in the prefix, in the library list and in the package, and loaded
// as the sample to copy.
const QString titrage = QStringLiteral("titrage_acide_chlorhydrique.ovsim");

// The code stays at -1 and both texts stay empty when the program did not start, crashed or ran
// out of time, so checking for code 0 covers these cases too.
struct Sortie
{
    int code = -1;
    QString sortie;
    QString erreurs;
};

// Runs a program to its end and collects what it printed. The wait is in milliseconds, two minutes
// unless the caller gives more. An empty dossier keeps the test's own working folder.
Sortie executer(const QString& programme, const QStringList& arguments,
                const QProcessEnvironment& environnement = QProcessEnvironment::systemEnvironment(),
                const QString& dossier = QString(), int attente = 120000)
{
    QProcess p;
    p.setProcessEnvironment(environnement);
    if (!dossier.isEmpty())
        p.setWorkingDirectory(dossier);
    p.start(programme, arguments);
    Sortie s;
    // waitForFinished() also returns false when the program could not be started. After a timeout
    // the process is still running; the QProcess destructor kills it on return.
    if (!p.waitForFinished(attente) || p.exitStatus() != QProcess::NormalExit)
        return s;
    s.code = p.exitCode();
    s.sortie = QString::fromUtf8(p.readAllStandardOutput());
    s.erreurs = QString::fromUtf8(p.readAllStandardError());
    return s;
}

} // namespace

// The program installed into a prefix of its own, as a package would put it:
// what it holds, that it runs from anywhere with the user's folders apart,
// and the Debian package built from the same rules.
class TestInstallation : public QObject
{
    Q_OBJECT

    QTemporaryDir m_racine;
    // Both are set by initTestCase() and then left alone. The map goes from a path relative to the
    // prefix to the SHA-256 digest of the file.
    QString m_prefixe;
    QMap<QString, QByteArray> m_installes;

    // Builds a path under the temporary root without creating anything. The root and all under it
    // are removed with m_racine.
    QString chemin(const QString& relatif) const { return m_racine.filePath(relatif); }
    QString programme() const { return m_prefixe + QStringLiteral("/bin/ondivar"); }

    // A user with every folder of their own under the test's folder, and
    // no display but the offscreen one.
    QProcessEnvironment utilisateur(const QString& nom) const
    {
        // Starts from the real environment so that PATH and the like still work, then redirects
        // the personal folders. None of them is created here: the program meets a user who has
        // nothing yet.
        QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
        const QString maison = chemin(nom);
        e.insert("HOME", maison);
        e.insert("XDG_DATA_HOME", maison + "/.local/share");
        e.insert("XDG_CONFIG_HOME", maison + "/.config");
        e.insert("XDG_CACHE_HOME", maison + "/.cache");
        e.insert("XDG_RUNTIME_DIR", maison + "/run");
        e.remove("DISPLAY");
        e.remove("WAYLAND_DISPLAY");
        // A platform set for the test run itself would otherwise pass to the program. Without it,
        // a run has a display only if its arguments say -platform offscreen, so the plain
        // --version rows show that none is needed.
        e.remove("QT_QPA_PLATFORM");
        return e;
    }

private slots:
    // Qt Test skips the test functions when this one fails, so they can count on a complete
    // prefix.
    void initTestCase()
    {
        QVERIFY(m_racine.isValid());
        m_prefixe = chemin("prefixe");
        const Sortie s = executer(QStringLiteral(ONDIVAR_CMAKE),
                                  {"--install", ONDIVAR_CONSTRUCTION, "--prefix", m_prefixe});
        QVERIFY2(s.code == 0, qPrintable(s.sortie + s.erreurs));
        // Taken before the installed program has run once, so that the final comparison sees any
        // change a test causes, including a file added or removed.
        m_installes = ArborescenceTest::empreintes(m_prefixe);
    }
    void cleanupTestCase()
    {
        // Running, loading and saving leave every installed file as it was.
        QCOMPARE(ArborescenceTest::empreintes(m_prefixe), m_installes);
    }

    void fichiersInstalles()
    {
        const QStringList attendus{
            "bin/ondivar",
            "share/ondivar/bibliotheque/simulations/" + titrage,
            "share/ondivar/bibliotheque/particules/Na+.ovpart",
            "share/applications/ondivar.desktop",
            "share/metainfo/org.ondivar.Ondivar.metainfo.xml",
            "share/icons/hicolor/scalable/apps/ondivar.svg",
            "share/man/man1/ondivar.1",
        };
        for (const QString& f : attendus)
            QVERIFY2(m_installes.contains(f), qPrintable(f));
        QVERIFY(QFileInfo(programme()).isExecutable());
        for (int taille : {16, 22, 24, 32, 48, 64, 128, 256}) {
            // arg() replaces both %1 marks with the same number: 16 gives 16x16.
            const QString icone = QStringLiteral("share/icons/hicolor/%1x%1/apps/ondivar.png").arg(taille);
            QVERIFY2(m_installes.contains(icone), qPrintable(icone));
            // An image that cannot be read has size 0 × 0, so this also checks that the file
            // decodes.
            QCOMPARE(QImage(m_prefixe + "/" + icone).size(), QSize(taille, taille));
        }
        // The whole shipped library, and nothing of the compiled-in pictures.
        const QMap<QString, QByteArray> depot = ArborescenceTest::empreintes(ONDIVAR_SOURCE_DIR "/data/bibliotheque");
        // value() gives an empty array for a path that was not installed, which never equals a
        // digest, so a missing file fails like a changed one.
        for (auto it = depot.cbegin(); it != depot.cend(); ++it)
            QCOMPARE(m_installes.value("share/ondivar/bibliotheque/" + it.key()), it.value());
        for (const QString& f : m_installes.keys())
            QVERIFY2(!f.contains("assets") && !f.contains("preferences"), qPrintable(f));
    }

    void validateurs()
    {
        // Both validators must be present on the machine: one that cannot be started gives code -1
        // and fails the test. With --no-net, the second does not look up the links in the
        // metadata.
        const Sortie bureau = executer("desktop-file-validate", {m_prefixe + "/share/applications/ondivar.desktop"});
        QVERIFY2(bureau.code == 0, qPrintable(bureau.sortie + bureau.erreurs));
        const Sortie meta = executer("appstreamcli", {"validate", "--no-net",
                                     m_prefixe + "/share/metainfo/org.ondivar.Ondivar.metainfo.xml"});
        QVERIFY2(meta.code == 0, qPrintable(meta.sortie + meta.erreurs));
        const QString entree = QString::fromUtf8(
            [this] { QFile f(m_prefixe + "/share/applications/ondivar.desktop"); f.open(QIODevice::ReadOnly); return f.readAll(); }());
        // The line breaks on both sides make each check match a whole line: Exec=ondivar followed
        // by an argument, or a longer key ending in Exec, would not pass.
        QVERIFY(entree.contains("\nCategories=Education;Science;Chemistry;\n"));
        QVERIFY(entree.contains("\nExec=ondivar\n"));
        QVERIFY(entree.contains("\nIcon=ondivar\n"));
    }

    // Help and version need no display; the toolkit's options pass through.
    void aideEtVersion_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("attendu");
        // ONDIVAR_VERSION is a string literal set by the build, joined to its neighbours at
        // compile time.
        QTest::newRow("--version") << QStringList{"--version"} << "ondivar " ONDIVAR_VERSION "\n";
        QTest::newRow("-v") << QStringList{"-v"} << "ondivar " ONDIVAR_VERSION "\n";
        QTest::newRow("plateforme") << QStringList{"-platform", "offscreen", "--version"}
                                    << "ondivar " ONDIVAR_VERSION "\n";
        QTest::newRow("--help") << QStringList{"--help"} << "--version";
    }
    void aideEtVersion()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, attendu);
        const Sortie s = executer(programme(), arguments, utilisateur("aide"));
        QCOMPARE(s.code, 0);
        // An expected text starting with -- is one to find inside the help; any other must be the
        // entire output, final line break included.
        if (attendu.startsWith("--"))
            QVERIFY2(s.sortie.startsWith("Usage: ") && s.sortie.contains(attendu), qPrintable(s.sortie));
        else
            QCOMPARE(s.sortie, attendu);
    }

    void optionInconnue()
    {
        // The offscreen platform is given so that the run does not end for lack of a display. Code
        // 1 must then come from the program refusing the option, and the message must name it.
        const Sortie s = executer(programme(), {"-platform", "offscreen", "--inconnue"}, utilisateur("inconnue"));
        QCOMPARE(s.code, 1);
        QVERIFY2(s.erreurs.contains("inconnue"), qPrintable(s.erreurs));
    }

    // Started from another working folder, the installed program writes its
    // preferences in the user's configuration folder and nothing where it
    // was started, whatever stands where the user's data folder should be.
    void lancementDAilleurs_data()
    {
        QTest::addColumn<bool>("donneesBloquees");
        QTest::newRow("dossiers absents") << false;
        QTest::newRow("un fichier à la place des données") << true;
    }
    void lancementDAilleurs()
    {
        QFETCH(bool, donneesBloquees);
        const QString nom = donneesBloquees ? "bloque" : "libre";
        const QString travail = chemin(nom + "-travail");
        QVERIFY(QDir().mkpath(travail));
        const QProcessEnvironment e = utilisateur(nom);
        // A plain file named ondivar sits where the data folder would go, so that folder cannot be
        // created. The program must still start and write its preferences, which live elsewhere.
        if (donneesBloquees) {
            QVERIFY(QDir().mkpath(chemin(nom + "/.local/share")));
            QFile f(chemin(nom + "/.local/share/ondivar"));
            QVERIFY(f.open(QIODevice::WriteOnly));
        }
        // Started directly and not through executer(), which waits for an end: here the program
        // has to keep running.
        QProcess p;
        p.setProcessEnvironment(e);
        p.setWorkingDirectory(travail);
        p.start(programme(), {"-platform", "offscreen"});
        QVERIFY(p.waitForStarted());
        const QString preferences = chemin(nom + "/.config/ondivar/preferences.txt");
        // Polls until the file appears, for 30 seconds at most. The short wait after it leaves
        // time for the text to be written and for an early crash to show in the state check.
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(preferences), 30000);
        QTest::qWait(300);
        QCOMPARE(p.state(), QProcess::Running);
        // The window has no one to close it, so the process is killed, and waited for before its
        // folders are examined.
        p.kill();
        p.waitForFinished();
        // Hidden entries are listed too, so a dot file left in the working folder would be seen.
        QCOMPARE(QDir(travail).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList());
        QFile f(preferences);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll().split('\n').first(), QByteArray("Thème Sombre : Non"));
        if (donneesBloquees)
            QVERIFY(QFileInfo(chemin(nom + "/.local/share/ondivar")).isFile());
    }

    // The pictures and help texts compiled in are those of data/assets,
    // every one of them, byte for byte.
    void ressourcesCompletes()
    {
        const QString source = QStringLiteral(ONDIVAR_SOURCE_DIR "/data/assets");
        const QMap<QString, QByteArray> fichiers = ArborescenceTest::empreintes(source);
        // Guards the comparison below: with a wrong source path both maps could be empty and would
        // compare equal.
        QVERIFY(fichiers.size() > 20);
        QMap<QString, QByteArray> compiles;
        QDirIterator it(":/assets", QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString f = it.next();
            QFile r(f);
            QVERIFY(r.open(QIODevice::ReadOnly));
            // Removes the resource prefix so that the keys match the relative paths of the source
            // folder: ":/assets/a/b.png" becomes "a/b.png".
            compiles.insert(f.mid(QStringLiteral(":/assets/").size()),
                            QCryptographicHash::hash(r.readAll(), QCryptographicHash::Sha256));
        }
        // Names are compared before contents, so a failure here means a file is missing or extra,
        // and a failure on the next line means its bytes differ.
        QCOMPARE(compiles.keys(), fichiers.keys());
        QCOMPARE(compiles, fichiers);
    }

    // In the program's own process, with the folders it finds installed:
    // the window shows its pictures, the shipped titration loads, what the
    // user saves lands in the user's folders and loads back.
    void programmeInstalle()
    {
        const QProcessEnvironment e = utilisateur("dedans");
        // Set before the folders are initialised, since the user's folders are expected under
        // them. The values stay for the life of the process: paquet(), which passes on the system
        // environment, runs with them too.
        for (const char* v : {"HOME", "XDG_DATA_HOME", "XDG_CONFIG_HOME"})
            qputenv(v, e.value(v).toUtf8());
        QCoreApplication::setApplicationName(QStringLiteral("ondivar"));
        // Takes the folder of the executable; the shipped data are found from it, prefixe/bin
        // leading to prefixe/share/ondivar/.
        Dossiers::initialiser(m_prefixe + "/bin");
        QCOMPARE(Dossiers::installation(), m_prefixe + "/share/ondivar/");
        const QString donnees = e.value("XDG_DATA_HOME") + "/ondivar/";
        const QString configuration = e.value("XDG_CONFIG_HOME") + "/ondivar/";
        // Initialising must not create the user's data folder. It appears later, with the first
        // save.
        QVERIFY(!QFileInfo::exists(donnees));

        Preferences::creerSiAbsent();
        QVERIFY(QFileInfo(configuration + "preferences.txt").isFile());
        {
            // Lives in a block of its own, so the window is destroyed before the library is read
            // and written.
            MainWindow fenetre;
            fenetre.show();
            QVERIFY(QTest::qWaitForWindowExposed(&fenetre));
            // The laboratory sits in its scaled view's scene, not among the
            // window's children.
            auto* becher = fenetre.vue()->findChild<QLabel*>("imageBecher");
            QVERIFY(becher);
            // The label would exist even if its picture had not loaded, so the picture itself is
            // checked.
            QVERIFY(!becher->pixmap(Qt::ReturnByValue).isNull());
        }

        // The manual and the tour read from the compiled-in texts, every
        // picture of the manual there too.
        FichierAide aide;
        QVERIFY(aide.charger());
        // Counted because the loop would pass without checking anything if the pages were split
        // into no image pieces.
        int images = 0;
        for (const QString& page : aide.pages())
            for (const FichierAide::Morceau& m : FichierAide::decouper(page))
                if (m.genre == FichierAide::Morceau::Image) {
                    ++images;
                    QVERIFY2(!QImage(FichierAide::cheminImage(m.contenu)).isNull(), qPrintable(m.contenu));
                }
        QVERIFY(images > 10);
        FichierPriseEnMain tour;
        QVERIFY(tour.charger());
        QVERIFY(tour.nombrePages() > 5);

        // A shipped entry is known by its bare file name, while the user's copy, looked up further
        // down, is known by its full path.
        bool trouve = false;
        for (const DialogChargerSimulation::Entree& entree : DialogChargerSimulation::listerBibliotheque())
            trouve = trouve || entree.chemin == titrage;
        QVERIFY(trouve);
        ErreursLecture erreurs;
        std::unique_ptr<Experience> charge = FichierSimulation::lire(titrage, erreurs);
        QVERIFY(charge);
        // A simulation can be returned and errors still be noted, so the text is checked as well
        // as the pointer.
        QCOMPARE(erreurs.texte(), QString());
        const auto resultat = FichierSimulation::ecrire(*charge, "copie", "Ma copie", "");
        const int especes = charge->nombreParticules();
        QVERIFY2(resultat.reussi, qPrintable(resultat.message));
        QVERIFY(QFileInfo(donnees + "simulations/copie.ovsim").isFile());
        // Saving the simulation also writes its species into the user's library: Na+ is there
        // although no species has been saved by itself yet.
        QVERIFY(QFileInfo(donnees + "particules/Na+.ovpart").isFile());

        DonneeParticule espece(0);
        espece.setNom("Sel");
        espece.setFormule("NaCl");
        QVERIFY(FichierParticule::ecrire(espece, "sel"));
        QVERIFY(QFileInfo(donnees + "particules/sel.ovpart").isFile());

        // Stays empty if the list lacks the copy, which then fails the comparison. The list marks
        // the user's own entries by adding "(personnelle)" to the name given when saving.
        QString cheminCopie;
        for (const DialogChargerSimulation::Entree& entree : DialogChargerSimulation::listerBibliotheque())
            if (entree.nom == "Ma copie (personnelle)")
                cheminCopie = entree.chemin;
        QCOMPARE(cheminCopie, donnees + "simulations/copie.ovsim");
        // Asks for the user's folder explicitly, so the copy is read from where it was saved and
        // not from the shipped library.
        std::unique_ptr<Experience> relu = FichierSimulation::lire("copie.ovsim", erreurs, Dossiers::Utilisateur);
        QVERIFY(relu);
        QCOMPARE(relu->nombreParticules(), especes);
        DonneeParticule lue(0);
        QCOMPARE(FichierParticule::lire("sel", 0, lue, Dossiers::Utilisateur), FichierParticule::Lu);
        QCOMPARE(lue.formule(), QStringLiteral("NaCl"));
    }

    // The package holds what the installation does, and depends on the Qt
    // libraries the program links.
    void paquet()
    {
        const QString sortie = chemin("paquet");
        // Runs in the build folder and is allowed five minutes instead of two, as it both installs
        // and compresses. The package goes to the temporary root through -B, not into the build
        // folder.
        const Sortie s = executer(QStringLiteral(ONDIVAR_CPACK),
                                  {"-G", "DEB", "-B", sortie, "--config", ONDIVAR_CONSTRUCTION "/CPackConfig.cmake"},
                                  QProcessEnvironment::systemEnvironment(), ONDIVAR_CONSTRUCTION, 300000);
        QVERIFY2(s.code == 0, qPrintable(s.sortie + s.erreurs));
        const QStringList paquets = QDir(sortie).entryList({"*.deb"}, QDir::Files);
        QCOMPARE(paquets.size(), 1);
        const QString deb = sortie + "/" + paquets.first();

        const Sortie contenu = executer("dpkg-deb", {"-c", deb});
        QCOMPARE(contenu.code, 0);
        // The listing puts the path last on each line, so the space before it and the line break
        // after it make the match cover the whole path: ./usr/bin/ondivar does not match a longer
        // name.
        for (const QString& f : {QStringLiteral("./usr/bin/ondivar"),
                                 QStringLiteral("./usr/share/applications/ondivar.desktop"),
                                 QStringLiteral("./usr/share/icons/hicolor/scalable/apps/ondivar.svg"),
                                 QStringLiteral("./usr/share/icons/hicolor/48x48/apps/ondivar.png"),
                                 QStringLiteral("./usr/share/metainfo/org.ondivar.Ondivar.metainfo.xml"),
                                 QStringLiteral("./usr/share/man/man1/ondivar.1"),
                                 "./usr/share/ondivar/bibliotheque/simulations/" + titrage})
            QVERIFY2(contenu.sortie.contains(" " + f + "\n"), qPrintable(f));

        const Sortie depends = executer("dpkg-deb", {"-f", deb, "Depends"});
        QCOMPARE(depends.code, 0);
        // Looks for package names only, without versions, as the field may add a version condition
        // to each.
        for (const char* bibliotheque : {"libqt5widgets5", "libqt5gui5", "libqt5core5a", "libc6", "libstdc++6"})
            QVERIFY2(depends.sortie.contains(bibliotheque), qPrintable(depends.sortie));

        // Unpacked, the stripped program runs.
        const QString deballe = chemin("deballe");
        // Unpacks the files without installing the package, so it needs no special rights and runs
        // no package script.
        QCOMPARE(executer("dpkg-deb", {"-x", deb, deballe}).code, 0);
        const Sortie version = executer(deballe + "/usr/bin/ondivar", {"--version"});
        // The output alone is enough: a program that fails to start or crashes leaves it empty.
        QCOMPARE(version.sortie, QStringLiteral("ondivar " ONDIVAR_VERSION "\n"));
    }
};

// The tests run in the order they are declared, between initTestCase() and cleanupTestCase(), and
// the application created here is the one programmeInstalle() shows its window in.
QTEST_MAIN(TestInstallation)
#include "tst_installation.moc"
#include "ArborescenceTest.h"
