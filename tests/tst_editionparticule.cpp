/*
 * Drives the species editor through its own widgets and checks what OK, Cancel or closing the
 * window gives back. A typical test builds a DonneeParticule, opens it in an Editeur, works on
 * child widgets found by name, then compares the species returned by ok() with what was put in or
 * typed. Editeur owns the dialog and gathers whatever the sauvegarder signal carries. A fresh
 * DossierTest surrounds each test row. Where a colour window will open, its answer has to be
 * registered with repondre() before the click that opens it.
 */
#include "editors/DialogEditionParticule.h"
#include "BibliothequeTest.h"
#include "DossierTest.h"
#include "EditeursTest.h"
#include "editors/SaisieReel.h"
#include "files/FichierParticule.h"

#include <QColorDialog>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QLocale>
#include <QPointer>
#include <QRadioButton>
#include <QApplication>
#include <QClipboard>

using namespace EditeursTest;

namespace {

// One editor on one species, with what it sent.
struct Editeur
{
    // The lambda captures this, so an Editeur must stay at the address where it was built. The
    // connection lasts as long as the dialog, which the destructor deletes while recus still
    // exists.
    explicit Editeur(const DonneeParticule& espece)
        : d(new DialogEditionParticule(espece))
    {
        QObject::connect(d.data(), &DialogEditionParticule::sauvegarder,
                         [this](const DonneeParticule& p) { recus << p; });
        d->show();
    }
    // After OK or Cancel the dialog is already gone and d is null, which makes the delete a
    // harmless no-op. It matters for tests that end with the dialog still open.
    ~Editeur()
    {
        delete d.data();
        supprimerDifferes();
    }

    // Lookup is by widget type and object name, so renaming a widget in the dialog breaks the
    // tests that use it. Call it before ok(), since d is null afterwards.
    template<typename T>
    T* champ(const char* nom) const { return enfant<T>(d.data(), nom); }
    QDoubleSpinBox* nombre(const char* nom) const { return champ<QDoubleSpinBox>(nom); }
    QGroupBox* groupe(const char* nom) const { return champ<QGroupBox>(nom); }
    // Usable once per Editeur: the count covers everything received since construction, and the
    // dialog does not survive the click. qFatal stops the run because QCOMPARE, which returns
    // without a value, cannot be used in a function that returns a species.
    DonneeParticule ok()
    {
        bouton(d.data(), QDialogButtonBox::Ok);
        if (recus.size() != 1)
            qFatal("OK sent %d species", recus.size());
        return recus.first();
    }

    // A QPointer turns null when the dialog is destroyed, which lets tests check that it has been
    // disposed of.
    QPointer<DialogEditionParticule> d;
    QList<DonneeParticule> recus;
};

// Fields are given distinctive values so that one lost on the way through the editor shows up.
// Only the green absorbance is set, so the expected maximum is also 2.5.
DonneeParticule complete()
{
    DonneeParticule p(4);
    p.setNom(QStringLiteral("Ion permanganate"));
    p.setFormule(QStringLiteral("MnO4-"));
    p.setCouleur(QColor(120, 0, 140));
    p.setEtat(DonneeParticule::Aqueux);
    p.setTypeIon(1);
    p.setConductiviteMolaire(6.1);
    p.setAbsorbanceVert(2.5);
    p.setFichier(QStringLiteral("permanganate"));
    p.setFichierDefini(true);
    return p;
}

} // namespace

class TestEditionParticule : public QObject
{
    Q_OBJECT

private slots:
    void init() { m_dossier.reset(new DossierTest); }
    // Qt Test calls this after every data row. Emptying the pointer here means the old DossierTest
    // is destroyed before init() constructs the next one.
    void cleanup() { m_dossier.reset(); }

    void formulaire()
    {
        Editeur e(complete());
        QCOMPARE(e.d->windowTitle(), QStringLiteral("Editer la particule"));
        QCOMPARE(e.champ<QPushButton>("Couleur")->text(), QStringLiteral("Modifier"));
        QCOMPARE(e.groupe("Conductivite")->title(), QStringLiteral("Conductivité"));
        QCOMPARE(e.nombre("ConductiviteValeur")->suffix(), QStringLiteral(" mS.m².mol⁻¹"));
        QCOMPARE(e.nombre("ConductiviteValeur")->maximum(), 99.99);
        // The absorbance fields take their number of decimals from SaisieReel, so small values are
        // not rounded to a fixed count of places.
        QCOMPARE(e.nombre("Rouge")->decimals(), SaisieReel::toutesDecimales);
        QCOMPARE(e.nombre("Bleu")->maximum(), 1000000.0);
        QCOMPARE(e.champ<QLineEdit>("Nom")->text(), QStringLiteral("Ion permanganate"));
        QCOMPARE(e.champ<QLineEdit>("Formule")->text(), QStringLiteral("MnO4-"));
    }

    // What the editor does not show passes through OK untouched.
    void okSansChangement()
    {
        const DonneeParticule avant = complete();
        Editeur e(avant);
        const DonneeParticule p = e.ok();
        QCOMPARE(p.id(), 4);
        QCOMPARE(p.nom(), avant.nom());
        QCOMPARE(p.couleur(), avant.couleur());
        QCOMPARE(p.typeIon(), 1);
        QCOMPARE(p.fichier(), QStringLiteral("permanganate"));
        QVERIFY(p.fichierDefini());
        QCOMPARE(p.conductiviteMolaire(), 6.1);
        QCOMPARE(p.absorbanceVert(), 2.5);
        QCOMPARE(p.absorbanceMax(), 2.5);
        // OK also disposes of the dialog: the pointer is already null when ok() returns.
        QVERIFY(!e.d);
    }

    // Only a text equal to ENDPARTICLES, in capitals and with nothing around it, gains an
    // underscore. One trailing space or a leading x is enough to leave it unchanged, and empty
    // text stays empty.
    void marqueur_data()
    {
        QTest::addColumn<QString>("saisi");
        QTest::addColumn<QString>("rendu");
        QTest::newRow("marqueur") << "ENDPARTICLES" << "ENDPARTICLES_";
        QTest::newRow("casse") << "EndParticles" << "EndParticles";
        QTest::newRow("espace") << "ENDPARTICLES " << "ENDPARTICLES ";
        QTest::newRow("dedans") << "xENDPARTICLES" << "xENDPARTICLES";
        QTest::newRow("vide") << "" << "";
    }
    // The rule is checked twice: on the static function alone, then through both text fields and
    // OK.
    void marqueur()
    {
        QFETCH(QString, saisi);
        QFETCH(QString, rendu);
        QCOMPARE(DialogEditionParticule::sansMarqueur(saisi), rendu);

        Editeur e(complete());
        e.champ<QLineEdit>("Nom")->setText(saisi);
        e.champ<QLineEdit>("Formule")->setText(saisi);
        const DonneeParticule p = e.ok();
        QCOMPARE(p.nom(), rendu);
        QCOMPARE(p.formule(), rendu);
    }

    // A NUL or a line break pasted into the name or the formula never
    // reaches the species: a file holding it would not reopen.
    void controlesRetires()
    {
        Editeur e(complete());
        // The NUL and the lone surrogate are appended as QChar because a C string literal would
        // stop at the NUL. The three characters between "Sel" and "de table" (NUL, CR, LF) must
        // come out as two spaces, and the surrogate half must vanish.
        const QString colle = QString("Sel") + QChar(0) + "\r\nde table" + QChar(0xD83D);
        for (const char* nom : {"Nom", "Formule"}) {
            QLineEdit* champ = e.champ<QLineEdit>(nom);
            // Pasting inserts into the existing text, so the name or formula from complete() has
            // to go first.
            champ->clear();
            QApplication::clipboard()->setText(colle);
            champ->paste();
            QCOMPARE(champ->text(), QStringLiteral("Sel  de table"));
        }
        const DonneeParticule p = e.ok();
        QCOMPARE(p.nom(), QStringLiteral("Sel  de table"));
        QCOMPARE(p.formule(), QStringLiteral("Sel  de table"));
    }

    // Any non-zero stored value ticks the group, even a negative one, while the number shown is
    // held between 0 and 99.99: 150 shows as 99.99 and -3 as 0.
    void conductivite_data()
    {
        QTest::addColumn<double>("stockee");
        QTest::addColumn<bool>("cochee");
        QTest::addColumn<double>("montree");
        QTest::newRow("nulle") << 0.0 << false << 0.0;
        QTest::newRow("oxonium") << 34.97 << true << 34.97;
        QTest::newRow("au-dessus") << 150.0 << true << 99.99;
        QTest::newRow("negative") << -3.0 << true << 0.0;
    }
    void conductivite()
    {
        QFETCH(double, stockee);
        QFETCH(bool, cochee);
        QFETCH(double, montree);
        DonneeParticule espece(0);
        espece.setConductiviteMolaire(stockee);
        Editeur e(espece);
        QCOMPARE(e.groupe("Conductivite")->isChecked(), cochee);
        QCOMPARE(e.nombre("ConductiviteValeur")->isEnabled(), cochee);
        QCOMPARE(e.nombre("ConductiviteValeur")->value(), montree);
        // OK sends the number shown, so a stored 150 comes back as 99.99.
        QCOMPARE(e.ok().conductiviteMolaire(), montree);
    }

    // Unticking sets the value to zero for good: ticking again does not bring 12.5 back, but a new
    // value can then be entered and is sent.
    void decocherConductivite()
    {
        DonneeParticule espece(0);
        espece.setConductiviteMolaire(12.5);
        Editeur e(espece);
        basculer(e.groupe("Conductivite"));
        QVERIFY(!e.groupe("Conductivite")->isChecked());
        QCOMPARE(e.nombre("ConductiviteValeur")->value(), 0.0);
        basculer(e.groupe("Conductivite"));
        QCOMPARE(e.nombre("ConductiviteValeur")->value(), 0.0);
        e.nombre("ConductiviteValeur")->setValue(7.25);
        QCOMPARE(e.ok().conductiviteMolaire(), 7.25);
    }

    void decocherAbsorbance()
    {
        DonneeParticule espece(0);
        espece.setAbsorbanceRouge(0.4);
        espece.setAbsorbanceVert(1.5);
        espece.setAbsorbanceBleu(3);
        Editeur e(espece);
        QVERIFY(e.groupe("Absorbance")->isChecked());
        QCOMPARE(e.nombre("Bleu")->value(), 3.0);

        basculer(e.groupe("Absorbance"));
        QVERIFY(!e.nombre("Rouge")->isEnabled());
        for (const char* nom : {"Rouge", "Vert", "Bleu"})
            QCOMPARE(e.nombre(nom)->value(), 0.0);
        basculer(e.groupe("Absorbance"));
        for (const char* nom : {"Rouge", "Vert", "Bleu"})
            QCOMPARE(e.nombre(nom)->value(), 0.0);

        const DonneeParticule p = e.ok();
        QCOMPARE(p.absorbanceRouge() + p.absorbanceVert() + p.absorbanceBleu(), 0.0);
        QCOMPARE(p.absorbanceMax(), 0.0);
    }

    // A blank species starts with the group unticked. Blue is left at zero, so the maximum is the
    // largest of 0.125, 4 and 0.
    void absorbancesSaisies()
    {
        Editeur e(DonneeParticule(0));
        QVERIFY(!e.groupe("Absorbance")->isChecked());
        basculer(e.groupe("Absorbance"));
        e.nombre("Rouge")->setValue(0.125);
        e.nombre("Vert")->setValue(4);
        const DonneeParticule p = e.ok();
        QCOMPARE(p.absorbanceRouge(), 0.125);
        QCOMPARE(p.absorbanceVert(), 4.0);
        QCOMPARE(p.absorbanceMax(), 4.0);
    }

    // Codes 0 to 3 each have their button. Any other code tried here, 4 or -1, selects Aqueux, and
    // OK then sends 0 in its place.
    void etat_data()
    {
        QTest::addColumn<int>("stocke");
        QTest::addColumn<QString>("bouton");
        QTest::addColumn<int>("rendu");
        QTest::newRow("aqueux") << 0 << "Aqueux" << 0;
        QTest::newRow("solide") << 1 << "Solide" << 1;
        QTest::newRow("liquide") << 2 << "Liquide" << 2;
        QTest::newRow("gazeux") << 3 << "Gazeux" << 3;
        QTest::newRow("quatre") << 4 << "Aqueux" << 0;
        QTest::newRow("negatif") << -1 << "Aqueux" << 0;
    }
    void etat()
    {
        QFETCH(int, stocke);
        QFETCH(QString, bouton);
        QFETCH(int, rendu);
        DonneeParticule espece(0);
        espece.setEtat(stocke);
        Editeur e(espece);
        // findChild is called directly because the name is a QString and champ() takes a C string.
        // The local variable bouton also hides the helper of that name within this test.
        QVERIFY(e.d->findChild<QRadioButton*>(bouton)->isChecked());
        QCOMPARE(e.ok().etat(), rendu);
    }

    void etatChoisi()
    {
        Editeur e(DonneeParticule(0));
        e.champ<QRadioButton>("Gazeux")->click();
        QVERIFY(!e.champ<QRadioButton>("Aqueux")->isChecked());
        QCOMPARE(e.ok().etat(), int(DonneeParticule::Gazeux));
    }

    void couleurAnnulee()
    {
        Editeur e(complete());
        QString titre;
        // The handler runs while click() is still in progress, so titre is filled by the time
        // click() returns.
        repondre([&titre](QWidget* w) {
            titre = w->windowTitle();
            auto* choix = qobject_cast<QColorDialog*>(w);
            // Yellow is selected before rejecting, so an editor that took the window's current
            // colour without checking for acceptance would fail.
            choix->setCurrentColor(Qt::yellow);
            choix->reject();
        });
        e.champ<QPushButton>("Couleur")->click();
        QCOMPARE(titre, QStringLiteral("Nouvelle couleur"));
        QCOMPARE(e.ok().couleur(), complete().couleur());
    }

    void couleurChoisie()
    {
        Editeur e(complete());
        QColor depart;
        repondre([&depart](QWidget* w) {
            auto* choix = qobject_cast<QColorDialog*>(w);
            // Read before the new colour is set, to prove that the window opens on the species'
            // own colour.
            depart = choix->currentColor();
            choix->setCurrentColor(QColor(10, 200, 30));
            choix->accept();
        });
        e.champ<QPushButton>("Couleur")->click();
        QCOMPARE(depart, complete().couleur());
        QCOMPARE(e.ok().couleur(), QColor(10, 200, 30));
    }

    // Every number shows the digits the file holds and comes back from OK
    // as it went in.
    void valeursGardees_data()
    {
        // The expected texts follow the general format with six significant digits: 1e6 becomes
        // 1e+06, while 0.0001234 is still written without an exponent.
        QTest::addColumn<QString>("champ");
        QTest::addColumn<double>("valeur");
        QTest::addColumn<QString>("montre");
        QTest::newRow("rouge") << "Rouge" << 0.0001234 << "0.0001234";
        QTest::newRow("vert") << "Vert" << 1.23457 << "1.23457";
        QTest::newRow("bleu le plus grand") << "Bleu" << 1e6 << "1e+06";
        QTest::newRow("conductivite") << "ConductiviteValeur" << 34.9712 << "34.9712";
        QTest::newRow("conductivite petite") << "ConductiviteValeur" << 0.00125 << "0.00125";
    }
    void valeursGardees()
    {
        QFETCH(QString, champ);
        QFETCH(double, valeur);
        QFETCH(QString, montre);
        DonneeParticule espece(0);
        if (champ == "Rouge")
            espece.setAbsorbanceRouge(valeur);
        else if (champ == "Vert")
            espece.setAbsorbanceVert(valeur);
        else if (champ == "Bleu")
            espece.setAbsorbanceBleu(valeur);
        else
            espece.setConductiviteMolaire(valeur);
        Editeur e(espece);
        // The table uses a dot, but the field shows the decimal separator of the current locale.
        QCOMPARE(e.nombre(qPrintable(champ))->cleanText(), QString(montre).replace('.', QLocale().decimalPoint()));
        const DonneeParticule rendue = e.ok();
        QCOMPARE(FichierParticule::lignes(rendue), FichierParticule::lignes(espece));
        // Exact equality is deliberate: QCOMPARE tolerates tiny differences between doubles, which
        // would hide a value altered by its trip through the text field.
        QVERIFY(rendue.absorbanceRouge() == espece.absorbanceRouge());
        QVERIFY(rendue.absorbanceVert() == espece.absorbanceVert());
        QVERIFY(rendue.absorbanceBleu() == espece.absorbanceBleu());
        QVERIFY(rendue.conductiviteMolaire() == espece.conductiviteMolaire());
    }

    // Opened in the editor and sent back by OK untouched, every species of
    // the shipped library is written as it was, byte for byte.
    void bibliothequeGardee_data()
    {
        // Qt Test runs this before init(), so the list of files is built without a DossierTest.
        // One row per file makes a failure name the species concerned.
        QTest::addColumn<QString>("fichier");
        for (const QString& f : BibliothequeTest::fichiers("particules"))
            QTest::newRow(qPrintable(f)) << f;
    }
    void bibliothequeGardee()
    {
        QFETCH(QString, fichier);
        QVERIFY(BibliothequeTest::copier());
        DonneeParticule espece(0);
        QCOMPARE(FichierParticule::lire(fichier.chopped(7), 0, espece), FichierParticule::Lu);
        // The reference is the species as ecrire() writes it before editing, not the library file
        // itself. Both sides go through the same writer, so a difference points to the editor.
        QVERIFY(FichierParticule::ecrire(espece, "avant"));
        Editeur e(espece);
        QVERIFY(FichierParticule::ecrire(e.ok(), "apres"));
        QCOMPARE(
            DossierTest::lire(FichierParticule::chemin("apres")), DossierTest::lire(FichierParticule::chemin("avant")));
    }

    // Cancel and closing the window send nothing, whatever was changed.
    void annuler_data()
    {
        QTest::addColumn<bool>("fermer");
        QTest::newRow("Cancel") << false;
        QTest::newRow("fenetre") << true;
    }
    void annuler()
    {
        QFETCH(bool, fermer);
        Editeur e(complete());
        // Both the colour and the name are changed first, so that there is something that could
        // wrongly be sent.
        repondre([](QWidget* w) {
            auto* choix = qobject_cast<QColorDialog*>(w);
            choix->setCurrentColor(Qt::green);
            choix->accept();
        });
        e.champ<QPushButton>("Couleur")->click();
        e.champ<QLineEdit>("Nom")->setText(QStringLiteral("Autre"));
        if (fermer) {
            e.d->close();
            // close() alone may leave the dialog waiting for deletion; this has to run before d is
            // expected to be null.
            supprimerDifferes();
        } else {
            bouton(e.d.data(), QDialogButtonBox::Cancel);
        }
        QVERIFY(e.recus.isEmpty());
        QVERIFY(!e.d);
    }

private:
    QScopedPointer<DossierTest> m_dossier;
};

// QTEST_MAIN supplies the application object that widgets and the clipboard need. The moc include
// after it is required because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(TestEditionParticule)
#include "tst_editionparticule.moc"
