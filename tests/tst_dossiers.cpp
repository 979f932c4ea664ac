/*
 * Checks which folder each file is read from and written to when the shipped library, the user's
 * folder and the configuration folder are separate. Before every test, init copies the source
 * library into a temporary installation, points Dossiers at three temporary paths and takes a
 * fingerprint that cleanup compares again. Dossiers keeps its paths for the whole process, so a
 * test that redirects them puts them back or leaves that to the next init. The same paths are then
 * used at three levels: directly, through the file readers and writers, and through dialogs driven
 * by clicks, whose messages a Repondeur collects.
 */
#include "files/Preferences.h"
#include "files/Dossiers.h"
#include "files/ErreursLecture.h"
#include "files/FichierParticule.h"
#include "files/FichierSimulation.h"
#include "files/FichierTexte.h"
#include "library/DescriptionFichier.h"
#include "library/DialogChargerSimulation.h"
#include "library/DialogImporterParticule.h"
#include "library/DialogSauvegardeParticule.h"
#include "library/DialogSauvegardeSimulation.h"
#include "model/DonneeParticule.h"
#include "model/Experience.h"
#include "ArborescenceTest.h"
#include "RepondeurTest.h"

#include <QCryptographicHash>
#include <QDirIterator>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// A bare file name is how a shipped simulation is addressed, both when loading and in the dialog's
// rows. A user's file is addressed by its full path, so the two never compare equal even when the
// file names match.
const QString titrage = QStringLiteral("titrage_acide_chlorhydrique.ovsim");
const QString nomTitrage = QStringLiteral("Titrage de l'acide chlorhydrique par la soude");
// Suffix shown after the name of a user's entry when the two libraries are distinct. The leading
// space belongs to it, since the tests append it straight to the name.
const QString perso = QStringLiteral(" (personnelle)");

// Owns a loaded simulation and lets a test use it like a pointer. The raw pointer is a view of the
// owned object and is valid only while the holder lives.
struct ExperienceTenue
{
    // Members are initialised in declaration order, so m_tenue must stay declared before g: g is
    // read from it once it has taken ownership. The parameter has been moved from by then and
    // would give null.
    explicit ExperienceTenue(std::unique_ptr<Experience> tenue) : m_tenue(std::move(tenue)), g(m_tenue.get()) {}
    Experience* operator->() const { return g; }
    // False when the load returned nothing, which is how the tests tell a refused file from a
    // loaded one.
    explicit operator bool() const { return g; }
    std::unique_ptr<Experience> m_tenue;
    Experience* g;
};



// Creates the missing parent folders, then writes the file, replacing any content it had. The
// bytes reach the disk when f is destroyed on return, so the caller can read the file at once.
// QVERIFY in a helper returns from the helper only: the test is marked failed but its next line
// still runs.
void ecrire(const QString& chemin, const QByteArray& octets)
{
    QDir().mkpath(QFileInfo(chemin).path());
    QFile f(chemin);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(octets);
}

} // namespace

// The installed layout: a shipped library that stays as it is, a user's
// folder where every save goes, a configuration folder for the preferences,
// all three apart.
class TestDossiers : public QObject
{
    Q_OBJECT

    QScopedPointer<QTemporaryDir> m_racine;
    QString m_installation;
    // Not constant within a test: the case of a folder below a file moves it, and the later checks
    // and cleanup then use the new path.
    QString m_utilisateur;
    QString m_configuration;
    // Fingerprints of the installation taken at the end of init, the reference for the comparison
    // in cleanup.
    QMap<QString, QByteArray> m_avant;

    // Makes an absolute path below the temporary root. It creates nothing, and it needs m_racine
    // to be set, so it is usable only between init and cleanup.
    QString chemin(const QString& relatif) const { return m_racine->filePath(relatif); }

private slots:
    // Only the installation is created here. The user's and configuration folders are left missing
    // on purpose, because some tests check that the first save makes them.
    void init()
    {
        m_racine.reset(new QTemporaryDir);
        QVERIFY(m_racine->isValid());
        m_installation = chemin("prefixe/share/ondivar");
        m_utilisateur = chemin("donnees/ondivar");
        m_configuration = chemin("config/ondivar");
        QVERIFY(ArborescenceTest::copier(QStringLiteral(ONDIVAR_SOURCE_DIR "/data/bibliotheque"),
                       m_installation + QStringLiteral("/bibliotheque")));
        Dossiers::utiliser(m_installation, m_utilisateur, m_configuration);
        // Must come after the copy, or the fingerprint would describe an empty folder.
        m_avant = ArborescenceTest::empreintes(m_installation);
        // Guards the check in cleanup: two empty maps are equal, so a copy that brought nothing
        // would make that comparison pass for no reason.
        QVERIFY(m_avant.size() > 20);
    }
    void cleanup()
    {
        // Whatever a test did, the installation never changes.
        QCOMPARE(ArborescenceTest::empreintes(m_installation), m_avant);
        // Gives back the write permission that the read-only case removes, so that the temporary
        // tree can be deleted. Most tests need no such change, and the result is ignored because
        // the folder may not exist.
        QFile::setPermissions(m_utilisateur, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        m_racine.reset();
    }

    // Installed, the program finds its library beside its executable; from
    // the build tree, the repository's; the user's folders follow the XDG
    // variables.
    void depuisLExecutable()
    {
        // Replaces the test executable's own name, because the expected user paths end in the
        // program's name below each XDG folder.
        QCoreApplication::setApplicationName(QStringLiteral("ondivar"));
        qputenv("XDG_DATA_HOME", chemin("xdg-donnees").toUtf8());
        qputenv("XDG_CONFIG_HOME", chemin("xdg-config").toUtf8());
        // Only the folder is needed, not an executable in it. From prefixe/bin the library is
        // expected at prefixe/share/ondivar, which is where init copied it.
        QVERIFY(QDir().mkpath(chemin("prefixe/bin")));

        Dossiers::initialiser(chemin("prefixe/bin"));
        // Folder paths come back with a final slash, so callers can append a file name directly.
        QCOMPARE(Dossiers::installation(), m_installation + "/");
        QCOMPARE(Dossiers::simulations(Dossiers::Installee), m_installation + "/bibliotheque/simulations/");
        QCOMPARE(Dossiers::simulations(Dossiers::Utilisateur), chemin("xdg-donnees/ondivar/simulations/"));
        QCOMPARE(Dossiers::particules(Dossiers::Utilisateur), chemin("xdg-donnees/ondivar/particules/"));
        QCOMPARE(Dossiers::preferences(), chemin("xdg-config/ondivar/preferences.txt"));
        QCOMPARE(Dossiers::image("icon.png"), QStringLiteral(":/assets/icon.png"));
        QCOMPARE(Dossiers::aide(), QStringLiteral(":/assets/aide/"));
        QVERIFY(Dossiers::bibliothequesDistinctes());

        // No share/ondivar exists beside this one, so the lookup falls back to the data folder of
        // the source tree.
        QVERIFY(QDir().mkpath(chemin("ailleurs/bin")));
        Dossiers::initialiser(chemin("ailleurs/bin"));
        QCOMPARE(Dossiers::installation(), QDir::cleanPath(ONDIVAR_SOURCE_DIR "/data") + "/");
        // The environment belongs to the process, so the variables are removed before the
        // following tests run.
        qunsetenv("XDG_DATA_HOME");
        qunsetenv("XDG_CONFIG_HOME");
        Dossiers::utiliser(m_installation, m_utilisateur, m_configuration);
    }

    // A test's single folder: one library, both shipped and the user's.
    void unSeulDossier()
    {
        // With one argument, the library, preferences and assets all sit under the data folder of
        // that path, and images come from disk instead of the embedded resources.
        Dossiers::utiliser(chemin("test"));
        QCOMPARE(Dossiers::particules(Dossiers::Installee), chemin("test/data/bibliotheque/particules/"));
        QCOMPARE(Dossiers::particules(Dossiers::Utilisateur), chemin("test/data/bibliotheque/particules/"));
        QCOMPARE(Dossiers::preferences(), chemin("test/data/preferences.txt"));
        QCOMPARE(Dossiers::image("icon.png"), chemin("test/data/assets/icon.png"));
        QVERIFY(!Dossiers::bibliothequesDistinctes());
        QVERIFY(ArborescenceTest::copier(QStringLiteral(ONDIVAR_SOURCE_DIR "/data/bibliotheque"), chemin("test/data/bibliotheque")));
        // The count of a QDir includes the entries "." and "..", hence the 2 taken off. Since both
        // libraries are the same folder here, each file must be listed once: n rows, not 2n.
        const int n = QDir(QStringLiteral(ONDIVAR_SOURCE_DIR "/data/bibliotheque/simulations")).count() - 2;
        QCOMPARE(DialogChargerSimulation::listerBibliotheque().size(), n);
        Dossiers::utiliser(m_installation, m_utilisateur, m_configuration);
    }

    // The shipped titration loads; saved, it and its species go to the
    // user's folder, made then, and load back from there.
    void sauvegardeChezLUtilisateur()
    {
        QVERIFY(!QFileInfo::exists(m_utilisateur));
        ErreursLecture erreurs;
        ExperienceTenue charge(FichierSimulation::lire(titrage, erreurs));
        QVERIFY(charge);
        QCOMPARE(erreurs.texte(), QString());
        QCOMPARE(charge->nom(), nomTitrage);
        QCOMPARE(charge->nombreParticules(), 4);

        // The first text becomes the file name, to which the extension is added, and the second
        // becomes the simulation's name. The loaded object is passed by reference and is still
        // used for comparison below.
        const auto resultat = FichierSimulation::ecrire(*charge.g, "mon titrage", "Le mien", "À moi");
        QVERIFY2(resultat.reussi, qPrintable(resultat.message));
        QVERIFY(QFileInfo(m_utilisateur + "/simulations/mon titrage.ovsim").isFile());
        // Each species is saved as a file of its own named after its formula, so the user's copy
        // does not depend on the shipped species.
        for (const char* espece : {"Na+", "Cl-", "H3O+", "HO-"})
            QVERIFY2(QFileInfo(m_utilisateur + "/particules/" + espece + ".ovpart").isFile(), espece);
        QVERIFY(!QFileInfo::exists(m_installation + "/bibliotheque/simulations/mon titrage.ovsim"));

        // Not in the installation: only the user's library has it.
        ExperienceTenue absent(FichierSimulation::lire("mon titrage.ovsim", erreurs));
        // Without a library argument the reader looks in the shipped one, so the name just saved
        // is not found until Dossiers::Utilisateur is given.
        QVERIFY(!absent);
        ExperienceTenue relu(FichierSimulation::lire("mon titrage.ovsim", erreurs, Dossiers::Utilisateur));
        QVERIFY(relu);
        QCOMPARE(erreurs.texte(), QString());
        QCOMPARE(relu->nom(), QStringLiteral("Le mien"));
        QCOMPARE(relu->nombreParticules(), 4);
        QCOMPARE(relu->reactions().size(), charge->reactions().size());

        DonneeParticule espece(0);
        espece.setNom("Sel");
        espece.setFormule("NaCl");
        QVERIFY(FichierParticule::ecrire(espece, "sel"));
        QVERIFY(QFileInfo(m_utilisateur + "/particules/sel.ovpart").isFile());
        DonneeParticule lue(0);
        // Species follow the same rule: the shipped library is the default, and a missing file is
        // reported as Absent, distinct from Lu.
        QCOMPARE(FichierParticule::lire("sel", 0, lue), FichierParticule::Absent);
        QCOMPARE(FichierParticule::lire("sel", 0, lue, Dossiers::Utilisateur), FichierParticule::Lu);
        QCOMPARE(lue.nom(), QStringLiteral("Sel"));
    }

    // A user's file of a shipped file's name is listed beside it, marked,
    // and each row loads its own; the shipped simulation keeps its own
    // species whatever the user saved under their names.
    void listeDesSimulations()
    {
        // The layout is positional: the name, the description up to its marker, the species by
        // file name up to ENDPARTICLES, then the reactions. This one uses Na+ alone, which should
        // resolve to the user's species written next.
        ecrire(m_utilisateur + "/simulations/" + titrage,
               "Ma version\nà moi\nENDOFTHEDESCRIPTION\nNa+\nENDPARTICLES\nENDREACTIONS\n");
        ecrire(m_utilisateur + "/particules/Na+.ovpart",
               "Sodium à moi\nNa+\n1\n2\n3\n0\n0\n0\n0\n0\n5\n");
        ecrire(m_utilisateur + "/simulations/aaa.ovsim",
               "Première\n\nENDOFTHEDESCRIPTION\nENDPARTICLES\nENDREACTIONS\n");

        const QList<DialogChargerSimulation::Entree> entrees = DialogChargerSimulation::listerBibliotheque();
        const int livrees = QDir(m_installation + "/bibliotheque/simulations").count() - 2;
        // Two more rows than shipped files: the titration of the same name and aaa.ovsim, which
        // has no shipped counterpart.
        QCOMPARE(entrees.size(), livrees + 2);
        // The order follows file names, not displayed names: aaa.ovsim comes first although it is
        // called "Première", and the two titrations stay neighbours although their names differ.
        QCOMPARE(entrees.first().nom, QStringLiteral("Première") + perso);
        QCOMPARE(entrees.first().chemin, m_utilisateur + "/simulations/aaa.ovsim");
        int i = 0;
        while (i < entrees.size() && entrees.at(i).chemin != titrage)
            ++i;
        // Covers both reads below. If the search found nothing, i equals the size and this fails
        // before an index goes out of range.
        QVERIFY(i + 1 < entrees.size());
        QCOMPARE(entrees.at(i).nom, nomTitrage);
        QCOMPARE(entrees.at(i + 1).nom, QStringLiteral("Ma version") + perso);
        QCOMPARE(entrees.at(i + 1).chemin, m_utilisateur + "/simulations/" + titrage);

        for (const bool personnelle : {false, true}) {
            auto* d = new DialogChargerSimulation(nullptr);
            std::unique_ptr<Experience> recu;
            // The signal passes a reference, so a copy is taken during the call to keep the
            // simulation after the dialog has gone.
            connect(d, &DialogChargerSimulation::chargee,
                    [&recu](const Experience& g) { recu = std::make_unique<Experience>(g); });
            // Ticks exactly one row and unticks the others, so a single simulation comes back in
            // each pass.
            for (DescriptionFichier* ligne : d->lignes())
                ligne->setCochee(ligne->chemin() == (personnelle ? m_utilisateur + "/simulations/" + titrage : titrage));
            Repondeur repondeur;
            d->findChild<QPushButton*>("Importer")->click();
            // Deferred deletions are not handled by ordinary event processing at this level, so
            // they are sent explicitly.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QTRY_VERIFY(recu);
            ExperienceTenue charge(std::move(recu));
            QCOMPARE(repondeur.textes, QStringList());
            QCOMPARE(charge->nom(), personnelle ? QStringLiteral("Ma version") : nomTitrage);
            // The user's Na+ file exists during both passes. The shipped simulation must still get
            // its four species with "Ion Sodium", while the user's gets its single "Sodium à moi".
            QCOMPARE(charge->nombreParticules(), personnelle ? 1 : 4);
            QCOMPARE(charge->particule(0)->nom(),
                     personnelle ? QStringLiteral("Sodium à moi") : QStringLiteral("Ion Sodium"));
        }
    }

    // A species file of a shipped name gets its own row just after the shipped one, and both can
    // be imported together although they share the formula Na+.
    void listeDesParticules()
    {
        ecrire(m_utilisateur + "/particules/Na+.ovpart", "Sodium à moi\nNa+\n1\n2\n3\n0\n0\n0\n0\n0\n5\n");
        Experience experience;
        auto* d = new DialogImporterParticule(&experience);
        const QList<DescriptionFichier*> lignes = d->lignes();
        const int livrees = QDir(m_installation + "/bibliotheque/particules").count() - 2;
        QCOMPARE(lignes.size(), livrees + 1);
        int i = 0;
        while (i < lignes.size() && lignes.at(i)->chemin() != "Na+.ovpart")
            ++i;
        QVERIFY(i + 1 < lignes.size());
        QCOMPARE(lignes.at(i)->description(), QStringLiteral("Ion Sodium"));
        QCOMPARE(lignes.at(i + 1)->chemin(), m_utilisateur + "/particules/Na+.ovpart");
        QCOMPARE(lignes.at(i + 1)->description(), QStringLiteral("Sodium à moi") + perso);
        lignes.at(i)->setCochee(true);
        lignes.at(i + 1)->setCochee(true);
        Repondeur repondeur;
        d->findChild<QPushButton*>("Importer")->click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // One message covers the whole import, not one for each species.
        QCOMPARE(repondeur.textes, QStringList{"Toutes les particules ont été chargées"});
        QCOMPARE(experience.nombreParticules(), 2);
        QCOMPARE(experience.particule(0)->nom(), QStringLiteral("Ion Sodium"));
        QCOMPARE(experience.particule(1)->nom(), QStringLiteral("Sodium à moi"));
    }

    // The preferences go to the configuration folder, made with them.
    void preferences()
    {
        QVERIFY(!QFileInfo::exists(m_configuration));
        Preferences::creerSiAbsent();
        QVERIFY(QFileInfo(m_configuration + "/preferences.txt").isFile());
        Preferences preferences;
        QVERIFY(preferences.charger());
        QVERIFY(preferences.premierLancement());
        // No separate save is called: the file read from disk just below already holds the new
        // value.
        preferences.setDejaLance();
        const FichierTexte fichier(m_configuration + "/preferences.txt");
        QCOMPARE(fichier.nombreLignes(), int(Preferences::NombreLignes));
        QCOMPARE(fichier.ligne(6), QStringLiteral("Déjà lancé : Oui"));
    }

    // Whatever is wrong with the user's folder, the shipped library lists
    // and loads, and each save says why it failed; the simulation stays as
    // it was, unsaved.
    void dossierUtilisateurInutilisable_data()
    {
        // The first column chooses the obstacle to set up, the second is a fragment that every
        // failure message must contain.
        QTest::addColumn<QString>("cas");
        QTest::addColumn<QString>("raison");
        QTest::newRow("un fichier à sa place") << "fichier" << "n'est pas un dossier.";
        QTest::newRow("sous un fichier") << "parent" << "n'a pas pu être créé : ";
        QTest::newRow("en lecture seule") << "lecture seule" << "est en lecture seule.";
    }
    void dossierUtilisateurInutilisable()
    {
        QFETCH(QString, cas);
        QFETCH(QString, raison);
        if (cas == "fichier") {
            ecrire(m_utilisateur, "pas un dossier");
        } else if (cas == "parent") {
            ecrire(chemin("bloc"), "pas un dossier");
            // The path has to change for this obstacle, so Dossiers is told again; the checks
            // below then look for the new path in the messages.
            m_utilisateur = chemin("bloc/ondivar");
            Dossiers::utiliser(m_installation, m_utilisateur, m_configuration);
        } else {
            QVERIFY(QDir().mkpath(m_utilisateur));
            // The execute bit stays so the folder can still be entered. Without the write bit, the
            // simulations folder cannot be made in it.
            QVERIFY(QFile::setPermissions(m_utilisateur, QFile::ReadOwner | QFile::ExeOwner));
            QFile essai(m_utilisateur + "/essai");
            if (essai.open(QIODevice::WriteOnly))
                QSKIP("Whoever may write anyway (root) makes this case meaningless");
        }

        const QString dossierSimulations = Dossiers::simulations(Dossiers::Utilisateur);
        // No save has been tried yet: the reason is found by examining the path, not by
        // remembering a past error.
        QVERIFY(Dossiers::raisonEchec(dossierSimulations + "essai.ovsim").contains(raison));

        QVERIFY(DialogChargerSimulation::listerBibliotheque().size() >= 7);
        ErreursLecture erreurs;
        ExperienceTenue charge(FichierSimulation::lire(titrage, erreurs));
        QVERIFY(charge);
        // Starts from the unsaved state, so the check after the click can show that a failed save
        // did not mark it as saved.
        charge->setSauvegardee(false);

        {
            Repondeur repondeur;
            // The pointer becomes null if the dialog deletes itself, and deleting null does
            // nothing, so the delete at the end of the block suits both outcomes.
            QPointer<DialogSauvegardeSimulation> d = new DialogSauvegardeSimulation(charge.g);
            d->findChild<QLineEdit*>("NomFichier")->setText("essai");
            d->findChild<QPushButton*>("Sauvegarder")->click();
            QCOMPARE(repondeur.textes.size(), 1);
            const QString texte = repondeur.textes.first();
            QVERIFY2(texte.startsWith("La simulation n'a pas pu être sauvegardée\n"), qPrintable(texte));
            QVERIFY2(texte.contains(raison), qPrintable(texte));
            QVERIFY2(texte.contains(QDir::toNativeSeparators(m_utilisateur)), qPrintable(texte));
            delete d.data();
        }
        QVERIFY(!charge->sauvegardee());
        QCOMPARE(charge->nombreParticules(), 4);
        QCOMPARE(charge->nom(), nomTitrage);

        {
            Repondeur repondeur;
            QPointer<DialogSauvegardeParticule> d = new DialogSauvegardeParticule(charge.g);
            d->findChild<QLineEdit*>("Nom")->setText("sodium");
            d->findChild<QPushButton*>("Sauvegarder")->click();
            QCOMPARE(repondeur.textes.size(), 1);
            QVERIFY2(repondeur.textes.first().startsWith("Le fichier n'a pas pu être sauvegardé ("),
                     qPrintable(repondeur.textes.first()));
            // The message has two parts: a first line ending in a parenthesis, then the reason.
            // section('\n', 0, 0) takes the first line and section('\n', 1) all that follows.
            QVERIFY2(repondeur.textes.first().section('\n', 0, 0).endsWith(")"), qPrintable(repondeur.textes.first()));
            QVERIFY2(repondeur.textes.first().section('\n', 1).contains(raison), qPrintable(repondeur.textes.first()));
            delete d.data();
        }
        QCOMPARE(charge->nombreParticules(), 4);
    }

    // The sentence names the part of the path that stopped the write.
    void raisonEchec_data()
    {
        // In the expected sentences %1 stands for the temporary root. A single arg call fills
        // every %1, so the row that names two paths needs no second argument.
        QTest::addColumn<QString>("fichier");
        QTest::addColumn<QString>("attendu");
        QTest::newRow("dossier à créer") << "libre/a/b.ovsim" << "Le dossier « %1/libre/a » n'a pas pu être créé.";
        QTest::newRow("sous un fichier") << "f/a/b.ovsim"
                                         << "Le dossier « %1/f/a » n'a pas pu être créé : « %1/f » n'est pas un dossier.";
        QTest::newRow("dossier qui est un fichier") << "f/b.ovsim" << "« %1/f » n'est pas un dossier.";
        QTest::newRow("fichier qui est un dossier") << "libre" << "« %1/libre » est un dossier.";
        // Nothing on this path stands in the way, so the general sentence about the write is what
        // remains.
        QTest::newRow("écriture échouée") << "libre/b.ovsim" << "L'écriture de « %1/libre/b.ovsim » a échoué.";
    }
    void raisonEchec()
    {
        QFETCH(QString, fichier);
        QFETCH(QString, attendu);
        // The rows need one real folder, libre, and one plain file, f. Nothing is written at the
        // tested path itself.
        QVERIFY(QDir().mkpath(chemin("libre")));
        ecrire(chemin("f"), "x");
        QCOMPARE(Dossiers::raisonEchec(chemin(fichier)), attendu.arg(QDir::toNativeSeparators(m_racine->path())));
    }
};

// The dialogs need an application object, which this macro creates before running the slots. The
// moc file is included below because the Q_OBJECT class is defined in a source file.
QTEST_MAIN(TestDossiers)
#include "tst_dossiers.moc"
#include "ArborescenceTest.h"
