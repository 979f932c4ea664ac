/*
 * Drives the simulation and species save dialogs with key presses and clicks, then checks what the
 * user sees, what reaches the disk and what the Experience in memory keeps. Before each data row,
 * init() makes a fresh DossierTest and an Experience holding one species without a file name. A
 * test wraps a dialog in Dialogue, and a Genre column lets one body serve both dialogs. Messages
 * raised by a click are collected by a Repondeur, which has to exist before that click;
 * especeModifiee() answers the boxes with its own timer instead. Files are then read back through
 * the library's own readers or compared as bytes.
 */
#include "DossierTest.h"
#include "RepondeurTest.h"
#include "files/FichierParticule.h"
#include "files/ErreursLecture.h"
#include "files/FichierSimulation.h"
#include "files/FichierTexte.h"
#include "library/DialogSauvegardeParticule.h"
#include "library/DialogSauvegardeSimulation.h"
#include "model/DonneeParticule.h"
#include "model/DonneeReaction.h"
#include "model/Experience.h"
#include "files/VerrouBibliotheque.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QAbstractButton>
#include <QTimer>
#include <QtTest>
#include <QClipboard>
#include <QLockFile>

namespace {

// Label the save button takes once the typed name matches a file already in that dialog's library.
const QString remplacer = QStringLiteral("Sauvegarder et remplacer");

// Selects the dialog under test and, through cheminDe(), the library whose files it concerns. It
// is also the type of a test data column.
enum Genre { Simulation, Particule };

// Builds a species whose colour and conductivity follow from its id, so that two species differ in
// more than their names: id 0 gives red 0 and 5.01, id 1 gives red 10 and 6.01.
// particuleSauvegardee() looks for that 5.01 in the saved file.
DonneeParticule espece(int id, const QString& nom, const QString& formule, const QString& fichier = QString())
{
    DonneeParticule e(id);
    e.setNom(nom);
    e.setFormule(formule);
    // QColor takes components from 0 to 255, so ids above 25 would give an invalid colour.
    e.setCouleur(QColor(10 * id, 100, 200));
    e.setConductiviteMolaire(5.01 + id);
    // Without a file name the species stays undefined on disk, the state in which a save has to
    // choose a name for it.
    if (!fichier.isEmpty()) {
        e.setFichier(fichier);
        e.setFichierDefini(true);
    }
    return e;
}

QString cheminDe(Genre genre, const QString& nomBase)
{
    return genre == Simulation ? FichierSimulation::chemin(nomBase) : FichierParticule::chemin(nomBase);
}

// Puts a dummy file in the library. Its content is no species or simulation, which is enough
// because the tests using it only depend on the file being there.
void creer(const QString& chemin)
{
    // The library folders may not exist yet in a new test folder, and writing a file does not
    // create them.
    QDir().mkpath(QFileInfo(chemin).path());
    DossierTest::ecrire(chemin, "x");
}

// Lists the files below the library, folders left out. A library folder that does not exist gives
// an empty list, so comparing with an empty QStringList also covers the case where nothing was
// created at all.
QStringList tousLesFichiers()
{
    QStringList fichiers;
    // The path is relative, so the result depends on the current directory of the process.
    QDirIterator it(QStringLiteral("data/bibliotheque"), QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        fichiers << it.next();
    // QDirIterator promises no order; sorting makes the list comparable.
    fichiers.sort();
    return fichiers;
}

// One save dialog over a description the test owns, with the ends it
// reported; whatever the test leaves open is closed here.
struct Dialogue
{
    // Both branches connect before the dialog is stored as a plain QDialog. The lambdas capture
    // this, so a Dialogue must stay where it was built: a copy would leave them writing to the
    // first object's list.
    Dialogue(Genre genre, Experience* g)
        : genre(genre)
    {
        if (genre == Simulation) {
            auto* s = new DialogSauvegardeSimulation(g);
            QObject::connect(s, &QDialog::finished, [this] { fins << QStringLiteral("simulation"); });
            d = s;
        } else {
            auto* p = new DialogSauvegardeParticule(g);
            QObject::connect(p, &QDialog::finished, [this] { fins << QStringLiteral("particule"); });
            d = p;
        }
    }
    ~Dialogue()
    {
        // The pointer is null if the dialog has already deleted itself, and deleting null does
        // nothing. This runs before the members are destroyed, so fins outlives the dialog
        // connected to it.
        delete d.data();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Looks a widget up by object name and type. It gives null if either does not match, and once
    // the dialog is gone there is nothing left to search, so call it only while d is set.
    template<typename T>
    T* enfant(const char* nom) const { return d->findChild<T*>(QLatin1String(nom)); }
    // The object name "Nom" means two things: in the simulation dialog it is the simulation's
    // title, beside "NomFichier", while in the species dialog it is the file name itself.
    QLineEdit* nomFichier() const { return enfant<QLineEdit>(genre == Simulation ? "NomFichier" : "Nom"); }
    QPushButton* bouton() const { return enfant<QPushButton>("Sauvegarder"); }
    // Sends key events instead of setting the text, so the field's own limits and signals apply as
    // for a user. Text goes in at the cursor, so successive calls add up: "titrag" then "e" gives
    // "titrage".
    void taper(const QString& texte)
    {
        nomFichier()->setFocus();
        QTest::keyClicks(nomFichier(), texte);
    }
    // Empties the field whatever it held. The species dialog opens with a name already offered,
    // and text typed without this would be added to it.
    void effacer()
    {
        nomFichier()->selectAll();
        QTest::keyClick(nomFichier(), Qt::Key_Backspace);
    }
    void cliquer(const char* nom)
    {
        enfant<QPushButton>(nom)->click();
        // The dialogs have WA_DeleteOnClose, which only posts the deletion. No event loop runs
        // between the click and the next check, so the deletion is carried out here; otherwise d
        // would still be set after a successful save.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    Genre genre;
    // Turns null when the dialog is deleted, which is how the tests tell a closed dialog from one
    // that stayed open.
    QPointer<QDialog> d;
    // One entry for each finished signal, so comparing with a one-element list also catches a
    // dialog that ends twice.
    QStringList fins;
};

} // namespace

// QtTest needs the metatype for addColumn and QFETCH. The macro has to be used at global scope,
// hence its place after the unnamed namespace.
Q_DECLARE_METATYPE(Genre)

class TestSauvegarde : public QObject
{
    Q_OBJECT

private slots:
    // QtTest calls this before each data row, not just each test function, so files and species
    // left by one row cannot reach the next.
    void init()
    {
        m_dossier.reset(new DossierTest);
        m_experience.reset(new Experience);
        m_experience->ajouterParticule(espece(0, "Ion sodium", "Na+"));
    }
    void cleanup()
    {
        // Reverse order of init(): the experience goes while the test folder is still in place.
        m_experience.reset();
        m_dossier.reset();
    }

    void fenetre_data()
    {
        QTest::addColumn<Genre>("genre");
        QTest::addColumn<QString>("titre");
        QTest::addColumn<QSize>("taille");
        QTest::newRow("simulation") << Simulation << "Sauvegarder la simulation" << QSize(400, 275);
        QTest::newRow("particule") << Particule << "Sauvegarder une particule" << QSize(400, 129);
    }
    void fenetre()
    {
        QFETCH(Genre, genre);
        Dialogue d(genre, m_experience.data());
        QTEST(d.d->windowTitle(), "titre");
        QTEST(d.d->size(), "taille");
        QVERIFY(d.d->testAttribute(Qt::WA_DeleteOnClose));
        // raisonEntiere() relies on this limit: its name of exactly 200 characters must go in
        // uncut.
        QCOMPARE(d.nomFichier()->maxLength(), 200);
        QCOMPARE(d.nomFichier()->placeholderText(), QStringLiteral("Nom du fichier"));
        QCOMPARE(d.bouton()->text(), QStringLiteral("Sauvegarder"));
        QCOMPARE(d.enfant<QPushButton>("Annuler")->text(), QStringLiteral("Annuler"));
        QVERIFY(d.enfant<QWidget>("widget_2")->isAncestorOf(d.nomFichier()));
        QVERIFY(d.enfant<QWidget>("widget")->isAncestorOf(d.bouton()));
        if (genre == Simulation) {
            QCOMPARE(d.enfant<QLineEdit>("Nom")->placeholderText(), QStringLiteral("Nom"));
            QCOMPARE(d.enfant<QPlainTextEdit>("Description")->placeholderText(), QStringLiteral("Description"));
            // An experience that was never saved has no file name to offer, and an empty name is
            // not valid. The species dialog is left out here because it offers the species' name
            // from the start.
            QVERIFY(!d.bouton()->isEnabled());
            QCOMPARE(d.nomFichier()->text(), QString());
        }
    }

    // Builds 22 rows for each dialog: 15 refused names, five marker words and two accepted names.
    // The expected result depends on the dialog only for the marker words.
    void nomDeFichier_data()
    {
        QTest::addColumn<Genre>("genre");
        QTest::addColumn<QString>("nom");
        QTest::addColumn<bool>("valide");
        const QList<QPair<const char*, QString>> invalides = {
            {"vide", ""}, {"point au début", ".essai"}, {"point à la fin", "essai."},
            {"espace au début", " essai"}, {"espace à la fin", "essai "}, {"barre oblique", "a/b"},
            {"remontée", "../essai"}, {"barre inverse", "a\\b"}, {"deux points", "a:b"},
            {"étoile", "a*"}, {"point d'interrogation", "a?"}, {"guillemet", "a\"b"},
            {"inférieur", "a<b"}, {"supérieur", "a>b"}, {"barre verticale", "a|b"}};
        for (Genre genre : {Simulation, Particule}) {
            const QString prefixe = genre == Simulation ? "simulation, " : "particule, ";
            // The prefix keeps row names distinct between the two dialogs, so a single row can be
            // picked on the command line.
            for (const auto& cas : invalides)
                QTest::newRow(qPrintable(prefixe + cas.first)) << genre << cas.second << false;
            QTest::newRow(qPrintable(prefixe + "deux mots")) << genre << "deux mots" << true;
            // A species file of that name would end the species list of a
            // simulation naming it; a simulation file may take it.
            for (const char* marqueur : {"ENDPARTICLES", "ENDOFTHEDESCRIPTION", "ENDLIST", "ENDREACTION", "ENDREACTIONS"})
                QTest::newRow(qPrintable(prefixe + marqueur)) << genre << QString(marqueur) << (genre == Simulation);
            QTest::newRow(qPrintable(prefixe + "points dedans")) << genre << "a.b.c" << true;
        }
    }
    void nomDeFichier()
    {
        QFETCH(Genre, genre);
        QFETCH(QString, nom);
        QFETCH(bool, valide);
        Dialogue d(genre, m_experience.data());
        // For the row "vide" nothing is typed afterwards, so this clearing is what produces the
        // empty name under test.
        d.effacer();
        d.taper(nom);
        // Shows that the field took each character as typed. A disabled button then comes from the
        // check on the name, not from characters the field dropped.
        QCOMPARE(d.nomFichier()->text(), nom);
        QCOMPARE(d.bouton()->isEnabled(), valide);
        QCOMPARE(d.bouton()->text(), QStringLiteral("Sauvegarder"));
    }

    void remplacement_data()
    {
        QTest::addColumn<Genre>("genre");
        QTest::newRow("simulation") << Simulation;
        QTest::newRow("particule") << Particule;
    }
    void remplacement()
    {
        QFETCH(Genre, genre);
        creer(cheminDe(genre, "titrage"));
        // Neither a folder nor the other library's file counts.
        QDir().mkpath(cheminDe(genre, "dossier"));
        // The same base name in the other library, to show that each dialog looks only in its own.
        creer(cheminDe(genre == Simulation ? Particule : Simulation, "autre"));

        Dialogue d(genre, m_experience.data());
        d.effacer();
        // Walks over the existing name one key at a time: "titrag" is free, "titrage" exists,
        // "titrage2" is free, and Backspace returns to "titrage". The label must follow each
        // change both ways.
        d.taper("titrag");
        QCOMPARE(d.bouton()->text(), QStringLiteral("Sauvegarder"));
        d.taper("e");
        QCOMPARE(d.bouton()->text(), remplacer);
        QVERIFY(d.bouton()->isEnabled());
        d.taper("2");
        QCOMPARE(d.bouton()->text(), QStringLiteral("Sauvegarder"));
        QTest::keyClick(d.nomFichier(), Qt::Key_Backspace);
        QCOMPARE(d.bouton()->text(), remplacer);
        // An invalid name only disables the button.
        d.taper(".");
        QVERIFY(!d.bouton()->isEnabled());
        QCOMPARE(d.bouton()->text(), remplacer);
        // At the path of "dossier" there is a folder, and "autre" exists only in the other
        // library, so neither may be announced as a replacement.
        for (const char* nom : {"dossier", "autre"}) {
            d.effacer();
            d.taper(nom);
            QCOMPARE(d.bouton()->text(), QStringLiteral("Sauvegarder"));
        }
    }

    void annuler_data()
    {
        QTest::addColumn<Genre>("genre");
        QTest::addColumn<QString>("fin");
        QTest::newRow("simulation") << Simulation << QStringLiteral("simulation");
        QTest::newRow("particule") << Particule << QStringLiteral("particule");
    }
    void annuler()
    {
        QFETCH(Genre, genre);
        QFETCH(QString, fin);
        Repondeur repondeur;
        Dialogue d(genre, m_experience.data());
        d.effacer();
        d.taper("essai");
        d.cliquer("Annuler");
        QVERIFY(d.d.isNull());
        QCOMPARE(d.fins, QStringList{fin});
        QCOMPARE(tousLesFichiers(), QStringList());
        QVERIFY(repondeur.titres.isEmpty());
        // The typed name must not reach the species either: cancelling leaves the experience as it
        // was, not just the disk.
        QVERIFY(!m_experience->particule(0)->fichierDefini());
    }

    // ---------------------------------------------------------- simulation

    void descriptionRefusee_data()
    {
        QTest::addColumn<QString>("description");
        QTest::newRow("dans une phrase") << "Une phrase avec ENDOFTHEDESCRIPTION dedans";
        QTest::newRow("seule sur sa ligne") << "avant\nENDOFTHEDESCRIPTION\naprès";
    }
    // The marker word is refused within a sentence as well as alone on its line. The refusal comes
    // before anything changes: no species file is written, no file name is given to species 0, and
    // the dialog stays open for the text to be corrected.
    void descriptionRefusee()
    {
        QFETCH(QString, description);
        Repondeur repondeur;
        Dialogue d(Simulation, m_experience.data());
        d.taper("essai");
        d.enfant<QPlainTextEdit>("Description")->setPlainText(description);
        d.cliquer("Sauvegarder");
        QCOMPARE(repondeur.titres, QStringList{"Erreur"});
        QCOMPARE(repondeur.textes, QStringList{"ENDOFTHEDESCRIPTION ne doit pas figurer dans la description"});
        QCOMPARE(repondeur.icones, QList<QMessageBox::Icon>{QMessageBox::Critical});
        QVERIFY(!d.d.isNull());
        QVERIFY(d.fins.isEmpty());
        QCOMPARE(tousLesFichiers(), QStringList());
        QVERIFY(!m_experience->sauvegardee());
        QVERIFY(!m_experience->particule(0)->fichierDefini());
    }

    void sauvegarder()
    {
        // The file name is derived from this one: the spaces and dots at both ends are dropped and
        // the colon becomes an underscore, giving "Sel_ NaCl". The species has no file name yet,
        // so the save must choose one and announce it.
        m_experience->remplacerParticule(0, espece(0, "  .Sel: NaCl.. ", "NaCl"));
        // This species already has a file name, so the success message below does not mention it.
        m_experience->ajouterParticule(espece(1, "Ion oxonium", "H3O+", "H3O+"));
        DonneeReaction r(0);
        r.ajouterReactif(2, m_experience->particule(0));
        r.ajouterProduit(1, m_experience->particule(1));
        // The reread equation shows this as 12.3457kJ: divided by 1000, rounded to six significant
        // digits, and placed with the reactants without its sign because it is negative.
        r.setEnergieThermique(-12345.678);
        m_experience->ajouterReaction(r);

        Repondeur repondeur;
        Dialogue d(Simulation, m_experience.data());
        d.taper("mon essai");
        d.enfant<QLineEdit>("Nom")->setText("Essai");
        d.enfant<QPlainTextEdit>("Description")->setPlainText("Ligne 1\nLigne 2");
        d.cliquer("Sauvegarder");

        QCOMPARE(repondeur.titres, QStringList{"Sauvegarde"});
        QCOMPARE(repondeur.textes, QStringList{"La simulation a bien été sauvegardée"
                                               "\nSel_ NaCl a été créée dans le dossier particule"});
        QCOMPARE(repondeur.icones, QList<QMessageBox::Icon>{QMessageBox::Information});
        QVERIFY(d.d.isNull());
        QCOMPARE(d.fins, QStringList{"simulation"});
        QCOMPARE(m_experience->nomFichier(), QStringLiteral("mon essai"));
        QCOMPARE(m_experience->nom(), QStringLiteral("Essai"));
        QCOMPARE(m_experience->description(), QStringLiteral("Ligne 1\nLigne 2"));
        QVERIFY(m_experience->sauvegardee());
        QCOMPARE(m_experience->particule(0)->fichier(), QStringLiteral("Sel_ NaCl"));

        ErreursLecture erreurs;
        // This reader takes the name with its extension, while FichierParticule::lire() is given
        // the bare name.
        const std::unique_ptr<Experience> relu = FichierSimulation::lire("mon essai.ovsim", erreurs);
        QVERIFY(relu);
        QCOMPARE(erreurs.texte(), QString());
        QCOMPARE(relu->nom(), QStringLiteral("Essai"));
        QCOMPARE(relu->description(), QStringLiteral("Ligne 1\nLigne 2"));
        QCOMPARE(relu->nombreParticules(), 2);
        QCOMPARE(relu->reaction(0)->equation(), QStringLiteral("12.3457kJ + 2NaCl   ->   H3O+"));
    }

    // A NUL (or half a surrogate pair) pasted into any field of the dialog
    // goes as it is entered, line breaks in the one-line fields become
    // spaces: the save reports success for a file that reopens as shown.
    void controlesRetires_data()
    {
        QTest::addColumn<Genre>("genre");
        QTest::newRow("simulation") << Simulation;
        QTest::newRow("particule") << Particule;
    }
    void controlesRetires()
    {
        QFETCH(Genre, genre);
        const QString nul(QChar(0));
        Repondeur repondeur;
        Dialogue d(genre, m_experience.data());
        // Pastes with Ctrl+V, since these characters cannot be typed with keyClicks and the paste
        // path of the widgets is what is tested.
        const auto coller = [](QWidget* champ, const QString& texte) {
            QApplication::clipboard()->setText(texte);
            champ->setFocus();
            QTest::keyClick(champ, Qt::Key_V, Qt::ControlModifier);
        };
        d.effacer();
        coller(d.nomFichier(), "mon" + nul + " essai");
        QCOMPARE(d.nomFichier()->text(), QStringLiteral("mon essai"));
        QVERIFY(d.bouton()->isEnabled());
        if (genre == Simulation) {
            // The NUL and the lone low surrogate at the end vanish, and the line break becomes a
            // space: "Essai bis".
            coller(d.enfant<QLineEdit>("Nom"), "Es" + nul + "sai\nbis" + QChar(0xDC00));
            QCOMPARE(d.enfant<QLineEdit>("Nom")->text(), QStringLiteral("Essai bis"));
            // The description keeps its line breaks, but "\r\n" must count as one, not two.
            coller(d.enfant<QPlainTextEdit>("Description"), "Ligne" + nul + " 1\r\nLigne 2");
            QCOMPARE(d.enfant<QPlainTextEdit>("Description")->toPlainText(), QStringLiteral("Ligne 1\nLigne 2"));
        }
        d.cliquer("Sauvegarder");
        QCOMPARE(repondeur.icones, QList<QMessageBox::Icon> {QMessageBox::Information});
        // The species dialog has no title or description to compare, so a successful read of the
        // file ends the test here.
        if (genre == Particule) {
            DonneeParticule relue(0);
            QCOMPARE(FichierParticule::lire("mon essai", 0, relue), FichierParticule::Lu);
            return;
        }
        ErreursLecture erreurs;
        const std::unique_ptr<Experience> relu = FichierSimulation::lire("mon essai.ovsim", erreurs);
        QVERIFY(relu);
        QCOMPARE(relu->nom(), QStringLiteral("Essai bis"));
        QCOMPARE(relu->description(), QStringLiteral("Ligne 1\nLigne 2"));
    }

    // Another window saving in the library at this moment: the dialog
    // says so, writes nothing and stays open.
    void autreSauvegarde_data()
    {
        QTest::addColumn<Genre>("genre");
        QTest::addColumn<QString>("texte");
        QTest::newRow("simulation") << Simulation << "La simulation n'a pas pu être sauvegardée";
        QTest::newRow("particule") << Particule << "Le fichier n'a pas pu être sauvegardé";
    }
    void autreSauvegarde()
    {
        QFETCH(Genre, genre);
        QFETCH(QString, texte);
        // QLockFile does not create folders, so the lock could not be taken in a new test folder
        // without this.
        QVERIFY(QDir().mkpath(Dossiers::utilisateur()));
        QLockFile verrou(VerrouBibliotheque::chemin());
        // Holding the lock here plays the part of the other window. QLockFile refuses a second
        // lock on the same file even within one process, so no other process is needed.
        QVERIFY(verrou.tryLock(0));
        Repondeur repondeur;
        Dialogue d(genre, m_experience.data());
        d.effacer();
        d.taper("essai");
        d.cliquer("Sauvegarder");
        QCOMPARE(repondeur.textes, QStringList {texte + "\n" + VerrouBibliotheque::message()});
        QCOMPARE(repondeur.icones, QList<QMessageBox::Icon> {QMessageBox::Critical});
        QVERIFY(!d.d.isNull());
        // Unlocking removes the lock file, so that it cannot be counted among the files listed
        // next.
        verrou.unlock();
        QCOMPARE(tousLesFichiers(), QStringList {});
    }

    // Saving a loaded simulation again offers what it was saved with.
    void resauvegarder_data()
    {
        QTest::addColumn<bool>("sauvegardee");
        QTest::addColumn<bool>("present");
        QTest::newRow("fichier présent") << true << true;
        QTest::newRow("fichier effacé depuis") << true << false;
        // The name, title, description and file are all there, yet nothing may be offered: the
        // saved flag alone decides whether the dialog is filled in.
        QTest::newRow("jamais sauvegardée") << false << true;
    }
    void resauvegarder()
    {
        QFETCH(bool, sauvegardee);
        QFETCH(bool, present);
        m_experience->setSauvegardee(sauvegardee);
        m_experience->setNomFichier("titrage");
        m_experience->setNom("Titrage");
        m_experience->setDescription("Acide\nbase");
        if (present)
            creer(FichierSimulation::chemin("titrage"));

        Dialogue d(Simulation, m_experience.data());
        QCOMPARE(d.nomFichier()->text(), sauvegardee ? QStringLiteral("titrage") : QString());
        QCOMPARE(d.enfant<QLineEdit>("Nom")->text(), sauvegardee ? QStringLiteral("Titrage") : QString());
        QCOMPARE(d.enfant<QPlainTextEdit>("Description")->toPlainText(),
                 sauvegardee ? QStringLiteral("Acide\nbase") : QString());
        QCOMPARE(d.bouton()->isEnabled(), sauvegardee);
        // The replacing label needs both conditions. In the row "fichier effacé depuis" the name
        // is offered and the button enabled, but with no file left the label stays plain.
        QCOMPARE(d.bouton()->text(), sauvegardee && present ? remplacer : QStringLiteral("Sauvegarder"));
    }

    void particuleNonEcrite()
    {
        m_experience->remplacerParticule(0, espece(0, "Bloqué", "X", "Bloque"));
        // A folder at the species file's own path makes that write fail whatever the user's
        // rights.
        QDir().mkpath(FichierParticule::chemin("Bloque"));
        Repondeur repondeur;
        Dialogue d(Simulation, m_experience.data());
        d.taper("s");
        d.cliquer("Sauvegarder");
        QCOMPARE(repondeur.titres, QStringList{"Erreur"});
        QCOMPARE(repondeur.textes, QStringList{"La simulation n'a pas pu être sauvegardée\n« "
                                               + FichierParticule::chemin("Bloque") + " » est un dossier."
                                               "\nBloque n'a pas pu être sauvegardé (un dossier porte ce nom)"});
        QCOMPARE(repondeur.icones, QList<QMessageBox::Icon>{QMessageBox::Critical});
        // A simulation refers to its species by file name, so when one of them cannot be written
        // the simulation file is not left behind either.
        QVERIFY(!QFile::exists(FichierSimulation::chemin("s")));
        QVERIFY(!d.d.isNull());
        QVERIFY(d.fins.isEmpty());
        QVERIFY(!m_experience->sauvegardee());
    }

    // ---------------------------------------------------------- particle

    void choixEspece()
    {
        m_experience->ajouterParticule(espece(1, "Ion chlorure", "Cl-", "Cl-"));
        // This species has a file name but no file on disk: the name must be offered, without the
        // replacing label.
        m_experience->ajouterParticule(espece(2, "Eau", "H2O", "eau_vieille"));
        creer(FichierParticule::chemin("Cl-"));

        Dialogue d(Particule, m_experience.data());
        QComboBox* choix = d.enfant<QComboBox>("Choix");
        QStringList items;
        for (int i = 0; i < choix->count(); ++i)
            items << choix->itemText(i);
        QCOMPARE(items, (QStringList{"Ion sodium", "Ion chlorure", "Eau"}));
        QCOMPARE(choix->currentIndex(), 0);
        // With no file name of its own, a species offers its name; the other two offer their file
        // names instead of "Ion chlorure" and "Eau".
        QCOMPARE(d.nomFichier()->text(), QStringLiteral("Ion sodium"));
        QCOMPARE(d.bouton()->text(), QStringLiteral("Sauvegarder"));
        choix->setCurrentIndex(1);
        QCOMPARE(d.nomFichier()->text(), QStringLiteral("Cl-"));
        QCOMPARE(d.bouton()->text(), remplacer);
        choix->setCurrentIndex(2);
        QCOMPARE(d.nomFichier()->text(), QStringLiteral("eau_vieille"));
        QCOMPARE(d.bouton()->text(), QStringLiteral("Sauvegarder"));
        QVERIFY(d.bouton()->isEnabled());
    }

    // A species whose name is no file name offers it all the same, with
    // the button disabled until the user mends it.
    void nomEspeceInvalide_data()
    {
        QTest::addColumn<QString>("nom");
        QTest::newRow("vide") << "";
        QTest::newRow("deux points") << "Sel: NaCl";
    }
    void nomEspeceInvalide()
    {
        QFETCH(QString, nom);
        m_experience->remplacerParticule(0, espece(0, nom, "NaCl"));
        Dialogue d(Particule, m_experience.data());
        QCOMPARE(d.nomFichier()->text(), nom);
        QVERIFY(!d.bouton()->isEnabled());
    }

    void particuleSauvegardee()
    {
        m_experience->ajouterParticule(espece(1, "Ion chlorure", "Cl-", "Cl-"));
        Repondeur repondeur;
        Dialogue d(Particule, m_experience.data());
        d.effacer();
        d.taper("sodium");
        d.cliquer("Sauvegarder");

        QCOMPARE(repondeur.titres, QStringList{"Sauvegarde"});
        QCOMPARE(repondeur.textes, QStringList{"Le fichier a bien été sauvegardé"});
        QCOMPARE(repondeur.icones, QList<QMessageBox::Icon>{QMessageBox::Information});
        QVERIFY(d.d.isNull());
        QCOMPARE(d.fins, QStringList{"particule"});
        QCOMPARE(m_experience->particule(0)->fichier(), QStringLiteral("sodium"));
        QVERIFY(m_experience->particule(0)->fichierDefini());
        // Only the chosen species is written. "Cl-" has a file name but still no file, which the
        // simulation save further down has to deal with.
        QCOMPARE(tousLesFichiers(), QStringList{"data/bibliotheque/particules/sodium.ovpart"});
        const FichierTexte fichier(FichierParticule::chemin("sodium"));
        QCOMPARE(fichier.ligne(0), QStringLiteral("Ion sodium"));
        QCOMPARE(fichier.ligne(10), QStringLiteral("5.01"));

        // The simulation save files the species under that name, announcing
        // only the one it had to name itself.
        const auto r = FichierSimulation::ecrire(*m_experience, "s", "S", "");
        QVERIFY(r.reussi);
        QCOMPARE(r.message, QStringLiteral("La simulation a bien été sauvegardée"));
        // The file names stand one to a line in the order of the species, closed by the marker.
        // This is why a species file may not be called ENDPARTICLES.
        QVERIFY(DossierTest::lire(FichierSimulation::chemin("s")).contains("\nsodium\nCl-\nENDPARTICLES\n"));
    }

    void particuleNonEcriteGardeSonNom()
    {
        QDir().mkpath(FichierParticule::chemin("bloque"));
        Repondeur repondeur;
        Dialogue d(Particule, m_experience.data());
        d.effacer();
        d.taper("bloque");
        d.cliquer("Sauvegarder");
        QCOMPARE(repondeur.titres, QStringList{"Sauvegarde"});
        QCOMPARE(repondeur.textes, QStringList{"Le fichier n'a pas pu être sauvegardé (un dossier porte ce nom)\n« "
                                               + FichierParticule::chemin("bloque") + " » est un dossier."});
        QCOMPARE(repondeur.icones, QList<QMessageBox::Icon>{QMessageBox::Critical});
        QVERIFY(!d.d.isNull());
        QVERIFY(d.fins.isEmpty());
        // Unlike cancelling, a failed write does leave the typed name on the species.
        QCOMPARE(m_experience->particule(0)->fichier(), QStringLiteral("bloque"));
        QVERIFY(m_experience->particule(0)->fichierDefini());
    }

    // The reason of a failed save is shown whole, however long the file's
    // name (200 "é" are 400 bytes, over the file system's 255).
    void raisonEntiere_data()
    {
        QTest::addColumn<Genre>("genre");
        QTest::newRow("simulation") << Simulation;
        QTest::newRow("particule") << Particule;
    }
    void raisonEntiere()
    {
        QFETCH(Genre, genre);
        // The character is é, two bytes in UTF-8: the name fits the field's 200 characters but
        // makes 400 bytes on disk.
        const QString longue(200, QChar(0xe9));
        const QString raison = QStringLiteral("(nom de fichier trop long (plus de 255 octets))");
        // In the simulation case the long name belongs to the species and the simulation is just
        // "s", so the reason has to travel from the species write up to the dialog's message.
        if (genre == Simulation)
            m_experience->remplacerParticule(0, espece(0, "Ion sodium", "Na+", longue));
        Repondeur repondeur;
        Dialogue d(genre, m_experience.data());
        d.nomFichier()->setText(genre == Simulation ? QStringLiteral("s") : longue);
        d.cliquer("Sauvegarder");
        QCOMPARE(repondeur.textes.size(), 1);
        // Checking the end is what shows that the message was not cut, since the reason comes
        // after the long name.
        QVERIFY2(repondeur.textes.first().endsWith(raison), qPrintable(repondeur.textes.first()));
        QCOMPARE(repondeur.icones, QList<QMessageBox::Icon>{QMessageBox::Critical});
    }

    // A species file reloads as the species: line breaks pasted into its
    // name or formula are saved as spaces, and the species takes them.
    void especeSurUneLigne()
    {
        // Each control character becomes its own space, so "\r\n" in the formula gives two: "Na
        // +".
        m_experience->remplacerParticule(0, espece(0, "Ion\nsodium", "Na\r\n+"));
        Repondeur repondeur;
        Dialogue d(Particule, m_experience.data());
        d.effacer();
        d.taper("sodium");
        d.cliquer("Sauvegarder");
        QCOMPARE(repondeur.textes, QStringList{"Le fichier a bien été sauvegardé"});
        // A line break written as it is would add a line and shift the fields after it, which are
        // found by line number.
        QCOMPARE(FichierTexte(FichierParticule::chemin("sodium")).nombreLignes(), 11);
        DonneeParticule relue(0);
        QCOMPARE(FichierParticule::lire("sodium", 0, relue), FichierParticule::Lu);
        QCOMPARE(relue.nom(), QStringLiteral("Ion sodium"));
        QCOMPARE(relue.formule(), QStringLiteral("Na  +"));
        // The species in memory must match its file after the save, or it would at once count as
        // different from it.
        QCOMPARE(m_experience->particule(0)->nom(), relue.nom());
        QCOMPARE(m_experience->particule(0)->formule(), relue.formule());
    }

    // "Sauvegarder Simulation" with a species edited since it was loaded:
    // the user is asked before its file is replaced, and may keep it and
    // file the species anew, or give up the save.
    void especeModifiee_data()
    {
        QTest::addColumn<QString>("reponse");
        QTest::addColumn<QString>("fichier");
        QTest::addColumn<bool>("sauvegardee");
        QTest::newRow("remplacer") << "Sauvegarder et remplacer" << "Na+" << true;
        QTest::newRow("nouveaux fichiers") << "Nouveaux fichiers" << "Na+ (2)" << true;
        QTest::newRow("annuler") << "Annuler" << "Na+" << false;
    }
    void especeModifiee()
    {
        QFETCH(QString, reponse);
        QFETCH(QString, fichier);
        QFETCH(bool, sauvegardee);
        m_experience->remplacerParticule(0, espece(0, "Ion sodium", "Na+", "Na+"));
        // Puts the file and the species in step first, so that the colour set below is the only
        // difference.
        QVERIFY(FichierParticule::ecrire(*m_experience->particule(0), "Na+"));
        const QByteArray avant = DossierTest::lire(FichierParticule::chemin("Na+"));
        m_experience->particule(0)->setCouleur(QColor(1, 2, 3));

        QStringList questions, reponses;
        // A message box blocks the click that opened it until it is answered. The timer still
        // fires inside the box's own event loop, so it must be running before the click.
        QTimer minuterie;
        minuterie.setInterval(5);
        QObject::connect(&minuterie, &QTimer::timeout, [&] {
            auto* boite = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!boite)
                return;
            questions << boite->text();
            QAbstractButton* choisi = nullptr;
            // Picks the button named by the row. The closing report has a single button, which is
            // taken whatever its text, so the same code answers both boxes.
            for (QAbstractButton* b : boite->buttons())
                if (b->text() == reponse || boite->buttons().size() == 1)
                    choisi = b;
            QVERIFY(choisi);
            choisi->click();
        });
        minuterie.start();
        Dialogue d(Simulation, m_experience.data());
        d.taper("s");
        d.cliquer("Sauvegarder");
        QVERIFY(questions.first().contains("Na+.ovpart"));
        // Two boxes when the save goes through, the question and then the report; only the
        // question when the user gives up.
        QCOMPARE(questions.size(), sauvegardee ? 2 : 1);
        QCOMPARE(QFile::exists(FichierSimulation::chemin("s")), sauvegardee);
        // The old file must be byte for byte the same unless replacing was chosen; with "Nouveaux
        // fichiers" the edited species goes to "Na+ (2)" instead.
        QCOMPARE(DossierTest::lire(FichierParticule::chemin("Na+")) == avant, reponse != "Sauvegarder et remplacer");
        QCOMPARE(m_experience->particule(0)->fichier(), fichier);
        QCOMPARE(d.d.isNull(), sauvegardee);
    }

private:
    // Declared before the experience, so that it is also destroyed after it, as in cleanup().
    QScopedPointer<DossierTest> m_dossier;
    QScopedPointer<Experience> m_experience;
};

// Supplies main() with the application object the widgets need. The moc include after it is
// required because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(TestSauvegarde)
#include "tst_sauvegarde.moc"
