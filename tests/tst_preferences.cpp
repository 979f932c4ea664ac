/*
 * Checks how the preferences file is read and written, then what depends on it at startup. A test
 * puts bytes in data/preferences.txt, loads them through Preferences, and compares the getters or
 * the bytes read back after a setter; there is no separate save step. Lines are known by their
 * position, so the order of the constants below is part of the format. Later tests start
 * MainWindow on the same file to follow the first-launch line, and the last ones check the dark
 * palette and the French button texts.
 */
#include "DossierTest.h"
#include "EntreeEtrangere.h"
#include "app/MainWindow.h"
#include "files/Preferences.h"
#include "app/Theme.h"
#include "app/Traductions.h"
#include "engine/Paillasse.h"
#include "help/DialogPriseEnMain.h"

#include <QDialogButtonBox>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QtTest>

namespace {

// Nine lines, indices 0 to 8, with no newline at the end, so that splitting gives exactly nine
// entries. The tests address lines by these indices: 0 theme, 1 to 3 red, green and blue, 4 FPS, 5
// full screen, 6 already launched, 7 zoom, 8 protocol.
const QByteArray defauts = QString::fromUtf8(
    "Thème Sombre : Non\nFond.R : 140\nFond.G : 140\nFond.B : 140\n"
    "Afficher FPS : Non\nPlein écran : Non\nDéjà lancé : Non\nZoom : Ajusté\nProtocole : Oui").toUtf8();
// A file written before the lines of the zoom and of the protocol.
const QByteArray septLignes = QString::fromUtf8(
    "Thème Sombre : Non\nFond.R : 140\nFond.G : 140\nFond.B : 140\n"
    "Afficher FPS : Non\nPlein écran : Oui\nDéjà lancé : Oui").toUtf8();

QByteArray avecLigne(int i, const char* texte)
{
    QList<QByteArray> lignes = defauts.split('\n');
    lignes[i] = QByteArray(texte);
    return lignes.join('\n');
}

} // namespace

class TestPreferences : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls init before each test and each data row, and cleanup after it even on failure,
    // so no row sees the file of the one before. The old folder is gone before the new one is
    // built; reset alone would build the new one first.
    void init() { m_dossier.reset(new DossierTest); }
    void cleanup() { m_dossier.reset(); }

    void creationAvecLesSeptLignes()
    {
        Preferences::creerSiAbsent();
        QCOMPARE(DossierTest::lire("data/preferences.txt"), defauts);
        Preferences p;
        QVERIFY(p.charger());
        QVERIFY(!p.themeSombre());
        QVERIFY(!p.afficherTps());
        QVERIFY(!p.pleinEcran());
        QVERIFY(p.premierLancement());
        QCOMPARE(p.couleurFond(), QColor(140, 140, 140, 255));
    }

    // Presence alone counts: even a file whose content is no preference line is left byte for
    // byte.
    void fichierExistantLaisseTel()
    {
        DossierTest::ecrire("data/preferences.txt", "autre");
        Preferences::creerSiAbsent();
        QCOMPARE(DossierTest::lire("data/preferences.txt"), QByteArray("autre"));
    }

    // Each one-line row alters a single line of the defaults, so a wrong value in another column
    // means that lines leak into one another.
    void lectures_data()
    {
        QTest::addColumn<QByteArray>("contenu");
        QTest::addColumn<bool>("sombre");
        QTest::addColumn<bool>("tps");
        QTest::addColumn<bool>("plein");
        QTest::addColumn<bool>("premier");
        QTest::addColumn<QColor>("fond");
        const QColor gris(140, 140, 140);
        QTest::newRow("défauts") << defauts << false << false << false << true << gris;
        QTest::newRow("Oui") << avecLigne(0, "Th\xc3\xa8me Sombre : Oui") << true << false << false << true << gris;
        // The match is case-sensitive: "oui" reads as no.
        QTest::newRow("oui minuscule") << avecLigne(0, "Th\xc3\xa8me Sombre : oui") << false << false << false << true << gris;
        QTest::newRow("TPS") << avecLigne(4, "Afficher FPS : Oui") << false << true << false << true << gris;
        // The literal is cut after \xc3\xa9 because a hex escape takes every hex digit that
        // follows, and the "c" of "cran" is one.
        QTest::newRow("plein écran") << avecLigne(5, "Plein \xc3\xa9" "cran : Oui") << false << false << true << true << gris;
        QTest::newRow("déjà lancé") << avecLigne(6, "D\xc3\xa9j\xc3\xa0 lanc\xc3\xa9 : Oui") << false << false << false << false << gris;
        // A present but unknown text counts as already launched; only a missing line falls back to
        // the first launch, as the rows "court" and "vide" show.
        QTest::newRow("lancé autre texte") << avecLigne(6, "?") << false << false << false << false << gris;
        QTest::newRow("vert 12") << avecLigne(2, "Fond.G : 12") << false << false << false << true << QColor(140, 12, 140);
        // The extra space makes the red 0, as a word does in the next row, and not the default
        // 140.
        QTest::newRow("deux espaces") << avecLigne(1, "Fond.R :  140") << false << false << false << true << QColor(0, 140, 140);
        QTest::newRow("pas un nombre") << avecLigne(2, "Fond.G : vert") << false << false << false << true << QColor(140, 0, 140);
        // Out of range means the default, not the nearest bound: 300 gives 140 rather than 255,
        // and -4 gives 140 rather than 0.
        QTest::newRow("hors bornes") << avecLigne(3, "Fond.B : 300") << false << false << false << true << gris;
        QTest::newRow("négatif") << avecLigne(3, "Fond.B : -4") << false << false << false << true << gris;
        // Too large for a 32-bit int, yet expected at 140 like 300, and not at 0 like the word
        // "vert".
        QTest::newRow("trop grand pour un entier") << avecLigne(3, "Fond.B : 99999999999") << false << false << false << true << gris;
        QTest::newRow("deux parties") << avecLigne(1, "Fond.R 30") << false << false << false << true << gris;
        // Lines absent from the end keep their defaults: red is read as 10, green and blue stay at
        // 140.
        QTest::newRow("court") << QByteArray("Th\xc3\xa8me Sombre : Oui\nFond.R : 10") << true << false << false << true << QColor(10, 140, 140);
        QTest::newRow("vide") << QByteArray() << false << false << false << true << gris;
    }
    void lectures()
    {
        QFETCH(QByteArray, contenu);
        DossierTest::ecrire("data/preferences.txt", contenu);
        Preferences p;
        // True says that the file could be read, not that its lines were valid: the empty and
        // malformed rows load too.
        QVERIFY(p.charger());
        QTEST(p.themeSombre(), "sombre");
        QTEST(p.afficherTps(), "tps");
        QTEST(p.pleinEcran(), "plein");
        QTEST(p.premierLancement(), "premier");
        QTEST(p.couleurFond(), "fond");
    }

    // The zoom and the protocol lines: a percentage within 25..400 holds the
    // view at that scale, anything else fits it to the window; the protocol
    // hides only at "Non".
    void lecturesVue_data()
    {
        QTest::addColumn<QByteArray>("contenu");
        QTest::addColumn<bool>("ajuste");
        QTest::addColumn<double>("zoom");
        QTest::addColumn<bool>("protocole");
        QTest::newRow("défauts") << defauts << true << 1.0 << true;
        QTest::newRow("150") << avecLigne(7, "Zoom : 150") << false << 1.5 << true;
        QTest::newRow("25") << avecLigne(7, "Zoom : 25") << false << 0.25 << true;
        QTest::newRow("400") << avecLigne(7, "Zoom : 400") << false << 4.0 << true;
        QTest::newRow("401") << avecLigne(7, "Zoom : 401") << true << 1.0 << true;
        QTest::newRow("24") << avecLigne(7, "Zoom : 24") << true << 1.0 << true;
        // Only a whole percentage is taken: 1.5 is neither read as a factor nor rounded.
        QTest::newRow("réel") << avecLigne(7, "Zoom : 1.5") << true << 1.0 << true;
        QTest::newRow("texte") << avecLigne(7, "Zoom : grand") << true << 1.0 << true;
        QTest::newRow("sans étiquette") << avecLigne(7, "150") << true << 1.0 << true;
        QTest::newRow("protocole caché") << avecLigne(8, "Protocole : Non") << true << 1.0 << false;
        QTest::newRow("protocole autre") << avecLigne(8, "Protocole : ?") << true << 1.0 << true;
        QTest::newRow("sept lignes") << septLignes << true << 1.0 << true;
    }
    void lecturesVue()
    {
        QFETCH(QByteArray, contenu);
        DossierTest::ecrire("data/preferences.txt", contenu);
        Preferences p;
        QVERIFY(p.charger());
        QTEST(p.zoomAjuste(), "ajuste");
        QTEST(p.zoom(), "zoom");
        QTEST(p.afficherProtocole(), "protocole");
    }

    // A file of the seven lines written before the view's lines loads as
    // it did, and a write keeps those seven lines and adds the new ones
    // after them, where a reader of seven lines never looks.
    void fichierSeptLignes()
    {
        DossierTest::ecrire("data/preferences.txt", septLignes);
        Preferences p;
        QVERIFY(p.charger());
        QVERIFY(p.pleinEcran());
        QVERIFY(!p.premierLancement());
        // The factor is stored as a percentage, 1.25 becoming 125.
        p.setZoom(false, 1.25);
        p.setAfficherProtocole(false);
        const QByteArray ecrit = DossierTest::lire("data/preferences.txt");
        QCOMPARE(ecrit, septLignes + QByteArray("\nZoom : 125\nProtocole : Non"));
        // A second object reads from the disk, so the check does not rest on what p still holds in
        // memory.
        Preferences relues;
        QVERIFY(relues.charger());
        QVERIFY(!relues.zoomAjuste());
        QCOMPARE(relues.zoom(), 1.25);
        QVERIFY(!relues.afficherProtocole());
        QVERIFY(relues.pleinEcran());
        p.setZoom(true, 3.0);
        QCOMPARE(DossierTest::lire("data/preferences.txt").split('\n').at(7), QString::fromUtf8("Zoom : Ajusté").toUtf8());
    }

    // A file that is no regular file, or far larger than seven lines, is not
    // read: every line keeps its default.
    void fichiersIllisibles_data()
    {
        EntreeEtrangere::ajouterLignes(false);
    }
    void fichiersIllisibles()
    {
        QFETCH(QString, genre);
        QVERIFY(EntreeEtrangere::creer(genre, "data/preferences.txt", Preferences::tailleMax));
        Preferences p;
        // Unlike an empty file, which loads, such an entry makes charger() return false, and the
        // getters still answer with the defaults.
        QVERIFY(!p.charger());
        QVERIFY(!p.themeSombre());
        QVERIFY(p.premierLancement());
        QCOMPARE(p.couleurFond(), QColor(140, 140, 140, 255));
    }

    void ecrituresRemplacentLaLigne()
    {
        Preferences::creerSiAbsent();
        Preferences p;
        p.charger();
        // Three writes of one setting must leave one line: the comparison below finds nine lines
        // in their usual order, so nothing was appended.
        p.setThemeSombre(true);
        p.setThemeSombre(false);
        p.setThemeSombre(true);
        p.setAfficherTps(true);
        p.setPleinEcran(true);
        p.setCouleurFond(QColor(1, 22, 255));
        p.setDejaLance();
        QCOMPARE(DossierTest::lire("data/preferences.txt"),
                 QString::fromUtf8("Thème Sombre : Oui\nFond.R : 1\nFond.G : 22\nFond.B : 255\n"
                                   "Afficher FPS : Oui\nPlein écran : Oui\nDéjà lancé : Oui\n"
                                   "Zoom : Ajusté\nProtocole : Oui").toUtf8());
    }

    // A write fills in the missing lines with defaults but keeps an existing line it does not
    // concern, even a malformed one: "Fond.R" stays at index 0.
    void fichierCourtCompleteALEcriture()
    {
        DossierTest::ecrire("data/preferences.txt", "Fond.R");
        Preferences p;
        p.charger();
        p.setAfficherTps(true);
        QList<QByteArray> lignes = DossierTest::lire("data/preferences.txt").split('\n');
        QCOMPARE(lignes.size(), int(Preferences::NombreLignes));
        // The literal beside the constant makes a change of NombreLignes fail here, since it
        // changes the file format.
        QCOMPARE(lignes.size(), 9);
        QCOMPARE(lignes.at(0), QByteArray("Fond.R"));
        QCOMPARE(lignes.at(4), QByteArray("Afficher FPS : Oui"));
        QCOMPARE(lignes.at(6), QString::fromUtf8("Déjà lancé : Non").toUtf8());
    }

    // The first start opens the tour once the window shows, and only then.
    void premierLancementPuisSecond()
    {
        Preferences::creerSiAbsent();
        QScopedPointer<MainWindow> premier(new MainWindow);
        const QByteArray apres = DossierTest::lire("data/preferences.txt");
        QCOMPARE(apres, avecLigne(6, "D\xc3\xa9j\xc3\xa0 lanc\xc3\xa9 : Oui"));
        premier->show();
        QTRY_VERIFY(premier->priseEnMain());
        // A QPointer turns null when its object dies. The tour has no parent widget to delete it,
        // so the check after the reset proves that the window takes it down itself.
        QPointer<DialogPriseEnMain> tour = premier->priseEnMain();
        QVERIFY(tour->isVisible());
        QVERIFY(!tour->parentWidget());
        QVERIFY(!premier->paillasse()->horloge().enPause());
        premier.reset();
        QVERIFY(tour.isNull());

        QScopedPointer<MainWindow> second(new MainWindow);
        second->show();
        QVERIFY(QTest::qWaitForWindowExposed(second.data()));
        // Runs what showing the window may have queued, so that a tour merely late to open would
        // be caught.
        QCoreApplication::processEvents();
        QVERIFY(!second->priseEnMain());
        // Looks through all top-level widgets as well, in case a tour exists that the window does
        // not report.
        for (QWidget* w : QApplication::topLevelWidgets())
            QVERIFY(!qobject_cast<DialogPriseEnMain*>(w));
        QCOMPARE(DossierTest::lire("data/preferences.txt"), apres);
    }

    void fenetre()
    {
        Preferences::creerSiAbsent();
        // Lives on the stack, so it must not be closed here: WA_DeleteOnClose would delete it a
        // second time.
        MainWindow w;
        QCOMPARE(w.windowTitle(), QStringLiteral("Ondivar"));
        QVERIFY(w.testAttribute(Qt::WA_DeleteOnClose));
        QVERIFY(!w.isFullScreen());
    }

    void paletteSombre()
    {
        const QPalette p = Theme::paletteSombre();
        // The colour groups are checked apart because one role may differ between them: Button is
        // 64 when active and 53 when inactive.
        QCOMPARE(p.color(QPalette::Inactive, QPalette::Window), QColor(53, 53, 53));
        QCOMPARE(p.color(QPalette::Active, QPalette::Button), QColor(64, 64, 64));
        QCOMPARE(p.color(QPalette::Inactive, QPalette::Button), QColor(53, 53, 53));
        QCOMPARE(p.color(QPalette::Disabled, QPalette::Text), QColor(128, 128, 128));
        QCOMPARE(p.color(QPalette::Active, QPalette::HighlightedText), QColor(Qt::black));
        QCOMPARE(p.color(QPalette::Active, QPalette::ToolTipBase), QColor(42, 130, 218));
    }

    // The toolkit's own buttons and dialogs speak French whatever the
    // system's language (this suite runs under LANG=C).
    void boutonsDuToolkitEnFrancais()
    {
        // Comes before the boxes are built, since they take their button texts at creation.
        QVERIFY(Traductions::installer(*qApp));
        QMessageBox boite(QMessageBox::Question, QStringLiteral("Fermer"), QStringLiteral("?"),
                          QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        QCOMPARE(boite.button(QMessageBox::Yes)->text(), QStringLiteral("&Oui"));
        QCOMPARE(boite.button(QMessageBox::No)->text(), QStringLiteral("&Non"));
        QCOMPARE(boite.button(QMessageBox::Cancel)->text(), QStringLiteral("Annuler"));
        QDialogButtonBox boutons(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
        QCOMPARE(boutons.button(QDialogButtonBox::Cancel)->text(), QStringLiteral("Annuler"));
        QFileDialog dialogue(nullptr, QStringLiteral("Exporter"));
        // A native dialog would have no Qt button box for findChild to return.
        dialogue.setOption(QFileDialog::DontUseNativeDialog);
        // Save mode puts a Save button where the open mode has Open; without it the last lookup
        // would find no button.
        dialogue.setAcceptMode(QFileDialog::AcceptSave);
        auto* boutonsFichier = dialogue.findChild<QDialogButtonBox*>();
        QVERIFY(boutonsFichier);
        QCOMPARE(boutonsFichier->button(QDialogButtonBox::Cancel)->text(), QStringLiteral("Annuler"));
        QCOMPARE(boutonsFichier->button(QDialogButtonBox::Save)->text(), QStringLiteral("&Enregistrer"));
    }

private:
    QScopedPointer<DossierTest> m_dossier;
};

// The full macro, with a QApplication, is needed for the windows, the dialogs and qApp.
QTEST_MAIN(TestPreferences)
#include "tst_preferences.moc"
