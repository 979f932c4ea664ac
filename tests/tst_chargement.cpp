/*
 * Drives the dialog that lists the saved simulations and loads the ticked one, with files written
 * on disk and clicks sent to its widgets. A dialog test sets up a DossierTest, writes what it
 * needs, then builds the dialog, whose rows must be there as soon as it is constructed. A button
 * then ends the dialog, which deletes itself; a Chargement keeps the outcome in recus, and a
 * Repondeur the titles, texts and sizes of the message boxes. Files removed between the listing
 * and the click show that loading reads the disk again. A few tests need no dialog: they check a
 * row by itself, the title of the error box and the shortening of messages.
 */
#include "library/DescriptionFichier.h"
#include "library/DialogChargerSimulation.h"
#include "library/TexteCourt.h"
#include "model/DonneeParticule.h"
#include "DossierTest.h"
#include "EntreeEtrangere.h"
#include "RepondeurTest.h"
#include "files/FichierParticule.h"
#include "files/FichierSimulation.h"
#include "files/FichierTexte.h"
#include "model/Experience.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollArea>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

namespace {

// Relative, so it resolves against the current directory; the tests set up their DossierTest
// before anything is written here. The final slash matters, as file names are appended as they
// are.
const QString dossierSimulations = QStringLiteral("data/bibliotheque/simulations/");
// The text a row shows in place of the description when the file has no end marker; the search
// finds it too.
const QString corrompu = QStringLiteral("Fichier corrompu");


// Joins the lines without a final line break, so the last element is the file's last line. The
// header cases rely on it: a list ending with the marker gives a file that stops right after the
// marker, and a list of one empty string gives a file of zero bytes.
void ecrireSimulation(const QString& fichier, const QStringList& lignes)
{
    // Run for each file: mkpath also succeeds when the folder is already there.
    QDir().mkpath(dossierSimulations);
    DossierTest::ecrire(dossierSimulations + fichier, lignes.join(QLatin1Char('\n')).toUtf8());
}

// A simulation without reaction whose species are the given particle files.
QStringList simulation(const QString& nom, const QString& description, const QStringList& especes)
{
    // An empty description still takes a line of its own. simulation("A", "", {"Eau"}) gives six
    // lines: A, a blank one, ENDOFTHEDESCRIPTION, Eau, ENDPARTICLES, ENDREACTIONS. A description
    // holding a line break simply spreads over more lines.
    return QStringList{nom, description, "ENDOFTHEDESCRIPTION"} + especes
        + QStringList{"ENDPARTICLES", "ENDREACTIONS"};
}

// The file's name also serves as the formula, while nom is what the loaded species must report;
// giving them different values lets a test tell that the file was really read. A failed QVERIFY
// returns from this helper alone: the test is marked failed, but its caller goes on.
void ecrireParticule(const QString& fichier, const QString& nom, int etat)
{
    QDir().mkpath(FichierParticule::dossier());
    DonneeParticule espece(0);
    espece.setNom(nom);
    espece.setFormule(fichier);
    espece.setEtat(etat);
    QVERIFY(FichierParticule::ecrire(espece, fichier));
}

// The dialog with what it hands over; whatever the test leaves is freed here.
struct Chargement
{
    // Both connections capture this without a context object, so they last as long as the dialog
    // does; the destructor therefore has to delete the dialog while recus still exists.
    Chargement()
        : d(new DialogChargerSimulation(nullptr))
    {
        // The signal lends a reference, so a copy is kept: the tests read it after the dialog is
        // gone.
        QObject::connect(d.data(), &DialogChargerSimulation::chargee,
                         [this](const Experience& g) { recus << QSharedPointer<Experience>::create(g); });
        // A refusal leaves a null entry, so an end with nothing loaded can be told from a dialog
        // that has not ended, where recus stays empty.
        QObject::connect(d.data(), &QDialog::rejected, [this] { recus << nullptr; });
    }
    // When the dialog has already deleted itself the QPointer gives null, and deleting null does
    // nothing. The flush then frees whatever else was waiting for deleteLater.
    ~Chargement()
    {
        delete d.data();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Finds a widget by its object name, so renaming one in the form breaks the tests. The result
    // is null when the name or the type does not match, and the callers use it unchecked.
    template<typename T>
    T* enfant(const char* nom) const { return d->findChild<T*>(QLatin1String(nom)); }
    // A dialog that closes is deleted through deleteLater, and no event loop runs here to carry
    // that out, so the pending deletions are sent by hand. After a button that ends the dialog, d
    // is null and neither enfant nor ligne may be called.
    void cliquer(const char* bouton)
    {
        enfant<QPushButton>(bouton)->click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // Null when no row stands for that file. The test of foreign entries counts on this; elsewhere
    // the row is expected and used directly.
    DescriptionFichier* ligne(const QString& chemin) const
    {
        for (DescriptionFichier* l : d->lignes())
            if (l->chemin() == chemin)
                return l;
        return nullptr;
    }
    // In the dialog's own order, rows hidden by the search included.
    QStringList chemins() const
    {
        QStringList c;
        for (const DescriptionFichier* l : d->lignes())
            c << l->chemin();
        return c;
    }

    // Turns null by itself when the dialog is deleted, which is how the tests see that it has
    // closed.
    QPointer<DialogChargerSimulation> d;
    // One entry a signal the dialog sent: what it loaded, null for an end
    // with nothing loaded.
    QList<QSharedPointer<Experience>> recus;
};

// Whatever a file holds, what shows it fits on the screen.
void verifierTaille(const QSize& taille)
{
    // The available area leaves out the system's bars. As in the other helper, a failure here ends
    // the check but not the calling test.
    const QSize ecran = QGuiApplication::primaryScreen()->availableGeometry().size();
    QVERIFY2(taille.width() <= ecran.width() && taille.height() <= ecran.height(),
             qPrintable(QStringLiteral("%1 x %2").arg(taille.width()).arg(taille.height())));
}

// The box is clicked directly, since it is what ticks the row.
QCheckBox* caseDe(DescriptionFichier* ligne)
{
    return ligne->findChild<QCheckBox*>(QStringLiteral("Case"));
}

} // namespace

// A slot whose name ends in _data fills the table for the slot named without it, which then runs
// once per row. Each run makes its own DossierTest ahead of the dialog; locals are destroyed in
// reverse order, so the dialog goes first and the folder last.
class TestChargement : public QObject
{
    Q_OBJECT

private slots:
    void bibliothequeVide_data()
    {
        QTest::addColumn<bool>("dossier");
        QTest::addColumn<QStringList>("autres");
        QTest::newRow("dossier absent") << false << QStringList();
        QTest::newRow("dossier vide") << true << QStringList();
        // Neither name ends in .ovsim: the second has it in the middle, which must not be enough.
        QTest::newRow("autres fichiers") << true << QStringList{"notes.txt", "titrage.ovsim.bak"};
    }
    void bibliothequeVide()
    {
        QFETCH(bool, dossier);
        QFETCH(QStringList, autres);

        DossierTest d;
        // This makes a directory whose own name ends in .ovsim, inside the simulations folder. The
        // "empty" folder thus holds one entry with the right extension, which must not become a
        // row.
        if (dossier)
            QDir().mkpath(dossierSimulations + "rangement.ovsim");
        // Their content is a valid simulation, so the name alone keeps them out of the list.
        for (const QString& f : autres)
            ecrireSimulation(f, simulation("Autre", "", {}));

        // Set up before the click, because a message box would open during it. Here none may:
        // Importer with nothing ticked refuses quietly and leaves one null entry.
        Repondeur repondeur;
        Chargement c;
        QVERIFY(c.d->lignes().isEmpty());
        // The contents are 100 high for each row, hence 0 without rows.
        QCOMPARE(c.enfant<QWidget>("scrollAreaWidgetContents")->height(), 0);
        c.cliquer("Importer");
        QVERIFY(c.d.isNull());
        QCOMPARE(c.recus.size(), 1);
        QVERIFY(!c.recus.first());
        QVERIFY(repondeur.titres.isEmpty());
    }

    void fenetre()
    {
        DossierTest d;
        Chargement c;
        QCOMPARE(c.d->windowTitle(), QStringLiteral("Charger une simulation"));
        QCOMPARE(c.d->size(), QSize(572, 490));
        // The other tests rest on this attribute when they expect the dialog to be gone after a
        // button.
        QVERIFY(c.d->testAttribute(Qt::WA_DeleteOnClose));
        QCOMPARE(c.enfant<QLineEdit>("Recherche")->placeholderText(),
                 QStringLiteral("Rechercher une simulation"));
        QCOMPARE(c.enfant<QPushButton>("Importer")->text(), QStringLiteral("Charger"));
        QCOMPARE(c.enfant<QPushButton>("Annuler")->text(), QStringLiteral("Annuler"));
        QVERIFY(c.enfant<QScrollArea>("Liste")->widgetResizable());
    }

    // The header is readable when the end marker is found, spelled exactly, whatever follows it.
    // The name comes from the first line even in a corrupt file, and the lines between it and the
    // marker make the description.
    void entete_data()
    {
        QTest::addColumn<QStringList>("lignes");
        QTest::addColumn<QString>("nom");
        QTest::addColumn<QString>("description");
        QTest::addColumn<bool>("lisible");

        QTest::newRow("deux lignes")
            << QStringList{"Titrage", "Acide", "base", "ENDOFTHEDESCRIPTION", "ENDPARTICLES", "ENDREACTIONS"}
            << "Titrage" << "Acide\nbase" << true;
        QTest::newRow("description vide")
            << simulation("Vide", "", {}) << "Vide" << "" << true;
        // ENDPARTICLES is missing, yet the row stays usable: the list asks for the end of the
        // description, not for a complete file.
        QTest::newRow("marqueur avant la derniere ligne")
            << QStringList{"Juste", "texte", "ENDOFTHEDESCRIPTION", "ENDREACTIONS"}
            << "Juste" << "texte" << true;
        QTest::newRow("sans marqueur")
            << QStringList{"Cassee", "texte", "ENDPARTICLES", "ENDREACTIONS"}
            << "Cassee" << corrompu << false;
        // Loaded, with a message for the missing end of the species list.
        QTest::newRow("marqueur en derniere ligne")
            << QStringList{"Courte", "texte", "ENDOFTHEDESCRIPTION"} << "Courte" << "texte" << true;
        // The marker is compared with its case, so this file counts as having none.
        QTest::newRow("marqueur en minuscules")
            << QStringList{"Minuscules", "texte", "endofthedescription", "ENDPARTICLES", "ENDREACTIONS"}
            << "Minuscules" << corrompu << false;
        // Zero bytes on disk: a row still appears, with an empty name and marked corrupt.
        QTest::newRow("fichier vide") << QStringList{""} << "" << corrompu << false;
    }
    void entete()
    {
        QFETCH(QStringList, lignes);
        QFETCH(QString, nom);
        QFETCH(QString, description);
        QFETCH(bool, lisible);

        DossierTest d;
        ecrireSimulation("essai.ovsim", lignes);
        Chargement c;
        QCOMPARE(c.chemins(), QStringList{"essai.ovsim"});
        DescriptionFichier* ligne = c.d->lignes().first();
        QCOMPARE(ligne->nom(), nom);
        QCOMPARE(ligne->description(), description);
        QCOMPARE(ligne->findChild<QPlainTextEdit*>("Nom")->toPlainText(), nom);
        QCOMPARE(ligne->findChild<QPlainTextEdit*>("Description")->toPlainText(), description);
        QCOMPARE(ligne->isEnabled(), lisible);

        // A corrupt file cannot be chosen, neither by the mouse nor by the box.
        QTest::mouseClick(caseDe(ligne), Qt::LeftButton);
        QCOMPARE(ligne->estCochee(), lisible);
        if (!lisible) {
            // The box is inside the disabled row and so is disabled itself. A click made by the
            // program and the space key are tried after the mouse, as each reaches the box by
            // another way.
            caseDe(ligne)->click();
            QTest::keyClick(caseDe(ligne), Qt::Key_Space);
            QVERIFY(!ligne->estCochee());
        }
        // The dialog's answer must agree with the box; it is empty when nothing is ticked.
        QCOMPARE(c.d->cheminCoche(), lisible ? QStringLiteral("essai.ovsim") : QString());
    }

    // The list offers only what the loader opens, with the same checks:
    // the extension as written, the loader's size, UTF-8 text.
    void listeCommeLeChargement_data()
    {
        QTest::addColumn<QString>("fichier");
        QTest::addColumn<QByteArray>("octets");
        QTest::addColumn<bool>("montre");
        const QByteArray simple = "Sim\nd\nENDOFTHEDESCRIPTION\nENDPARTICLES\nENDREACTIONS";
        // Too large by construction: 4 bytes for the name's line, tailleMax of 'd', then 46 for
        // the line breaks and markers, so tailleMax + 50 in all. The size cases below are cut from
        // it.
        const QByteArray description = "Sim\n" + QByteArray(int(FichierSimulation::tailleMax), 'd')
            + "\nENDOFTHEDESCRIPTION\nENDPARTICLES\nENDREACTIONS";
        QTest::newRow("ordinaire") << "s.ovsim" << simple << true;
        QTest::newRow("extension en majuscules") << "S.OVSIM" << simple << false;
        QTest::newRow("deux mégaoctets") << "gros.ovsim" << QByteArray(description).repeated(2) << false;
        // Keeps the last tailleMax + 1 bytes by dropping the first 49. "Sim" is lost, but the long
        // run of 'd' becomes the name's line and the markers remain, so the size is the sole
        // reason to leave the file out.
        QTest::newRow("un octet de trop") << "gros.ovsim" << description.mid(int(description.size() - FichierSimulation::tailleMax - 1)) << false;
        // 4 bytes of name plus the last tailleMax - 4 make exactly tailleMax, the largest size
        // accepted.
        QTest::newRow("à la limite") << "limite.ovsim" << "Sim\n" + description.right(int(FichierSimulation::tailleMax) - 4) << true;
        // The byte e9 would open a sequence of three bytes in UTF-8, and the line break after it
        // cannot continue one.
        QTest::newRow("pas de l'UTF-8") << "latin.ovsim" << QByteArray("Caf\xe9\nd\nENDOFTHEDESCRIPTION\nENDPARTICLES\nENDREACTIONS") << false;
    }
    void listeCommeLeChargement()
    {
        QFETCH(QString, fichier);
        QFETCH(QByteArray, octets);
        QFETCH(bool, montre);
        DossierTest d;
        QDir().mkpath(FichierSimulation::dossier());
        // Written as raw bytes: ecrireSimulation would encode the text as UTF-8 and so could not
        // produce the invalid case.
        DossierTest::ecrire(FichierSimulation::dossier() + fichier, octets);
        Chargement c;
        QCOMPARE(c.chemins(), montre ? QStringList{fichier} : QStringList{});
        if (!montre)
            return;
        // The other half of the promise: a file that is listed must also load, with no message box
        // and one simulation received.
        Repondeur repondeur;
        caseDe(c.ligne(fichier))->click();
        c.cliquer("Importer");
        QCOMPARE(repondeur.titres, QStringList{});
        QCOMPARE(c.recus.size(), 1);
        QVERIFY(c.recus.first());
    }

    void ordreDesFichiers()
    {
        DossierTest d;
        for (const QString& f : QStringList{"b.ovsim", "C.ovsim", "A.ovsim", "a2.ovsim"})
            ecrireSimulation(f, simulation(f, "", {}));
        Chargement c;
        // Sorted without regard to case; a plain comparison of characters would put C.ovsim before
        // a2.ovsim. A.ovsim comes before a2.ovsim because the dot sorts before the digit 2.
        QCOMPARE(c.chemins(), QStringList({"A.ovsim", "a2.ovsim", "b.ovsim", "C.ovsim"}));
        QCOMPARE(c.enfant<QWidget>("scrollAreaWidgetContents")->height(), 400);
    }

    void ligne()
    {
        DescriptionFichier l(QStringLiteral("Titrage"), QStringLiteral("Acide\nbase"),
                             QStringLiteral("titrage.ovsim"), nullptr);
        // The row's own size, before any list lays it out; inside the dialog it is given the
        // list's width and a height of 100.
        QCOMPARE(l.size(), QSize(515, 89));
        QCOMPARE(l.nom(), QStringLiteral("Titrage"));
        QCOMPARE(l.description(), QStringLiteral("Acide\nbase"));
        QCOMPARE(l.chemin(), QStringLiteral("titrage.ovsim"));
        // White is checked for the disabled group too, as a corrupt file's row is disabled and
        // would otherwise take the system's grey.
        for (QPalette::ColorGroup groupe : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
            for (QPalette::ColorRole role : {QPalette::Base, QPalette::Window})
                QCOMPARE(l.palette().color(groupe, role), QColor(255, 255, 255));
        auto* nom = l.findChild<QPlainTextEdit*>(QStringLiteral("Nom"));
        auto* description = l.findChild<QPlainTextEdit*>(QStringLiteral("Description"));
        QCOMPARE(nom->maximumWidth(), 150);
        QVERIFY(nom->isReadOnly());
        QVERIFY(description->isReadOnly());
        QVERIFY(caseDe(&l)->text().isEmpty());

        // Four changes follow, two by clicks and two by setCochee, but two signals are expected:
        // not every change is announced. Each signal carries the row's path, which tells a
        // receiver which row it came from.
        QSignalSpy coches(&l, &DescriptionFichier::coche);
        caseDe(&l)->click();
        QVERIFY(l.estCochee());
        caseDe(&l)->click();
        QVERIFY(!l.estCochee());
        l.setCochee(true);
        l.setCochee(false);
        QCOMPARE(coches.size(), 2);
        for (const QList<QVariant>& signal : coches)
            QCOMPARE(signal.first().toString(), QStringLiteral("titrage.ovsim"));
    }

    // Clicks on the boxes of a.ovsim, b.ovsim (corrupt) and c.ovsim, in turn.
    void choixExclusif_data()
    {
        // Each number is the position of a row in the list. In {0, 2, 2} the third click unticks
        // c.ovsim, and a.ovsim, unticked by the second, does not come back.
        QTest::addColumn<QList<int>>("clics");
        QTest::addColumn<QString>("coche");
        QTest::newRow("une") << QList<int>{0} << "a.ovsim";
        QTest::newRow("la seconde decoche la premiere") << QList<int>{0, 2} << "c.ovsim";
        QTest::newRow("retour a la premiere") << QList<int>{0, 2, 0} << "a.ovsim";
        QTest::newRow("decocher ne laisse rien") << QList<int>{0, 2, 2} << "";
        QTest::newRow("la corrompue ne change rien") << QList<int>{2, 1} << "c.ovsim";
        QTest::newRow("aucun clic") << QList<int>{} << "";
    }
    void choixExclusif()
    {
        QFETCH(QList<int>, clics);
        QFETCH(QString, coche);

        DossierTest d;
        ecrireSimulation("a.ovsim", simulation("A", "", {}));
        ecrireSimulation("b.ovsim", QStringList{"B", "sans fin"});
        ecrireSimulation("c.ovsim", simulation("C", "", {}));
        Chargement c;
        // Checked first because the clicks go by position: another order would send them to the
        // wrong rows.
        QCOMPARE(c.chemins(), QStringList({"a.ovsim", "b.ovsim", "c.ovsim"}));
        for (int i : clics)
            QTest::mouseClick(caseDe(c.d->lignes().at(i)), Qt::LeftButton);
        // Every box is read, not just the dialog's answer, so that a second box left ticked would
        // show up.
        QStringList cochees;
        for (const DescriptionFichier* l : c.d->lignes())
            if (l->estCochee())
                cochees << l->chemin();
        QCOMPARE(cochees, coche.isEmpty() ? QStringList() : QStringList{coche});
        QCOMPARE(c.d->cheminCoche(), coche);
    }

    // The text is looked for without regard to case, in the name and in the description taken
    // separately. "ACIDE" finds b.ovsim by its description and d.ovsim by its name. "Titrage
    // Dosage" finds nothing, although a.ovsim has one word in each: the text is neither split into
    // words nor matched across the two fields.
    void recherche_data()
    {
        QTest::addColumn<QString>("texte");
        QTest::addColumn<QStringList>("montres");

        QTest::newRow("vide") << "" << QStringList{"a.ovsim", "b.ovsim", "c.ovsim", "d.ovsim", "e.ovsim"};
        QTest::newRow("majuscules dans la description") << "ACIDE" << QStringList{"b.ovsim", "d.ovsim"};
        QTest::newRow("dans le nom") << "Pile" << QStringList{"c.ovsim"};
        QTest::newRow("nom et description ensemble") << "Titrage Dosage" << QStringList();
        // Matches the "Fichier corrompu" shown by the row; the word is nowhere in the file itself.
        QTest::newRow("fichier corrompu") << "CORROMPU" << QStringList{"e.ovsim"};
        QTest::newRow("rien") << "zzz" << QStringList();
    }
    void recherche()
    {
        QFETCH(QString, texte);
        QFETCH(QStringList, montres);

        DossierTest d;
        ecrireSimulation("a.ovsim", simulation("Titrage", "Dosage d'une base", {}));
        ecrireSimulation("b.ovsim", simulation("Neutralisation", "un acide fort", {}));
        ecrireSimulation("c.ovsim", simulation("La pile", "Oxydoreduction", {}));
        ecrireSimulation("d.ovsim", simulation("Acide ethanoique", "faible", {}));
        ecrireSimulation("e.ovsim", QStringList{"Ancienne", "sans marqueur"});
        Chargement c;
        QLineEdit* recherche = c.enfant<QLineEdit>("Recherche");
        recherche->setFocus();
        // Typed key by key, so the filter goes through each partial text before the final one.
        QTest::keyClicks(recherche, texte);
        QCOMPARE(recherche->text(), texte);

        QWidget* conteneur = c.enfant<QWidget>("scrollAreaWidgetContents");
        // Keeps the height of all five rows, 5 x 100, even when the search hides some of them.
        QCOMPARE(conteneur->height(), 500);
        QStringList vus;
        for (DescriptionFichier* l : c.d->lignes()) {
            if (l->isHidden())
                continue;
            // vus.size() is the number of visible rows met so far, so the rows left must close up
            // from the top. For "ACIDE", b.ovsim stands at 0 and d.ovsim at 100, with no gap where
            // c.ovsim was.
            QCOMPARE(l->pos(), QPoint(0, 100 * vus.size()));
            QCOMPARE(l->size(), QSize(conteneur->width(), 100));
            vus << l->chemin();
        }
        QCOMPARE(vus, montres);

        // Clearing the search brings every row back in order.
        recherche->selectAll();
        QTest::keyClick(recherche, Qt::Key_Backspace);
        // Both are checked: a row could be visible again and still stand at its place in the
        // filtered list.
        for (int i = 0; i < c.d->lignes().size(); ++i) {
            QVERIFY(!c.d->lignes().at(i)->isHidden());
            QCOMPARE(c.d->lignes().at(i)->y(), 100 * i);
        }
    }

    void largeur_data()
    {
        QTest::addColumn<int>("largeurDialogue");
        QTest::addColumn<bool>("etroit");
        QTest::newRow("tres etroit") << 120 << true;
        QTest::newRow("etroit") << 300 << true;
        QTest::newRow("initiale") << 572 << false;
        QTest::newRow("large") << 1200 << false;
    }
    void largeur()
    {
        QFETCH(int, largeurDialogue);
        QFETCH(bool, etroit);

        DossierTest d;
        ecrireSimulation("a.ovsim", simulation("A", "", {}));
        ecrireSimulation("b.ovsim", simulation("B", "", {}));
        Chargement c;
        c.d->show();
        // The widths are settled by the layout, which needs the window on screen.
        QVERIFY(QTest::qWaitForWindowExposed(c.d.data()));
        c.d->resize(largeurDialogue, 400);
        QScrollArea* liste = c.enfant<QScrollArea>("Liste");
        // Waits for the resize to reach the list, and confirms that the case falls on the intended
        // side of 430.
        QTRY_COMPARE(liste->width() < 430, etroit);

        const int zone = liste->width();
        // Under 430 the contents stop shrinking and stay 405 wide; from there on they follow the
        // list less 25. The two rules meet at the limit, since 430 - 25 = 405. The height is two
        // rows of 100.
        const int attendue = etroit ? 405 : zone - 25;
        QCOMPARE(c.enfant<QWidget>("scrollAreaWidgetContents")->size(), QSize(attendue, 200));
        for (const DescriptionFichier* l : c.d->lignes())
            QCOMPARE(l->width(), attendue);
    }

    // Three outcomes: nothing loaded gives "Erreur", loaded with messages gives "Erreur(s)", and
    // loaded without any gives an empty title, for which no box is to be shown.
    void titreErreur_data()
    {
        QTest::addColumn<bool>("charge");
        QTest::addColumn<QString>("erreurs");
        QTest::addColumn<QString>("titre");
        QTest::newRow("rien charge") << false << "impossible" << "Erreur";
        QTest::newRow("charge sans erreur") << true << "" << "";
        QTest::newRow("charge avec erreurs") << true << "x.ovpart manque" << "Erreur(s)";
    }
    void titreErreur()
    {
        QFETCH(bool, charge);
        QFETCH(QString, erreurs);
        QFETCH(QString, titre);
        Experience g;
        QCOMPARE(DialogChargerSimulation::titreErreur(charge ? &g : nullptr, erreurs), titre);
    }

    // titrage.ovsim names its particle files; those listed in "presents" exist.
    void charger_data()
    {
        QTest::addColumn<QStringList>("especes");
        QTest::addColumn<QStringList>("presents");
        QTest::addColumn<bool>("disparu");
        QTest::addColumn<QStringList>("charges");
        QTest::addColumn<QString>("titre");
        QTest::addColumn<QString>("texte");

        // Starts with the extension so that it can be added to a species' file name: "Absente" +
        // manque is the whole message for Absente.ovpart.
        const QString manque = QStringLiteral(".ovpart n'a pas pu être chargé (fichier introuvable)");
        QTest::newRow("complete") << QStringList{"H3O+", "Eau"} << QStringList{"H3O+", "Eau"} << false
                                  << QStringList{"Ion oxonium", "Eau liquide"} << "" << "";
        QTest::newRow("sans espece") << QStringList() << QStringList() << false << QStringList() << "" << "";
        QTest::newRow("particule absente")
            << QStringList{"H3O+", "Absente", "Eau"} << QStringList{"H3O+", "Eau"} << false
            << QStringList{"Ion oxonium", "Eau liquide"} << "Erreur(s)" << "Absente" + manque;
        // One message for each missing file, in the order the simulation names them, while the
        // species that exists is still loaded.
        QTest::newRow("deux particules absentes")
            << QStringList{"Perdue", "Eau", "Oubliee"} << QStringList{"Eau"} << false
            << QStringList{"Eau liquide"} << "Erreur(s)" << "Perdue" + manque + "\nOubliee" + manque;
        QTest::newRow("fichier disparu") << QStringList{"Eau"} << QStringList{"Eau"} << true << QStringList()
                                         << "Erreur"
                                         << "La simulation n'a pas pu être chargée (fichier introuvable)";
    }
    void charger()
    {
        QFETCH(QStringList, especes);
        QFETCH(QStringList, presents);
        QFETCH(bool, disparu);
        QFETCH(QStringList, charges);
        QFETCH(QString, titre);
        QFETCH(QString, texte);

        DossierTest d;
        // From a particle's file name to the name written inside it. They differ, so the names
        // compared at the end can only come from the files.
        const QHash<QString, QString> noms{{"H3O+", "Ion oxonium"}, {"Eau", "Eau liquide"}};
        for (const QString& f : presents)
            ecrireParticule(f, noms.value(f), DonneeParticule::Aqueux);
        // A second simulation, listed before titrage.ovsim, so that loading the first row instead
        // of the ticked one would be noticed.
        ecrireSimulation("autre.ovsim", simulation("Autre", "", {}));
        ecrireSimulation("titrage.ovsim", simulation("Titrage", "Acide fort\npar base forte", especes));

        Repondeur repondeur;
        Chargement c;
        QTest::mouseClick(caseDe(c.ligne("titrage.ovsim")), Qt::LeftButton);
        // Removed after the row was listed and ticked: the dialog still holds the path, and the
        // failure comes up on loading.
        if (disparu)
            QVERIFY(QFile::remove(dossierSimulations + "titrage.ovsim"));
        c.cliquer("Importer");

        QVERIFY(c.d.isNull());
        QCOMPARE(repondeur.titres, titre.isEmpty() ? QStringList() : QStringList{titre});
        QCOMPARE(repondeur.textes, texte.isEmpty() ? QStringList() : QStringList{texte});
        // Both titles, with or without a loaded simulation, go with the critical icon.
        for (QMessageBox::Icon icone : repondeur.icones)
            QCOMPARE(icone, QMessageBox::Critical);
        QCOMPARE(c.recus.size(), 1);
        const Experience* g = c.recus.first().data();
        QCOMPARE(g == nullptr, disparu);
        if (!g)
            return;
        QCOMPARE(g->nom(), QStringLiteral("Titrage"));
        QCOMPARE(g->description(), QStringLiteral("Acide fort\npar base forte"));
        // The file's name without its extension, unlike the row's path, which keeps it.
        QCOMPARE(g->nomFichier(), QStringLiteral("titrage"));
        QVERIFY(g->sauvegardee());
        QStringList lus;
        for (int i = 0; i < g->nombreParticules(); ++i) {
            // The ids follow the species actually loaded, without a gap for a missing file: with
            // H3O+, Absente and Eau, the two that load get 0 and 1.
            QCOMPARE(g->particule(i)->id(), i);
            lus << g->particule(i)->nom();
        }
        QCOMPARE(lus, charges);
    }

    // Beside a simulation, an entry named like one that no program wrote:
    // the list still opens with the simulation in it; the entry is left out,
    // or shown as damaged and not to be chosen, or loads nothing and says so.
    void entreesEtrangeres_data()
    {
        EntreeEtrangere::ajouterLignes();
    }
    void entreesEtrangeres()
    {
        QFETCH(QString, genre);
        DossierTest d;
        ecrireSimulation("bonne.ovsim", simulation("Bonne", "", {}));
        // The loader's size limit is handed over along with the path, and a failure to make the
        // entry fails the test instead of passing for an entry left out.
        QVERIFY(EntreeEtrangere::creer(genre, dossierSimulations + "etrange.ovsim", FichierSimulation::tailleMax));

        Repondeur repondeur;
        Chargement c;
        QVERIFY(c.chemins().contains("bonne.ovsim"));
        DescriptionFichier* etrange = c.ligne("etrange.ovsim");
        // First accepted outcome: the entry has no row. The checks below cover the other two.
        if (!etrange)
            return;
        if (!etrange->isEnabled()) {
            QCOMPARE(etrange->findChild<QPlainTextEdit*>("Description")->toPlainText(),
                     QStringLiteral("Fichier corrompu"));
            return;
        }
        // A row that can be ticked must still load nothing here: one null entry and one "Erreur"
        // box.
        QTest::mouseClick(caseDe(etrange), Qt::LeftButton);
        c.cliquer("Importer");
        QCOMPARE(c.recus.size(), 1);
        QVERIFY(!c.recus.first());
        QCOMPARE(repondeur.titres, QStringList{"Erreur"});
    }

    void messagesCourts_data()
    {
        QTest::addColumn<QString>("lignes");
        QTest::addColumn<QString>("montre");

        QStringList onze;
        for (int i = 1; i <= 11; ++i)
            onze << QStringLiteral("m%1").arg(i);
        // One character over the limit, the shortest line that has to be cut.
        const QString longue(TexteCourt::longueurNom + 1, QLatin1Char('x'));
        QTest::newRow("vide") << "" << "";
        QTest::newRow("une") << "seul" << "seul";
        QTest::newRow("dix") << QStringList(onze.mid(0, 10)).join('\n') << QStringList(onze.mid(0, 10)).join('\n');
        // Ten lines are kept and the others counted: 11 - 10 = 1. The plural stays even for one.
        QTest::newRow("onze") << onze.join('\n')
                              << QStringList(onze.mid(0, 10)).join('\n') + "\n… et 1 autres messages.";
        // The cut works line by line: the long line loses its last character and gains an
        // ellipsis, its neighbours are untouched.
        QTest::newRow("ligne longue") << "a\n" + longue + "\nb"
                                      << "a\n" + longue.left(TexteCourt::longueurNom) + "…\nb";
        QTest::newRow("ligne vide gardee") << "a\n\nb" << "a\n\nb";
    }
    void messagesCourts()
    {
        QFETCH(QString, lignes);
        QFETCH(QString, montre);
        QCOMPARE(TexteCourt::messages(lignes), montre);
    }

    // A name of half a megabyte without a break, a description as long: the
    // row shows their beginning and lays out at once.
    void texteTresLong()
    {
        DossierTest d;
        // Together within the loader's megabyte.
        const QString nom((1 << 19) - 100, QLatin1Char('N'));
        // Each text has 524288 - 100 = 524188 characters of one byte, 1048376 for both. That
        // leaves 200 bytes under 1 << 20, enough for the 47 of the line breaks and markers.
        const QString description = QString((1 << 19) - 100, QLatin1Char('d'));
        ecrireSimulation("long.ovsim", simulation(nom, description, {}));
        // With nothing in its name or description, this row gives the search something to hide.
        ecrireSimulation("vide.ovsim", simulation("", "", {}));

        Chargement c;
        c.d->show();
        QVERIFY(QTest::qWaitForWindowExposed(c.d.data()));
        DescriptionFichier* ligne = c.ligne("long.ovsim");
        QVERIFY(ligne);
        auto* boiteNom = ligne->findChild<QPlainTextEdit*>("Nom");
        auto* boiteDescription = ligne->findChild<QPlainTextEdit*>("Description");
        QCOMPARE(boiteNom->toPlainText(), nom.left(TexteCourt::longueurNom) + "…");
        QCOMPARE(boiteDescription->toPlainText(), description.left(TexteCourt::longueurDescription) + "…");
        for (QPlainTextEdit* boite : {boiteNom, boiteDescription}) {
            // Wrapping at word boundaries alone would leave a word this long on a single line.
            QCOMPARE(boite->wordWrapMode(), QTextOption::WrapAtWordBoundaryOrAnywhere);
            verifierTaille(boite->sizeHint());
            // The long word breaks at the box's edge: no scrolling sideways.
            QCOMPARE(boite->horizontalScrollBar()->maximum(), 0);
        }
        verifierTaille(ligne->sizeHint());
        // The search looks at what the row shows.
        QLineEdit* recherche = c.enfant<QLineEdit>("Recherche");
        recherche->setFocus();
        // Typed in lower case, it matches the N's of the shortened name that the row shows.
        QTest::keyClicks(recherche, "nnnn");
        QVERIFY(!ligne->isHidden());
        QVERIFY(c.ligne("vide.ovsim")->isHidden());
    }

    // Every particle file it names is missing: the box lists the first
    // messages and then how many more there are.
    // As many missing particle files as a simulation may name: the box
    // lists the first and counts the others.
    void milleMessages()
    {
        DossierTest d;
        QStringList especes;
        // p0 to p999, none of them written to disk, so each gives one message.
        for (int i = 0; i < 1000; ++i)
            especes << QStringLiteral("p%1").arg(i);
        ecrireSimulation("nombreuses.ovsim", simulation("Nombreuses", "", especes));

        Repondeur repondeur;
        Chargement c;
        caseDe(c.ligne("nombreuses.ovsim"))->click();
        c.cliquer("Importer");
        QCOMPARE(repondeur.titres, QStringList{"Erreur(s)"});
        const QStringList lignes = repondeur.textes.first().split('\n');
        // The messages kept plus the closing line. With ten kept, that line counts 1000 - 10 =
        // 990.
        QCOMPARE(lignes.size(), TexteCourt::nombreMessages + 1);
        QCOMPARE(lignes.first(), QStringLiteral("p0.ovpart n'a pas pu être chargé (fichier introuvable)"));
        QCOMPARE(lignes.last(), QStringLiteral("… et 990 autres messages."));
        verifierTaille(repondeur.tailles.first());
    }

    void annuler_data()
    {
        QTest::addColumn<bool>("cocher");
        QTest::newRow("sans choix") << false;
        QTest::newRow("avec un choix") << true;
    }
    void annuler()
    {
        QFETCH(bool, cocher);
        DossierTest d;
        ecrireSimulation("a.ovsim", simulation("A", "", {}));
        Chargement c;
        // Ticked by the program this time; Annuler must hand over nothing, even with a valid
        // choice made.
        if (cocher)
            c.d->lignes().first()->setCochee(true);
        c.cliquer("Annuler");
        QVERIFY(c.d.isNull());
        QCOMPARE(c.recus.size(), 1);
        QVERIFY(!c.recus.first());
    }

    // What was loaded goes out as the dialog is accepted, before it
    // finishes; a dialog that loads nothing is refused and hands nothing.
    void accepteeSiChargee_data()
    {
        QTest::addColumn<bool>("cocher");
        QTest::addColumn<bool>("disparu");
        QTest::addColumn<QString>("bouton");
        QTest::addColumn<bool>("acceptee");
        QTest::newRow("chargée") << true << false << "Importer" << true;
        QTest::newRow("rien de coché") << false << false << "Importer" << false;
        QTest::newRow("fichier disparu") << true << true << "Importer" << false;
        QTest::newRow("annulée") << true << false << "Annuler" << false;
    }
    void accepteeSiChargee()
    {
        QFETCH(bool, cocher);
        QFETCH(bool, disparu);
        QFETCH(QString, bouton);
        QFETCH(bool, acceptee);
        DossierTest d;
        ecrireParticule("Eau", "Eau liquide", DonneeParticule::Liquide);
        ecrireSimulation("a.ovsim", simulation("A", "", {"Eau"}));

        Repondeur repondeur;
        // Built without Chargement, which records just two of the signals: this test also counts
        // accepted and keeps the codes sent by finished.
        QPointer<DialogChargerSimulation> dialogue = new DialogChargerSimulation(nullptr);
        QStringList charges;
        QList<int> fins;
        int acceptations = 0;
        int refus = 0;
        // Becomes false if a simulation arrives once finished has been sent. When nothing is
        // loaded it simply stays true, and the check on charges covers that case.
        bool avantLaFin = true;
        connect(dialogue, &DialogChargerSimulation::chargee, [&](const Experience& g) {
            charges << QStringLiteral("%1, %2 espèce(s)").arg(g.nom()).arg(g.nombreParticules());
            avantLaFin = avantLaFin && fins.isEmpty();
        });
        connect(dialogue, &QDialog::accepted, [&] { ++acceptations; });
        connect(dialogue, &QDialog::rejected, [&] { ++refus; });
        connect(dialogue, &QDialog::finished, [&](int resultat) { fins << resultat; });
        if (cocher)
            dialogue->lignes().first()->setCochee(true);
        if (disparu)
            QVERIFY(QFile::remove(dossierSimulations + "a.ovsim"));
        dialogue->findChild<QPushButton*>(bouton)->click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

        QVERIFY(dialogue.isNull());
        QCOMPARE(charges, acceptee ? QStringList {"A, 1 espèce(s)"} : QStringList());
        QVERIFY(avantLaFin);
        QCOMPARE(acceptations, acceptee ? 1 : 0);
        QCOMPARE(refus, acceptee ? 0 : 1);
        // Compared as a whole list, so finished must come exactly once and with the right code.
        QCOMPARE(fins, QList<int> {acceptee ? QDialog::Accepted : QDialog::Rejected});
    }

    // Closed with no one listening, what was loaded is not lost in memory.
    void chargementSansReceveur()
    {
        DossierTest d;
        ecrireParticule("Eau", "Eau liquide", DonneeParticule::Liquide);
        ecrireSimulation("a.ovsim", simulation("A", "", {"Eau"}));
        QPointer<DialogChargerSimulation> dialogue = new DialogChargerSimulation(nullptr);
        dialogue->lignes().first()->setCochee(true);
        dialogue->findChild<QPushButton*>(QStringLiteral("Importer"))->click();
        // The dialog has closed but is not deleted yet, its deletion waiting for the flush below.
        // What it loaded can be read in between, so these two checks have to come before
        // sendPostedEvents.
        QVERIFY(dialogue->simulationChargee());
        QCOMPARE(dialogue->simulationChargee()->nombreParticules(), 1);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(dialogue.isNull());
    }
};

// The dialogs and rows are widgets and need a QApplication, which this macro creates; the guiless
// one would not do. The .moc include has to stay as well, since the Q_OBJECT class is defined in a
// source file.
QTEST_MAIN(TestChargement)
#include "tst_chargement.moc"
