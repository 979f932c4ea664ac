/*
 * Drives the reaction editor dialog through its own widgets and compares what it shows, and what
 * it sends on OK, with the reaction it was opened on. Each test opens an Editeur, which shows the
 * dialog over the species of an Experience and collects the reactions sent by the signal
 * sauvegarder; the test then types, clicks or toggles and reads the result through ok(). The roles
 * 0, 1 and 2 stand for reactants, products and catalysts, both as tab indexes and as row lists.
 * Each Editeur is local to its test, so the dialog is gone before the species its reaction points
 * to.
 */
#include "editors/DialogEditionReaction.h"
#include "BibliothequeTest.h"
#include "DossierTest.h"
#include "EditeursTest.h"
#include "RepondeurTest.h"
#include "editors/ListeParticuleReaction.h"
#include "editors/SaisieReel.h"
#include "files/ErreursLecture.h"
#include "files/FichierSimulation.h"
#include "model/DonneeReaction.h"
#include "model/TexteNombre.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLocale>
#include <QPointer>
#include <QScrollArea>
#include <QTabWidget>

using namespace EditeursTest;

namespace {

// One editor on one reaction over the species of a description, with what
// it sent.
struct Editeur
{
    // The Experience passed here has to outlive the Editeur, because participants are plain
    // pointers to its species.
    Editeur(const DonneeReaction& reaction, const Experience& simulation)
        : d(new DialogEditionReaction(reaction, simulation.particules()))
    {
        // The lambda keeps the address of this Editeur, so an Editeur must not be copied or moved.
        // The connection names no receiver object and ends when the dialog, its sender, is
        // destroyed.
        QObject::connect(d.data(), &DialogEditionReaction::sauvegarder,
                         [this](const DonneeReaction& r) { recus << r; });
        d->show();
    }
    ~Editeur()
    {
        // After a cancel or a close the dialog has already been deleted and the QPointer is null,
        // which delete accepts.
        delete d.data();
        supprimerDifferes();
    }

    QDoubleSpinBox* nombre(const char* nom) const { return enfant<QDoubleSpinBox>(d.data(), nom); }
    QGroupBox* groupe(const char* nom) const { return enfant<QGroupBox>(d.data(), nom); }
    ListeParticuleReaction* ligne(int role, int i) const { return d->lignes(role).at(i); }
    ListeParticuleReaction* ajouter(int role)
    {
        // The add button works on the tab being shown, so the tab is chosen first. The new row
        // goes to the end of its role's list, hence last().
        d->onglets()->setCurrentIndex(role);
        d->ajout()->click();
        return d->lignes(role).last();
    }
    void supprimer(int role, int i)
    {
        // The row's widget is destroyed by a deferred deletion; running it here lets callers check
        // at once that the row is gone.
        enfant<QPushButton>(ligne(role, i), "Supprimer")->click();
        supprimerDifferes();
    }
    DonneeReaction ok()
    {
        // QCOMPARE cannot be used in a function that returns a value, so a wrong count ends the
        // program through qFatal. The list is not emptied, so one Editeur serves a single accepted
        // OK; a refused one sends nothing and may come before it.
        bouton(d.data(), QDialogButtonBox::Ok);
        if (recus.size() != 1)
            qFatal("OK sent %d reactions", recus.size());
        return recus.first();
    }

    // A QPointer because the dialog can be deleted without the Editeur doing it; it then reads as
    // null, which annuler() checks.
    QPointer<DialogEditionReaction> d;
    QList<DonneeReaction> recus;
};

// The box holds a whole coefficient in a reactant or product row, and an activation energy in a
// catalyst row.
QDoubleSpinBox* nombreDe(ListeParticuleReaction* ligne)
{
    return enfant<QDoubleSpinBox>(ligne, "Nombre");
}

QComboBox* especeDe(ListeParticuleReaction* ligne)
{
    return enfant<QComboBox>(ligne, "Particule");
}

// The catalysts' lists hold one entry per catalyst.
bool memosAlignes(const DonneeReaction& r)
{
    // The three lists go together by position, so one of another length would pair a catalyst with
    // its neighbour's id or energy.
    const int n = r.catalyseurs().size();
    return r.idCatalyseurs().size() == n && r.energiesActivationCatalyseurs().size() == n;
}

} // namespace

class TestEditionReaction : public QObject
{
    Q_OBJECT

private slots:
    // Runs before each test row, so no row sees species changed by an earlier one. The _data
    // functions run before it, so their tables can hold no pointer into m_vue.
    void init()
    {
        m_dossier.reset(new DossierTest);
        m_vue.reset(description(4));
    }
    void cleanup()
    {
        m_vue.reset();
        m_dossier.reset();
    }

    // Checks the fixed texts, some ranges and one position of the form. Other tests depend on the
    // ranges, since a value beyond them is clamped: A stops at 1e18.
    void formulaire()
    {
        Editeur e(DonneeReaction(0), *m_vue);
        QCOMPARE(e.d->windowTitle(), QStringLiteral("Editer la réaction"));
        QTabWidget* onglets = e.d->onglets();
        QCOMPARE(onglets->count(), 3);
        QCOMPARE(onglets->tabText(0), QStringLiteral("Réactifs"));
        QCOMPARE(onglets->tabText(1), QStringLiteral("Produits"));
        QCOMPARE(onglets->tabText(2), QStringLiteral("Catalyseurs"));
        QCOMPARE(e.d->ajout()->text(), QStringLiteral("Ajouter une particule"));
        QCOMPARE(e.groupe("Cinetique")->title(), QStringLiteral("Cinétique"));
        QCOMPARE(e.groupe("Temperature")->title(), QStringLiteral("Energie thermique"));
        QCOMPARE(e.groupe("pH")->title(), QStringLiteral("Influence du pH"));
        QCOMPARE(e.nombre("CinetiqueA")->maximum(), 1e18);
        QCOMPARE(e.nombre("pHA")->minimum(), -99.0);
        QCOMPARE(e.nombre("CinetiqueEa")->minimum(), -1e18);
        QCOMPARE(e.nombre("TemperatureJ")->maximum(), 1e9);
        QCOMPARE(e.nombre("pHB")->geometry(), QRect(290, 47, 135, 22));
    }

    // A new reaction opens with its groups unticked and sends its defaults back: A = 200, Ea = 0,
    // heat = 0, pH terms 1 and -99. OK accepts it without participants, and its equation then
    // reads as invalid.
    void nouvelleReaction()
    {
        Editeur e(DonneeReaction(5), *m_vue);
        for (int role = 0; role < 3; ++role)
            QVERIFY(e.d->lignes(role).isEmpty());
        for (const char* nom : {"Cinetique", "Temperature", "pH"})
            QVERIFY2(!e.groupe(nom)->isChecked(), nom);
        const DonneeReaction r = e.ok();
        QCOMPARE(r.id(), 5);
        QCOMPARE(r.facteurPreExponentiel(), 200.0);
        QCOMPARE(r.energieActivation(), 0.0);
        QCOMPARE(r.energieThermique(), 0.0);
        QCOMPARE(r.pHA(), 1.0);
        QCOMPARE(r.pHB(), -99.0);
        QVERIFY(r.reactifs().isEmpty());
        QCOMPARE(r.equation(), QStringLiteral("Réaction invalide"));
    }

    void ajouter_data()
    {
        // A coefficient starts at 1, while a catalyst's number is an energy and starts at 0.
        QTest::addColumn<int>("role");
        QTest::addColumn<double>("nombre");
        QTest::newRow("reactif") << int(RoleParticipant::Reactifs) << 1.0;
        QTest::newRow("produit") << int(RoleParticipant::Produits) << 1.0;
        QTest::newRow("catalyseur") << int(RoleParticipant::Catalyseurs) << 0.0;
    }
    void ajouter()
    {
        QFETCH(int, role);
        QFETCH(double, nombre);
        Editeur e(DonneeReaction(0), *m_vue);
        ListeParticuleReaction* ligne = e.ajouter(role);
        QCOMPARE(e.d->lignes(role).size(), 1);
        for (int autre = 0; autre < 3; ++autre)
            if (autre != role)
                QVERIFY(e.d->lignes(autre).isEmpty());
        QVERIFY(ligne->isVisible());
        QCOMPARE(nombreDe(ligne)->value(), nombre);
        QCOMPARE(especeDe(ligne)->currentIndex(), 0);
        QCOMPARE(especeDe(ligne)->count(), 4);
        QCOMPARE(especeDe(ligne)->itemText(3), QStringLiteral("Espece 3"));
        // The dialog's own reaction changes as soon as the row is added, before OK, with species 0
        // and the row's starting number.
        QCOMPARE(RoleParticipant::ids(e.d->reaction(), role), QList<int>{0});
        QCOMPARE(RoleParticipant::nombres(e.d->reaction(), role), QList<double>{nombre});
    }

    void bornesDesNombres_data()
    {
        QTest::addColumn<int>("role");
        QTest::addColumn<double>("saisi");
        QTest::addColumn<double>("garde");
        // Counts are held between 1 and 1000: -4 becomes 1, 5000 becomes 1000 and 2.6 rounds to 3.
        // Energies may be negative and stop at 1e18, so -2.5e17 is kept and 3e18 becomes 1e18.
        QTest::newRow("compte sous 1") << 0 << -4.0 << 1.0;
        QTest::newRow("compte au-dessus") << 1 << 5000.0 << 1000.0;
        QTest::newRow("compte arrondi") << 0 << 2.6 << 3.0;
        QTest::newRow("energie negative") << 2 << -2.5e17 << -2.5e17;
        QTest::newRow("energie au-dessus") << 2 << 3e18 << 1e18;
    }
    void bornesDesNombres()
    {
        QFETCH(int, role);
        QFETCH(double, saisi);
        QFETCH(double, garde);
        Editeur e(DonneeReaction(0), *m_vue);
        ListeParticuleReaction* ligne = e.ajouter(role);
        // QDoubleSpinBox rounds to its number of decimals in setValue(), so the 0 here is what
        // turns 2.6 into 3.
        QCOMPARE(nombreDe(ligne)->decimals(), role == RoleParticipant::Catalyseurs ? SaisieReel::toutesDecimales : 0);
        nombreDe(ligne)->setValue(saisi);
        QCOMPARE(ligne->nombre(), garde);
        QCOMPARE(RoleParticipant::nombres(e.ok(), role), QList<double>{garde});
    }

    // OK reads each row's number and species; energies are not rounded.
    void okLitLesLignes()
    {
        Editeur e(DonneeReaction(0), *m_vue);
        // setValeurs takes the number, then the species index: 2 of species 1 here, and further
        // down an energy of 1234.5678 for catalyst 2.
        e.ajouter(0)->setValeurs(2, 1);
        e.ajouter(0)->setValeurs(1, 2);
        e.ajouter(1)->setValeurs(3, 3);
        e.ajouter(2)->setValeurs(1234.5678, 2);
        const DonneeReaction r = e.ok();
        QCOMPARE(r.coefficientsReactifs(), (QList<int>{2, 1}));
        QCOMPARE(r.idReactifs(), (QList<int>{1, 2}));
        QCOMPARE(r.reactifs(), (QList<DonneeParticule*>{m_vue->particule(1),
                                                         m_vue->particule(2)}));
        QCOMPARE(r.idProduits(), QList<int>{3});
        QCOMPARE(r.produits().first(), m_vue->particule(3));
        QCOMPARE(r.coefficientsProduits(), QList<int>{3});
        QCOMPARE(r.energiesActivationCatalyseurs(), QList<double>{1234.5678});
        QCOMPARE(r.idCatalyseurs(), QList<int>{2});
        // Species 1, 2 and 3 print as Es. A coefficient of 1 is left out, and the catalyst has no
        // part in the equation.
        QCOMPARE(r.equation(), QStringLiteral("2Es + Es   ->   3Es"));
    }

    // Rows of the same species in a group send one participant: the
    // coefficients added, the catalyst's lowest energy.
    void okReunitLesDoublons()
    {
        Editeur e(DonneeReaction(0), *m_vue);
        // The first and third rows share species 1, so 2 + 1 = 3, placed where the species first
        // appeared: ids {1, 2}, coefficients {3, 1}. The products give 3 + 4 = 7, and of the
        // energies 500 and 300 the lower remains.
        e.ajouter(0)->setValeurs(2, 1);
        e.ajouter(0)->setValeurs(1, 2);
        e.ajouter(0)->setValeurs(1, 1);
        e.ajouter(1)->setValeurs(3, 3);
        e.ajouter(1)->setValeurs(4, 3);
        e.ajouter(2)->setValeurs(500, 2);
        e.ajouter(2)->setValeurs(300, 2);
        const DonneeReaction r = e.ok();
        QCOMPARE(r.idReactifs(), (QList<int> {1, 2}));
        QCOMPARE(r.coefficientsReactifs(), (QList<int> {3, 1}));
        QCOMPARE(r.reactifs(), (QList<DonneeParticule*> {m_vue->particule(1), m_vue->particule(2)}));
        QCOMPARE(r.idProduits(), QList<int> {3});
        QCOMPARE(r.coefficientsProduits(), QList<int> {7});
        QCOMPARE(r.idCatalyseurs(), QList<int> {2});
        QCOMPARE(r.energiesActivationCatalyseurs(), QList<double> {300});
        QVERIFY(memosAlignes(r));
    }

    // Merged, two rows of one species may pass what the file reader takes:
    // OK then says so and keeps the dialog open, sending nothing.
    void okRefuseUnCoefficientReuniTropGrand_data()
    {
        QTest::addColumn<int>("role");
        QTest::newRow("réactifs") << 0;
        QTest::newRow("produits") << 1;
    }
    void okRefuseUnCoefficientReuniTropGrand()
    {
        QFETCH(int, role);
        Editeur e(DonneeReaction(0), *m_vue);
        // For the role of reactants this row stays ahead of the merged one, which gives {1, 1000}
        // at the end; for products it only supplies a reactant.
        e.ajouter(0)->setValeurs(1, 2);
        // Each row passes alone, since a single row may hold up to 1000, but merged the two make
        // 1200.
        e.ajouter(role)->setValeurs(600, 1);
        e.ajouter(role)->setValeurs(600, 1);
        {
            // The Repondeur has to exist before the click, because it notes the titles of the
            // message boxes that the click opens. Its scope ends before the accepted OK further
            // down.
            Repondeur repondeur;
            bouton(e.d.data(), QDialogButtonBox::Ok);
            QCOMPARE(repondeur.titres, QStringList {QStringLiteral("Coefficient trop grand")});
        }
        QVERIFY(e.recus.isEmpty());
        QVERIFY(e.d->isVisible());
        // 600 + 400 = 1000 is exactly the limit and is accepted. The first row still counts for
        // 600, so the refusal must leave the rows as they were.
        e.ligne(role, 1)->setValeurs(400, 1);
        const DonneeReaction r = e.ok();
        QCOMPARE(role == 0 ? r.coefficientsReactifs() : r.coefficientsProduits(),
                 role == 0 ? (QList<int> {1, 1000}) : QList<int> {1000});
    }

    void ouvrirReactionStockee()
    {
        // Each role gets a different species, so a row filled from the wrong list would show. The
        // combo box index equals the species id, and the energy checks that a negative, fractional
        // number survives.
        DonneeReaction r(2);
        r.ajouterReactif(2, m_vue->particule(3));
        r.ajouterProduit(1, m_vue->particule(1));
        r.ajouterCatalyseur(-1500.25, m_vue->particule(2));
        Editeur e(r, *m_vue);
        QCOMPARE(nombreDe(e.ligne(0, 0))->value(), 2.0);
        QCOMPARE(especeDe(e.ligne(0, 0))->currentIndex(), 3);
        QCOMPARE(especeDe(e.ligne(1, 0))->currentIndex(), 1);
        QCOMPARE(nombreDe(e.ligne(2, 0))->value(), -1500.25);
        QCOMPARE(especeDe(e.ligne(2, 0))->currentIndex(), 2);
        const DonneeReaction rendue = e.ok();
        QCOMPARE(rendue.idReactifs(), r.idReactifs());
        QCOMPARE(rendue.energiesActivationCatalyseurs(), r.energiesActivationCatalyseurs());
    }

    void supprimerLeDeuxiemeReactif()
    {
        DonneeReaction r(0);
        r.ajouterReactif(1, m_vue->particule(0));
        r.ajouterReactif(2, m_vue->particule(1));
        r.ajouterReactif(3, m_vue->particule(2));
        Editeur e(r, *m_vue);
        ListeParticuleReaction* premier = e.ligne(0, 0);
        ListeParticuleReaction* troisieme = e.ligne(0, 2);
        // Rows are 50 pixels high and stacked without a gap: the third stands at 2 x 50 = 100 and
        // moves up to 50 once the second is gone.
        QCOMPARE(troisieme->y(), 100);

        QPointer<ListeParticuleReaction> deuxieme = e.ligne(0, 1);
        e.supprimer(0, 1);
        QVERIFY(!deuxieme);
        // The rows that stay must be the same widgets, not rebuilt ones, or pointers held to them
        // would dangle.
        QCOMPARE(e.d->lignes(0), (QList<ListeParticuleReaction*>{premier, troisieme}));
        QCOMPARE(premier->y(), 0);
        QCOMPARE(troisieme->y(), 50);
        // The removal itself updates the dialog's reaction, before OK. Both lists lose their entry
        // 1, which leaves coefficients {1, 3} and ids {0, 2}.
        QCOMPARE(e.d->reaction().coefficientsReactifs(), (QList<int>{1, 3}));
        QCOMPARE(e.d->reaction().idReactifs(), (QList<int>{0, 2}));

        const DonneeReaction rendue = e.ok();
        QCOMPARE(rendue.coefficientsReactifs(), (QList<int>{1, 3}));
        QCOMPARE(rendue.reactifs(), (QList<DonneeParticule*>{m_vue->particule(0),
                                                              m_vue->particule(2)}));
    }

    // Any sequence of additions and removals keeps one memo entry per
    // catalyst, in catalyst order.
    void memosDesCatalyseurs()
    {
        DonneeReaction r(0);
        r.ajouterCatalyseur(100, m_vue->particule(1));
        Editeur e(r, *m_vue);
        e.ajouter(2)->setValeurs(200, 2);
        e.ajouter(2)->setValeurs(300, 3);
        QVERIFY(memosAlignes(e.d->reaction()));
        // Of the energies 100, 200 and 300 the middle one goes, leaving 100 and 300 for species 1
        // and 3.
        e.supprimer(2, 1);
        QVERIFY(memosAlignes(e.d->reaction()));
        QCOMPARE(e.d->reaction().catalyseurs().size(), 2);
        // The new row adds energy 0 for species 0, then row 0 goes, so 300 and 0 remain for
        // species 3 and 0. Adding and removing a reactant afterwards must leave the catalysts
        // alone.
        e.ajouter(2);
        e.supprimer(2, 0);
        e.ajouter(0);
        e.supprimer(0, 0);
        QVERIFY(memosAlignes(e.d->reaction()));
        const DonneeReaction rendue = e.ok();
        QVERIFY(memosAlignes(rendue));
        QCOMPARE(rendue.energiesActivationCatalyseurs(), (QList<double>{300, 0}));
        QCOMPARE(rendue.idCatalyseurs(), (QList<int>{3, 0}));
    }

    void decocherCinetique()
    {
        Editeur e(DonneeReaction(0), *m_vue);
        basculer(e.groupe("Cinetique"));
        e.nombre("CinetiqueA")->setValue(15);
        e.nombre("CinetiqueEa")->setValue(42000);
        // Unticking leaves 15 in the box but makes OK send the defaults, 200 and 0. The heat and
        // pH groups differ: their boxes return to the defaults at once.
        basculer(e.groupe("Cinetique"));
        QVERIFY(!e.groupe("Cinetique")->isChecked());
        QCOMPARE(e.nombre("CinetiqueA")->value(), 15.0);
        const DonneeReaction r = e.ok();
        QCOMPARE(r.facteurPreExponentiel(), 200.0);
        QCOMPARE(r.energieActivation(), 0.0);
    }

    void cinetiqueSaisie()
    {
        Editeur e(DonneeReaction(0), *m_vue);
        // The counterpart of decocherCinetique: with the group left ticked, OK sends what was
        // entered.
        basculer(e.groupe("Cinetique"));
        e.nombre("CinetiqueA")->setValue(15);
        e.nombre("CinetiqueEa")->setValue(42000);
        const DonneeReaction r = e.ok();
        QCOMPARE(r.facteurPreExponentiel(), 15.0);
        QCOMPARE(r.energieActivation(), 42000.0);
    }

    void decocherChaleur()
    {
        DonneeReaction r(0);
        // A heat of -2500 differs from the default 0, so the group opens ticked; unticking it then
        // puts 0 in the box as well as in the reaction sent.
        r.setEnergieThermique(-2500);
        Editeur e(r, *m_vue);
        QVERIFY(e.groupe("Temperature")->isChecked());
        QCOMPARE(e.nombre("TemperatureJ")->value(), -2500.0);
        basculer(e.groupe("Temperature"));
        QCOMPARE(e.nombre("TemperatureJ")->value(), 0.0);
        QCOMPARE(e.ok().energieThermique(), 0.0);
    }

    void decocherPH()
    {
        DonneeReaction r(0);
        r.setPH(-2.5, -7);
        Editeur e(r, *m_vue);
        QVERIFY(e.groupe("pH")->isChecked());
        QCOMPARE(e.nombre("pHA")->value(), -2.5);
        basculer(e.groupe("pH"));
        QCOMPARE(e.nombre("pHA")->value(), 1.0);
        QCOMPARE(e.nombre("pHB")->value(), -99.0);
        // Ticking again does not bring back -2.5 and -7, because unticking overwrote them; OK
        // sends 1 and -99 although the group is ticked.
        basculer(e.groupe("pH"));
        QVERIFY(e.groupe("pH")->isChecked());
        QCOMPARE(e.nombre("pHA")->value(), 1.0);
        const DonneeReaction rendue = e.ok();
        QCOMPARE(rendue.pHA(), 1.0);
        QCOMPARE(rendue.pHB(), -99.0);
    }

    // Each box opens checked exactly when its values differ from a new
    // reaction's; the spin boxes keep what a file may hold and clamp only
    // beyond it.
    void ouvertureDesGroupes_data()
    {
        QTest::addColumn<double>("a");
        QTest::addColumn<double>("ea");
        QTest::addColumn<double>("pha");
        QTest::addColumn<double>("phb");
        QTest::addColumn<bool>("cinetique");
        QTest::addColumn<bool>("ph");
        QTest::addColumn<double>("aRendu");
        QTest::newRow("defauts") << 200.0 << 0.0 << 1.0 << -99.0 << false << false << 200.0;
        QTest::newRow("cinetique seule") << 50.0 << 1e4 << 1.0 << -99.0 << true << false << 50.0;
        // One of the two pH terms off its default is enough to tick the group: b = -98 here, a = 2
        // in the next row.
        QTest::newRow("pHB -98") << 200.0 << 0.0 << 1.0 << -98.0 << false << true << 200.0;
        QTest::newRow("pHA 2") << 200.0 << 0.0 << 2.0 << -99.0 << false << true << 200.0;
        QTest::newRow("A au-dessus de 200") << 1e6 << 0.0 << 1.0 << -99.0 << true << false << 1e6;
        // 1e19 is above the box's maximum of 1e18, so the clamped value is sent back; the group
        // still opens ticked, as the value is not 200.
        QTest::newRow("A au-dela du fichier") << 1e19 << 0.0 << 1.0 << -99.0 << true << false << 1e18;
    }
    void ouvertureDesGroupes()
    {
        QFETCH(double, a);
        QFETCH(double, ea);
        QFETCH(double, pha);
        QFETCH(double, phb);
        QFETCH(bool, cinetique);
        QFETCH(bool, ph);
        QFETCH(double, aRendu);
        DonneeReaction r(0);
        r.setFacteurPreExponentiel(a);
        r.setEnergieActivation(ea);
        r.setPH(pha, phb);
        Editeur e(r, *m_vue);
        QCOMPARE(e.groupe("Cinetique")->isChecked(), cinetique);
        QCOMPARE(e.groupe("pH")->isChecked(), ph);
        QCOMPARE(e.nombre("pHB")->value(), phb);
        const DonneeReaction rendue = e.ok();
        QCOMPARE(rendue.facteurPreExponentiel(), aRendu);
        QCOMPARE(rendue.pHB(), phb);
    }

    // The rows follow the tab widget's width, never under 430 less 25.
    void largeurDesLignes_data()
    {
        QTest::addColumn<int>("largeurOnglets");
        QTest::addColumn<int>("attendu");
        // The width is the larger of the tab widget's width and 430, less 25: 300 gives 430 - 25 =
        // 405, and 600 gives 600 - 25 = 575.
        QTest::newRow("etroit") << 300 << 405;
        QTest::newRow("large") << 600 << 575;
    }
    void largeurDesLignes()
    {
        QFETCH(int, largeurOnglets);
        QFETCH(int, attendu);
        Editeur e(DonneeReaction(0), *m_vue);
        e.ajouter(1);
        e.ajouter(1);
        e.d->onglets()->setFixedWidth(largeurOnglets);
        // ajouter(1) left tab 1 current, so going to tab 2 is a real change; choosing the current
        // tab again would emit no signal.
        e.d->onglets()->setCurrentIndex(2); // a change of tab lays the rows out
        QCOMPARE(e.d->onglets()->width(), largeurOnglets);
        for (int role = 0; role < 3; ++role) {
            auto* zone = qobject_cast<QScrollArea*>(e.d->onglets()->widget(role));
            // The content is 50 high per row: 100 for the two products, 0 for the tabs without
            // rows.
            QCOMPARE(zone->widget()->size(), QSize(attendu, role == 1 ? 100 : 0));
        }
        QCOMPARE(e.ligne(1, 1)->geometry(), QRect(0, 50, attendu, 50));
    }

    // Choices where nothing says what to do: without species there is
    // nothing to add, and a row whose species does not exist keeps its
    // participant's species on OK.
    void sansEspece()
    {
        Experience vide;
        DonneeReaction r(0);
        Editeur e(r, vide);
        QVERIFY(!e.d->ajout()->isEnabled());
        // A disabled button ignores click(), so the slot is called directly to check that it too
        // adds nothing without species.
        e.d->ajouterParticuleClic();
        QVERIFY(e.d->lignes(0).isEmpty());
        QVERIFY(e.d->reaction().reactifs().isEmpty());
    }

    void especeInexistante()
    {
        DonneeReaction r(0);
        r.ajouterReactif(1, m_vue->particule(1));
        r.ajouterProduit(1, m_vue->particule(2));
        // This description has species 0 and 1 alone, so relinking leaves the product with its id
        // 2 and a null species pointer. The combo box then has nothing to select, hence the index
        // -1.
        Experience deux;
        deux.ajouterParticule(*m_vue->particule(0));
        deux.ajouterParticule(*m_vue->particule(1));
        r.relierEspeces(deux.particules()); // product 2 names no species now
        Editeur e(r, deux);
        QCOMPARE(especeDe(e.ligne(1, 0))->currentIndex(), -1);
        // OK must take the new number without writing the combo box's -1 into the id: the product
        // comes back as 4 of species 2, its pointer still null.
        nombreDe(e.ligne(1, 0))->setValue(4);
        const DonneeReaction rendue = e.ok();
        QCOMPARE(rendue.idProduits(), QList<int>{2});
        QCOMPARE(rendue.produits(), QList<DonneeParticule*>{nullptr});
        QCOMPARE(rendue.coefficientsProduits(), QList<int>{4});
        QCOMPARE(rendue.reactifs().first(), deux.particule(1));
    }

    // Every value shows the digits the file holds and comes back from OK as
    // it went in, however large A is within what the file reader takes.
    void valeursGardees_data()
    {
        QTest::addColumn<QString>("champ");
        QTest::addColumn<double>("valeur");
        QTest::addColumn<QString>("montre");
        // Very large and very small values show with an exponent, the others in plain decimals:
        // 12345.7 and 0.00012 keep their form, while 1.5e-7 shows as 1.5e-07.
        QTest::newRow("A du cristal violet") << "CinetiqueA" << 1.48e12 << "1.48e+12";
        QTest::newRow("A de l'eau oxygenee") << "CinetiqueA" << 1.79e11 << "1.79e+11";
        QTest::newRow("A du magnesium") << "CinetiqueA" << 4.27e6 << "4.27e+06";
        QTest::newRow("A le plus grand") << "CinetiqueA" << 1e18 << "1e+18";
        QTest::newRow("A petit") << "CinetiqueA" << 1.5e-7 << "1.5e-07";
        QTest::newRow("Ea") << "CinetiqueEa" << 12345.7 << "12345.7";
        QTest::newRow("a du pH") << "pHA" << -2.30259 << "-2.30259";
        QTest::newRow("b du pH") << "pHB" << -14.94 << "-14.94";
        QTest::newRow("chaleur") << "TemperatureJ" << 0.00012 << "0.00012";
        QTest::newRow("chaleur la plus grande") << "TemperatureJ" << -1e9 << "-1e+09";
    }
    void valeursGardees()
    {
        QFETCH(QString, champ);
        QFETCH(double, valeur);
        QFETCH(QString, montre);
        DonneeReaction r(0);
        // Just the field under test leaves its default. setPH takes both terms, so the other one
        // is passed back unchanged.
        if (champ == "CinetiqueA")
            r.setFacteurPreExponentiel(valeur);
        else if (champ == "CinetiqueEa")
            r.setEnergieActivation(valeur);
        else if (champ == "TemperatureJ")
            r.setEnergieThermique(valeur);
        else if (champ == "pHA")
            r.setPH(valeur, r.pHB());
        else
            r.setPH(r.pHA(), valeur);
        Editeur e(r, *m_vue);
        QDoubleSpinBox* boite = e.nombre(qPrintable(champ));
        // The box writes the locale's decimal separator, while the table uses a point.
        QCOMPARE(boite->cleanText(), QString(montre).replace('.', QLocale().decimalPoint()));
        const DonneeReaction rendue = e.ok();
        const double valeurs[] = {rendue.facteurPreExponentiel(), rendue.energieActivation(), rendue.energieThermique(),
            rendue.pHA(), rendue.pHB()};
        const double avant[]
            = {r.facteurPreExponentiel(), r.energieActivation(), r.energieThermique(), r.pHA(), r.pHB()};
        // The five values are compared whichever field was set, so a change that spills into
        // another field is caught too. QCOMPARE on doubles allows a small difference, which is why
        // == follows the comparison of the texts.
        for (int i = 0; i < 5; ++i) {
            QCOMPARE(TexteNombre::reel(valeurs[i]), TexteNombre::reel(avant[i]));
            QVERIFY(valeurs[i] == avant[i]);
        }
    }

    // A typed number reads in either notation, in the dialog's locale; one
    // the file could not hold (A is never negative), or what is no number,
    // leaves the value as it was.
    void saisieDeA_data()
    {
        QTest::addColumn<QString>("tape");
        QTest::addColumn<double>("garde");
        QTest::newRow("exposant") << "3.2e15" << 3.2e15;
        QTest::newRow("decimales") << "0.000125" << 0.000125;
        // 200 is the A of a new reaction, and refused input has to leave it in place.
        QTest::newRow("negatif") << "-5" << 200.0;
        QTest::newRow("lettres") << "abc" << 200.0;
    }
    void saisieDeA()
    {
        QFETCH(QString, tape);
        QFETCH(double, garde);
        Editeur e(DonneeReaction(0), *m_vue);
        // An unticked QGroupBox disables its children, and OK would send the default A, so the
        // group is ticked before typing.
        basculer(e.groupe("Cinetique"));
        QDoubleSpinBox* boite = e.nombre("CinetiqueA");
        boite->setFocus();
        // With the whole text selected, the typed characters replace the 200 already there instead
        // of being added to it.
        boite->selectAll();
        QTest::keyClicks(boite, tape.replace('.', QLocale().decimalPoint()));
        // Return ends the typing and presses OK.
        QTest::keyClick(boite, Qt::Key_Return);
        // Refused input does not block OK: one reaction is sent in each case.
        QCOMPARE(e.recus.size(), 1);
        QVERIFY(e.recus.first().facteurPreExponentiel() == garde);
    }

    // A catalysed path's energy too, shown and sent back as it is stored.
    void energieCatalyseurGardee()
    {
        DonneeReaction r(0);
        // A box with few decimals would round this energy to 0. The lists are compared with ==, so
        // the value has to come back exactly.
        r.ajouterCatalyseur(1.23457e-17, m_vue->particule(1));
        Editeur e(r, *m_vue);
        QCOMPARE(
            nombreDe(e.ligne(2, 0))->cleanText(), QStringLiteral("1.23457e-17").replace('.', QLocale().decimalPoint()));
        QVERIFY(e.ok().energiesActivationCatalyseurs() == r.energiesActivationCatalyseurs());
    }

    // Opened in the editor and sent back by OK untouched, every reaction
    // of the shipped library is written as it was, byte for byte.
    void bibliothequeGardee_data()
    {
        QTest::addColumn<QString>("fichier");
        for (const QString& f : BibliothequeTest::fichiers("simulations"))
            QTest::newRow(qPrintable(f)) << f;
    }
    void bibliothequeGardee()
    {
        QFETCH(QString, fichier);
        QVERIFY(BibliothequeTest::copier());
        ErreursLecture erreurs;
        std::unique_ptr<Experience> g = FichierSimulation::lire(fichier, erreurs);
        QVERIFY(g);
        // The reference is the simulation written before any edit, not the library's own file.
        // Both files come from the same writer with the same name and description, so a difference
        // can come only from the editor.
        QVERIFY(FichierSimulation::ecrire(*g, "avant", g->nom(), g->description()).reussi);
        for (int i = 0; i < g->nombreReactions(); ++i) {
            // Each dialog lasts for one turn of the loop. ok() returns the reaction by value, so
            // what replaces reaction i does not depend on the dialog's life.
            Editeur e(*g->reaction(i), *g);
            g->remplacerReaction(i, e.ok());
        }
        QVERIFY(FichierSimulation::ecrire(*g, "apres", g->nom(), g->description()).reussi);
        QCOMPARE(DossierTest::lire(FichierSimulation::chemin("apres")),
            DossierTest::lire(FichierSimulation::chemin("avant")));
    }

    void annuler_data()
    {
        QTest::addColumn<bool>("fermer");
        QTest::newRow("Cancel") << false;
        QTest::newRow("fenetre") << true;
    }
    void annuler()
    {
        QFETCH(bool, fermer);
        Editeur e(DonneeReaction(0), *m_vue);
        // The rows give the dialog changes to throw away, so an empty list of sent reactions means
        // they were dropped.
        e.ajouter(0);
        e.ajouter(2);
        if (fermer) {
            // The deletion that follows a close is deferred, so it is run before the pointer is
            // checked.
            e.d->close();
            supprimerDifferes();
        } else {
            bouton(e.d.data(), QDialogButtonBox::Cancel);
        }
        QVERIFY(e.recus.isEmpty());
        QVERIFY(!e.d);
    }

private:
    QScopedPointer<DossierTest> m_dossier;
    // Owns the species that the dialogs and the expected values point to; those pointers hold from
    // init() to cleanup().
    QScopedPointer<Experience> m_vue;
};

// QTEST_MAIN creates the QApplication that widgets need. The moc output is included afterwards
// because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(TestEditionReaction)
#include "tst_editionreaction.moc"
