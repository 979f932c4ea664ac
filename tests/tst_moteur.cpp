/*
 * Drives the whole simulation widget through the MoteurTest harness: vessels are filled, the tap
 * is set, ticks are run by hand, and particles, volumes, temperatures and messages are read back.
 * Control goes from a fill request to the particle list, then from each tick to the pouring, the
 * stopwatch and the measures. The tap's value runs from 0, fully open, to 100, closed. With it
 * open, a tick of factor 1 pours 1/30 mL, and a fill makes volume × concentration × 1000
 * particles; most expected numbers below follow from these two rules.
 */
#include "instruments/Chronometre.h"
#include "MoteurTest.h"

#include <QLabel>
#include <QSignalSpy>
#include <QtTest>

namespace {

// Splits the particles by height, y growing downwards: a burette fill goes no lower than 762,
// while a 50 mL beaker fill starts at 851.
bool coteBurette(const ParticuleMobile& p) { return p.y() <= 763; }

} // namespace

class TestMoteur : public QObject
{
    Q_OBJECT

private slots:
    // The state before any fill: no particles, both volumes 0, tap closed, 25 °C and a neutral pH.
    void etatInitial()
    {
        MoteurTest m;
        Simulation& s = *m.simulation;
        QCOMPARE(s.size(), QSize(1700, 1000));
        QVERIFY(s.listeParticules().empty());
        QCOMPARE(s.volumeBecher(), 0.0);
        QCOMPARE(s.volumeBurette(), 0.0);
        QCOMPARE(s.facteurBecher(), 1);
        QCOMPARE(s.facteurBurette(), 1);
        QCOMPARE(s.temperatureBecher(), 25.0);
        QCOMPARE(s.pH(), 7.0);
        QCOMPARE(s.couleurFond(), QColor(140, 140, 140, 255));
        QCOMPARE(s.couleurBecher(), QColor(192, 192, 200, 128));
        QCOMPARE(m.robinet()->value(), 100);
        QCOMPARE(m.robinet()->pos(), QPoint(580, 695));
        QCOMPARE(m.robinet()->size(), QSize(12, 45));
        QCOMPARE(s.findChild<QLabel*>("imageBecher")->toolTip(), QStringLiteral("0 mL"));
        QCOMPARE(s.findChild<QLabel*>("imageBurette")->toolTip(), QStringLiteral("0 mL"));
        QCOMPARE(s.focusPolicy(), Qt::ClickFocus);

        // The children are looked up by object name, so renaming one breaks this table. QVERIFY2
        // leaves the test when a child is not found, before its position is read through a null
        // pointer.
        const struct { const char* nom; QPoint position; } enfants[] = {
            {"chronometre", {250, 10}}, {"conductimetre", {605, 578}}, {"thermometre", {570, 480}},
            {"phmetre", {120, 620}}, {"colorimetre", {200, 400}}, {"imageOrdinateur", {570, 10}},
            {"imageBecher", {450, 700}}, {"imageBurette", {550, 0}}};
        for (const auto& e : enfants) {
            QWidget* w = s.findChild<QWidget*>(e.nom);
            QVERIFY2(w, e.nom);
            QCOMPARE(w->pos(), e.position);
        }
        // isHidden tells a widget hidden on its own account from one that is merely inside a
        // window not yet shown.
        for (const char* cache : {"chronometre", "conductimetre", "thermometre", "phmetre",
                                  "colorimetre", "imageOrdinateur"})
            QVERIFY(s.findChild<QWidget*>(cache)->isHidden());
        QCOMPARE(s.valeurGrandeur(0), 0.0);
        QCOMPARE(s.valeurGrandeur(11), 0.0);
    }

    // The empty laboratory of a new or closed simulation ticks too.
    void sansEspece()
    {
        MoteurTest m(QList<int>{});
        m.remplirBecher(50, 0.1);
        m.ticks(3);
        QVERIFY(m.simulation->listeParticules().empty());
        QCOMPARE(m.simulation->ticksTotal(), 3);
        QCOMPARE(m.simulation->volumeBecher(), 50.0);
    }

    // 50 mL at 0.1 gives 50 × 0.1 × 1000 = 5000 particles, laid on whole pixels. They share 172
    // columns and 81 rows, about 29 to a column and 62 to a row, enough to reach the edges and
    // test the exact bounds.
    void remplirLeBecher()
    {
        MoteurTest m;
        m.remplirBecher(50, 0.1);
        const Simulation& s = *m.simulation;
        QCOMPARE(int(s.listeParticules().size()), 5000);
        QCOMPARE(s.compteBecher(), 5000);
        QCOMPARE(s.volumeBecher(), 50.0);
        int xMin = 10000, xMax = 0, yMin = 10000, yMax = 0;
        for (const ParticuleMobile& p : s.listeParticules()) {
            xMin = qMin(xMin, p.xi()); xMax = qMax(xMax, p.xi());
            yMin = qMin(yMin, p.yi()); yMax = qMax(yMax, p.yi());
            QCOMPARE(p.x(), double(p.xi()));
            QCOMPARE(p.espece(), m.general.particule(0));
        }
        QCOMPARE(xMin, 471);
        QCOMPARE(xMax, 642);
        QCOMPARE(yMin, 851);
        QCOMPARE(yMax, 931);
    }

    // The level is 30 for 25 mL and the first particle lies 71 pixels below it, at 101. The column
    // ends at 762, so its middle is (101 + 762) / 2 = 431.5, and half of the 2500 particles is
    // 1250.
    void remplirLaBurette()
    {
        MoteurTest m;
        m.remplirBurette(25, 0.1);
        const Simulation& s = *m.simulation;
        QCOMPARE(Simulation::niveauBurette(s.volumeBurette(), s.facteurBurette()), 30);
        QCOMPARE(int(s.listeParticules().size()), 2500);
        QCOMPARE(s.volumeInitialBurette(), 25.0);
        double yMin = 1e9, yMax = 0;
        for (const ParticuleMobile& p : s.listeParticules()) {
            yMin = qMin(yMin, p.y()); yMax = qMax(yMax, p.y());
            QVERIFY(p.xi() >= 556 && p.xi() <= 563);
        }
        QCOMPARE(yMin, 101.0);
        QCOMPARE(yMax, 762.0);
        // Spread evenly down the column: as many in the upper as in the lower half.
        const int haut = m.compter([](const ParticuleMobile& p) { return p.y() < 431.5; });
        QVERIFY2(qAbs(haut - 1250) < 60, qPrintable(QString::number(haut)));
    }

    // With factor 2 the same 25 mL fills about half the height: particles start at 362 + 71 = 433
    // instead of 101, and the bottom stays at 762.
    void cinquanteMillilitresDansLaGrandeBurette()
    {
        MoteurTest m;
        m.remplirBurette(25, 0.01, 0, 2);
        QCOMPARE(m.simulation->facteurBurette(), 2);
        QCOMPARE(Simulation::niveauBurette(25, 2), 362);
        for (const ParticuleMobile& p : m.simulation->listeParticules())
            QVERIFY(p.y() >= 362 + 71 && p.y() <= 762);
    }

    // Entries -1 and 7 name no species and are skipped; at concentration 1 they would have added
    // 10000 particles each. The others give 10 × 0.01 × 1000 = 100 and 200, in the order of the
    // request, hence species 1 first and species 0 last.
    void volumeNulEtEntreesSansEspece()
    {
        MoteurTest m({DonneeParticule::Aqueux, DonneeParticule::Aqueux});
        m.remplirBecher(0, 1);
        QVERIFY(m.simulation->listeParticules().empty());
        QCOMPARE(m.simulation->volumeBecher(), 0.0);
        m.simulation->donneeRemplissageRecu(
            MoteurTest::requete(true, 1, 10, 25, {-1, 1, 7, 0}, {1, 0.01, 1, 0.02}));
        QCOMPARE(int(m.simulation->listeParticules().size()), 100 + 200);
        QCOMPARE(m.simulation->listeParticules().front().idEspece(), 1);
        QCOMPARE(m.simulation->listeParticules().back().idEspece(), 0);
    }

    // A fill replaces the contents, volume, temperature and factor of its own vessel and leaves
    // the other's. The second burette fill also makes 5 × 0.02 × 1000 = 100 particles: an appended
    // fill would show 200.
    void unRemplissageRemplace()
    {
        MoteurTest m;
        m.remplirBurette(10, 0.01);
        m.remplirBecher(50, 0.01, 0, 2, 30);
        m.remplirBecher(20, 0.02, 0, 4, 40);
        const Simulation& s = *m.simulation;
        QCOMPARE(int(s.listeParticules().size()), 100 + 400);
        QCOMPARE(m.compter(coteBurette), 100);
        QCOMPARE(s.volumeBecher(), 20.0);
        QCOMPARE(s.temperatureBecher(), 40.0);
        QCOMPARE(s.facteurBecher(), 4);
        QCOMPARE(s.compteBecher(), 400);
        QCOMPARE(s.volumeBurette(), 10.0);
        m.remplirBurette(5, 0.02);
        QCOMPARE(m.compter(coteBurette), 100);
        QCOMPARE(s.volumeBecher(), 20.0);
        QCOMPARE(int(s.listeParticules().size()), 500);
    }

    // The pause set with a second argument of false ends with the dialog, whether its request is
    // accepted or cancelled.
    void remplissageLeveLaPauseDuDialogue()
    {
        MoteurTest m;
        m.simulation->suspendre(true, false);
        m.remplirBecher(10, 0.01);
        QVERIFY(!m.simulation->enPause());
        m.simulation->suspendre(true, false);
        m.simulation->donneeAnnuler();
        QVERIFY(!m.simulation->enPause());
    }

    // Setting the volume or the temperature directly adds and removes no particles: the 500 of the
    // fill remain, merely diluted. Temperatures below 0 °C are kept as given.
    void eauEtTemperature()
    {
        MoteurTest m;
        m.remplirBecher(50, 0.01);
        m.simulation->setVolumeBecher(100);
        m.simulation->setTemperatureBecher(-10);
        QCOMPARE(m.simulation->volumeBecher(), 100.0);
        QCOMPARE(m.simulation->temperatureBecher(), -10.0);
        QCOMPARE(int(m.simulation->listeParticules().size()), 500);
    }

    // Concentrations of 0 leave only the liquids to follow. Sixty ticks pour 2 mL, and the
    // temperature is the mean weighted by volume: (50 × 20 + 2 × 40) / 52, about 20.77 °C.
    void robinetOuvertMelange()
    {
        MoteurTest m;
        m.remplirBecher(50, 0, 0, 1, 20);
        m.remplirBurette(25, 0, 0, 1, 40);
        m.robinet()->setValue(0);
        m.ticks(60);
        QCOMPARE(m.simulation->volumeBecher(), 52.0);
        QCOMPARE(m.simulation->volumeBurette(), 23.0);
        QVERIFY(qAbs(m.simulation->temperatureBecher() - (50 * 20 + 2 * 40) / 52.0) < 1e-9);
        QCOMPARE(m.robinet()->value(), 0);
        QCOMPARE(m.simulation->findChild<QLabel*>("imageBecher")->toolTip(), QStringLiteral("52 mL"));

        // Half open, twice as long a tick: the same 1/60 mL per tick unit.
        m.robinet()->setValue(50);
        m.ticks(30, 2.0);
        QVERIFY(qAbs(m.simulation->volumeBecher() - 53.0) < 1e-9);
    }

    // An open tap would move 1/30 mL in the single tick, so unchanged volumes show that it closed
    // before pouring. The 0.02 mL above 100 is cut from the beaker and not given back to the
    // burette.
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
        MoteurTest m;
        m.remplirBurette(burette, 0);
        m.remplirBecher(1, 0);
        // The volume is set after the fill, which would otherwise replace it, and before the tap
        // opens.
        m.simulation->setVolumeBecher(becher);
        m.robinet()->setValue(0);
        m.ticks(1);
        QCOMPARE(m.robinet()->value(), 100);
        QTEST(m.simulation->volumeBecher(), "becherApres");
        QTEST(m.simulation->volumeBurette(), "buretteApres");
    }

    // Sixteen ticks pour about 0.533 mL out of 0.51, leaving the burette slightly below zero with
    // the tap still open. The next tick brings the volume back to 0 and closes the tap, so a
    // negative volume can be seen for one tick.
    void derniereGoutteCorrigee()
    {
        MoteurTest m;
        m.remplirBurette(0.51, 0);
        m.remplirBecher(10, 0);
        m.robinet()->setValue(0);
        m.ticks(16);
        QVERIFY(m.simulation->volumeBurette() < 0);
        QCOMPARE(m.robinet()->value(), 0);
        m.ticks(1);
        QCOMPARE(m.simulation->volumeBurette(), 0.0);
        QCOMPARE(m.robinet()->value(), 100);
    }

    // The column follows the level down: the burette keeps the share of its
    // particles that it keeps of its volume, and what leaves lands in the beaker.
    void particulesSuiventLeNiveau()
    {
        MoteurTest m;
        m.remplirBurette(25, 0.01);
        m.remplirBecher(50, 0);
        m.robinet()->setValue(0);
        m.ticks(360);
        // 360 ticks pour 12 of the 25 mL; 13 / 25 of the 250 particles is 130, with a margin
        // because particles leave one by one.
        const int restantes = m.compter(coteBurette);
        QVERIFY2(qAbs(restantes - 130) <= 15, qPrintable(QString::number(restantes)));
        // The last 13 mL need 390 ticks; the rest give the final particles time to reach the
        // beaker. The total must still be 250: none is lost on the way.
        m.ticks(450 + 120);
        QCOMPARE(m.simulation->volumeBurette(), 0.0);
        QCOMPARE(m.compter(coteBurette), 0);
        QCOMPARE(int(m.simulation->listeParticules().size()), 250);
        const int ys = Simulation::surfaceBecher(m.simulation->volumeBecher(), 1);
        // Half a pixel is allowed at each end, since positions are no longer whole numbers once
        // particles move.
        for (const ParticuleMobile& p : m.simulation->listeParticules())
            QVERIFY(p.y() >= ys + 3 - 0.5 && p.y() <= 931.5);
        QCOMPARE(m.simulation->compteBecher(), 250);
    }

    // The two kinds of pause, told apart by the second argument, are held separately: the
    // simulation resumes when both are lifted. The paused time runs from the first request and is
    // added at the final resume, so it reads 0 in between, and resuming again adds nothing.
    void pauses()
    {
        MoteurTest m;
        Simulation& s = *m.simulation;
        s.suspendre(false, false);
        QVERIFY(!s.enPause());
        QCOMPARE(s.tempsPause(), qint64(0));

        s.suspendre(true, true);
        s.suspendre(true, false);
        QTest::qSleep(30);
        s.suspendre(false, false);
        QVERIFY(s.enPause());
        QCOMPARE(s.tempsPause(), qint64(0));
        QTest::qSleep(20);
        s.suspendre(false, true);
        QVERIFY(!s.enPause());
        // At least the 50 ms slept while paused, counted once.
        const qint64 pause = s.tempsPause();
        QVERIFY2(pause >= 50, qPrintable(QString::number(pause)));
        s.suspendre(false, true);
        s.suspendre(false, false);
        QCOMPARE(s.tempsPause(), pause);
    }

    // A tick is dropped when its factor is more than three times the previous one, once sixty
    // ticks have passed. 3.5 after 1 is dropped: nothing moves and the tick is not counted, but
    // 3.5 becomes the new reference, so that a lasting slowdown is accepted from the next tick.
    void tickTropLongAbandonne()
    {
        MoteurTest m;
        m.remplirBecher(50, 0.01);
        Simulation& s = *m.simulation;
        auto* chrono = s.findChild<Chronometre*>("chronometre");
        // The first sixty ticks are never dropped.
        s.executerTick(10);
        QCOMPARE(s.ticksTotal(), 1);
        for (int i = 0; i < 60; ++i)
            s.executerTick(1);
        QCOMPARE(s.ticksTotal(), 61);
        chrono->actualiser(10000);
        const double avant = chrono->valeur();
        const std::vector<ParticuleMobile> positions = s.listeParticules();

        s.executerTick(3.5);
        QCOMPARE(s.ticksTotal(), 61);
        QCOMPARE(s.facteurPrecedent(), 3.5);
        for (std::size_t i = 0; i < positions.size(); ++i)
            QCOMPARE(s.listeParticules()[i].x(), positions[i].x());
        // The same clock value as before, so the difference comes from the dropped tick alone: its
        // 3.5 / 60 s, about 0.058 s, is taken off the stopwatch to keep it in step with the
        // simulation.
        chrono->actualiser(10000);
        QVERIFY(qAbs(chrono->valeur() - (avant - 3.5 / 60)) < 1e-9);

        // Three times the previous one is still a tick.
        s.executerTick(3 * 3.5);
        QCOMPARE(s.ticksTotal(), 62);
    }

    // A second is slow below 30 ticks. Three slow ones in a row are only counted, and the fourth
    // raises the warning. A fast second sets the count back to 0 but leaves the warning up.
    void rapportDeLaSeconde()
    {
        MoteurTest m;
        Simulation& s = *m.simulation;
        QSignalSpy textes(&s, &Simulation::lagging);
        const QString alerte = QStringLiteral("Chute importante de la fréquence de la simulation detectée !");
        // Plays one second: runs the ticks, asks for the report and takes the last text emitted
        // out of the spy.
        auto seconde = [&](int ticks) {
            m.ticks(ticks);
            s.rapporterSeconde();
            return textes.takeLast().at(0).toString();
        };

        QCOMPARE(seconde(60), QString());
        s.setAfficherTps(true);
        QCOMPARE(seconde(57), QStringLiteral("57 TPS"));
        QCOMPARE(s.tps(), 57);
        QCOMPARE(s.ticksSeconde(), 0);
        QCOMPARE(seconde(29), QStringLiteral("29 TPS"));
        QCOMPARE(seconde(10), QStringLiteral("10 TPS"));
        QCOMPARE(seconde(0), QStringLiteral("0 TPS"));
        QCOMPARE(s.secondesLentes(), 3);
        QCOMPARE(seconde(29), QStringLiteral("29 TPS - ") + alerte);
        QVERIFY(s.chuteDetectee());
        QCOMPARE(seconde(30), QStringLiteral("30 TPS - ") + alerte);
        QCOMPARE(s.secondesLentes(), 0);
        s.setAfficherTps(false);
        QCOMPARE(seconde(60), alerte);
        // A paused second has no ticks but is not counted as slow, and the warning stays.
        s.suspendre(true, true);
        QCOMPARE(seconde(0), alerte);
        QCOMPARE(s.secondesLentes(), 0);
        s.suspendre(false, true);
        // The first slow second after fast ones clears the warning.
        QCOMPARE(seconde(5), QString());
        QVERIFY(!s.chuteDetectee());
        QCOMPARE(s.secondesLentes(), 1);
    }

    // Emptying also sets the beaker to 0 °C, not to the 25 °C of a new simulation.
    void viderEtRelier()
    {
        MoteurTest m({DonneeParticule::Aqueux, DonneeParticule::Aqueux});
        m.remplirBecher(10, 0.01, 1);
        m.remplirBurette(10, 0.01, 0);
        m.simulation->vider();
        QVERIFY(m.simulation->listeParticules().empty());
        QCOMPARE(m.simulation->temperatureBecher(), 0.0);
        QCOMPARE(m.simulation->volumeBurette(), 0.0);

        m.remplirBecher(10, 0.01, 1);
        // Particles refer to their species by pointer. Once the General has taken over a copy,
        // relierEspeces must point each particle at the species now held under its index.
        General copie = m.general.copier();
        m.general.reprendre(copie);
        m.simulation->relierEspeces();
        for (const ParticuleMobile& p : m.simulation->listeParticules())
            QCOMPARE(p.espece(), m.general.particule(1));
    }

    // Read by index as the logger does: 2 is the poured volume, 3 and 4 the temperature in °C and
    // K, 5 the pH, 6 the H3O+ concentration, 10^-7 at pH 7, and 10 the transmission, 100 % for
    // water that absorbs nothing.
    void grandeurs()
    {
        MoteurTest m;
        m.remplirBurette(20, 0);
        m.remplirBecher(10, 0);
        m.robinet()->setValue(0);
        m.ticks(60);
        QVERIFY(qAbs(m.simulation->valeurGrandeur(2) - 2.0) < 1e-9);
        m.simulation->afficherThermometre(true);
        m.simulation->afficherPHMetre(true);
        // The readings come from the measures a tick publishes, so one is run after the meters are
        // shown.
        m.ticks(1);
        QVERIFY(qAbs(m.simulation->valeurGrandeur(3) - 25.0) < 1e-9);
        QVERIFY(qAbs(m.simulation->valeurGrandeur(4) - 298.15) < 1e-9);
        QCOMPARE(m.simulation->valeurGrandeur(5), 7.0);
        QVERIFY(qAbs(m.simulation->valeurGrandeur(6) - 1e-7) < 1e-20);
        QCOMPARE(m.simulation->valeurGrandeur(10), 100.0);
        // isVisibleTo asks whether the meter would appear with its parent, so the window itself
        // need not be on screen.
        QVERIFY(m.simulation->findChild<QWidget*>("thermometre")->isVisibleTo(m.simulation));
        m.simulation->afficherThermometre(false);
        QVERIFY(m.simulation->findChild<QWidget*>("thermometre")->isHidden());
    }
};

// Widgets need a full application object, which the GUI-less main of the other tests does not
// create.
QTEST_MAIN(TestMoteur)
#include "tst_moteur.moc"
