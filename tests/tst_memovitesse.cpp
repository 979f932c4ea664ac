/*
 * Checks that a memo of rate constants and pH influence gives back a held value until its key
 * changes. The tests fill the memo from a reaction, alter that reaction, then ask again: an old
 * answer shows the value was held, a new one after another temperature or after reinitialiser
 * shows it was computed afresh.
 */
#include "engine/MemoVitesse.h"
#include "model/DonneeParticule.h"
#include "model/DonneeReaction.h"

#include <QtTest>
#include <cmath>

class TestMemoVitesse : public QObject
{
    Q_OBJECT

private slots:
    // At the temperature it holds, the memo answers without asking the
    // reaction again; another temperature, or a memo emptied, asks it.
    void constante()
    {
        DonneeReaction r(0);
        MemoVitesse memo;
        memo.reinitialiser(0);
        QCOMPARE(memo.derniereTemperature(), MemoVitesse::vide);
        QCOMPARE(memo.constanteVitesse(r, 25), 200.0);
        QCOMPARE(memo.derniereTemperature(), 25.0);
        QCOMPARE(memo.derniereConstante(), 200.0);
        // At 25 °C the reaction's own constant falls from 200 to about 3.5e-7, as 50e3 / (298.15 ×
        // 8.314) is about 20.2. The memo's key is the temperature alone, so it still says 200
        // until it is emptied.
        r.setEnergieActivation(50e3);
        QCOMPARE(memo.constanteVitesse(r, 25), 200.0);
        const double attendu = 200 * std::exp(-50e3 / ((25 + 273.15) * 8.31446261815324));
        QCOMPARE(memo.constanteVitesse(r, 26), r.constanteVitesse(26));
        memo.reinitialiser(0);
        QCOMPARE(memo.derniereTemperature(), MemoVitesse::vide);
        QCOMPARE(memo.derniereConstante(), 0.0);
        QCOMPARE(memo.constanteVitesse(r, 25), attendu);
    }

    void catalyseurs()
    {
        DonneeParticule a(0), c1(1), c2(2);
        DonneeReaction r(0);
        r.ajouterReactif(1, &a);
        r.setEnergieActivation(80e3);
        r.ajouterCatalyseur(30e3, &c1);
        r.ajouterCatalyseur(10e3, &c2);
        MemoVitesse memo;
        // One slot per catalyst, in the order they were added, apart from the uncatalysed
        // constant: filling one leaves the others as they were.
        memo.reinitialiser(r.catalyseurs().size());
        QCOMPARE(memo.dernieresTemperaturesCatalyseurs(), (std::vector<double>{MemoVitesse::vide, MemoVitesse::vide}));
        QCOMPARE(memo.dernieresConstantesCatalyseurs(), (std::vector<double>{0, 0}));
        const double rt = (25 + 273.15) * 8.31446261815324;
        QCOMPARE(memo.constanteVitesse(r, 25, 0), 200 * std::exp(-30e3 / rt));
        QCOMPARE(memo.constanteVitesse(r, 25, 1), 200 * std::exp(-10e3 / rt));
        QCOMPARE(memo.constanteVitesse(r, 25), 200 * std::exp(-80e3 / rt));
        QCOMPARE(memo.dernieresTemperaturesCatalyseurs(), (std::vector<double>{25, 25}));
        QCOMPARE(memo.dernieresConstantesCatalyseurs(),
                 (std::vector<double>{200 * std::exp(-30e3 / rt), 200 * std::exp(-10e3 / rt)}));
        // A catalyst the memo was not sized for is computed, not held.
        DonneeParticule c3(3);
        r.ajouterCatalyseur(5e3, &c3);
        QCOMPARE(memo.constanteVitesse(r, 25, 2), 200 * std::exp(-5e3 / rt));
        QCOMPARE(memo.dernieresTemperaturesCatalyseurs().size(), size_t(2));
    }

    void influencePH()
    {
        DonneeReaction r(0);
        // The influence is 1 / (exp(a × (pH + b)) + 1). Here the exponent is 2 × (8 - 7) = 2,
        // about 0.119; with 1 and -99 it is -91, practically 1, so held and fresh values cannot be
        // confused.
        r.setPH(2, -7);
        MemoVitesse memo;
        memo.reinitialiser(0);
        QCOMPARE(memo.influencePH(r, 8), 1.0 / (std::exp(2.0) + 1.0));
        QCOMPARE(memo.dernierPH(), 8.0);
        r.setPH(1, -99);
        QCOMPARE(memo.influencePH(r, 8), 1.0 / (std::exp(2.0) + 1.0));
        memo.reinitialiser(0);
        QCOMPARE(memo.dernierPH(), MemoVitesse::vide);
        QCOMPARE(memo.derniereInfluencePH(), 0.0);
        QCOMPARE(memo.influencePH(r, 8), 1.0 / (std::exp(-91.0) + 1.0));
    }
};

QTEST_GUILESS_MAIN(TestMemoVitesse)
#include "tst_memovitesse.moc"
