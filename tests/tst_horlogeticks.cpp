// The laboratory's tick clock on a time the test sets: when a tick is due
// and its factor, the stall test, the second's report and the pauses.
#include "engine/HorlogeTicks.h"
#include "model/Constantes.h"

#include <QtTest>

#include <tuple>

namespace {

// A clock on a time that moves only when the test says.
struct HorlogeReglee
{
    qint64 ns = 0;
    HorlogeTicks horloge{[this] { return ns; }};

    void attendre(double millisecondes) { ns += qint64(millisecondes * 1e6); }
};

} // namespace

class TestHorlogeTicks : public QObject
{
    Q_OBJECT

private slots:
    // A tick is due once a sixtieth of a second has passed; its factor
    // comes from the whole milliseconds elapsed.
    void tickDu_data()
    {
        QTest::addColumn<double>("attente");
        QTest::addColumn<bool>("tick");
        QTest::addColumn<double>("facteur");
        QTest::newRow("rien") << 0.0 << false << 0.0;
        QTest::newRow("16 ms") << 16.0 << false << 0.0;
        QTest::newRow("juste avant 1/60 s") << 16.666 << false << 0.0;
        QTest::newRow("juste après 1/60 s") << 16.667 << true << 16 * 60.0 / 1000;
        QTest::newRow("17 ms") << 17.0 << true << 17 * 60.0 / 1000;
        QTest::newRow("17.9 ms tronquées") << 17.9 << true << 17 * 60.0 / 1000;
        QTest::newRow("un dixième de seconde") << 100.0 << true << 6.0;
    }
    void tickDu()
    {
        QFETCH(double, attente);
        QFETCH(bool, tick);
        QFETCH(double, facteur);
        HorlogeReglee h;
        h.attendre(attente);
        const HorlogeTicks::Pas pas = h.horloge.boucle();
        QCOMPARE(pas.tick, tick);
        QCOMPARE(pas.facteur, facteur);
        QVERIFY(!pas.rapport);
    }

    // A tick restarts the count to the next one; a step with no tick due
    // does not.
    void tickSuivant()
    {
        HorlogeReglee h;
        h.attendre(10);
        QVERIFY(!h.horloge.boucle().tick);
        h.attendre(10);
        QCOMPARE(h.horloge.boucle().facteur, 20 * 60.0 / 1000);
        h.attendre(16);
        QVERIFY(!h.horloge.boucle().tick);
        h.attendre(1);
        QCOMPARE(h.horloge.boucle().facteur, 17 * 60.0 / 1000);
    }

    // No tick while paused, and the time paused does not lengthen the
    // first tick after it.
    void pasDeTickEnPause()
    {
        HorlogeReglee h;
        h.horloge.suspendre(true, HorlogeTicks::Pause::Dialogue);
        h.attendre(500);
        QVERIFY(!h.horloge.boucle().tick);
        h.horloge.suspendre(false, HorlogeTicks::Pause::Dialogue);
        h.attendre(10);
        QVERIFY(!h.horloge.boucle().tick);
        h.attendre(8);
        QCOMPARE(h.horloge.boucle().facteur, 18 * 60.0 / 1000);
    }

    // The report is due after more than 999 ms, paused or not, and waits
    // for rapporterSeconde() to start the next second.
    void rapportDu()
    {
        HorlogeReglee h;
        h.attendre(999.9);
        QVERIFY(!h.horloge.boucle().rapport);
        h.attendre(0.1);
        QVERIFY(h.horloge.boucle().rapport);
        h.horloge.suspendre(true, HorlogeTicks::Pause::Utilisateur);
        QVERIFY(h.horloge.boucle().rapport);
        h.horloge.rapporterSeconde();
        QVERIFY(!h.horloge.boucle().rapport);
        h.attendre(1000);
        QVERIFY(h.horloge.boucle().rapport);
    }

    // A tick over three times the previous one is dropped, once sixty
    // ticks have run; the dropped factor becomes the previous one.
    void calage_data()
    {
        QTest::addColumn<int>("ticks");
        QTest::addColumn<double>("precedent");
        QTest::addColumn<double>("f");
        QTest::addColumn<bool>("abandonne");
        QTest::newRow("premiers ticks") << 59 << 1.0 << 10.0 << false;
        QTest::newRow("soixante ticks") << 60 << 1.0 << 10.0 << true;
        QTest::newRow("juste trois fois") << 60 << 1.5 << 4.5 << false;
        QTest::newRow("plus de trois fois") << 60 << 1.5 << 4.51 << true;
        QTest::newRow("plus court") << 200 << 2.0 << 0.5 << false;
    }
    void calage()
    {
        QFETCH(int, ticks);
        QFETCH(double, precedent);
        QFETCH(double, f);
        QFETCH(bool, abandonne);
        HorlogeReglee h;
        for (int i = 0; i < ticks; ++i)
            h.horloge.compterTick(precedent);
        QCOMPARE(h.horloge.ticksTotal(), ticks);
        QCOMPARE(h.horloge.abandonner(f), abandonne);
        QCOMPARE(h.horloge.ticksTotal(), ticks);
        QCOMPARE(h.horloge.facteurPrecedent(), abandonne ? f : precedent);
    }

    void dureeTick()
    {
        QCOMPARE(HorlogeTicks::dureeTick(1), 1000.0 / Constantes::ticksParSeconde);
        QCOMPARE(HorlogeTicks::dureeTick(3.5), 3.5 * 1000 / 60);
    }

    // The ticks of a second become its rate; the warning comes on the
    // fourth slow second in a row and stays, through fast seconds and
    // pauses, until a slow second clears it.
    void secondes()
    {
        HorlogeReglee h;
        HorlogeTicks& c = h.horloge;
        auto seconde = [&](int ticks) {
            for (int i = 0; i < ticks; ++i)
                c.compterTick(1);
            const int comptes = c.ticksSeconde();
            const bool avertir = c.rapporterSeconde();
            return std::make_tuple(comptes, c.tps(), c.ticksSeconde(), avertir);
        };
        const struct { int ticks; bool avertir; int lentes; } suite[] = {
            {60, false, 0}, {30, false, 0}, {29, false, 1}, {10, false, 2}, {0, false, 3},
            {29, true, 4}, {60, true, 0}, {30, true, 0}, {5, false, 1}, {0, false, 2},
        };
        for (const auto& s : suite) {
            const auto resultat = seconde(s.ticks);
            QCOMPARE(std::get<0>(resultat), s.ticks);
            QCOMPARE(std::get<1>(resultat), s.ticks);
            QCOMPARE(std::get<2>(resultat), 0);
            QCOMPARE(std::get<3>(resultat), s.avertir);
            QCOMPARE(c.secondesLentes(), s.lentes);
            QCOMPARE(c.chuteDetectee(), s.avertir);
        }
    }

    // A paused second counts neither way; a warning already up stays.
    void secondesEnPause()
    {
        HorlogeReglee h;
        HorlogeTicks& c = h.horloge;
        for (int i = 0; i < 3; ++i)
            c.rapporterSeconde();
        QCOMPARE(c.secondesLentes(), 3);
        c.suspendre(true, HorlogeTicks::Pause::Utilisateur);
        QVERIFY(!c.rapporterSeconde());
        QCOMPARE(c.secondesLentes(), 3);
        c.suspendre(false, HorlogeTicks::Pause::Utilisateur);
        QVERIFY(c.rapporterSeconde());
        c.suspendre(true, HorlogeTicks::Pause::Dialogue);
        for (int i = 0; i < 60; ++i)
            c.compterTick(1);
        QVERIFY(c.rapporterSeconde());
        QCOMPARE(c.secondesLentes(), 4);
        QVERIFY(c.chuteDetectee());
    }

    // The user's and the dialogs' requests: paused while either holds, the
    // time paused counted once and kept off the simulated time.
    void pauses()
    {
        HorlogeReglee h;
        HorlogeTicks& c = h.horloge;
        h.attendre(100);
        c.suspendre(false, HorlogeTicks::Pause::Dialogue);
        QVERIFY(!c.enPause());
        QCOMPARE(c.tempsPause(), qint64(0));
        QCOMPARE(c.tempsSimule(), qint64(100));

        c.suspendre(true, HorlogeTicks::Pause::Utilisateur);
        QVERIFY(c.enPause());
        QVERIFY(c.pauseUtilisateur());
        QVERIFY(!c.pauseDialogue());
        h.attendre(10);
        c.suspendre(true, HorlogeTicks::Pause::Dialogue);
        QVERIFY(c.pauseDialogue());
        h.attendre(20);
        c.suspendre(false, HorlogeTicks::Pause::Dialogue);
        QVERIFY(c.enPause());
        QCOMPARE(c.tempsPause(), qint64(0));
        h.attendre(20);
        c.suspendre(false, HorlogeTicks::Pause::Utilisateur);
        QVERIFY(!c.enPause());
        QVERIFY(!c.pauseUtilisateur());
        QCOMPARE(c.tempsPause(), qint64(50));
        c.suspendre(false, HorlogeTicks::Pause::Utilisateur);
        c.suspendre(false, HorlogeTicks::Pause::Dialogue);
        QCOMPARE(c.tempsPause(), qint64(50));
        h.attendre(25);
        QCOMPARE(c.tempsSimule(), qint64(125));

        c.suspendre(true, HorlogeTicks::Pause::Dialogue);
        h.attendre(40);
        QCOMPARE(c.tempsSimule(), qint64(125 + 40));
        c.suspendre(false, HorlogeTicks::Pause::Dialogue);
        QCOMPARE(c.tempsPause(), qint64(90));
        QCOMPARE(c.tempsSimule(), qint64(125));
    }

    // Without a chosen source the clock reads a monotonic timer.
    void sourceParDefaut()
    {
        HorlogeTicks c;
        QVERIFY(c.tempsSimule() >= 0);
        QVERIFY(!c.boucle().rapport);
        QVERIFY(!c.enPause());
    }
};

QTEST_MAIN(TestHorlogeTicks)
#include "tst_horlogeticks.moc"
