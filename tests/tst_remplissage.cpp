/*
 * Drives the fill dialog as a user would and checks what it shows, what it sends out and what the
 * laboratory then holds. A test builds a list of species, opens the dialog on it through a small
 * wrapper, finds the widgets by object name, types or clicks, and reads the requests and
 * cancellations that the wrapper recorded. The later tests also connect the dialog to a real
 * bench, so a click on OK or Cancel runs on into the engine. The list of species must outlive the
 * dialog, which receives a pointer to it, so it is declared first. Closing deletes the dialog,
 * hence the guarded pointer.
 */
#include "editors/DialogRemplissage.h"
#include "VueLaboratoireTest.h"
#include "editors/ParticuleAjout.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QLayout>
#include <QMessageBox>
#include <QTimer>
#include <QPointer>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>
#include <QtTest>

namespace {

// A description whose species i is named "Espece i" and has the state etats[i].
struct Description
{
    // The count before each insertion serves as the id, so ids run 0, 1, 2 and match the positions
    // in the list. The tests rely on this when they compare a row's index with an id. An empty
    // list gives a description without species.
    explicit Description(const QList<int>& etats)
    {
        for (int etat : etats) {
            DonneeParticule espece(experience.nombreParticules());
            espece.setNom(QStringLiteral("Espece %1").arg(espece.id()));
            espece.setEtat(etat);
            experience.ajouterParticule(espece);
        }
    }

    // The dialog gets the address of this member, so a Description has to be declared before the
    // Dialogue that uses it: locals are destroyed in reverse order.
    Experience experience;
};

// The dialog deletes itself once closed; whatever is left goes with the test.
struct Dialogue
{
    // The dialog has no parent, so nothing else owns it until it closes. The signals are connected
    // in the body, once the list and the counter they write to have been built.
    Dialogue(bool becher, int facteur, Experience* experience)
        : d(new DialogRemplissage(becher ? Remplissage::Becher : Remplissage::Burette, facteur, experience))
    {
        connect();
    }
    // After a close the guarded pointer is null and the delete does nothing; otherwise the dialog
    // goes here, while the members its lambdas write to still exist. The flush then carries out
    // deletions still pending, so that they don't run during the next test.
    ~Dialogue()
    {
        delete d.data();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // The lambdas keep the address of this wrapper, so it must not be copied or moved once
    // connected. The QObject:: prefix is needed because this method's own name hides the one from
    // Qt.
    void connect()
    {
        // The request is copied into the list, so a test can still read it after the dialog that
        // emitted it has been deleted.
        QObject::connect(d.data(), &DialogRemplissage::remplir,
                         [this](const Remplissage& r) { requetes << r; });
        QObject::connect(d.data(), &DialogRemplissage::annuler, [this] { ++annulations; });
    }
    // Looks a child up by type and object name, at any depth. A name that doesn't match gives null
    // at run time, not a compile error, so renaming a widget in the dialog means changing the
    // strings here too. The dialog must still be alive.
    template<typename T>
    T* enfant(const char* nom) const { return d->findChild<T*>(QLatin1String(nom)); }
    QComboBox* maximum() const { return enfant<QComboBox>("Maximum"); }
    QDoubleSpinBox* remplir() const { return enfant<QDoubleSpinBox>("Remplir"); }
    QDoubleSpinBox* temperature() const { return enfant<QDoubleSpinBox>("Temperature"); }
    // Goes through the button rather than a direct call. It takes the last row as the new one, so
    // the click has to append the row before it returns.
    ParticuleAjout* ajouter()
    {
        enfant<QPushButton>("Ajouter")->click();
        return d->lignes().last();
    }
    // Closing a dialog with WA_DeleteOnClose only schedules its deletion, and the test doesn't go
    // back to an event loop. The flush carries the deletion out, so after this call d is null if
    // the dialog closed and still set if it stayed open.
    void bouton(QDialogButtonBox::StandardButton b)
    {
        enfant<QDialogButtonBox>("buttonBox")->button(b)->click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    QPointer<DialogRemplissage> d;
    QList<Remplissage> requetes;
    int annulations = 0;
};

// Null if the row has no combo box of that name; the callers use the result without a check.
QComboBox* especeDe(ParticuleAjout* ligne)
{
    return ligne->findChild<QComboBox*>(QStringLiteral("Particule"));
}

QDoubleSpinBox* concentrationDe(ParticuleAjout* ligne)
{
    return ligne->findChild<QDoubleSpinBox*>(QStringLiteral("Concentration"));
}

QStringList elements(const QComboBox* boite)
{
    QStringList textes;
    for (int i = 0; i < boite->count(); ++i)
        textes << boite->itemText(i);
    return textes;
}

// Sends real key presses, which pass through the box's validation one by one, whereas setValue()
// would clamp the number at once. Selecting first makes the text replace the old number; the
// suffix isn't part of the selection and stays.
void taper(QDoubleSpinBox* boite, const QString& texte)
{
    boite->selectAll();
    QTest::keyClicks(boite, texte);
}

// The order counts: a position here is the index in the capacity box, which facteurCapacite()
// turns into a factor. Index 2, "400 mL", gives 4.
const QStringList capacitesBecher = {"100 mL", "200 mL", "400 mL"};
const QStringList capacitesBurette = {"25 mL", "50 mL"};

} // namespace

// Qt Test runs each private slot as a test and feeds it the rows of the slot with the same name
// plus _data. Each run builds its own dialog and description, so no state passes from one row to
// the next and the order of the tests doesn't matter.
class TestRemplissage : public QObject
{
    Q_OBJECT

private slots:
    void capacite_data()
    {
        // The values of a row are streamed in the order of the columns and must have exactly their
        // types: 100.0 for a double, not 100. A plain string literal is stored as a QString, which
        // suits the text columns.
        QTest::addColumn<bool>("becher");
        QTest::addColumn<int>("facteur");
        QTest::addColumn<QStringList>("capacites");
        QTest::addColumn<QString>("choisie");
        QTest::addColumn<double>("volumeMax");
        QTest::addColumn<QString>("titre");

        QTest::newRow("becher 100") << true << 1 << capacitesBecher << "100 mL" << 100.0 << "Remplir le becher";
        QTest::newRow("becher 200") << true << 2 << capacitesBecher << "200 mL" << 200.0 << "Remplir le becher";
        QTest::newRow("becher 400") << true << 4 << capacitesBecher << "400 mL" << 400.0 << "Remplir le becher";
        QTest::newRow("burette 25") << false << 1 << capacitesBurette << "25 mL" << 25.0 << "Remplir la burette";
        QTest::newRow("burette 50") << false << 2 << capacitesBurette << "50 mL" << 50.0 << "Remplir la burette";
    }
    void capacite()
    {
        QFETCH(bool, becher);
        QFETCH(int, facteur);
        QFETCH(QStringList, capacites);
        QFETCH(QString, choisie);
        QFETCH(double, volumeMax);
        QFETCH(QString, titre);

        DossierTest dossier;
        Description description({DonneeParticule::Aqueux});
        Dialogue f(becher, facteur, &description.experience);
        QCOMPARE(f.d->windowTitle(), titre);
        QCOMPARE(elements(f.maximum()), capacites);
        QCOMPARE(f.maximum()->currentText(), choisie);
        QCOMPARE(f.remplir()->maximum(), volumeMax);
        QCOMPARE(f.remplir()->minimum(), 0.0);
        QCOMPARE(f.remplir()->suffix(), QStringLiteral(" mL"));
        QCOMPARE(f.remplir()->decimals(), 2);
        // One past the top must be cut back to it: with 100 mL, 101 becomes 100.
        f.remplir()->setValue(volumeMax + 1);
        QCOMPARE(f.remplir()->value(), volumeMax);
        QCOMPARE(f.d->facteur(), facteur);
        // The request's maximum is the factor, not a volume in millilitres: a 400 mL beaker sends
        // 4.
        QCOMPARE(f.d->requete().maximum(), facteur);
        QCOMPARE(f.d->requete().becher(), becher);
        // The wrapper depends on this attribute: without it a closed dialog would stay in memory
        // and d would not become null.
        QVERIFY(f.d->testAttribute(Qt::WA_DeleteOnClose));
    }

    // Every capacity of the box maps to a factor the engine knows, and back.
    void facteursDesCapacites_data()
    {
        QTest::addColumn<int>("indice");
        QTest::addColumn<int>("facteur");
        QTest::newRow("100 mL / 25 mL") << 0 << 1;
        QTest::newRow("200 mL / 50 mL") << 1 << 2;
        QTest::newRow("400 mL") << 2 << 4;
    }
    // These functions are called on the class, so no dialog is needed. The last row also asks for
    // a burette of factor 4, which the burette's box doesn't offer: the volume is still 25 x 4 =
    // 100, as the function just multiplies.
    void facteursDesCapacites()
    {
        QFETCH(int, indice);
        QFETCH(int, facteur);
        QCOMPARE(DialogRemplissage::facteurCapacite(indice), facteur);
        QCOMPARE(DialogRemplissage::indiceCapacite(facteur), indice);
        QCOMPARE(DialogRemplissage::volumeMaximal(Remplissage::Becher, facteur), 100.0 * facteur);
        QCOMPARE(DialogRemplissage::volumeMaximal(Remplissage::Burette, facteur), 25.0 * facteur);
    }

    void temperature_data()
    {
        QTest::addColumn<bool>("becher");
        QTest::addColumn<double>("minimum");
        // The beaker goes down to absolute zero, the burette stops at 0 °C. The test asks for
        // -500, so each vessel must fall back to its own bound.
        QTest::newRow("becher") << true << -273.15;
        QTest::newRow("burette") << false << 0.0;
    }
    void temperature()
    {
        QFETCH(bool, becher);
        QFETCH(double, minimum);

        DossierTest dossier;
        // The braces matter: with parentheses the line would declare a function instead of an
        // object. No species are needed, as no row is added.
        Description description{QList<int>()};
        Dialogue f(becher, 1, &description.experience);
        QDoubleSpinBox* t = f.temperature();
        QCOMPARE(t->value(), 25.0);
        QCOMPARE(t->suffix(), QStringLiteral(" °C"));
        QCOMPARE(t->maximum(), 10000.0);
        t->setValue(-500);
        QCOMPARE(t->value(), minimum);
        QCOMPARE(f.d->requete().temperature(), minimum);
        t->setValue(20000);
        QCOMPARE(t->value(), 10000.0);
    }

    void changementDeCapacite_data()
    {
        QTest::addColumn<bool>("becher");
        QTest::addColumn<int>("facteur");
        QTest::addColumn<QString>("tape");
        QTest::addColumn<int>("nouvelIndice");
        QTest::addColumn<double>("volume");
        QTest::addColumn<double>("volumeMax");

        // Going down cuts the volume to the new capacity: 300 mL typed in a 400 mL beaker becomes
        // 100 when 100 mL is chosen. Going up leaves it alone: 80 stays 80 and just the upper
        // bound moves to 400.
        QTest::newRow("becher 400 -> 100") << true << 4 << "300" << 0 << 100.0 << 100.0;
        QTest::newRow("becher 400 -> 200") << true << 4 << "300" << 1 << 200.0 << 200.0;
        QTest::newRow("becher 100 -> 400 garde") << true << 1 << "80" << 2 << 80.0 << 400.0;
        QTest::newRow("burette 50 -> 25") << false << 2 << "40" << 0 << 25.0 << 25.0;
        QTest::newRow("burette 25 -> 50 garde") << false << 1 << "20" << 1 << 20.0 << 50.0;
    }
    void changementDeCapacite()
    {
        QFETCH(bool, becher);
        QFETCH(int, facteur);
        QFETCH(QString, tape);
        QFETCH(int, nouvelIndice);
        QFETCH(double, volume);
        QFETCH(double, volumeMax);

        DossierTest dossier;
        Description description{QList<int>()};
        Dialogue f(becher, facteur, &description.experience);
        taper(f.remplir(), tape);
        // Checks that the keys were accepted before the capacity changes; otherwise a refused
        // digit would look like a wrong cut further down.
        QCOMPARE(f.remplir()->value(), tape.toDouble());
        f.maximum()->setCurrentIndex(nouvelIndice);
        QCOMPARE(f.remplir()->value(), volume);
        QCOMPARE(f.remplir()->maximum(), volumeMax);
        // The request has to follow the cut volume and the new factor, not the number first typed
        // or the capacity the dialog was opened with.
        const Remplissage r = f.d->requete();
        QCOMPARE(r.volume(), volume);
        QCOMPARE(r.maximum(), DialogRemplissage::facteurCapacite(nouvelIndice));
    }

    // The first species of the row is selected on creation, then the user
    // picks an aqueous one and gives it a concentration, then the third.
    void concentrationSelonEtat_data()
    {
        QTest::addColumn<bool>("becher");
        QTest::addColumn<int>("etat");
        QTest::addColumn<bool>("permise");

        // The last field says whether a burette accepts a concentration for that state. A beaker
        // accepts one for these four states, hence the fixed true in its rows, so the table gives
        // eight cases.
        const struct { const char* nom; int etat; bool burette; } cas[] = {
            {"aqueux", DonneeParticule::Aqueux, true},
            {"solide", DonneeParticule::Solide, false},
            {"liquide", DonneeParticule::Liquide, true},
            {"gazeux", DonneeParticule::Gazeux, false},
        };
        for (const auto& c : cas) {
            QTest::addRow("burette %s", c.nom) << false << c.etat << c.burette;
            QTest::addRow("becher %s", c.nom) << true << c.etat << true;
        }
    }
    void concentrationSelonEtat()
    {
        QFETCH(bool, becher);
        QFETCH(int, etat);
        QFETCH(bool, permise);

        DossierTest dossier;
        // The state under test sits on both sides of an aqueous species, so one row can pass from
        // it to a usable species and back to it. Index 0 shows the state on creation, index 2
        // after a value has been entered.
        Description description({etat, DonneeParticule::Aqueux, etat});
        Dialogue f(becher, 1, &description.experience);
        ParticuleAjout* ligne = f.ajouter();
        QCOMPARE(ligne->recipient(), becher ? Remplissage::Becher : Remplissage::Burette);
        QDoubleSpinBox* c = concentrationDe(ligne);
        QCOMPARE(ligne->indiceParticule(), 0);
        QCOMPARE(c->isEnabled(), permise);

        especeDe(ligne)->setCurrentIndex(1);
        QVERIFY(c->isEnabled());
        QCOMPARE(c->value(), 0.0);
        c->setValue(0.05);

        especeDe(ligne)->setCurrentIndex(2);
        QCOMPARE(c->isEnabled(), permise);
        // A solid in a burette greys the box out and drops the 0.05 to 0, so no hidden
        // concentration can be sent. Where the state is permitted, the 0.05 survives the change of
        // species.
        QCOMPARE(c->value(), permise ? 0.05 : 0.0);
        QCOMPARE(ligne->concentration(), c->value());
        // The same rule asked directly, without a row, must agree with what the widget shows.
        QCOMPARE(ParticuleAjout::concentrationPermise(
                     &description.experience, becher ? Remplissage::Becher : Remplissage::Burette, 2), permise);

        // Back to an aqueous species: usable again, from 0 when it was greyed out.
        especeDe(ligne)->setCurrentIndex(1);
        QVERIFY(c->isEnabled());
        QCOMPARE(c->value(), permise ? 0.05 : 0.0);
    }

    void concentrationHorsListe_data()
    {
        QTest::addColumn<int>("indice");
        QTest::newRow("aucune") << -1;
        QTest::newRow("au-dela") << 1;
    }
    // An index that points to no species forbids nothing: -1 is a cleared box, and 1 is just past
    // a list of one. The last check is the control: index 0 is a solid, which a burette refuses,
    // so the true results do come from the index being out of the list.
    void concentrationHorsListe()
    {
        QFETCH(int, indice);
        Description description({DonneeParticule::Solide});
        QVERIFY(ParticuleAjout::concentrationPermise(&description.experience, Remplissage::Burette, indice));
        QVERIFY(!ParticuleAjout::concentrationPermise(&description.experience, Remplissage::Burette, 0));
    }

    void ligneDeParticule()
    {
        DossierTest dossier;
        Description description({DonneeParticule::Aqueux, DonneeParticule::Liquide});
        Dialogue f(true, 1, &description.experience);
        ParticuleAjout* ligne = f.ajouter();
        QCOMPARE(elements(especeDe(ligne)), QStringList({"Espece 0", "Espece 1"}));

        QDoubleSpinBox* c = concentrationDe(ligne);
        QCOMPARE(c->decimals(), 5);
        QCOMPARE(c->minimum(), 0.0);
        // Typed above the limit, a value stays as typed (see below).
        QCOMPARE(ParticuleAjout::concentrationMaximale, 0.1);
        // The box must take more than the limit, or its own validation would refuse or cut "0.2"
        // before the row could report it.
        QVERIFY(c->maximum() > ParticuleAjout::concentrationMaximale);
        QCOMPARE(c->singleStep(), 0.0001);
        QCOMPARE(c->suffix(), QStringLiteral(" mol.L⁻¹"));
        QCOMPARE(c->value(), 0.0);
        c->stepUp();
        QCOMPARE(c->value(), 0.0001);

        // Rows pile up in Elements, in the order they were added.
        ParticuleAjout* seconde = f.ajouter();
        QCOMPARE(f.d->lignes(), QList<ParticuleAjout*>({ligne, seconde}));
        QWidget* conteneur = f.d->findChild<QWidget*>(QStringLiteral("Elements"));
        QCOMPARE(ligne->parentWidget(), conteneur);
        // Index 1 for the second row means that the layout holds nothing ahead of the rows.
        QCOMPARE(conteneur->layout()->indexOf(seconde), 1);
    }

    // A concentration above the limit stays as typed, never cut or set to
    // 0 behind the user's back: the row says the limit and OK waits.
    void concentrationAuDelaDeLaLimite_data()
    {
        QTest::addColumn<QString>("texte");
        QTest::addColumn<double>("valeur");
        QTest::addColumn<bool>("acceptee");
        QTest::newRow("0.2") << "0.2" << 0.2 << false;
        QTest::newRow("0.15") << "0.15" << 0.15 << false;
        QTest::newRow("0.1") << "0.1" << 0.1 << true;
        QTest::newRow("0.05") << "0.05" << 0.05 << true;
    }
    void concentrationAuDelaDeLaLimite()
    {
        QFETCH(QString, texte);
        QFETCH(double, valeur);
        QFETCH(bool, acceptee);
        DossierTest dossier;
        Description description({DonneeParticule::Aqueux});
        Dialogue f(true, 1, &description.experience);
        // A child counts as visible only once its window is shown, and the check on the limit
        // label needs that.
        f.d->show();
        // A first, valid row shows that a single bad row is enough to block OK, and that the good
        // one is still sent once the bad one is gone.
        ParticuleAjout* bonne = f.ajouter();
        concentrationDe(bonne)->setValue(0.01);
        ParticuleAjout* ligne = f.ajouter();
        auto* limite = ligne->findChild<QLabel*>(QStringLiteral("Limite"));
        QVERIFY(limite && limite->isVisible());
        QVERIFY2(limite->text().contains(QStringLiteral("0.1")), qPrintable(limite->text()));
        QVERIFY(concentrationDe(ligne)->toolTip().contains(QStringLiteral("0.1 mol.L⁻¹")));
        taper(concentrationDe(ligne), texte);
        // Leaving a spin box makes it interpret its text again and possibly correct it. Moving the
        // focus away checks that the value typed survives this too.
        concentrationDe(ligne)->clearFocus();
        f.d->findChild<QDoubleSpinBox*>(QStringLiteral("Remplir"))->setFocus();
        QCOMPARE(ligne->concentration(), valeur);
        // The limit itself is allowed: 0.1 passes, 0.15 doesn't.
        QCOMPARE(ligne->depasse(), !acceptee);
        QPushButton* ok = f.enfant<QDialogButtonBox>("buttonBox")->button(QDialogButtonBox::Ok);
        QCOMPARE(ok->isEnabled(), acceptee);
        QCOMPARE(limite->styleSheet().contains(QStringLiteral("color")), !acceptee);
        // Mended, or its row taken away: OK again.
        if (!acceptee) {
            taper(concentrationDe(ligne), QStringLiteral("0.02"));
            QVERIFY(ok->isEnabled());
            taper(concentrationDe(ligne), texte);
            QVERIFY(!ok->isEnabled());
            // OK is checked straight after this click, with no flush of deferred deletions in
            // between, so a removed row must stop counting at once.
            ligne->findChild<QToolButton*>(QStringLiteral("Retirer"))->click();
            QVERIFY(ok->isEnabled());
        }
        f.bouton(QDialogButtonBox::Ok);
        QCOMPARE(f.requetes.size(), 1);
        QCOMPARE(f.requetes.first().concentrations(),
                 acceptee ? QList<double>({0.01, valeur}) : QList<double>({0.01}));
    }

    // A row taken away leaves the others in their order.
    void retirerUneLigne_data()
    {
        QTest::addColumn<int>("retiree");
        QTest::addColumn<QList<int>>("indices");
        QTest::newRow("premiere") << 0 << QList<int>{1, 2};
        QTest::newRow("milieu") << 1 << QList<int>{0, 2};
        QTest::newRow("derniere") << 2 << QList<int>{0, 1};
    }
    void retirerUneLigne()
    {
        QFETCH(int, retiree);
        QFETCH(QList<int>, indices);
        DossierTest dossier;
        Description description({DonneeParticule::Aqueux, DonneeParticule::Aqueux, DonneeParticule::Aqueux});
        Dialogue f(true, 1, &description.experience);
        // Row i gets species i, so the indices sent at the end tell which rows are left: taking
        // away the middle one of 0, 1, 2 must give 0, 2.
        for (int i = 0; i < 3; ++i) {
            ParticuleAjout* ligne = f.ajouter();
            especeDe(ligne)->setCurrentIndex(i);
            concentrationDe(ligne)->setValue(0.01 * (i + 1));
        }
        // Guarded, because the row is about to be destroyed. The button clicked belongs to the
        // row, so the deletion may be put off until the click is over; the flush below carries it
        // out before the pointer is checked.
        QPointer<ParticuleAjout> partie = f.d->lignes().at(retiree);
        partie->findChild<QToolButton*>(QStringLiteral("Retirer"))->click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(partie.isNull());
        QCOMPARE(f.d->lignes().size(), 2);
        QWidget* conteneur = f.d->findChild<QWidget*>(QStringLiteral("Elements"));
        // The layout must hold two items as well: a leftover entry would leave a gap or shift the
        // rows that follow.
        QCOMPARE(conteneur->layout()->count(), 2);
        f.bouton(QDialogButtonBox::Ok);
        QCOMPARE(f.requetes.first().indicesParticules(), indices);
    }

    // However many rows, the dialog stays on the screen with its buttons:
    // the rows scroll. A few rows show whole, without a scroll bar.
    void boutonsALEcran_data()
    {
        QTest::addColumn<int>("lignes");
        QTest::newRow("2") << 2;
        QTest::newRow("8") << 8;
        QTest::newRow("30") << 30;
    }
    void boutonsALEcran()
    {
        QFETCH(int, lignes);
        DossierTest dossier;
        Description description({DonneeParticule::Aqueux});
        Dialogue f(true, 1, &description.experience);
        f.d->show();
        QVERIFY(QTest::qWaitForWindowExposed(f.d.data()));
        // The rows come after the dialog is on screen, so it has to resize while open. The event
        // pass that follows lets the posted layout work happen before anything is measured.
        for (int i = 0; i < lignes; ++i)
            f.ajouter();
        QApplication::processEvents();
        const QRect ecran = f.d->screen()->availableGeometry();
        // height() leaves out the window frame, so the check asks for 40 pixels less than the
        // usable height of the screen.
        QVERIFY2(f.d->height() <= ecran.height() - 40, qPrintable(QString::number(f.d->height())));
        QVERIFY(ecran.contains(f.d->geometry()));
        QPushButton* ok = f.enfant<QDialogButtonBox>("buttonBox")->button(QDialogButtonBox::Ok);
        const QRect okGlobal(ok->mapToGlobal(QPoint(0, 0)), ok->size());
        QVERIFY(ok->isVisible());
        QVERIFY(ecran.contains(okGlobal));
        // isVisible() stays true for a button that lies outside its window, so its rectangle is
        // tested against the dialog as well as the screen.
        QVERIFY(f.d->rect().contains(QRect(ok->mapTo(f.d.data(), QPoint(0, 0)), ok->size())));
        auto* defilement = f.enfant<QScrollArea>("Defilement");
        QVERIFY(defilement);
        // A scroll bar whose maximum is 0 has nothing to scroll. Only 2 and 30 rows have a fixed
        // answer; with 8 it depends on the height of the screen.
        const bool defile = defilement->verticalScrollBar()->maximum() > 0;
        if (lignes == 2)
            QVERIFY(!defile);
        if (lignes == 30)
            QVERIFY(defile);
        // Each row keeps its full size, scrolled or not: nothing is cut.
        for (const ParticuleAjout* ligne : f.d->lignes()) {
            QVERIFY(ligne->height() >= ligne->minimumSizeHint().height());
            QVERIFY(ligne->width() >= ligne->minimumSizeHint().width());
            QVERIFY(defilement->viewport()->width() >= ligne->minimumSizeHint().width());
        }
    }

    void okSansLigne_data()
    {
        QTest::addColumn<bool>("becher");
        QTest::addColumn<int>("facteur");
        QTest::addColumn<double>("volume");
        QTest::addColumn<double>("temperature");
        QTest::newRow("becher") << true << 2 << 150.0 << 40.0;
        QTest::newRow("burette") << false << 2 << 37.5 << 5.0;
    }
    // A fill without species is valid: the request goes out with its volume and temperature and
    // two empty lists. It is read after the dialog is gone, from the wrapper's copy.
    void okSansLigne()
    {
        QFETCH(bool, becher);
        QFETCH(int, facteur);
        QFETCH(double, volume);
        QFETCH(double, temperature);

        DossierTest dossier;
        Description description({DonneeParticule::Aqueux});
        Dialogue f(becher, facteur, &description.experience);
        f.remplir()->setValue(volume);
        f.temperature()->setValue(temperature);
        f.bouton(QDialogButtonBox::Ok);

        QCOMPARE(f.requetes.size(), 1);
        QCOMPARE(f.annulations, 0);
        const Remplissage& r = f.requetes.first();
        QCOMPARE(r.becher(), becher);
        QCOMPARE(r.maximum(), facteur);
        QCOMPARE(r.volume(), volume);
        QCOMPARE(r.temperature(), temperature);
        QVERIFY(r.indicesParticules().isEmpty());
        QVERIFY(r.concentrations().isEmpty());
        QVERIFY(f.d.isNull());
    }

    // Each row: the species chosen (-1 clears the box) and its concentration.
    void lignesEnvoyees_data()
    {
        QTest::addColumn<int>("especes");
        QTest::addColumn<QList<int>>("choix");
        QTest::addColumn<QList<double>>("valeurs");
        QTest::addColumn<QList<int>>("indices");
        QTest::addColumn<QList<double>>("concentrations");

        // Rows are sent in the order shown, not sorted or merged: species 2 appears twice, and the
        // row at 0.0 is sent as well.
        QTest::newRow("ordre, zero et doublon")
            << 3 << QList<int>{2, 0, 2} << QList<double>{0.01, 0.0, 0.0025}
            << QList<int>{2, 0, 2} << QList<double>{0.01, 0.0, 0.0025};
        // The row with -1 is left out together with its 0.03, so the two lists keep the same
        // length and still match position by position.
        QTest::newRow("ligne videe laissee")
            << 2 << QList<int>{1, -1, 0} << QList<double>{0.02, 0.03, 0.04}
            << QList<int>{1, 0} << QList<double>{0.02, 0.04};
        QTest::newRow("description sans espece")
            << 0 << QList<int>{-1, -1} << QList<double>{0.05, 0.0}
            << QList<int>{} << QList<double>{};
    }
    void lignesEnvoyees()
    {
        QFETCH(int, especes);
        QFETCH(QList<int>, choix);
        QFETCH(QList<double>, valeurs);
        QFETCH(QList<int>, indices);
        QFETCH(QList<double>, concentrations);

        DossierTest dossier;
        Description description(QVector<int>(especes, DonneeParticule::Aqueux).toList());
        Dialogue f(true, 1, &description.experience);
        for (int i = 0; i < choix.size(); ++i) {
            ParticuleAjout* ligne = f.ajouter();
            // The concentration goes in before the species is picked, so the test also checks that
            // choosing or clearing a species in a beaker doesn't disturb it.
            concentrationDe(ligne)->setValue(valeurs.at(i));
            especeDe(ligne)->setCurrentIndex(choix.at(i));
            QCOMPARE(ligne->indiceParticule(), choix.at(i));
        }
        f.bouton(QDialogButtonBox::Ok);
        QCOMPARE(f.requetes.size(), 1);
        QCOMPARE(f.requetes.first().indicesParticules(), indices);
        QCOMPARE(f.requetes.first().concentrations(), concentrations);
    }

    // Pairs the two lists by position and drops the entries at -1: 0.1 and 0.3 go, leaving 1, 0, 1
    // with 0.2, 0.4, 0.0. Nothing is clamped here: -3 degrees in a burette and 0.2 mol/L both
    // pass, as those limits are kept by the widgets and the rows.
    void composerRequete()
    {
        const Remplissage r = DialogRemplissage::composerRequete(
            Remplissage::Burette, 2, 12.5, -3, {-1, 1, -1, 0, 1}, {0.1, 0.2, 0.3, 0.4, 0.0});
        QCOMPARE(r.becher(), false);
        QCOMPARE(r.maximum(), 2);
        QCOMPARE(r.volume(), 12.5);
        QCOMPARE(r.temperature(), -3.0);
        QCOMPARE(r.indicesParticules(), QList<int>({1, 0, 1}));
        QCOMPARE(r.concentrations(), QList<double>({0.2, 0.4, 0.0}));
    }

    void remplitLeMoteur_data()
    {
        QTest::addColumn<bool>("becher");
        QTest::addColumn<int>("facteur");
        QTest::addColumn<double>("volume");
        QTest::addColumn<double>("temperature");
        QTest::addColumn<double>("concentration");
        QTest::addColumn<int>("particules");
        // One particle stands for one micromole: 50 mL at 0.002 mol/L is 0.1 mmol, so 100
        // particles. The burette gets there with 20 mL at 0.005.
        QTest::newRow("becher") << true << 2 << 50.0 << 30.0 << 0.002 << 100;
        QTest::newRow("burette") << false << 2 << 20.0 << 12.0 << 0.005 << 100;
    }
    void remplitLeMoteur()
    {
        QFETCH(bool, becher);
        QFETCH(int, facteur);
        QFETCH(double, volume);
        QFETCH(double, temperature);
        QFETCH(double, concentration);
        QFETCH(int, particules);

        VueLaboratoireTest m(2);
        Paillasse* s = m.paillasse;
        // Puts the clock in the state it has while a dialog is open; the fill itself must lift
        // this pause, as the checks after OK show.
        s->suspendre(true, HorlogeTicks::Pause::Dialogue);
        QVERIFY(s->horloge().enPause());

        Dialogue f(becher, 1, &m.experience);
        QObject::connect(f.d.data(), &DialogRemplissage::remplir, s, &Paillasse::remplir);
        QObject::connect(f.d.data(), &DialogRemplissage::annuler, s, &Paillasse::annulerRemplissage);
        // The dialog opens at factor 1, so the factor found in the laboratory has to come from
        // this choice. Capacity is set before volume, since a volume beyond the smaller capacity
        // would be cut.
        f.maximum()->setCurrentIndex(DialogRemplissage::indiceCapacite(facteur));
        f.remplir()->setValue(volume);
        f.temperature()->setValue(temperature);
        ParticuleAjout* ligne = f.ajouter();
        // Index 1 rather than the 0 a new row starts with, so a choice that was ignored would show
        // in the particles.
        especeDe(ligne)->setCurrentIndex(1);
        concentrationDe(ligne)->setValue(concentration);
        f.bouton(QDialogButtonBox::Ok);

        QVERIFY(f.d.isNull());
        QVERIFY(!s->horloge().enPause());
        QVERIFY(!s->horloge().pauseDialogue());
        QCOMPARE(int(s->laboratoire().particules().size()), particules);
        for (const ParticuleMobile& p : s->laboratoire().particules())
            QCOMPARE(p.idEspece(), 1);
        QCOMPARE(becher ? s->laboratoire().volumeBecher() : s->laboratoire().volumeBurette(), volume);
        QCOMPARE(becher ? s->laboratoire().temperatureBecher() : s->laboratoire().temperatureBurette(), temperature);
        QCOMPARE(becher ? s->laboratoire().facteurBecher() : s->laboratoire().facteurBurette(), facteur);
    }

    // A fill past the laboratory's ceiling of particles is refused on OK with
    // the reason; the dialog stays open for a smaller one.
    void auDelaDuPlafond()
    {
        VueLaboratoireTest m(2);
        Paillasse* s = m.paillasse;
        s->setPlafondParticules(1000);
        s->suspendre(true, HorlogeTicks::Pause::Dialogue);
        Dialogue f(true, 1, &m.experience);
        // Gives the dialog the laboratory whose ceiling it has to respect. The bench is declared
        // before the wrapper, so the laboratory outlives the dialog.
        f.d->setLaboratoire(&s->laboratoire());
        QObject::connect(f.d.data(), &DialogRemplissage::remplir, s, &Paillasse::remplir);
        f.d->show();
        f.remplir()->setValue(100);
        ParticuleAjout* ligne = f.ajouter();
        especeDe(ligne)->setCurrentIndex(1);
        // 100 mL at 0.0101 mol/L is 1.01 mmol, so 1010 particles against a ceiling of 1000.
        concentrationDe(ligne)->setValue(0.0101);

        QString vu;
        // The message box holds up the click on OK until it is closed, so the answer has to be
        // prepared beforehand. The timer fires inside the box's own event loop, notes the text and
        // closes it. If no box came up, the text would stay empty and the comparison below would
        // fail.
        QTimer::singleShot(0, [&vu] {
            if (auto* boite = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                vu = boite->windowTitle() + " / " + boite->text();
                boite->button(QMessageBox::Ok)->click();
            }
        });
        f.bouton(QDialogButtonBox::Ok);
        // French formatting puts a separator between the thousands, so the expected numbers are
        // built by the locale instead of being written out.
        const QLocale francais(QLocale::French);
        QCOMPARE(vu, QStringLiteral("Remplissage refusé / Ce remplissage porterait le laboratoire à %1 "
                                    "particules, au-delà de son maximum de %2 (une particule par micromole). "
                                    "Réduisez le volume ou les concentrations.")
                         .arg(francais.toString(1010), francais.toString(1000)));
        // The flush in bouton() has already run, so a pointer that is still set shows that no
        // deletion was pending.
        QVERIFY(!f.d.isNull());
        QVERIFY(f.d->isVisible());
        QVERIFY(f.requetes.isEmpty());
        QCOMPARE(int(s->laboratoire().particules().size()), 0);

        // 100 mL at 0.01 mol/L makes exactly 1000 particles: reaching the ceiling is allowed,
        // going past it isn't. The same dialog has to accept the second try.
        concentrationDe(ligne)->setValue(0.01);
        f.bouton(QDialogButtonBox::Ok);
        QVERIFY(f.d.isNull());
        QCOMPARE(f.requetes.size(), 1);
        QCOMPARE(int(s->laboratoire().particules().size()), 1000);
    }

    void annulerLeveLaPause_data()
    {
        QTest::addColumn<bool>("becher");
        QTest::addColumn<bool>("pauseUtilisateur");
        QTest::newRow("becher") << true << false;
        QTest::newRow("burette") << false << false;
        QTest::newRow("pause de l'utilisateur gardee") << true << true;
    }
    // The clock keeps a pause for each reason. Cancelling lifts the dialog's pause and leaves the
    // user's, so in the last row the clock is still stopped at the end.
    void annulerLeveLaPause()
    {
        QFETCH(bool, becher);
        QFETCH(bool, pauseUtilisateur);

        VueLaboratoireTest m;
        Paillasse* s = m.paillasse;
        s->suspendre(pauseUtilisateur, HorlogeTicks::Pause::Utilisateur);
        s->suspendre(true, HorlogeTicks::Pause::Dialogue);

        Dialogue f(becher, 1, &m.experience);
        QObject::connect(f.d.data(), &DialogRemplissage::remplir, s, &Paillasse::remplir);
        QObject::connect(f.d.data(), &DialogRemplissage::annuler, s, &Paillasse::annulerRemplissage);
        // The form is filled in before cancelling, so the empty laboratory checked below shows
        // that what was entered is dropped.
        f.remplir()->setValue(20);
        concentrationDe(f.ajouter())->setValue(0.01);
        f.bouton(QDialogButtonBox::Cancel);

        QVERIFY(f.d.isNull());
        // Exactly one: the close that follows the click must not announce the cancellation a
        // second time.
        QCOMPARE(f.annulations, 1);
        QVERIFY(f.requetes.isEmpty());
        QVERIFY(!s->horloge().pauseDialogue());
        QCOMPARE(s->horloge().enPause(), pauseUtilisateur);
        QVERIFY(s->laboratoire().particules().empty());
        QCOMPARE(s->laboratoire().volumeBecher(), 0.0);
        QCOMPARE(s->laboratoire().volumeBurette(), 0.0);
    }
};

// Supplies main() with the application object that widgets need before they can be created. The
// generated include comes after the class because a Q_OBJECT class defined in a source file needs
// its meta-object code compiled where the definition is visible.
QTEST_MAIN(TestRemplissage)
#include "tst_remplissage.moc"
