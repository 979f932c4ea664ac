// The measures a tick publishes and the table of quantities read from them:
// what the meters display and the data logger records.
#include "LaboratoireTest.h"
#include "engine/Grandeur.h"
#include "engine/Mesures.h"

#include <QSet>
#include <QtTest>

#include <cmath>

namespace {

// The colorimeter set to green, whose absorbance the known measures give.
const int couleurConnue = 1;

Mesures mesuresConnues()
{
    Mesures m;
    m.temps = 12.5;
    m.volumeVerse = 5;
    m.volumeBecher = 25;
    m.temperature = 30;
    m.pH = 3;
    m.conductivite = 0.04;
    m.absorbances = {0.5, 1.5, 2};
    return m;
}

// The same run started with 20 mL in the beaker and 1 mL already poured.
Mesures debutConnu()
{
    Mesures m;
    m.volumeVerse = 1;
    m.volumeBecher = 20;
    return m;
}

} // namespace

class TestMesures : public QObject
{
    Q_OBJECT

private slots:
    // The measures are those of the tick that published them: a change
    // between two ticks shows only at the next one.
    void unePublicationParTick()
    {
        LaboratoireTest t({DonneeParticule::Aqueux, DonneeParticule::Aqueux});
        t.experience.particule(0)->setConductiviteMolaire(35);
        t.experience.particule(0)->setAbsorbanceVert(10);
        t.passerEnModePH();
        t.remplirBecher(20, 0.01, 0);
        t.remplirBurette(25, 0.01, 0);
        t.labo.chronometrage().actualiser(1500);
        t.robinet = 0;
        t.ticks(30);
        const Mesures m = t.labo.mesures();
        QCOMPARE(m.temps, 1.5);
        QVERIFY(m.volumeVerse > 0.9);
        QCOMPARE(m.volumeVerse, t.labo.volumeInitialBurette() - t.labo.volumeBurette());
        QCOMPARE(m.volumeBecher, t.labo.volumeBecher());
        QCOMPARE(m.temperature, t.labo.temperatureBecher());
        QCOMPARE(m.pH, t.labo.pH());
        QVERIFY(m.pH > 1.9 && m.pH < 2.1);
        QCOMPARE(m.conductivite, t.labo.conductivite());
        QVERIFY(m.conductivite > 0);
        QVERIFY(m.absorbances == t.labo.absorbances());
        QVERIFY(m.absorbances[1] > 0);

        t.labo.setTemperatureBecher(60);
        t.labo.chronometrage().actualiser(2500);
        QCOMPARE(t.labo.mesures().temperature, m.temperature);
        QCOMPARE(t.labo.mesures().temps, 1.5);
        t.ticks(1);
        QVERIFY(t.labo.mesures().temperature > 55);
        QCOMPARE(t.labo.mesures().temps, 2.5);
        QCOMPARE(t.labo.mesures().absorbance(1), t.labo.absorbances()[1]);
    }

    // The stopwatch's reading in the measures stops, resumes and resets as
    // its buttons ask, unless an acquisition holds it running.
    void lectureDuChronometre()
    {
        LaboratoireTest t;
        Chronometrage& c = t.labo.chronometrage();
        // The stopwatch runs from the outset. Stopped at 1 s, it ignores the clock's move from
        // 1000 to 4000; started again at 4000, it reads 1 + 2 = 3 s at 6000.
        c.actualiser(1000);
        c.demarrerOuArreter();
        c.actualiser(4000);
        t.ticks(1);
        QCOMPARE(t.labo.mesures().temps, 1.0);
        c.demarrerOuArreter();
        c.actualiser(6000);
        t.ticks(1);
        QCOMPARE(t.labo.mesures().temps, 3.0);
        // While held, both the reset and the stop are ignored: from 3 s at 6000 the reading goes
        // on to 4 s at 7000. Once released, the same reset brings it to 0.
        c.bloquer(true);
        c.remettreAZero();
        c.demarrerOuArreter();
        c.actualiser(7000);
        t.ticks(1);
        QCOMPARE(t.labo.mesures().temps, 4.0);
        c.bloquer(false);
        c.remettreAZero();
        t.ticks(1);
        QCOMPARE(t.labo.mesures().temps, 0.0);
    }

    // The first eleven quantities keep the logger's names, units and
    // indices: its export header, its list and its tool tips stay as they
    // were.
    void grandeursMesurees_data()
    {
        QTest::addColumn<int>("indice");
        QTest::addColumn<QString>("nom");
        QTest::addColumn<QString>("unite");
        QTest::addColumn<double>("valeur");
        QTest::newRow("aucune") << 0 << "" << "" << 0.0;
        QTest::newRow("t") << 1 << "t (en s)" << " s" << 12.5;
        QTest::newRow("V") << 2 << "V (en mL)" << " mL" << 5.0;
        QTest::newRow("Θ") << 3 << "Θ (en °C)" << "°C" << 30.0;
        QTest::newRow("T") << 4 << "T (en K)" << " K" << 303.15;
        QTest::newRow("pH") << 5 << "pH" << "" << 3.0;
        QTest::newRow("H3O+") << 6 << "[H3O+] (en mol.L⁻¹)" << " mol.L⁻¹" << 1e-3;
        QTest::newRow("HO-") << 7 << "[HO-] (en mol.L⁻¹)" << " mol.L⁻¹" << 1e-11;
        QTest::newRow("σ") << 8 << "σ (en S.m⁻¹)" << " S.m⁻¹" << 0.04;
        QTest::newRow("A") << 9 << "A" << "" << 1.5;
        QTest::newRow("T%") << 10 << "T (en %)" << "%" << std::pow(10.0, 0.5);
        // 0.04 × (20 + 5 − 1) / 20
        QTest::newRow("σ corrigée") << 11 << "σ×(V₀+V)/V₀ (en S.m⁻¹)" << " S.m⁻¹" << 0.048;
    }
    void grandeursMesurees()
    {
        QFETCH(int, indice);
        QFETCH(QString, nom);
        QFETCH(QString, unite);
        QFETCH(double, valeur);
        QCOMPARE(Grandeur::nom(indice), nom);
        QCOMPARE(Grandeur::unite(indice), unite);
        const double lu = Grandeur::valeur(indice, mesuresConnues(), debutConnu(), couleurConnue);
        QVERIFY2(std::abs(lu - valeur) <= 1e-12 * std::max(1.0, std::abs(valeur)), qPrintable(QString::number(lu)));
    }

    // ln and 1/x of every measured quantity, in pairs after them.
    void grandeursCalculees_data()
    {
        QTest::addColumn<int>("indice");
        QTest::addColumn<QString>("nom");
        QTest::addColumn<QString>("unite");
        QTest::addColumn<double>("valeur");
        QTest::newRow("ln A") << int(Grandeur::logarithme(Grandeur::Absorbance)) << "ln(A)" << "" << std::log(1.5);
        QTest::newRow("1/A") << int(Grandeur::inverse(Grandeur::Absorbance)) << "1/A" << "" << 1 / 1.5;
        QTest::newRow("ln t") << int(Grandeur::logarithme(Grandeur::Temps)) << "ln(t en s)" << "" << std::log(12.5);
        QTest::newRow("1/t") << int(Grandeur::inverse(Grandeur::Temps)) << "1/t (en s⁻¹)" << " s⁻¹" << 0.08;
        QTest::newRow("1/T") << int(Grandeur::inverse(Grandeur::TemperatureKelvin)) << "1/T (en K⁻¹)" << " K⁻¹"
                             << 1 / 303.15;
        QTest::newRow("ln [H3O+]") << int(Grandeur::logarithme(Grandeur::Oxonium)) << "ln([H3O+] en mol.L⁻¹)" << ""
                                   << std::log(1e-3);
        QTest::newRow("1/σ corrigée") << int(Grandeur::inverse(Grandeur::ConductiviteCorrigee))
                                      << "1/σ×(V₀+V)/V₀ (en S⁻¹.m)" << " S⁻¹.m" << 1 / 0.048;
    }
    void grandeursCalculees()
    {
        QFETCH(int, indice);
        QFETCH(QString, nom);
        QFETCH(QString, unite);
        QFETCH(double, valeur);
        QVERIFY(indice >= Grandeur::PremiereCalculee && indice < Grandeur::nombre);
        QCOMPARE(Grandeur::nom(indice), nom);
        QCOMPARE(Grandeur::unite(indice), unite);
        const double lu = Grandeur::valeur(indice, mesuresConnues(), debutConnu(), couleurConnue);
        QVERIFY2(std::abs(lu - valeur) <= 1e-12 * std::max(1.0, std::abs(valeur)), qPrintable(QString::number(lu)));
    }

    // Where a computed quantity has no value, it is not finite: the logger
    // leaves such a sample out rather than plotting it at infinity.
    void grandeursSansValeur_data()
    {
        QTest::addColumn<int>("indice");
        QTest::addColumn<bool>("debutVide");
        // Each row meets a different limit: ln 0 is minus infinity, 1/0 is infinite, the logarithm
        // of -5 is not a number, and the corrected conductivity divides by the starting beaker
        // volume, 0 in an empty Mesures.
        QTest::newRow("ln t à 0") << int(Grandeur::logarithme(Grandeur::Temps)) << false;
        QTest::newRow("1/t à 0") << int(Grandeur::inverse(Grandeur::Temps)) << false;
        QTest::newRow("ln V à 0") << int(Grandeur::logarithme(Grandeur::Volume)) << false;
        QTest::newRow("ln Θ négative") << int(Grandeur::logarithme(Grandeur::TemperatureCelsius)) << false;
        QTest::newRow("σ corrigée, bécher vide") << int(Grandeur::ConductiviteCorrigee) << true;
    }
    void grandeursSansValeur()
    {
        QFETCH(int, indice);
        QFETCH(bool, debutVide);
        Mesures m;
        m.temperature = -5;
        m.conductivite = 0.1;
        const Mesures debut = debutVide ? Mesures() : debutConnu();
        QVERIFY(!std::isfinite(Grandeur::valeur(indice, m, debut)));
    }

    // Every index of the table names one quantity of its own, and the
    // pairs point back at their source.
    void tableComplete()
    {
        // Index 0 for none and eleven measured quantities make 12, then a logarithm and an inverse
        // for each of the eleven: 34 in all.
        QCOMPARE(int(Grandeur::nombre), 12 + 2 * 11);
        QSet<QString> noms;
        for (int i = 1; i < Grandeur::nombre; ++i) {
            QVERIFY(!Grandeur::nom(i).isEmpty());
            noms.insert(Grandeur::nom(i));
        }
        // A set drops duplicates, so 33 names left means that no two indices share one.
        QCOMPARE(noms.size(), Grandeur::nombre - 1);
        for (int s = 1; s <= Grandeur::nombreMesurees; ++s) {
            QCOMPARE(Grandeur::source(Grandeur::logarithme(s)), s);
            QCOMPARE(Grandeur::source(Grandeur::inverse(s)), s);
            QVERIFY(Grandeur::nom(Grandeur::logarithme(s)).startsWith(QStringLiteral("ln(")));
            QVERIFY(Grandeur::nom(Grandeur::inverse(s)).startsWith(QStringLiteral("1/")));
        }
        // Indices on either side of the table are accepted: the name is empty and the value 0.
        QVERIFY(Grandeur::nom(-1).isEmpty());
        QVERIFY(Grandeur::nom(Grandeur::nombre).isEmpty());
        QCOMPARE(Grandeur::valeur(Grandeur::nombre, mesuresConnues(), debutConnu()), 0.0);
    }
};

QTEST_GUILESS_MAIN(TestMesures)
#include "tst_mesures.moc"
