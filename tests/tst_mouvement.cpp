/*
 * Checks how particles move in a simulated beaker and burette. Each slot builds its own
 * LaboratoireTest, fills it, lets ticks() advance the model and then reads positions and counts
 * back from labo. Positions are in pixels with y growing downwards: the tests take 763 as the
 * border between burette and beaker and 931 as the lowest resting place. The particle counts they
 * expect are volume × concentration × 1000, so 25 at 0.01 gives 250.
 */
#include "LaboratoireTest.h"
#include "engine/Geometrie.h"

#include <QtTest>
#include <algorithm>

namespace {

double moyenneY(const Laboratoire& s)
{
    // A larger mean means lower particles. The list must not be empty: 0.0 / 0 gives NaN, and the
    // comparisons made on the result would then fail.
    double somme = 0;
    for (const ParticuleMobile& p : s.particules())
        somme += p.y();
    return somme / s.particules().size();
}

} // namespace

class TestMouvement : public QObject
{
    Q_OBJECT

private slots:
    // At 0 °C and below the beaker stands still; the burette and the falling
    // drops do not depend on the beaker's temperature.
    void froidFigeLeBecher_data()
    {
        QTest::addColumn<double>("temperature");
        QTest::newRow("0 °C") << 0.0;
        QTest::newRow("-10 °C") << -10.0;
    }
    void froidFigeLeBecher()
    {
        QFETCH(double, temperature);
        LaboratoireTest m({DonneeParticule::Aqueux, DonneeParticule::Solide});
        m.labo.remplir(Remplissage(Remplissage::Becher, 1, 50, temperature, {0, 1}, {0.01, 0.01}));
        m.remplirBurette(25, 0.01, 0, 1, 0);
        m.robinet = 0;
        // A copy, because ticks() moves the particles; the list read afterwards is compared with
        // it index by index, which needs the order to stay the same.
        const std::vector<ParticuleMobile> avant = m.labo.particules();
        m.ticks(120);
        const std::vector<ParticuleMobile>& apres = m.labo.particules();
        int beckerImmobiles = 0, buretteBougees = 0, tombees = 0;
        for (std::size_t i = 0; i < avant.size(); ++i) {
            if (avant[i].y() >= 763) {
                // Exact equality: a frozen particle may not drift even by a rounding error. The
                // 1000 expected below are two species of 50 × 0.01 × 1000 = 500 each.
                beckerImmobiles += (apres[i].x() == avant[i].x() && apres[i].y() == avant[i].y());
            } else {
                buretteBougees += (apres[i].y() > avant[i].y());
                tombees += apres[i].y() > 763;
            }
        }
        QCOMPARE(beckerImmobiles, 1000);
        QCOMPARE(buretteBougees, 250);
        QVERIFY(tombees > 0);
        QVERIFY(m.labo.compteBecher() > 1000);
    }

    // Diffusion and the random walk spread a layer over the whole beaker.
    void uneEspeceSeRepand()
    {
        LaboratoireTest m;
        m.remplirBecher(20, 0.1, 0, 4);
        // The particles are placed while the volume is 20 and the volume is raised afterwards, so
        // they start as a thin layer at the bottom; the check on debut confirms it.
        m.labo.setVolumeBecher(400);
        const double debut = moyenneY(m.labo);
        QVERIFY(debut > 920);
        m.ticks(600);
        const double fin = moyenneY(m.labo);
        QVERIFY2(fin < 880, qPrintable(QString::number(fin)));
        const int haut = m.compter([](const ParticuleMobile& p) { return p.y() < 820; });
        QVERIFY2(haut > 100, qPrintable(QString::number(haut)));
        for (const ParticuleMobile& p : m.labo.particules())
            QVERIFY(p.x() > 470 && p.x() < 643.5 && p.y() > 767 && p.y() < 932);
    }

    // Solids sink at 0.24 pixel per tick at 25 °C and rest on one another.
    void solidesCoulentEtSEmpilent()
    {
        LaboratoireTest m({DonneeParticule::Solide});
        m.remplirBecher(100, 0.01);
        m.ticks(100);
        const double apres100 = moyenneY(m.labo);
        m.ticks(900);
        const int auFond = m.compter([](const ParticuleMobile& p) { return p.y() > 924; });
        QVERIFY2(auFond > 950, qPrintable(QString::number(auFond)));
        // 100 ticks at 0.24 pixel make a fall of 24 pixels; only 15 are asked for, as particles
        // that reach the bottom sooner stop there.
        QVERIFY(apres100 > 850 + 15);
        // Piles: a settled particle may sit on another, above the bottom row.
        m.ticks(200);
        const int surUneAutre = m.compter([](const ParticuleMobile& p) { return p.y() < 930.5; });
        QVERIFY(surUneAutre > 0);
        for (const ParticuleMobile& p : m.labo.particules()) {
            QVERIFY(p.y() <= 931);
            QVERIFY(p.age() <= 10.01f && p.age() > 9.9f);
        }
    }

    // Gases rise to the surface, even from the burette in one tick, and escape there.
    void gazMontent()
    {
        LaboratoireTest m({DonneeParticule::Gazeux});
        m.remplirBecher(60, 0.01);
        m.remplirBurette(10, 0.01);
        const int ys = Geometrie::surfaceBecher(60, 1);
        m.ticks(1);
        QCOMPARE(m.compter([](const ParticuleMobile& p) { return p.y() < 763; }), 0);
        for (const ParticuleMobile& p : m.labo.particules())
            QVERIFY(p.y() > ys + 3 && p.y() <= 931);
        const double avant = moyenneY(m.labo);
        m.ticks(5);
        QVERIFY(moyenneY(m.labo) < avant - 5);
        m.ticks(300);
        QVERIFY(m.labo.particules().empty());
        // (60 + 10) × 0.01 × 1000 = 700, so the burette's gas is counted as well as the beaker's.
        QCOMPARE(m.labo.gazDegage().at(0), 700);
    }

    // A drop falls faster as it falls and stops at the surface.
    void gouttesAccelerent()
    {
        LaboratoireTest m;
        m.remplirBecher(10, 0);
        m.remplirBurette(25, 0.001);
        m.robinet = 0;
        const int ys = Geometrie::surfaceBecher(10, 1);
        m.ticks(900);
        QCOMPARE(m.compter([](const ParticuleMobile& p) { return p.y() <= 763; }), 0);
        QCOMPARE(m.labo.compteBecher(), 25);
        // The surface is computed again from the present volume, since the drops have raised it;
        // the half pixel is a tolerance.
        for (const ParticuleMobile& p : m.labo.particules())
            QVERIFY(p.y() >= Geometrie::surfaceBecher(m.labo.volumeBecher(), 1) + 3 - 0.5);
        QVERIFY(ys > Geometrie::surfaceBecher(m.labo.volumeBecher(), 1));
    }

    // The same seed gives the same run.
    void reproductible()
    {
        std::vector<ParticuleMobile> runs[2];
        for (auto& run : runs) {
            LaboratoireTest m;
            m.remplirBecher(30, 0.01);
            m.ticks(30);
            run = m.labo.particules();
        }
        // Sizes first: a failed QCOMPARE leaves the function, so the loop cannot index past the
        // end of the second run.
        QCOMPARE(runs[0].size(), runs[1].size());
        for (std::size_t i = 0; i < runs[0].size(); ++i) {
            QCOMPARE(runs[0][i].x(), runs[1][i].x());
            QCOMPARE(runs[0][i].y(), runs[1][i].y());
        }
    }
};

QTEST_MAIN(TestMouvement)
#include "tst_mouvement.moc"
