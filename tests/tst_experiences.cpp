#include "ExperienceTest.h"

#include <QtTest>

namespace {

QString texte(double v)
{
    return QString::number(v);
}

} // namespace

// Each experiment of the library, run as its description tells the student,
// moves the quantity the description tells them to watch the way it says.
class TestExperiences : public QObject
{
    Q_OBJECT

private slots:
    // The conductivity falls slowly, then rises from the equivalence on;
    // the silver chloride piles at the bottom.
    void titrageChlorureArgent()
    {
        Experience e("titrage_chlorure_argent.ovsim");
        QVERIFY(e.chargee());
        e.remplir(true, 20, {{"Na+", 0.01}, {"Cl-", 0.01}});
        e.remplir(false, 25, {{"Ag+", 0.01}, {"NO3-", 0.01}});
        e.robinet = 80;
        double minimum = 1e9, verseAuMinimum = 0, initiale = -1;
        while (e.verse() < 25 && e.labo->volumeBurette() > 0) {
            e.ticks(1);
            if (initiale < 0)
                initiale = e.labo->conductivite();
            if (e.verse() > 2 && e.labo->conductivite() < minimum) {
                minimum = e.labo->conductivite();
                verseAuMinimum = e.verse();
            }
        }
        e.ticks(300);
        QVERIFY2(qAbs(verseAuMinimum - 20) < 2.5, qPrintable(texte(verseAuMinimum)));
        QVERIFY(minimum < initiale);
        QVERIFY(e.labo->conductivite() > minimum * 1.05);
        QVERIFY2(e.nombre("AgCl") > 190, qPrintable(texte(e.nombre("AgCl"))));
        QVERIFY(e.nombre("Cl-") < 10);
        int auFond = 0;
        for (const ParticuleMobile& p : e.labo->particules())
            if (p.idEspece() == e.indice("AgCl") && p.y() > 900)
                ++auFond;
        QVERIFY2(auFond > 0.9 * e.nombre("AgCl"), qPrintable(texte(auFond)));
    }

    // The absorbance in red is proportional to the copper concentration:
    // diluting with the water command divides it as it divides the
    // concentration.
    void beerLambert_data()
    {
        QTest::addColumn<double>("concentration");
        QTest::newRow("0,02 mol/L") << 0.02;
        QTest::newRow("0,04 mol/L") << 0.04;
        QTest::newRow("0,08 mol/L") << 0.08;
    }
    void beerLambert()
    {
        QFETCH(double, concentration);
        Experience e("loi_beer_lambert_cuivre.ovsim");
        QVERIFY(e.chargee());
        const double epsilon = e.general.particule(e.indice("Cu2+"))->absorbanceRouge();
        e.remplir(true, 50, {{"Cu2+", concentration}, {"SO4 2-", concentration}}, 25, 2);
        e.ticks(10);
        const double initiale = e.labo->absorbances()[0];
        QVERIFY2(qAbs(initiale - epsilon * concentration) < 1e-9, qPrintable(texte(initiale)));
        QVERIFY(initiale > 2 * e.labo->absorbances()[1]);
        for (double volume : {100.0, 200.0}) {
            e.labo->setVolumeBecher(volume);
            e.ticks(10);
            const double a = e.labo->absorbances()[0];
            QVERIFY2(qAbs(a * volume - initiale * 50) < 1e-9, qPrintable(texte(a)));
            QVERIFY(a >= 0.05 && a <= 2);
        }
        QCOMPARE(e.nombre("Cu2+"), qRound(concentration * 50e3));
    }

    // Carbon dioxide escapes while the acid is poured, its row telling how
    // much; once the hydrogencarbonate is gone, the pH falls.
    void gazCarbonique()
    {
        Experience e("hydrogenocarbonate_acide.ovsim");
        QVERIFY(e.chargee());
        e.remplir(true, 50, {{"Na+", 0.02}, {"HCO3-", 0.02}});
        e.remplir(false, 25, {{"H3O+", 0.1}, {"Cl-", 0.1}});
        e.ticks(1);
        const int hydrogenocarbonate = e.nombre("HCO3-");
        e.robinet = 80;
        int degageA5 = -1;
        double pHA5 = 0;
        int precedent = 0;
        bool croissant = true;
        while (e.verse() < 16) {
            e.ticks(1);
            croissant = croissant && e.degage("CO2") >= precedent;
            precedent = e.degage("CO2");
            if (degageA5 < 0 && e.verse() >= 5) {
                degageA5 = e.degage("CO2");
                pHA5 = e.labo->pH();
            }
        }
        e.ticks(300);
        QVERIFY(croissant);
        QVERIFY2(degageA5 > 0.3 * hydrogenocarbonate && degageA5 < 0.6 * hydrogenocarbonate,
                 qPrintable(texte(degageA5)));
        QVERIFY2(e.labo->pH() < pHA5 - 1, qPrintable(texte(pHA5)));
        QVERIFY2(e.degage("CO2") > 0.95 * hydrogenocarbonate, qPrintable(texte(e.degage("CO2"))));
        QVERIFY(e.nombre("HCO3-") < 0.05 * hydrogenocarbonate);
        QVERIFY(e.labo->texteValeur(e.indice("CO2"), false).endsWith(" mol dégagée)"));
    }

    // The violet fades slowly at 20 degrees, several times faster at 40.
    void cristalViolet()
    {
        const double a20 = decoloration(20);
        const double a40 = decoloration(40);
        QVERIFY2(a20 < 0.95, qPrintable(texte(a20)));
        QVERIFY2(a40 < 0.5 * a20, qPrintable(texte(a40)));
    }

    // Magnesium in hydrochloric acid: the temperature rises by degrees,
    // hydrogen escapes, one molecule for each atom of magnesium gone.
    void magnesium()
    {
        Experience e("magnesium_acide.ovsim");
        QVERIFY(e.chargee());
        e.remplir(true, 50, {{"Mg", 0.04}, {"H3O+", 0.1}, {"Cl-", 0.1}});
        const int magnesium = e.particules("Mg");
        e.ticks(1);
        const double pHInitial = e.labo->pH();
        e.ticks(3600);
        const int consomme = magnesium - e.nombre("Mg");
        QVERIFY2(consomme > 0.9 * magnesium, qPrintable(texte(consomme)));
        QCOMPARE(e.degage("H2") + e.nombre("H2"), consomme);
        QCOMPARE(e.nombre("Mg2+"), consomme);
        QVERIFY2(e.labo->temperatureBecher() > 27, qPrintable(texte(e.labo->temperatureBecher())));
        QVERIFY(e.labo->pH() > pHInitial + 0.3);
    }

    // Hydrogen peroxide alone does not decompose, even hot; with iodide
    // ions oxygen escapes, the beaker warms and the iodide is still there.
    void eauOxygenee()
    {
        Experience seule("eau_oxygenee_catalyse.ovsim");
        QVERIFY(seule.chargee());
        seule.remplir(true, 100, {{"H2O2", 0.05}});
        seule.labo->setTemperatureBecher(60);
        const int peroxydeSeul = seule.particules("H2O2");
        seule.ticks(1200);
        QCOMPARE(seule.degage("O2"), 0);
        QCOMPARE(seule.nombre("H2O2"), peroxydeSeul);

        Experience e("eau_oxygenee_catalyse.ovsim");
        QVERIFY(e.chargee());
        e.remplir(true, 100, {{"H2O2", 0.05}, {"I-", 0.002}, {"K+", 0.002}});
        const int peroxyde = e.particules("H2O2");
        const int iodure = e.particules("I-");
        int precedent = 0;
        for (int s = 0; s < 10; ++s) {
            e.ticks(60);
            QVERIFY(e.degage("O2") >= precedent);
            precedent = e.degage("O2");
        }
        QVERIFY2(e.degage("O2") > 0.4 * peroxyde, qPrintable(texte(e.degage("O2"))));
        QCOMPARE(2 * (e.degage("O2") + e.nombre("O2")), peroxyde - e.nombre("H2O2"));
        QVERIFY2(e.labo->temperatureBecher() > 25.5, qPrintable(texte(e.labo->temperatureBecher())));
        QCOMPARE(e.nombre("I-"), iodure);
    }

private:
    // The green absorbance after 20 s at that temperature, as a fraction of
    // the first reading.
    static double decoloration(double temperature)
    {
        Experience e("cristal_violet_temperature.ovsim");
        if (!e.chargee())
            return -1;
        e.remplir(true, 100, {{"CV+", 0.004}, {"Cl-", 0.004}, {"HO-", 0.02}, {"Na+", 0.02}}, temperature);
        e.ticks(1);
        const double initiale = e.labo->absorbances()[1];
        e.ticks(1200);
        return e.labo->absorbances()[1] / initiale;
    }
};

QTEST_GUILESS_MAIN(TestExperiences)
#include "tst_experiences.moc"
