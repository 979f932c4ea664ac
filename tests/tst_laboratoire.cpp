#include "LaboratoireTest.h"
#include "engine/Geometrie.h"
#include "model/DonneeReaction.h"

#include <QtTest>
#include <algorithm>
#include <cmath>

namespace {

bool coteBurette(const ParticuleMobile& p) { return !Geometrie::compteCoteBecher(p.y()); }

bool fini(double v) { return std::isfinite(v); }

// What a tick leaves must be drawable and writable: finite measures, every
// particle inside the picture, texts that hold numbers.
void verifierFini(const LaboratoireTest& m, int tick)
{
    const Laboratoire& l = m.labo;
    const QByteArray ou = QByteArray("tick ") + QByteArray::number(tick);
    QVERIFY2(fini(l.temperatureBecher()) && fini(l.temperatureBurette()), ou);
    QVERIFY2(l.temperatureBecher() >= -273.15, ou);
    QVERIFY2(fini(l.pH()) && fini(l.conductivite()), ou);
    for (double a : l.absorbances())
        QVERIFY2(fini(a), ou);
    QVERIFY2(fini(l.volumeBecher()) && fini(l.volumeBurette()), ou);
    const auto dehors = std::find_if(l.particules().begin(), l.particules().end(), [](const ParticuleMobile& p) {
        return !(fini(p.x()) && fini(p.y()) && p.x() >= 0 && p.x() < 1700 && p.y() >= 0 && p.y() < 1000);
    });
    if (dehors != l.particules().end())
        QFAIL(ou + " " + QByteArray::number(dehors->x()) + ", " + QByteArray::number(dehors->y()));
    for (int e = 0; e < m.general.nombreParticules(); ++e)
        for (bool concentration : {false, true}) {
            const QString texte = l.texteValeur(e, concentration).toLower();
            QVERIFY2(!texte.contains("nan") && !texte.contains("inf"), qPrintable(texte));
        }
}

} // namespace

// The laboratory without its widget: fills, the tap, water, temperature,
// emptying and re-pointing.
class TestLaboratoire : public QObject
{
    Q_OBJECT

private slots:
    void etatInitial()
    {
        LaboratoireTest m;
        const Laboratoire& l = m.labo;
        QVERIFY(l.particules().empty());
        QCOMPARE(l.volumeBecher(), 0.0);
        QCOMPARE(l.volumeBurette(), 0.0);
        QCOMPARE(l.facteurBecher(), 1);
        QCOMPARE(l.facteurBurette(), 1);
        QCOMPARE(l.temperatureBecher(), 25.0);
        QCOMPARE(l.pH(), 7.0);
        QCOMPARE(l.couleurBecher(), QColor(192, 192, 200, 128));
        QCOMPARE(l.couleurBurette(), QColor(192, 192, 200, 128));
    }

    // The empty laboratory of a new or closed simulation ticks too.
    void sansEspece()
    {
        LaboratoireTest m(QList<int>{});
        m.remplirBecher(50, 0.1);
        m.ticks(3);
        QVERIFY(m.labo.particules().empty());
        QCOMPARE(m.labo.volumeBecher(), 50.0);
    }

    void remplirLeBecher()
    {
        LaboratoireTest m;
        m.remplirBecher(50, 0.1);
        const Laboratoire& l = m.labo;
        QCOMPARE(int(l.particules().size()), 5000);
        QCOMPARE(l.compteBecher(), 5000);
        QCOMPARE(l.volumeBecher(), 50.0);
        int xMin = 10000, xMax = 0, yMin = 10000, yMax = 0;
        for (const ParticuleMobile& p : l.particules()) {
            xMin = qMin(xMin, p.xi()); xMax = qMax(xMax, p.xi());
            yMin = qMin(yMin, p.yi()); yMax = qMax(yMax, p.yi());
            QCOMPARE(p.x(), double(p.xi()));
            QCOMPARE(p.idEspece(), m.general.particule(0)->id());
        }
        QCOMPARE(xMin, 471);
        QCOMPARE(xMax, 642);
        QCOMPARE(yMin, 851);
        QCOMPARE(yMax, 931);
    }

    void remplirLaBurette()
    {
        LaboratoireTest m;
        m.remplirBurette(25, 0.1);
        const Laboratoire& l = m.labo;
        QCOMPARE(Geometrie::niveauBurette(l.volumeBurette(), l.facteurBurette()), 30);
        QCOMPARE(int(l.particules().size()), 2500);
        QCOMPARE(l.volumeInitialBurette(), 25.0);
        double yMin = 1e9, yMax = 0;
        for (const ParticuleMobile& p : l.particules()) {
            yMin = qMin(yMin, p.y()); yMax = qMax(yMax, p.y());
            QVERIFY(p.xi() >= 556 && p.xi() <= 563);
        }
        QCOMPARE(yMin, 101.0);
        QCOMPARE(yMax, 762.0);
        // Spread evenly down the column: as many in the upper as in the lower half.
        const int haut = m.compter([](const ParticuleMobile& p) { return p.y() < 431.5; });
        QVERIFY2(qAbs(haut - 1250) < 60, qPrintable(QString::number(haut)));
    }

    void cinquanteMillilitresDansLaGrandeBurette()
    {
        LaboratoireTest m;
        m.remplirBurette(25, 0.01, 0, 2);
        QCOMPARE(m.labo.facteurBurette(), 2);
        QCOMPARE(Geometrie::niveauBurette(25, 2), 362);
        for (const ParticuleMobile& p : m.labo.particules())
            QVERIFY(p.y() >= 362 + 71 && p.y() <= 762);
    }

    // A few drops in the burette put its liquid's top below the tip's last
    // row: every particle then starts on that row.
    void quelquesGouttesDansLaBurette_data()
    {
        QTest::addColumn<double>("volume");
        QTest::newRow("0.1 mL") << 0.1;
        QTest::newRow("0.05 mL") << 0.05;
        QTest::newRow("0.2 mL") << 0.2;
    }
    void quelquesGouttesDansLaBurette()
    {
        QFETCH(double, volume);
        LaboratoireTest m;
        m.remplirBurette(volume, 1, 0, 2);
        QVERIFY(Geometrie::niveauBurette(volume, 2) + 71 > 762);
        QCOMPARE(int(m.labo.particules().size()), static_cast<int>(volume / 1000 * 1e6));
        for (const ParticuleMobile& p : m.labo.particules())
            QCOMPARE(p.y(), 762.0);
    }

    void volumeNulEtEntreesSansEspece()
    {
        LaboratoireTest m({DonneeParticule::Aqueux, DonneeParticule::Aqueux});
        m.remplirBecher(0, 1);
        QVERIFY(m.labo.particules().empty());
        QCOMPARE(m.labo.volumeBecher(), 0.0);
        m.labo.remplir(Remplissage(true, 1, 10, 25, {-1, 1, 7, 0}, {1, 0.01, 1, 0.02}));
        QCOMPARE(int(m.labo.particules().size()), 100 + 200);
        QCOMPARE(m.labo.particules().front().idEspece(), 1);
        QCOMPARE(m.labo.particules().back().idEspece(), 0);
    }

    void unRemplissageRemplace()
    {
        LaboratoireTest m;
        m.remplirBurette(10, 0.01);
        m.remplirBecher(50, 0.01, 0, 2, 30);
        m.remplirBecher(20, 0.02, 0, 4, 40);
        const Laboratoire& l = m.labo;
        QCOMPARE(int(l.particules().size()), 100 + 400);
        QCOMPARE(m.compter(coteBurette), 100);
        QCOMPARE(l.volumeBecher(), 20.0);
        QCOMPARE(l.temperatureBecher(), 40.0);
        QCOMPARE(l.facteurBecher(), 4);
        QCOMPARE(l.compteBecher(), 400);
        QCOMPARE(l.volumeBurette(), 10.0);
        m.remplirBurette(5, 0.02);
        QCOMPARE(m.compter(coteBurette), 100);
        QCOMPARE(l.volumeBecher(), 20.0);
        QCOMPARE(int(l.particules().size()), 500);
    }

    void eauEtTemperature()
    {
        LaboratoireTest m;
        m.remplirBecher(50, 0.01);
        m.labo.setVolumeBecher(100);
        m.labo.setTemperatureBecher(-10);
        QCOMPARE(m.labo.volumeBecher(), 100.0);
        QCOMPARE(m.labo.temperatureBecher(), -10.0);
        QCOMPARE(int(m.labo.particules().size()), 500);
    }

    void robinetOuvertMelange()
    {
        LaboratoireTest m;
        m.remplirBecher(50, 0, 0, 1, 20);
        m.remplirBurette(25, 0, 0, 1, 40);
        m.robinet = 0;
        m.ticks(60);
        QCOMPARE(m.labo.volumeBecher(), 52.0);
        QCOMPARE(m.labo.volumeBurette(), 23.0);
        QCOMPARE(m.labo.temperatureBecher(), (50 * 20 + 2 * 40) / 52.0);
        QCOMPARE(m.robinet, 0);

        // Half open, twice as long a tick: the same 1/60 mL per tick unit.
        m.robinet = 50;
        m.ticks(30, 2.0);
        QCOMPARE(m.labo.volumeBecher(), 53.0);
    }

    void robinetSeFerme_data()
    {
        QTest::addColumn<double>("becher");
        QTest::addColumn<double>("burette");
        QTest::addColumn<double>("becherApres");
        QTest::addColumn<double>("buretteApres");
        QTest::newRow("burette vide") << 50.0 << 0.0 << 50.0 << 0.0;
        QTest::newRow("bécher plein") << 100.0 << 20.0 << 100.0 << 20.0;
        QTest::newRow("bécher débordant") << 100.02 << 20.0 << 100.0 << 20.0;
    }
    void robinetSeFerme()
    {
        QFETCH(double, becher);
        QFETCH(double, burette);
        LaboratoireTest m;
        m.remplirBurette(burette, 0);
        m.remplirBecher(1, 0);
        m.labo.setVolumeBecher(becher);
        QCOMPARE(m.labo.avancer(1, 0), 100);
        QTEST(m.labo.volumeBecher(), "becherApres");
        QTEST(m.labo.volumeBurette(), "buretteApres");
    }

    void derniereGoutteCorrigee()
    {
        LaboratoireTest m;
        m.remplirBurette(0.51, 0);
        m.remplirBecher(10, 0);
        m.robinet = 0;
        m.ticks(16);
        QVERIFY(m.labo.volumeBurette() < 0);
        QCOMPARE(m.robinet, 0);
        m.ticks(1);
        QCOMPARE(m.labo.volumeBurette(), 0.0);
        QCOMPARE(m.robinet, 100);
    }

    // The column follows the level down: the burette keeps the share of its
    // particles that it keeps of its volume, and what leaves lands in the beaker.
    void particulesSuiventLeNiveau()
    {
        LaboratoireTest m;
        m.remplirBurette(25, 0.01);
        m.remplirBecher(50, 0);
        m.robinet = 0;
        m.ticks(360);
        const int restantes = m.compter(coteBurette);
        QVERIFY2(qAbs(restantes - 130) <= 15, qPrintable(QString::number(restantes)));
        m.ticks(450 + 120);
        QCOMPARE(m.labo.volumeBurette(), 0.0);
        QCOMPARE(m.compter(coteBurette), 0);
        QCOMPARE(int(m.labo.particules().size()), 250);
        const int ys = Geometrie::surfaceBecher(m.labo.volumeBecher(), 1);
        for (const ParticuleMobile& p : m.labo.particules())
            QVERIFY(p.y() >= ys + 3 - 0.5 && p.y() <= 931.5);
        QCOMPARE(m.labo.compteBecher(), 250);
        QCOMPARE(m.labo.nombreBecher(0), 250);
        QCOMPARE(m.labo.nombreBurette(0), 0);
    }

    void viderEtRelier()
    {
        LaboratoireTest m({DonneeParticule::Aqueux, DonneeParticule::Aqueux});
        m.remplirBecher(10, 0.01, 1);
        m.remplirBurette(10, 0.01, 0);
        m.labo.vider();
        QVERIFY(m.labo.particules().empty());
        QCOMPARE(m.labo.temperatureBecher(), 0.0);
        QCOMPARE(m.labo.volumeBurette(), 0.0);

        m.remplirBecher(10, 0.01, 1);
        General copie = m.general.copier();
        m.general.reprendre(copie);
        m.labo.relierEspeces();
        for (const ParticuleMobile& p : m.labo.particules())
            QCOMPARE(p.idEspece(), m.general.particule(1)->id());
    }

    // The three rules at the line between the burette and the beaker.
    void ligneDesDeuxCotes_data()
    {
        QTest::addColumn<double>("y");
        QTest::addColumn<bool>("compteBecher");
        QTest::addColumn<bool>("videParBurette");
        QTest::addColumn<bool>("videParBecher");
        QTest::newRow("762.9") << 762.9 << false << true << false;
        QTest::newRow("763") << 763.0 << false << false << true;
        QTest::newRow("763.1") << 763.1 << true << false << true;
    }
    void ligneDesDeuxCotes()
    {
        QFETCH(double, y);
        QTEST(Geometrie::compteCoteBecher(y), "compteBecher");
        QTEST(Geometrie::videParRemplissageBurette(y), "videParBurette");
        QTEST(Geometrie::appartientAuBecher(y), "videParBecher");


        // The fills follow them.
        for (bool becher : {false, true}) {
            LaboratoireTest m;
            m.labo.ajouterParticule(560, y, m.general.particule(0));
            m.labo.remplir(Remplissage(becher, 1, 0, 25, {}, {}));
            QCOMPARE(m.labo.particules().empty(), becher ? Geometrie::appartientAuBecher(y)
                                                         : Geometrie::videParRemplissageBurette(y));
        }
    }

    // The same seed gives the same laboratory, particle for particle, with
    // one thread or several: more than a few blocks of particles, every
    // state, a reaction, the tap and a gas escaping.
    void memesResultatsQuelQueSoitLeNombreDeFils()
    {
        struct Essai {
            explicit Essai(int fils) : labo(&general, fils)
            {
                const int etats[] = {DonneeParticule::Aqueux, DonneeParticule::Aqueux, DonneeParticule::Solide,
                                     DonneeParticule::Gazeux};
                for (int etat : etats) {
                    DonneeParticule espece(general.nombreParticules());
                    espece.setEtat(etat);
                    espece.setConductiviteMolaire(5);
                    espece.setAbsorbanceRouge(0.5);
                    general.ajouterParticule(espece);
                }
                DonneeReaction r(0);
                r.ajouterReactif(1, general.particule(0));
                r.ajouterReactif(1, general.particule(1));
                r.ajouterProduit(1, general.particule(2));
                r.ajouterProduit(1, general.particule(3));
                r.setFacteurPreExponentiel(40);
                r.setEnergieThermique(20e3);
                general.ajouterReaction(r);
                general.generateur()->seed(7);
                labo.remplir(Remplissage(true, 2, 200, 25, {0, 1}, {0.2, 0.1}));
                labo.remplir(Remplissage(false, 1, 20, 30, {1}, {0.05}));
            }
            ~Essai() { general.detruireContenu(); }
            General general;
            Laboratoire labo;
        };
        Essai un(1), deux(2), trois(3);
        QCOMPARE(un.labo.fils(), 1);
        QCOMPARE(deux.labo.fils(), 2);
        // Enough particles for three members to share every part of the tick.
        QVERIFY(un.labo.particules().size() > 3 * 16384);
        int robinets[3] = {30, 30, 30};
        Essai* essais[3] = {&un, &deux, &trois};
        for (int t = 0; t < 120; ++t)
            for (int k = 0; k < 3; ++k)
                robinets[k] = essais[k]->labo.avancer(1.0, robinets[k]);
        QVERIFY(un.labo.gazDegage().at(3) > 0);
        for (Essai* autre : {&deux, &trois}) {
            const std::vector<ParticuleMobile>& a = un.labo.particules();
            const std::vector<ParticuleMobile>& b = autre->labo.particules();
            QCOMPARE(b.size(), a.size());
            for (std::size_t i = 0; i < a.size(); ++i) {
                QCOMPARE(b[i].x(), a[i].x());
                QCOMPARE(b[i].y(), a[i].y());
                QCOMPARE(b[i].idEspece(), a[i].idEspece());
                QCOMPARE(b[i].attiree(), a[i].attiree());
            }
            QCOMPARE(autre->labo.temperatureBecher(), un.labo.temperatureBecher());
            QCOMPARE(autre->labo.volumeBecher(), un.labo.volumeBecher());
            QCOMPARE(autre->labo.conductivite(), un.labo.conductivite());
            QCOMPARE(autre->labo.absorbances(), un.labo.absorbances());
            QCOMPARE(autre->labo.gazDegage(), un.labo.gazDegage());
            QCOMPARE(autre->labo.compteBecher(), un.labo.compteBecher());
        }
    }

    // The bounds every field of the dialogs allows: temperatures of absolute
    // zero and 10000 °C, a full 400 mL beaker, activation energies of
    // +-1e18 J/mol, a zero pre-exponential factor, the largest heat, the
    // smallest volume of water.
    void valeursExtremes_data()
    {
        QTest::addColumn<double>("temperature");
        QTest::addColumn<double>("facteur");
        QTest::addColumn<double>("energie");
        QTest::addColumn<double>("chaleur");
        QTest::addColumn<double>("eau");

        QTest::newRow("zero absolu") << -273.15 << 200.0 << 1e5 << 1e9 << 0.0;
        QTest::newRow("zero absolu, energie negative") << -273.15 << 200.0 << -1e18 << 1e9 << 0.0;
        QTest::newRow("zero absolu, facteur nul") << -273.15 << 0.0 << 0.0 << 0.0 << 0.0;
        QTest::newRow("10000 degres") << 10000.0 << 200.0 << 1e18 << 1e9 << 0.0;
        QTest::newRow("10000 degres, energie negative") << 10000.0 << 200.0 << -1e18 << 1e9 << 0.0;
        QTest::newRow("energie negative, facteur nul") << 25.0 << 0.0 << -1e18 << 1e9 << 0.0;
        QTest::newRow("energie positive, facteur nul") << 25.0 << 0.0 << 1e18 << -1e9 << 0.0;
        QTest::newRow("froid de reaction") << 25.0 << 200.0 << -1e18 << -1e9 << 0.0;
        QTest::newRow("un millilitre") << 25.0 << 200.0 << -1e18 << -1e9 << 1.0;
        QTest::newRow("un millilitre brulant") << 10000.0 << 200.0 << -1e18 << 1e9 << 1.0;
    }
    void valeursExtremes()
    {
        QFETCH(double, temperature);
        QFETCH(double, facteur);
        QFETCH(double, energie);
        QFETCH(double, chaleur);
        QFETCH(double, eau);

        // Hydroxide and oxonium in pH mode, a gas and a solid product, a
        // catalyst; every species with the largest conductivity and absorbances.
        LaboratoireTest m({DonneeParticule::Aqueux, DonneeParticule::Aqueux, DonneeParticule::Gazeux,
                           DonneeParticule::Solide, DonneeParticule::Aqueux});
        for (int e = 0; e < m.general.nombreParticules(); ++e) {
            DonneeParticule* espece = m.general.particule(e);
            espece->setConductiviteMolaire(1e6);
            espece->setAbsorbanceRouge(1e6);
            espece->setAbsorbanceVert(1e6);
            espece->setAbsorbanceBleu(1e6);
        }
        m.passerEnModePH();
        DonneeReaction reaction(0);
        reaction.ajouterReactif(1, m.general.particule(0));
        reaction.ajouterReactif(1, m.general.particule(1));
        reaction.ajouterProduit(1, m.general.particule(2));
        reaction.ajouterProduit(1, m.general.particule(3));
        reaction.ajouterCatalyseur(-energie, m.general.particule(4));
        reaction.setFacteurPreExponentiel(facteur);
        reaction.setEnergieActivation(energie);
        reaction.setEnergieThermique(chaleur);
        reaction.setPH(99, -99);
        m.general.ajouterReaction(reaction);

        m.labo.remplir(Remplissage(true, 4, 400, temperature, {0, 1, 4}, {0.1, 0.1, 0.1}));
        m.labo.remplir(Remplissage(false, 4, 100, temperature, {0, 1}, {0.1, 0.1}));
        if (eau > 0)
            m.labo.setVolumeBecher(eau);
        m.robinet = 0;
        for (int t = 1; t <= 100; ++t) {
            m.ticks(1);
            verifierFini(m, t);
            if (QTest::currentTestFailed())
                return;
        }
    }
};

QTEST_MAIN(TestLaboratoire)
#include "tst_laboratoire.moc"
