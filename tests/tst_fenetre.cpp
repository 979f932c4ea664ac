/*
 * Drives the main window as a user would, through its named actions, buttons, keys and dialogs,
 * then checks the laboratory, the side panel, the preferences file and the files under data/.
 * Before each test or data row init() sets up a folder and a window, and cleanup() takes them
 * away. Dialogs come in two kinds: some leave trigger() or click() at once and are picked up
 * through QApplication::activeModalWidget(), others block in their own event loop, so that their
 * answer must be scheduled before the gesture that opens them. The small helpers at the top serve
 * both kinds.
 */
#include "model/DonneeParticule.h"
#include "model/DonneeReaction.h"
#include "BibliothequeTest.h"
#include "DossierTest.h"
#include "RepondeurTest.h"
#include "files/FichierParticule.h"
#include "library/DescriptionFichier.h"
#include "library/DialogImporterParticule.h"
#include "model/Experience.h"
#include "app/MainWindow.h"
#include "vue/ParticuleListe.h"
#include "files/Preferences.h"
#include "model/Remplissage.h"
#include "vue/VueEchelle.h"
#include "engine/Paillasse.h"
#include "vue/PanneauEspeces.h"
#include "vue/VueLaboratoire.h"
#include "instruments/Chronometre.h"
#include "instruments/ordinateur/Ordinateur.h"
#include "instruments/Instrument.h"

#include <QAction>
#include <QCheckBox>
#include <QDirIterator>
#include <QColorDialog>
#include <QComboBox>
#include <QDialog>
#include <QDoubleSpinBox>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QMap>
#include <QMenuBar>
#include <QMetaMethod>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTimer>
#include <QtTest>
#include <functional>
#include <utility>

namespace {

// Acts on the next modal dialog once it is open.
void repondre(std::function<void(QWidget*)> action)
{
    // The timer fires at the next turn of an event loop, either the one a blocking dialog runs or
    // a later wait of the test, so this must be called before the gesture that opens the dialog.
    // The action is copied into the lambda because repondre() has returned by then; what the
    // action itself captures by reference must still be alive. If no modal window is open at that
    // moment the action is dropped in silence, which is why callers check afterwards something the
    // action has set.
    QTimer::singleShot(0, [action] {
        if (QWidget* dialogue = QApplication::activeModalWidget())
            action(dialogue);
    });
}

// The visible window of that class, modal or not.
QWidget* fenetreOuverte(const char* classe)
{
    // inherits() compares class names through the meta-object, so a dialog can be found without
    // its header, and a subclass matches too. The visibility test passes over windows that exist
    // but are hidden. A null result means that no such window is shown, and callers test for it.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->inherits(classe) && w->isVisible())
            return w;
    return nullptr;
}

void cliquer(QWidget* boite, QMessageBox::StandardButton bouton)
{
    // The window must be a QMessageBox that offers this very button, as neither lookup is tested
    // for null. Clicking the button, rather than calling done(), ends the box as the user's mouse
    // would.
    qobject_cast<QMessageBox*>(boite)->button(bouton)->click();
}

// The smallest laboratory the tests need: three species whose ids 0, 1 and 2 are also their
// positions, and no reaction. Tests that fill the beaker name a species by that position, for
// instance {1} for the hydroxide.
Experience troisEspeces()
{
    Experience g;
    const char* noms[] = {"Ion oxonium", "Ion hydroxyde", "Ion sodium"};
    const char* formules[] = {"H3O+", "HO-", "Na+"};
    for (int i = 0; i < 3; ++i) {
        DonneeParticule p(i);
        p.setNom(noms[i]);
        p.setFormule(formules[i]);
        // Red grows by 50 with the position, giving 0, 50 and 100, so that a row of the panel
        // showing the colour of its neighbour is caught in chargerTroisEspeces().
        p.setCouleur(QColor(50 * i, 100, 200));
        g.ajouterParticule(p);
    }
    return g;
}

QString ligne(int i)
{
    return QString::fromUtf8(DossierTest::lire("data/preferences.txt").split('\n').at(i));
}

// Every file under data/ with its bytes, to tell that nothing changed.
QMap<QString, QByteArray> contenuDeData()
{
    // A QMap keeps its keys sorted, so two snapshots compare equal whatever order the disk lists
    // the files in. When data is missing or is not a folder, the map is simply empty.
    QMap<QString, QByteArray> contenu;
    QDirIterator it(QStringLiteral("data"), QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString chemin = it.next();
        // A folder has no bytes to compare, so it gets a fixed mark. It still has its own entry,
        // and an empty folder created or removed between two snapshots therefore makes them
        // differ.
        contenu.insert(chemin, it.fileInfo().isDir() ? QByteArray("<dossier>") : DossierTest::lire(chemin));
    }
    return contenu;
}

// data/ and all it holds made read-only for the lifetime of the object.
class LectureSeule
{
public:
    LectureSeule() { changer(false); }
    // Restoring the right to write lets the folder be emptied and removed afterwards. The
    // destructor also runs when a failed check leaves the test early. It gives the owner's rights
    // back and does not remember those the files had before.
    ~LectureSeule() { changer(true); }
    // Whoever may write anyway (root) makes the test meaningless.
    static bool ecritureRefusee()
    {
        // Asks the disk itself instead of reading permission bits, since root may write in spite
        // of them. The folder data/bibliotheque must already exist: without it open() would fail
        // for that reason and be taken for a refusal.
        QFile essai(QStringLiteral("data/bibliotheque/essai"));
        if (!essai.open(QIODevice::WriteOnly))
            return true;
        essai.close();
        // The probe must not stay behind, or it would count as a file the program had added.
        essai.remove();
        return false;
    }

private:
    static void changer(bool ecriture)
    {
        const QFileDevice::Permissions lecture = QFileDevice::ReadOwner | QFileDevice::ReadUser;
        // A folder needs its execute bit to be entered. With the read bit alone its names could be
        // listed but the files below could not be opened, and the library would look broken rather
        // than read-only.
        const QFileDevice::Permissions dossier = lecture | QFileDevice::ExeOwner | QFileDevice::ExeUser;
        const QFileDevice::Permissions plus = ecriture ? QFileDevice::WriteOwner | QFileDevice::WriteUser
                                                       : QFileDevice::Permissions();
        QDirIterator it(QStringLiteral("data"), QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden,
                        QDirIterator::Subdirectories);
        // The iterator yields what lies under data, not data itself, so the folder is put in by
        // hand. It matters, because creating or deleting an entry takes the right to write on the
        // folder that holds it. The whole list is gathered before the first permission changes, so
        // that the walk never depends on rights being altered under it.
        QStringList chemins{QStringLiteral("data")};
        while (it.hasNext())
            chemins << it.next();
        for (const QString& c : chemins)
            QFile::setPermissions(c, (QFileInfo(c).isDir() ? dossier : lecture) | plus);
    }
};

// What the laboratory holds when its window is closed.
enum EtatSimulation { SansSimulation, NonSauvegardee, CommeSonFichier, ChangeeDepuisSonFichier };
// With SansAcquisition the computer is not even opened; the two other states record one run and
// differ by whether it is then written to a file. Like EtatSimulation, these values travel through
// the data table as int and are compared with the enumerators in the test.
enum EtatAcquisitions { SansAcquisition, NonEnregistrees, Enregistrees };

// Counts the signals a dialog sends, those of QDialog and of its own class,
// whatever they carry.
class Ecoute : public QObject
{
    Q_OBJECT

public:
    // Connects by method index, since the signals of the dialog's class are not known here.
    // metaObject() is virtual and gives the actual class, while the loop starts at QDialog's own
    // first method. The signals of QObject and QWidget are thus left out, destroyed() above all,
    // which every deletion sends and which would spoil a count expected to be zero.
    explicit Ecoute(QObject* dialogue)
    {
        const QMetaObject* meta = dialogue->metaObject();
        // A slot without parameters can be connected to a signal with any parameters, so this one
        // index serves for all of them.
        const int compter = staticMetaObject.indexOfSlot("compter()");
        for (int i = QDialog::staticMetaObject.methodOffset(); i < meta->methodCount(); ++i)
            if (meta->method(i).methodType() == QMetaMethod::Signal)
                QMetaObject::connect(dialogue, i, this, compter);
    }

    // Kept in the listener and not in the dialog, so it can still be read once the dialog has been
    // deleted.
    int entendus = 0;

public slots:
    void compter() { ++entendus; }
};

} // namespace

// Qt Test runs the private slots in the order they are declared. A slot whose name ends in _data
// fills a table for the slot named before that ending, which then runs once per row. A test that
// destroys the window must set m_fenetre to null, or cleanup() would delete it a second time.
class TestFenetre : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        // The order matters. The paths to data/ are relative, so the folder has to be in place
        // before the preferences file is created, and that file has to exist before the window is
        // built.
        m_dossier.reset(new DossierTest);
        Preferences::creerSiAbsent();
        m_fenetre = new MainWindow;
    }
    void cleanup()
    {
        // The reverse order of init(): the window goes while its folder still exists. Deleting a
        // null pointer does nothing, which covers the tests that have already destroyed the
        // window.
        delete m_fenetre;
        m_fenetre = nullptr;
        m_dossier.reset();
    }

    // A library on a read-only disk, or no data/ folder that could ever be
    // made (a file of that name: root cannot write there either): the
    // program starts, says each save failed in its own words, quits, and
    // leaves every file as it was.
    void dossierSansEcriture_data()
    {
        QTest::addColumn<bool>("lectureSeule");
        QTest::newRow("lecture seule") << true;
        QTest::newRow("data impossible a creer") << false;
    }
    void dossierSansEcriture()
    {
        QFETCH(bool, lectureSeule);
        // The window made by init() started over a writable data/. This test is about a start over
        // one that is not, so that window goes before the folder is changed and another is built
        // further down.
        delete m_fenetre;
        m_fenetre = nullptr;
        // Declared before the window built below, hence destroyed after it: the folder stays
        // read-only until the window is gone, even if a check fails halfway.
        QScopedPointer<LectureSeule> protection;
        if (lectureSeule) {
            QVERIFY(BibliothequeTest::copier());
            protection.reset(new LectureSeule);
            if (!LectureSeule::ecritureRefusee())
                QSKIP("Permissions do not stop this user from writing (root); the other row covers it");
        } else {
            QVERIFY(QDir(QStringLiteral("data")).removeRecursively());
            // An ordinary file takes the name data, so that no folder of that name can be made by
            // anyone, whatever their rights.
            DossierTest::ecrire(QStringLiteral("data"), "pas un dossier");
        }
        const QMap<QString, QByteArray> avant = contenuDeData();
        // In the second row data is a file and contenuDeData() has nothing to list, so an empty
        // map would equal another empty map whatever happened. The bytes of the file itself are
        // kept to cover that row.
        const QByteArray fichierData = DossierTest::lire(QStringLiteral("data"));

        // Set up before the window, so that a message box raised during its start would be
        // recorded as well and make the isEmpty() check below fail.
        Repondeur repondeur;
        QScopedPointer<MainWindow> fenetre(new MainWindow);
        auto ouvrir = [&](const char* action) {
            fenetre->findChild<QAction*>(action)->trigger();
            return QApplication::activeModalWidget();
        };
        auto cliquerDans = [](QWidget* dialogue, const char* bouton) {
            dialogue->findChild<QPushButton*>(bouton)->click();
            // A dialog that ends through deleteLater() is destroyed only when its DeferredDelete
            // event is handled, and a test function runs outside any event loop that would do so.
            // Without this flush the closed dialog would still be there for the next lookup.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        };

        // Reading must still work where writing does not, so the first row loads a simulation from
        // the copied library. In the second row there is no library to read, and the species are
        // handed over directly.
        if (lectureSeule) {
            QWidget* chargement = ouvrir("actionChargerSimulation");
            QVERIFY(chargement);
            QList<DescriptionFichier*> lignes = chargement->findChildren<DescriptionFichier*>();
            QVERIFY(!lignes.isEmpty());
            lignes.first()->setCochee(true);
            cliquerDans(chargement, "Importer");
            QVERIFY(fenetre->experience()->nombreParticules() > 0);
        } else {
            fenetre->simulationChargee(troisEspeces());
        }
        // The first start's tour could not be noted as seen: no message.
        QVERIFY(repondeur.titres.isEmpty());

        QWidget* simulation = ouvrir("actionSauvegarderSimulation");
        QVERIFY(simulation);
        simulation->findChild<QLineEdit*>("NomFichier")->setText("nouvelle");
        cliquerDans(simulation, "Sauvegarder");
        QCOMPARE(repondeur.titres, QStringList{"Erreur"});
        QVERIFY2(repondeur.textes.last().startsWith("La simulation n'a pas pu être sauvegardée\n"),
                 qPrintable(repondeur.textes.last()));
        // section('\n', 1, 1) takes the second line alone: with a text "A\nB" it gives "B". The
        // first line says what failed and the second names the obstacle, which is not the same in
        // the two rows.
        QVERIFY2(repondeur.textes.last().section('\n', 1, 1).endsWith(lectureSeule ? " est en lecture seule."
                                                                                   : " n'est pas un dossier."),
                 qPrintable(repondeur.textes.last()));
        // After a failed save the dialog stays open, so the name typed is not lost. It takes the
        // click on Annuler to close it.
        QCOMPARE(QApplication::activeModalWidget(), simulation);
        cliquerDans(simulation, "Annuler");

        QWidget* particule = ouvrir("actionSauvegarderParticule");
        QVERIFY(particule);
        cliquerDans(particule, "Sauvegarder");
        QCOMPARE(repondeur.titres.last(), QStringLiteral("Sauvegarde"));
        // With the reason, whole, then what stood in the way on a line of its own.
        QVERIFY2(repondeur.textes.last().startsWith(QStringLiteral("Le fichier n'a pas pu être sauvegardé (")),
                 qPrintable(repondeur.textes.last()));
        QVERIFY2(repondeur.textes.last().section('\n', 0, 0).endsWith(")"), qPrintable(repondeur.textes.last()));
        QVERIFY2(repondeur.textes.last().endsWith(lectureSeule ? " est en lecture seule." : " n'est pas un dossier."),
                 qPrintable(repondeur.textes.last()));
        QCOMPARE(repondeur.icones.last(), QMessageBox::Critical);
        cliquerDans(particule, "Annuler");

        // The preferences fail to save in silence and hold in memory.
        const int boites = repondeur.titres.size();
        // Full screen is switched on and off again, which leaves the window as it was but goes
        // twice through the saving of the preference. The tick counter is switched once only, so
        // that its check mark shows below that the choice holds although nothing was written.
        fenetre->findChild<QAction*>("actionCompteurFPS")->trigger();
        fenetre->findChild<QAction*>("actionPleinEcran")->trigger();
        fenetre->findChild<QAction*>("actionPleinEcran")->trigger();
        QCOMPARE(repondeur.titres.size(), boites);
        QVERIFY(fenetre->findChild<QAction*>("actionCompteurFPS")->isChecked());
        fenetre->paillasse()->avancer(1);
        // The window is destroyed before the snapshots are compared, so that anything written
        // while it closes is seen too.
        fenetre.reset();

        QCOMPARE(contenuDeData(), avant);
        QCOMPARE(DossierTest::lire(QStringLiteral("data")), fichierData);
    }

    // No picture, no help, no tour in data/: every window still opens,
    // empty where its file is missing.
    void sansImagesNiAide()
    {
        // The test means nothing if pictures are present, so their absence is checked before
        // anything is opened.
        QVERIFY(!QDir(QStringLiteral("data/assets")).exists());
        m_fenetre->simulationChargee(troisEspeces());
        m_fenetre->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_fenetre));

        for (const char* action : {"actionChronometre", "actionThermometre", "actionPHMetre",
                                   "actionConductimetre", "actionColorimetre", "actionOrdinateur"})
            m_fenetre->findChild<QAction*>(action)->trigger();
        int montres = 0;
        // Each child widget adds 0 or 1: the cast tells whether it is an instrument or the
        // computer, and both sides of the || count once. Six actions were triggered, so six
        // visible widgets are expected, even without their pictures.
        for (QWidget* enfant : m_fenetre->vue()->findChildren<QWidget*>())
            montres += (qobject_cast<Instrument*>(enfant) || qobject_cast<Ordinateur*>(enfant)) && enfant->isVisible();
        QCOMPARE(montres, 6);
        m_fenetre->paillasse()->avancer(1);

        // Each modal window opens over the previous one; Escape closes them.
        auto ouvrir = [](const std::function<void()>& geste, const char* classe) -> QWidget* {
            // Windows pile up here, so finding some modal window open proves nothing. The one on
            // top before the gesture is remembered, and the result is null if the gesture opened
            // nothing new, opened another class or left the window hidden.
            QWidget* avant = QApplication::activeModalWidget();
            geste();
            QWidget* ouvert = QApplication::activeModalWidget();
            if (!ouvert || ouvert == avant || !ouvert->inherits(classe) || !ouvert->isVisible())
                return nullptr;
            return ouvert;
        };
        // Returns the gesture without performing it: ouvrir() runs it between its two looks at the
        // active window. For the windows that are not modal the gesture is run directly, hence the
        // second pair of parentheses in the calls.
        auto action = [this](const char* nom) { return [this, nom] { m_fenetre->findChild<QAction*>(nom)->trigger(); }; };
        // The parent is taken as a reference to the caller's pointer and read when the gesture
        // runs. It must therefore be a variable that is still alive, not a temporary.
        auto bouton = [](QWidget*& dans, const char* nom) {
            return [&dans, nom] { dans->findChild<QPushButton*>(nom)->click(); };
        };
        auto fermer = [](QWidget* w) {
            w->close();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        };

        // The help and the about box open beside the laboratory, not modal.
        action("actionAide")();
        QWidget* aide = fenetreOuverte("DialogAide");
        QVERIFY(aide);
        QCOMPARE(aide->findChild<QListWidget*>()->count(), 0);
        fermer(aide);
        action("actionAPropos")();
        QWidget* aPropos = fenetreOuverte("DialogAPropos");
        QVERIFY(aPropos);
        fermer(aPropos);
        QWidget* remplissage = ouvrir([this] { m_fenetre->findChild<QPushButton*>("Becher")->click(); },
                                      "DialogRemplissage");
        QVERIFY(remplissage);
        fermer(remplissage);

        QWidget* editeur = ouvrir(action("actionEditer"), "DialogSimulation");
        QVERIFY(editeur);
        QWidget* especes = ouvrir(bouton(editeur, "Particules"), "DialogParticules");
        QVERIFY(especes);
        QWidget* espece = ouvrir(bouton(especes, "Editer"), "DialogEditionParticule");
        QVERIFY(espece);
        fermer(espece);
        fermer(especes);
        QWidget* reactions = ouvrir(bouton(editeur, "Interactions"), "DialogReactions");
        QVERIFY(reactions);
        // The three species come without a reaction, so one is added first; otherwise Editer would
        // have no reaction to open.
        reactions->findChild<QPushButton*>("Ajout")->click();
        QWidget* reaction = ouvrir(bouton(reactions, "Editer"), "DialogEditionReaction");
        QVERIFY(reaction);
        fermer(reaction);
        fermer(reactions);
        fermer(editeur);

        // The tour is no modal window: without its file, no page to turn.
        m_fenetre->findChild<QAction*>("actionPriseEnMain")->trigger();
        QWidget* tour = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->inherits("DialogPriseEnMain") && w->isVisible())
                tour = w;
        QVERIFY(tour);
        QVERIFY(!tour->findChild<QPushButton*>("Suivant")->isEnabled());
        QVERIFY(!tour->findChild<QPushButton*>("Precedent")->isEnabled());
        fermer(tour);
        QVERIFY(m_fenetre->isVisible());
    }

    void menus()
    {
        const QList<QAction*> menus = m_fenetre->menuBar()->actions();
        QStringList titres;
        for (QAction* m : menus)
            titres << m->text();
        QCOMPARE(titres, (QStringList{"Fichier", "Edition", "Instruments", "Affichage", "Aide"}));

        // One string per menu entry, in the form text|shortcut|checkable, with "-" for a
        // separator. "Plein écran|F11|1" is a checkable entry with a key, and "Aide||0" has
        // neither a key nor a check mark. The five menus are read one after the other into a
        // single list, so the order matters too.
        const QStringList attendu = {
            "Charger Simulation|Ctrl+O|0", "Sauvegarder Simulation|Ctrl+S|0", "-",
            "Importer Particules|Ctrl+I|0", "Sauvegarder Particules|Ctrl+E|0",
            "Editer la simulation|F2|0", "Fermer la simulation|Ctrl+N|0",
            "Chronomètre||1", "Thermomètre||1", "pHMètre||1", "Conductimètre||1", "Colorimètre||1", "Ordinateur||1",
            "Thème sombre||1", "Couleur d'arrière-plan||0", "Compteur TPS||1", "Plein écran|F11|1", "-",
            "Ajuster à la fenêtre|Ctrl+0|1", "Taille réelle (100 %)|Ctrl+1|0", "Zoom avant|Ctrl++|0",
            "Zoom arrière|Ctrl+-|0", "-", "Protocole||1",
            "Aide||0", "Prise en main||0", "-", "À propos||0", "Donations||0"};
        QStringList lu;
        for (QAction* m : menus)
            for (QAction* a : m->menu()->actions())
                lu << (a->isSeparator() ? QStringLiteral("-")
                                        : a->text() + "|" + a->shortcut().toString() + "|"
                                              + QString::number(a->isCheckable()));
        QCOMPARE(lu, attendu);
        QCOMPARE(m_fenetre->windowTitle(), QStringLiteral("Ondivar"));
        // The scene has a fixed size that does not follow the window; the tests on the view below
        // count their coordinates in these 1700 by 1000 pixels.
        QCOMPARE(m_fenetre->vue()->size(), QSize(1700, 1000));
    }

    // Each library action opens its dialog with the engine paused; closing
    // it resumes the engine. Without a species there is nothing to file.
    void dialoguesBibliotheque_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<bool>("especes");
        QTest::addColumn<QString>("dialogue");
        QTest::newRow("sauvegarder particules sans espèce") << "actionSauvegarderParticule" << false << "";
        QTest::newRow("sauvegarder particules") << "actionSauvegarderParticule" << true
                                                << "DialogSauvegardeParticule";
        QTest::newRow("sauvegarder simulation") << "actionSauvegarderSimulation" << false
                                                << "DialogSauvegardeSimulation";
        QTest::newRow("importer particules") << "actionImporterParticule" << false << "DialogImporterParticule";
    }
    void dialoguesBibliotheque()
    {
        QFETCH(QString, action);
        QFETCH(bool, especes);
        QFETCH(QString, dialogue);
        QCOMPARE(m_fenetre->findChild<QWidget*>("Remplissages")->isEnabled(), false);
        if (especes)
            m_fenetre->simulationChargee(troisEspeces());
        m_fenetre->findChild<QAction*>(action)->trigger();
        QWidget* ouvert = QApplication::activeModalWidget();
        // An empty name in the table stands for no dialog at all. The next check ties the pause to
        // it: the clock is paused exactly when a dialog has opened, so the row without a species
        // must leave it running.
        QCOMPARE(ouvert ? QString(ouvert->metaObject()->className()) : QString(), dialogue);
        QCOMPARE(m_fenetre->paillasse()->horloge().enPause(), !dialogue.isEmpty());
        if (!ouvert)
            return;
        ouvert->findChild<QPushButton*>("Annuler")->click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(QApplication::activeModalWidget(), static_cast<QWidget*>(nullptr));
        QVERIFY(!m_fenetre->paillasse()->horloge().enPause());
        QCOMPARE(m_fenetre->experience()->nombreParticules(), especes ? 3 : 0);
    }

    // However a dialog of the menus ends, accepted or not, the pause it
    // raised is lifted as it finishes, and nothing lifts it again: a pause
    // raised anew at that moment still holds once the dialog is gone. The
    // help and the about box are read beside the running laboratory: they
    // raise no pause, and lift none as they go.
    void finDUnDialogueLeveLaPauseUneFois_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<int>("resultat");
        QTest::addColumn<bool>("pause");
        const std::pair<const char*, bool> actions[] = {{"actionChargerSimulation", true},
            {"actionImporterParticule", true}, {"actionSauvegarderSimulation", true},
            {"actionSauvegarderParticule", true}, {"actionAide", false}, {"actionAPropos", false}};
        for (const auto& action : actions) {
            QTest::newRow(qPrintable(QStringLiteral("%1 accepté").arg(action.first)))
                << action.first << int(QDialog::Accepted) << action.second;
            QTest::newRow(qPrintable(QStringLiteral("%1 refusé").arg(action.first)))
                << action.first << int(QDialog::Rejected) << action.second;
        }
    }
    void finDUnDialogueLeveLaPauseUneFois()
    {
        QFETCH(QString, action);
        QFETCH(int, resultat);
        QFETCH(bool, pause);
        Paillasse* s = m_fenetre->paillasse();
        // Only a species can be filed; loading over none asks nothing.
        if (action == QLatin1String("actionSauvegarderParticule"))
            m_fenetre->simulationChargee(troisEspeces());
        m_fenetre->findChild<QAction*>(action)->trigger();
        QPointer<QDialog> dialogue = nullptr;
        // The active modal window would not do here, since the help and the about box are not
        // modal. The dialogs are children of the window, and the visible one is the one just
        // opened.
        for (QDialog* d : m_fenetre->findChildren<QDialog*>())
            if (d->isVisible())
                dialogue = d;
        QVERIFY(dialogue);
        QCOMPARE(QApplication::activeModalWidget() == dialogue, pause);
        QCOMPARE(s->horloge().pauseDialogue(), pause);
        bool leveeALaFin = false;
        // Qt calls the slots of a signal in the order they were connected, so this one runs after
        // those connected while the dialog was being opened. It notes whether the pause is already
        // lifted, then raises a new one. If the deletion of the dialog lifted the pause a second
        // time, the new one would be gone at the last check.
        connect(dialogue, &QDialog::finished, [&] {
            leveeALaFin = !s->horloge().pauseDialogue();
            s->suspendre(true, HorlogeTicks::Pause::Dialogue);
        });
        dialogue->done(resultat);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(dialogue.isNull());
        QVERIFY(leveeALaFin);
        QVERIFY(s->horloge().pauseDialogue());
    }

    // An imported species gets its row at once, the particles stay.
    void importerAjouteUneLigne()
    {
        DonneeParticule chlorure(0);
        chlorure.setNom("Ion chlorure");
        chlorure.setFormule("Cl-");
        // The file is written before the dialog opens, so that it is there to be listed. It
        // carries the id 0, which already belongs to the first species of the laboratory.
        QVERIFY(FichierParticule::ecrire(chlorure, "Cl-"));
        m_fenetre->simulationChargee(troisEspeces());
        // 40 mL at 1e-3 mol/L make 40 particles: the count is a thousand times the volume in mL
        // multiplied by the concentration in mol/L. The same 40 is expected after the import.
        m_fenetre->paillasse()->remplir(Remplissage(Remplissage::Becher, 1, 40, 25, {1}, {1e-3}));

        Repondeur repondeur;
        m_fenetre->findChild<QAction*>("actionImporterParticule")->trigger();
        auto* dialogue = qobject_cast<DialogImporterParticule*>(QApplication::activeModalWidget());
        QVERIFY(dialogue);
        dialogue->lignes().first()->setCochee(true);
        dialogue->findChild<QPushButton*>("Importer")->click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

        QCOMPARE(repondeur.titres, QStringList{"Chargement"});
        QCOMPARE(m_fenetre->panneau()->lignes().size(), 4);
        // Despite its name, formule() gives the text the row is showing, which is the species'
        // name as long as the box Formule is not ticked.
        QCOMPARE(m_fenetre->panneau()->lignes().at(3)->formule(), QStringLiteral("Ion chlorure"));
        // The species came from its file with the id 0. In the experiment it must take the id of
        // its position, here 3, so that ids and positions stay the same thing.
        QCOMPARE(m_fenetre->experience()->particule(3)->id(), 3);
        QCOMPARE(int(m_fenetre->paillasse()->laboratoire().particules().size()), 40);
        QVERIFY(!m_fenetre->paillasse()->horloge().enPause());
    }

    // As a new user would: load an experiment, save it under a new name,
    // import a species, file it under a name of its own, save again and
    // load the new simulation back: everything is there.
    void parcoursBibliotheque()
    {
        QVERIFY(BibliothequeTest::copier());
        Repondeur repondeur;
        charger("titrage_chlorure_argent.ovsim");
        QCOMPARE(m_fenetre->panneau()->lignes().size(), 5);

        QWidget* sauvegarde = ouvrir("actionSauvegarderSimulation");
        auto* nomFichier = sauvegarde->findChild<QLineEdit*>("NomFichier");
        QCOMPARE(nomFichier->text(), QStringLiteral("titrage_chlorure_argent"));
        // The name proposed is that of the loaded file, which already exists, and the button says
        // that it would be replaced. The new name typed next leaves the library's own file alone.
        QCOMPARE(sauvegarde->findChild<QPushButton*>("Sauvegarder")->text(),
                 QStringLiteral("Sauvegarder et remplacer"));
        nomFichier->setText("mon titrage");
        cliquerEtFermer(sauvegarde, "Sauvegarder");

        QWidget* importation = ouvrir("actionImporterParticule");
        // Sets every row, so that K+ is the only one ticked whatever state the others were in. One
        // species more makes the sixth row checked below.
        for (DescriptionFichier* ligne : qobject_cast<DialogImporterParticule*>(importation)->lignes())
            ligne->setCochee(ligne->chemin() == "K+.ovpart");
        cliquerEtFermer(importation, "Importer");
        QCOMPARE(m_fenetre->panneau()->lignes().size(), 6);

        QWidget* particule = ouvrir("actionSauvegarderParticule");
        // Index 5 is the species just imported, the last of six. The name proposed for it is that
        // of the file it came from.
        particule->findChild<QComboBox*>("Choix")->setCurrentIndex(5);
        QCOMPARE(particule->findChild<QLineEdit*>("Nom")->text(), QStringLiteral("K+"));
        particule->findChild<QLineEdit*>("Nom")->setText("potassium");
        cliquerEtFermer(particule, "Sauvegarder");

        sauvegarde = ouvrir("actionSauvegarderSimulation");
        // The first save has renamed the simulation, so the new name is now the one proposed.
        QCOMPARE(sauvegarde->findChild<QLineEdit*>("NomFichier")->text(), QStringLiteral("mon titrage"));
        cliquerEtFermer(sauvegarde, "Sauvegarder");

        const QString description = m_fenetre->experience()->description();
        // Emptying the laboratory first has two effects: nothing is left to lose, so loading asks
        // no question, and all that is checked afterwards can only have come from the file.
        m_fenetre->simulationChargee(Experience());
        charger("mon titrage.ovsim");
        // The boxes come in the order of the steps: simulation saved, species imported, species
        // filed, simulation saved again. Neither of the two loads adds a title.
        QCOMPARE(repondeur.titres, (QStringList{"Sauvegarde", "Chargement", "Sauvegarde", "Sauvegarde"}));
        const Experience& g = *m_fenetre->experience();
        QCOMPARE(g.nombreParticules(), 6);
        QCOMPARE(m_fenetre->panneau()->lignes().size(), 6);
        QCOMPARE(g.particule(5)->formule(), QStringLiteral("K+"));
        QCOMPARE(g.particule(5)->fichier(), QStringLiteral("potassium"));
        QCOMPARE(g.nombreReactions(), 1);
        QCOMPARE(g.reaction(0)->equation(), QStringLiteral("Ag+ + Cl-   ->   AgCl + 65.72kJ"));
        QCOMPARE(g.description(), description);
        QCOMPARE(g.nomFichier(), QStringLiteral("mon titrage"));
        QVERIFY(!m_fenetre->paillasse()->horloge().enPause());
    }

    void chargerTroisEspeces()
    {
        Paillasse* s = m_fenetre->paillasse();
        m_fenetre->simulationChargee(troisEspeces());
        // Both vessels are filled before the second load, so that the empty laboratory and the two
        // zero volumes checked afterwards are the work of that load.
        s->remplir(Remplissage(Remplissage::Becher, 1, 50, 25, {0}, {1e-3}));
        s->remplir(Remplissage(Remplissage::Burette, 1, 50, 25, {0}, {1e-3}));
        QVERIFY(!s->laboratoire().particules().empty());

        // As the load dialog does: it hands the simulation over, then finishes.
        s->suspendre(true, HorlogeTicks::Pause::Dialogue);
        m_fenetre->simulationChargee(troisEspeces());
        m_fenetre->dialogueTermine();
        QVERIFY(!s->horloge().enPause());
        QVERIFY(s->laboratoire().particules().empty());
        QCOMPARE(s->laboratoire().volumeBecher(), 0.0);
        QCOMPARE(s->laboratoire().volumeBurette(), 0.0);
        const QList<ParticuleListe*> lignes = m_fenetre->findChildren<ParticuleListe*>();
        QCOMPARE(lignes.size(), 3);
        QCOMPARE(m_fenetre->panneau()->lignes().size(), 3);
        for (int i = 0; i < 3; ++i) {
            // Rows are stacked without a gap, 64 pixels apart, so the third one starts at y = 128.
            QCOMPARE(m_fenetre->panneau()->lignes().at(i)->pos(), QPoint(0, 64 * i));
            QCOMPARE(m_fenetre->panneau()->lignes().at(i)->couleur(), QColor(50 * i, 100, 200));
        }
        QCOMPARE(m_fenetre->panneau()->lignes().at(2)->formule(), QStringLiteral("Ion sodium"));
        QVERIFY(m_fenetre->findChild<QWidget*>("Remplissages")->isEnabled());

        m_fenetre->findChild<QCheckBox*>("Formule")->setChecked(true);
        QCOMPARE(m_fenetre->panneau()->lignes().at(0)->formule(), QStringLiteral("H3O+"));
        QCOMPARE(m_fenetre->panneau()->lignes().at(2)->formule(), QStringLiteral("Na+"));
        m_fenetre->findChild<QCheckBox*>("Formule")->setChecked(false);
        QCOMPARE(m_fenetre->panneau()->lignes().at(1)->formule(), QStringLiteral("Ion hydroxyde"));

        // A dialog that ends without a description changes nothing.
        s->suspendre(true, HorlogeTicks::Pause::Dialogue);
        m_fenetre->dialogueTermine();
        QCOMPARE(m_fenetre->panneau()->lignes().size(), 3);
        QVERIFY(!s->horloge().enPause());
    }

    // The width of the rows depends on whether they fit. Eight rows of 64 pixels need 512, more
    // than the list has in a window 400 high, and they are 236 wide. Three rows need 192, which
    // fit in the taller window, and they take 253: the 17 pixels of difference are left free when
    // the list has to scroll.
    void largeurDesLignes()
    {
        auto g = std::make_unique<Experience>();
        for (int i = 0; i < 8; ++i)
            g->ajouterParticule(DonneeParticule(i));
        m_fenetre->resize(800, 400);
        m_fenetre->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_fenetre));
        m_fenetre->simulationChargee(std::move(*g));
        QVERIFY(m_fenetre->findChild<QScrollArea*>("elements")->height() < 512);
        QCOMPARE(m_fenetre->panneau()->lignes().at(7)->width(), 236);

        m_fenetre->resize(800, 1000);
        // The new size of a visible window arrives through the event loop, so the height is waited
        // for. The species are loaded only after that, for the rows to be laid out in the taller
        // list.
        QTRY_VERIFY(m_fenetre->findChild<QScrollArea*>("elements")->height() >= 192);
        m_fenetre->simulationChargee(troisEspeces());
        QCOMPARE(m_fenetre->panneau()->lignes().at(0)->width(), 253);
    }

    void espaceBasculeLaPause()
    {
        auto* pause = m_fenetre->findChild<QCheckBox*>("Pause");
        // The key goes to the laboratory's view, not to the check box. Both the box and the clock
        // are looked at, since a pause held by one and not shown by the other would mislead the
        // user.
        QTest::keyClick(m_fenetre->vue(), Qt::Key_Space);
        QVERIFY(pause->isChecked());
        QVERIFY(m_fenetre->paillasse()->horloge().pauseUtilisateur());
        QTest::keyClick(m_fenetre->vue(), Qt::Key_Space);
        QVERIFY(!pause->isChecked());
        QVERIFY(!m_fenetre->paillasse()->horloge().enPause());
    }

    void fermer_data()
    {
        QTest::addColumn<bool>("oui");
        QTest::newRow("non") << false;
        QTest::newRow("oui") << true;
    }
    void fermer()
    {
        QFETCH(bool, oui);
        m_fenetre->simulationChargee(troisEspeces());
        m_fenetre->paillasse()->remplir(Remplissage(Remplissage::Becher, 1, 40, 25, {1}, {1e-3}));
        QString question;
        repondre([&](QWidget* boite) {
            question = boite->windowTitle() + " / " + qobject_cast<QMessageBox*>(boite)->text();
            QVERIFY(m_fenetre->paillasse()->horloge().pauseDialogue());
            cliquer(boite, oui ? QMessageBox::Yes : QMessageBox::No);
        });
        m_fenetre->findChild<QAction*>("actionFermer")->trigger();
        // The text was copied while the box was open, so this comparison also proves that the box
        // did appear: otherwise the string would still be empty.
        QCOMPARE(question, QStringLiteral("Fermer / Êtes-vous sûr ? Toutes données non sauvegardées seront perdues"));
        QVERIFY(!m_fenetre->paillasse()->horloge().enPause());
        QCOMPARE(m_fenetre->experience()->nombreParticules(), oui ? 0 : 3);
        QCOMPARE(m_fenetre->panneau()->lignes().size(), oui ? 0 : 3);
        QCOMPARE(int(m_fenetre->paillasse()->laboratoire().particules().size()), oui ? 0 : 40);
        QCOMPARE(m_fenetre->paillasse()->laboratoire().volumeBecher(), oui ? 0.0 : 40.0);
        QCOMPARE(m_fenetre->findChild<QWidget*>("Remplissages")->isEnabled(), !oui);
    }

    // Closing the window (its button, Alt+F4) quits: asked first, No by
    // default, when recorded runs are not saved or the simulation is not as
    // its file holds it; with nothing to lose it closes at once.
    void fermerLaFenetreDemandeAvant_data()
    {
        // The column oui is the answer given to the question. Where the expected question is empty
        // nobody asks anything, so the answer plays no part and the window must close even though
        // the row says false.
        QTest::addColumn<int>("simulation");
        QTest::addColumn<int>("acquisitions");
        QTest::addColumn<bool>("oui");
        QTest::addColumn<QString>("question");
        const QString simulation = QStringLiteral("La simulation n'est pas sauvegardée.\nQuitter Ondivar ?");
        const QString acquisitions
            = QStringLiteral("Les acquisitions de l'ordinateur ne sont pas enregistrées.\nQuitter Ondivar ?");
        QTest::newRow("rien à perdre") << int(SansSimulation) << int(SansAcquisition) << false << QString();
        QTest::newRow("simulation jamais sauvegardée, non")
            << int(NonSauvegardee) << int(SansAcquisition) << false << simulation;
        QTest::newRow("simulation jamais sauvegardée, oui")
            << int(NonSauvegardee) << int(SansAcquisition) << true << simulation;
        QTest::newRow("simulation telle que son fichier")
            << int(CommeSonFichier) << int(SansAcquisition) << false << QString();
        QTest::newRow("simulation changée depuis son fichier")
            << int(ChangeeDepuisSonFichier) << int(SansAcquisition) << false << simulation;
        QTest::newRow("acquisitions non enregistrées, non")
            << int(SansSimulation) << int(NonEnregistrees) << false << acquisitions;
        QTest::newRow("acquisitions non enregistrées, oui")
            << int(SansSimulation) << int(NonEnregistrees) << true << acquisitions;
        QTest::newRow("acquisitions enregistrées") << int(SansSimulation) << int(Enregistrees) << false << QString();
        QTest::newRow("les deux") << int(NonSauvegardee) << int(NonEnregistrees) << false
                                  << QStringLiteral("Les acquisitions de l'ordinateur ne sont pas enregistrées.\n"
                                                    "La simulation n'est pas sauvegardée.\nQuitter Ondivar ?");
    }
    void fermerLaFenetreDemandeAvant()
    {
        QFETCH(int, simulation);
        QFETCH(int, acquisitions);
        QFETCH(bool, oui);
        QFETCH(QString, question);
        if (simulation != SansSimulation) {
            Experience g = troisEspeces();
            // As a simulation read from its file comes.
            g.setSauvegardee(simulation != NonSauvegardee);
            m_fenetre->simulationChargee(std::move(g));
        }
        // Adds a species and reports it with especesImportees(), after the simulation was marked
        // as saved. It thus no longer matches its file, and it counts four species instead of
        // three.
        if (simulation == ChangeeDepuisSonFichier) {
            DonneeParticule chlorure(3);
            chlorure.setNom(QStringLiteral("Ion chlorure"));
            m_fenetre->experience()->ajouterParticule(chlorure);
            m_fenetre->especesImportees();
        }
        if (acquisitions != SansAcquisition) {
            m_fenetre->findChild<QAction*>("actionOrdinateur")->trigger();
            auto* ordinateur = m_fenetre->vue()->findChild<Ordinateur*>();
            auto* grandeur = ordinateur->findChild<QComboBox*>("Grandeur");
            // Both axes are chosen before the recording starts. The button takes whatever quantity
            // the list shows at the moment of the click, so each choice must come just before its
            // own button.
            grandeur->setCurrentIndex(1);
            ordinateur->findChild<QPushButton*>("Abscisse")->click();
            grandeur->setCurrentIndex(5);
            ordinateur->findChild<QPushButton*>("OrdonneeG")->click();
            // The first reading comes before the recording and is not kept. The two calls to
            // assimiler() open and close the run around a single reading, hence exactly one
            // sample.
            ordinateur->actualiser(0, 0, 0, 0);
            ordinateur->assimiler();
            ordinateur->actualiser(1, 1, 7, 0);
            ordinateur->assimiler();
            QCOMPARE(ordinateur->modele().nombreEchantillons(), 1);
            if (acquisitions == Enregistrees)
                QVERIFY(ordinateur->sauvegarderAcquisitions(QStringLiteral("mesures.ovacq")));
        }

        // The window deletes itself when it closes for good. This pointer then turns null by
        // itself, whereas m_fenetre would keep the old address.
        QPointer<MainWindow> garde(m_fenetre);
        bool enPause = false;
        Repondeur repondeur(oui ? QMessageBox::Yes : QMessageBox::No);
        // close() blocks while the question is on screen, so nothing after it can look at the
        // pause during that time. This timer goes on firing inside the box's own loop and notes
        // whether the clock was held.
        QTimer temoin;
        connect(&temoin, &QTimer::timeout, [&] {
            if (QApplication::activeModalWidget())
                enPause = garde && garde->paillasse()->horloge().pauseDialogue();
        });
        temoin.start(1);
        const bool ferme = m_fenetre->close();
        temoin.stop();
        QCOMPARE(repondeur.textes, question.isEmpty() ? QStringList() : QStringList{question});
        if (!question.isEmpty()) {
            QCOMPARE(repondeur.titres, QStringList{QStringLiteral("Quitter")});
            // With No as the default, an Enter pressed without reading keeps the window and the
            // unsaved work.
            QCOMPARE(repondeur.defauts.first(), QMessageBox::No);
            QVERIFY(enPause);
        }
        const bool attendu = question.isEmpty() || oui;
        QCOMPARE(ferme, attendu);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(garde.isNull(), attendu);
        if (attendu) {
            // The window is already gone; a null pointer keeps cleanup() from deleting it again.
            m_fenetre = nullptr;
            return;
        }
        // Kept as it was, running.
        QVERIFY(!m_fenetre->paillasse()->horloge().enPause());
        // Refusing must cost nothing: no species, three, or four when one was added after loading,
        // and the recorded run still in the computer.
        const int especes = simulation == SansSimulation ? 0 : simulation == ChangeeDepuisSonFichier ? 4 : 3;
        QCOMPARE(m_fenetre->experience()->nombreParticules(), especes);
        const int runs = acquisitions == SansAcquisition ? 0 : 1;
        QCOMPARE(m_fenetre->vue()->findChild<Ordinateur*>()->acquisitions().size(), runs);
    }

    // Loading replaces the laboratory: asked first, as closing is, when
    // there is something to lose; an empty laboratory opens the list at once.
    void chargerDemandeAvant_data()
    {
        QTest::addColumn<bool>("especes");
        QTest::addColumn<bool>("oui");
        QTest::newRow("laboratoire vide") << false << false;
        QTest::newRow("non") << true << false;
        QTest::newRow("oui") << true << true;
    }
    void chargerDemandeAvant()
    {
        QFETCH(bool, especes);
        QFETCH(bool, oui);
        if (especes) {
            m_fenetre->simulationChargee(troisEspeces());
            m_fenetre->paillasse()->remplir(Remplissage(Remplissage::Becher, 1, 40, 25, {1}, {1e-3}));
        }
        QString question;
        // A repeating timer that acts on message boxes alone. repondre() would not suit: it takes
        // whatever modal window is open, and in the row of the empty laboratory no question comes
        // but the list of simulations does.
        QTimer repondeur;
        connect(&repondeur, &QTimer::timeout, [&] {
            if (auto* boite = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                question = boite->windowTitle() + " / " + boite->text();
                QVERIFY(m_fenetre->paillasse()->horloge().pauseDialogue());
                cliquer(boite, oui ? QMessageBox::Yes : QMessageBox::No);
            }
        });
        repondeur.start(5);
        m_fenetre->findChild<QAction*>("actionChargerSimulation")->trigger();
        repondeur.stop();
        QCOMPARE(question, especes ? QStringLiteral("Charger Simulation / Êtes-vous sûr ? Toutes données non "
                                                    "sauvegardées seront perdues")
                                   : QString());
        QWidget* ouvert = QApplication::activeModalWidget();
        // The list opens either because nothing could be lost or because the user agreed. The
        // pause must follow it: held while the list is open, lifted at once when the answer was
        // no.
        const bool liste = !especes || oui;
        QCOMPARE(ouvert ? QString(ouvert->metaObject()->className()) : QString(),
                 liste ? QStringLiteral("DialogChargerSimulation") : QString());
        QCOMPARE(m_fenetre->paillasse()->horloge().enPause(), liste);
        if (ouvert) {
            ouvert->findChild<QPushButton*>("Annuler")->click();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        QVERIFY(!m_fenetre->paillasse()->horloge().enPause());
        // Nothing was loaded: the laboratory is as it was.
        QCOMPARE(m_fenetre->experience()->nombreParticules(), especes ? 3 : 0);
        QCOMPARE(int(m_fenetre->paillasse()->laboratoire().particules().size()), especes ? 40 : 0);
    }

    // The keys S and R reach the stopwatch as its buttons do: during an
    // acquisition, whose clock it is, they do nothing; after it, they work.
    void touchesDuChronometrePendantAssimilation_data()
    {
        QTest::addColumn<int>("touche");
        QTest::newRow("S") << int(Qt::Key_S);
        QTest::newRow("R") << int(Qt::Key_R);
    }
    void touchesDuChronometrePendantAssimilation()
    {
        QFETCH(int, touche);
        VueLaboratoire* vue = m_fenetre->vue();
        Paillasse* s = m_fenetre->paillasse();
        m_fenetre->findChild<QCheckBox*>("Pause")->setChecked(true); // the test sets the clock
        m_fenetre->findChild<QAction*>("actionChronometre")->trigger();
        m_fenetre->findChild<QAction*>("actionOrdinateur")->trigger();
        auto* ordinateur = vue->findChild<Ordinateur*>();
        auto* grandeur = ordinateur->findChild<QComboBox*>("Grandeur");
        grandeur->setCurrentIndex(1);
        ordinateur->findChild<QPushButton*>("Abscisse")->click();
        grandeur->setCurrentIndex(5);
        ordinateur->findChild<QPushButton*>("OrdonneeG")->click();
        // The clock is fed in milliseconds and read in seconds, so 5000 reads as 5.0. With the
        // user's pause on, the time moves only when the test says so.
        s->chronometrage().actualiser(5000);
        QTest::keyClick(vue, Qt::Key_A);
        QVERIFY(ordinateur->enAssimilation());
        // During the acquisition the key must have no effect: S would have stopped the clock, and
        // R would have brought the reading back to 0 instead of 5.0.
        QTest::keyClick(vue, Qt::Key(touche));
        QVERIFY(!s->chronometrage().arrete());
        QCOMPARE(s->chronometrage().lecture(), 5.0);
        QTest::keyClick(vue, Qt::Key_A);
        QVERIFY(!ordinateur->enAssimilation());
        // The same key now works. After S the clock is stopped at 5.0 and the time 6000 changes
        // nothing. After R it starts again from 5000, so at 6000 it reads 1.0 and is still
        // running.
        QTest::keyClick(vue, Qt::Key(touche));
        s->chronometrage().actualiser(6000);
        QCOMPARE(s->chronometrage().arrete(), touche == Qt::Key_S);
        QCOMPARE(s->chronometrage().lecture(), touche == Qt::Key_S ? 5.0 : 1.0);
    }

    // The side panel shows no picture that does nothing when clicked.
    void panneauSansImageInerte()
    {
        // With the program's pictures, as it runs.
        delete m_fenetre;
        // The window of init() was built without any picture. The pictures are copied from the
        // source tree before another window is built, since a panel without images would pass this
        // test for the wrong reason.
        QDir().mkpath(QStringLiteral("data/assets"));
        const QDir sources(QStringLiteral(ONDIVAR_SOURCE_DIR "/data/assets"), QStringLiteral("*.png"));
        for (const QString& image : sources.entryList(QDir::Files))
            QVERIFY(QFile::copy(sources.filePath(image), QStringLiteral("data/assets/") + image));
        m_fenetre = new MainWindow;
        QWidget* panneau = m_fenetre->findChild<QWidget*>("elementsBox");
        QVERIFY(panneau);
        for (const QLabel* label : panneau->findChildren<QLabel*>())
            QVERIFY2(label->pixmap(Qt::ReturnByValue).isNull(), qPrintable(label->objectName()));
    }

    void interrupteursDAffichage()
    {
        int notices = 0;
        for (bool etat : {true, false, true}) {
            repondre([&](QWidget* boite) {
                QCOMPARE(qobject_cast<QMessageBox*>(boite)->text(),
                         QStringLiteral("Le thème sera effectif au prochain redémarrage"));
                QCOMPARE(boite->windowTitle(), QStringLiteral("Thème"));
                ++notices;
                cliquer(boite, QMessageBox::Ok);
            });
            // setChecked() puts the entry in the opposite state without counting as the user's
            // gesture; trigger() then flips it to the state wanted. The sequence true, false, true
            // goes through both directions, and the count of three shows one notice per trigger.
            m_fenetre->findChild<QAction*>("actionSombre")->setChecked(!etat);
            m_fenetre->findChild<QAction*>("actionSombre")->trigger();
            QCOMPARE(ligne(0), etat ? QStringLiteral("Thème Sombre : Oui") : QStringLiteral("Thème Sombre : Non"));
        }
        QCOMPARE(notices, 3);
        QVERIFY(!m_fenetre->paillasse()->horloge().enPause());

        m_fenetre->findChild<QAction*>("actionCompteurFPS")->trigger();
        QCOMPARE(ligne(4), QStringLiteral("Afficher FPS : Oui"));
        QVERIFY(m_fenetre->paillasse()->afficherTps());
        m_fenetre->findChild<QAction*>("actionCompteurFPS")->trigger();
        QCOMPARE(ligne(4), QStringLiteral("Afficher FPS : Non"));

        m_fenetre->findChild<QAction*>("actionPleinEcran")->trigger();
        QCOMPARE(ligne(5), QStringLiteral("Plein écran : Oui"));
        QVERIFY(m_fenetre->isFullScreen());
        m_fenetre->findChild<QAction*>("actionPleinEcran")->trigger();
        QCOMPARE(ligne(5), QStringLiteral("Plein écran : Non"));
        QVERIFY(!m_fenetre->isFullScreen());
    }

    void couleurDeFond()
    {
        // A colour unlike the one the chooser opens on, (140, 140, 140), so that the two cannot be
        // confused. Refusing the chooser must leave (1, 2, 3) both on the view and in the
        // preferences.
        m_fenetre->vue()->setCouleurFond(QColor(1, 2, 3));
        repondre([](QWidget* d) {
            auto* choix = qobject_cast<QColorDialog*>(d);
            QCOMPARE(choix->currentColor(), QColor(140, 140, 140));
            QCOMPARE(choix->windowTitle(), QStringLiteral("Couleur d'arrière-plan"));
            choix->reject();
        });
        m_fenetre->findChild<QAction*>("actionFond")->trigger();
        QCOMPARE(m_fenetre->vue()->couleurFond(), QColor(1, 2, 3));
        QCOMPARE(ligne(1), QStringLiteral("Fond.R : 1"));
        QCOMPARE(ligne(3), QStringLiteral("Fond.B : 3"));

        repondre([](QWidget* d) {
            auto* choix = qobject_cast<QColorDialog*>(d);
            choix->setCurrentColor(QColor(10, 200, 30));
            choix->accept();
        });
        m_fenetre->findChild<QAction*>("actionFond")->trigger();
        QCOMPARE(m_fenetre->vue()->couleurFond(), QColor(10, 200, 30));
        QCOMPARE(ligne(2), QStringLiteral("Fond.G : 200"));
        QVERIFY(!m_fenetre->paillasse()->horloge().enPause());
    }

    void eauEtTemperature_data()
    {
        QTest::addColumn<QString>("bouton");
        QTest::addColumn<QString>("titre");
        QTest::addColumn<QString>("texte");
        QTest::addColumn<double>("initial");
        QTest::addColumn<double>("minimum");
        QTest::addColumn<double>("maximum");
        QTest::newRow("eau") << "Eau" << "Nouveau volume"
                             << "Nouveau volume de solution, seule quantité est conservée (en mL)"
                             << 50.0 << 1.0 << 200.0;
        QTest::newRow("température") << "Temperature" << "Nouvelle température"
                                     << "Température de la solution dans le becher (en °C)"
                                     << 25.0 << -273.15 << 10000.0;
    }
    void eauEtTemperature()
    {
        QFETCH(QString, bouton);
        m_fenetre->simulationChargee(troisEspeces());
        m_fenetre->paillasse()->remplir(Remplissage(Remplissage::Becher, 2, 10, 25, {}, {}));
        QString vu;
        repondre([&](QWidget* d) {
            auto* saisie = qobject_cast<QInputDialog*>(d);
            // The whole state of the input box is joined into one string, so that a single
            // comparison covers it. For the water it reads title|text|50|1|200|2, the last number
            // being the decimals. The 50 is proposed although the beaker holds 10 mL.
            vu = saisie->windowTitle() + "|" + saisie->labelText() + "|" + QString::number(saisie->doubleValue())
                + "|" + QString::number(saisie->doubleMinimum()) + "|" + QString::number(saisie->doubleMaximum())
                + "|" + QString::number(saisie->doubleDecimals());
            saisie->setDoubleValue(77.5);
            saisie->accept();
        });
        m_fenetre->findChild<QPushButton*>(bouton)->click();
        QFETCH(QString, titre);
        QFETCH(QString, texte);
        QFETCH(double, initial);
        QFETCH(double, minimum);
        QFETCH(double, maximum);
        QCOMPARE(vu, QStringList({titre, texte, QString::number(initial), QString::number(minimum),
                                  QString::number(maximum), "2"}).join("|"));
        const Paillasse* s = m_fenetre->paillasse();
        QCOMPARE(bouton == "Eau" ? s->laboratoire().volumeBecher() : s->laboratoire().temperatureBecher(), 77.5);
        QVERIFY(!s->horloge().enPause());

        // The second time the box is refused: the 77.5 accepted before must remain, and the pause
        // must be lifted all the same.
        repondre([](QWidget* d) { qobject_cast<QInputDialog*>(d)->reject(); });
        m_fenetre->findChild<QPushButton*>(bouton)->click();
        QCOMPARE(bouton == "Eau" ? s->laboratoire().volumeBecher() : s->laboratoire().temperatureBecher(), 77.5);
        QVERIFY(!s->horloge().enPause());
    }

    void statutEtInstruments()
    {
        // The signal is sent by hand, so the text is known in advance and does not hang on the
        // real speed of the machine. The label is then found by that text.
        emit m_fenetre->paillasse()->etatFrequence(QStringLiteral("59 TPS"));
        QLabel* statut = nullptr;
        for (QLabel* l : m_fenetre->statusBar()->findChildren<QLabel*>())
            if (l->text() == QStringLiteral("59 TPS"))
                statut = l;
        QVERIFY(statut);
        m_fenetre->findChild<QAction*>("actionThermometre")->trigger();
        QVERIFY(m_fenetre->vue()->visible(Appareil::Thermometre));
        m_fenetre->findChild<QAction*>("actionThermometre")->trigger();
        QVERIFY(!m_fenetre->vue()->visible(Appareil::Thermometre));
        m_fenetre->findChild<QCheckBox*>("Concentration")->setChecked(true);
        QVERIFY(m_fenetre->paillasse()->afficherConcentration());
    }

    // Each entry of the menu shows and hides its own instrument, and no
    // other, in the laboratory and in the entry's check mark.
    void menuDesAppareils_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<int>("appareil");
        QTest::newRow("chronomètre") << "actionChronometre" << int(Appareil::Chronometre);
        QTest::newRow("thermomètre") << "actionThermometre" << int(Appareil::Thermometre);
        QTest::newRow("pH-mètre") << "actionPHMetre" << int(Appareil::PHMetre);
        QTest::newRow("conductimètre") << "actionConductimetre" << int(Appareil::Conductimetre);
        QTest::newRow("colorimètre") << "actionColorimetre" << int(Appareil::Colorimetre);
        QTest::newRow("ordinateur") << "actionOrdinateur" << int(Appareil::Ordinateur);
    }
    void menuDesAppareils()
    {
        QFETCH(QString, action);
        QFETCH(int, appareil);
        QAction* entree = m_fenetre->findChild<QAction*>(action);
        QVERIFY(entree->isCheckable());
        auto visibles = [this] {
            QList<int> liste;
            // Every instrument is asked, not just the one of the row, so that an entry showing a
            // neighbour as well is caught. The loop relies on the values of Appareil running
            // without a gap from 0 to nombreAppareils - 1.
            for (std::size_t a = 0; a < nombreAppareils; ++a)
                if (m_fenetre->vue()->visible(static_cast<Appareil>(a)))
                    liste << int(a);
            return liste;
        };
        QCOMPARE(visibles(), QList<int>());
        entree->trigger();
        QVERIFY(entree->isChecked());
        QCOMPARE(visibles(), QList<int>{appareil});
        entree->trigger();
        QVERIFY(!entree->isChecked());
        QCOMPARE(visibles(), QList<int>());
    }

    // The beaker and the burette's tip, where the titration happens, are in
    // sight in a window smaller than the laboratory.
    void vueInitialeSurLeBecher()
    {
        m_fenetre->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_fenetre));
        VueEchelle* zone = m_fenetre->vueEchelle();
        // In a window wide enough for the whole scene both points would be visible wherever the
        // view started, so the test first makes sure that this is not the case.
        QVERIFY(zone->viewport()->width() < 1700);
        for (const QPoint& point : {QPoint(500, 900), QPoint(600, 760)}) {
            const QPoint dansLaVue = zone->mapFromScene(QPointF(point));
            QVERIFY2(zone->viewport()->rect().contains(dansLaVue), qPrintable(QString("%1 %2").arg(dansLaVue.x()).arg(dansLaVue.y())));
        }
    }

    // Fitted, the laboratory keeps its scene and shows whole at any size of
    // the window, without scroll bars.
    void redimensionnement()
    {
        VueEchelle* zone = m_fenetre->vueEchelle();
        m_fenetre->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_fenetre));
        // One size is taller than the scene and the other smaller both ways. At 900 pixels wide
        // the scale can be at most 900/1700, about 0.53, and the side panel takes its share as
        // well. The scene keeps its own size and only the view's transform changes.
        for (const QSize& taille : {QSize(1600, 1100), QSize(900, 700)}) {
            m_fenetre->resize(taille);
            QApplication::sendPostedEvents();
            QCOMPARE(zone->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
            QCOMPARE(zone->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
            QCOMPARE(m_fenetre->vue()->size(), QSize(1700, 1000));
            // The scene's first and last pixels.
            QTRY_VERIFY(QRectF(zone->viewport()->rect()).contains(zone->viewportTransform().map(QPointF(0.5, 0.5))));
            QTRY_VERIFY(
                QRectF(zone->viewport()->rect()).contains(zone->viewportTransform().map(QPointF(1699.5, 999.5))));
        }
    }

    void remplirDepuisLeDialogue()
    {
        m_fenetre->simulationChargee(troisEspeces());
        repondre([](QWidget* d) {
            QCOMPARE(d->windowTitle(), QStringLiteral("Remplir le becher"));
            // The row of the species has to be added first, as it brings the concentration box
            // that is set afterwards.
            d->findChild<QPushButton*>("Ajouter")->click();
            d->findChild<QDoubleSpinBox*>("Remplir")->setValue(20);
            for (QDoubleSpinBox* b : d->findChildren<QDoubleSpinBox*>("Concentration"))
                b->setValue(0.01);
            qobject_cast<QDialog*>(d)->accept();
        });
        m_fenetre->findChild<QPushButton*>("Becher")->click();
        // The fill dialog does not block, so click() comes back with the clock paused and the
        // answer still waiting. It is this wait that turns the event loop and lets the timer of
        // repondre() fill in and accept the dialog. 20 mL at 0.01 mol/L then make 200 particles.
        QTRY_VERIFY(!m_fenetre->paillasse()->horloge().enPause());
        QCOMPARE(int(m_fenetre->paillasse()->laboratoire().particules().size()), 200);
        QCOMPARE(m_fenetre->paillasse()->laboratoire().volumeBecher(), 20.0);
    }

    // The event loop may end from outside (the desktop session closes) with
    // a dialog still open; the window then goes as the program ends, and the
    // dialog with it. A dialog reports its end when the user ends it, not on
    // its way out: nothing reaches the half-destroyed window.
    void fermetureAvecUnDialogueOuvert_data()
    {
        QTest::addColumn<QString>("commande");
        QTest::addColumn<QString>("dialogue");
        QTest::newRow("charger") << "actionChargerSimulation" << "DialogChargerSimulation";
        QTest::newRow("sauvegarder simulation") << "actionSauvegarderSimulation" << "DialogSauvegardeSimulation";
        QTest::newRow("importer particules") << "actionImporterParticule" << "DialogImporterParticule";
        QTest::newRow("sauvegarder particules") << "actionSauvegarderParticule" << "DialogSauvegardeParticule";
        QTest::newRow("éditer") << "actionEditer" << "DialogSimulation";
        QTest::newRow("remplir") << "Becher" << "DialogRemplissage";
        QTest::newRow("aide") << "actionAide" << "DialogAide";
        QTest::newRow("à propos") << "actionAPropos" << "DialogAPropos";
    }
    void fermetureAvecUnDialogueOuvert()
    {
        QFETCH(QString, commande);
        QFETCH(QString, dialogue);
        m_fenetre->simulationChargee(troisEspeces());
        // Loading over the species asks first: yes, so that the list opens.
        QTimer confirmation;
        connect(&confirmation, &QTimer::timeout, [&] {
            if (auto* boite = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
                cliquer(boite, QMessageBox::Yes);
        });
        confirmation.start(5);
        // The table names either an action of the menus or a button of the panel. The lookup by
        // type tells them apart: "Becher" is no QAction, so it falls through to the button.
        if (QAction* action = m_fenetre->findChild<QAction*>(commande))
            action->trigger();
        else
            m_fenetre->findChild<QPushButton*>(commande)->click();
        confirmation.stop();
        // The help and the about box are no modal windows.
        QWidget* ouvert = fenetreOuverte(qPrintable(dialogue));
        QVERIFY(ouvert);
        QCOMPARE(QString(ouvert->metaObject()->className()), dialogue);

        // Starts to listen once the dialog is open and before anything ends, so that each signal
        // of its way out is counted.
        const Ecoute ecoute(ouvert);
        QPointer<QWidget> garde(ouvert);
        // exec() would otherwise run for ever. The zero timer leaves the loop as soon as it has
        // started, which is how the program ends when it is stopped from outside, with the dialog
        // still on screen.
        QTimer::singleShot(0, [] { QCoreApplication::exit(0); });
        QCOMPARE(QCoreApplication::exec(), 0);
        QVERIFY(garde && garde->isVisible());
        QCOMPARE(QApplication::activeModalWidget() == garde, qobject_cast<QDialog*>(ouvert)->isModal());
        // Deleting the window deletes the dialog with it, its child. A signal such as finished()
        // sent at that point would call into a window whose own part is already destroyed, and the
        // count of zero shows that none is sent.
        delete m_fenetre;
        m_fenetre = nullptr;
        QVERIFY(garde.isNull());
        QCOMPARE(ecoute.entendus, 0);
    }

    // A runaway reaction stops at the laboratory's ceiling; the status bar
    // says so once, and again only after a new fill.
    void plafondAnnonceUneFois()
    {
        auto g = std::make_unique<Experience>();
        DonneeParticule a(0);
        a.setNom("A");
        g->ajouterParticule(a);
        DonneeReaction r(0);
        // Each firing turns one A into 1000, a gain of 999. From the single particle of the fill
        // below, 100 mL at 1e-5 mol/L, the count goes 1, 1000, 1999, 2998, 3997, 4996; one more
        // firing would pass the ceiling of 5000.
        r.ajouterReactif(1, g->particule(0));
        r.ajouterProduit(1000, g->particule(0));
        // A very large factor, so that the reaction runs away and ten ticks are enough to meet the
        // ceiling.
        r.setFacteurPreExponentiel(1e18);
        g->ajouterReaction(r);
        m_fenetre->simulationChargee(std::move(*g));
        Paillasse* s = m_fenetre->paillasse();
        s->setPlafondParticules(5000);
        QSignalSpy annonces(s, &Paillasse::plafondAtteint);
        auto* barre = m_fenetre->findChild<QStatusBar*>("statusbar");
        for (int remplissage = 1; remplissage <= 2; ++remplissage) {
            s->remplir(Remplissage(Remplissage::Becher, 1, 100, 25, {0}, {1e-5}));
            for (int tick = 0; tick < 10; ++tick)
                s->avancer(1.0);
            QVERIFY(s->laboratoire().particules().size() <= 5000);
            // One announcement after the first fill and two after the second, although each fill
            // is followed by ten ticks: the ceiling is met again and again but told once per fill.
            QCOMPARE(annonces.size(), remplissage);
            // The number goes through the French locale because its thousands separator is a
            // special space that belongs to Qt's locale data; typing it out here could differ from
            // what the program shows.
            QCOMPARE(barre->currentMessage(),
                     QStringLiteral("Maximum de %1 particules atteint : les réactions qui en ajouteraient "
                                    "ne se produisent plus.").arg(QLocale(QLocale::French).toString(5000)));
        }
    }

private:
    // Suits the dialogs that return at once from trigger(). The result is null when the action
    // opened no modal window.
    QWidget* ouvrir(const char* action)
    {
        m_fenetre->findChild<QAction*>(action)->trigger();
        return QApplication::activeModalWidget();
    }
    static void cliquerEtFermer(QWidget* dialogue, const char* bouton)
    {
        dialogue->findChild<QPushButton*>(bouton)->click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    void charger(const QString& chemin)
    {
        QWidget* dialogue = ouvrir("actionChargerSimulation");
        // Ticks the one row whose path matches and clears the others. Callers see to it that the
        // laboratory has nothing to lose, as the confirmation box would otherwise come before the
        // list.
        for (DescriptionFichier* ligne : dialogue->findChildren<DescriptionFichier*>())
            ligne->setCochee(ligne->chemin() == chemin);
        cliquerEtFermer(dialogue, "Importer");
    }

    QScopedPointer<DossierTest> m_dossier;
    // A plain pointer and not a scoped one, because the window may delete itself when it closes.
    // It is either null or a live window by the time cleanup() runs.
    MainWindow* m_fenetre = nullptr;
};

// Widgets need a full QApplication, which this macro creates before running the tests. The include
// after it brings in the code moc generates for the Q_OBJECT classes declared in a source file.
QTEST_MAIN(TestFenetre)
#include "tst_fenetre.moc"
