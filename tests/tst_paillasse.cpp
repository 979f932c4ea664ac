#include "DossierTest.h"
#include "engine/Paillasse.h"
#include "model/DonneeParticule.h"
#include "model/Experience.h"
#include "model/Remplissage.h"

#include <QSignalSpy>
#include <QtTest>

#include <cmath>
#include <vector>

namespace {

// Hydrochloric acid's ions and water's other ion, in pH mode.
enum Espece { Oxonium, Hydroxyde, Chlorure };

class PaillasseTest
{
public:
    PaillasseTest()
    {
        // The ion types tell the description which species are water's
        // ions; they are read as a species is added.
        for (int e : {Oxonium, Hydroxyde, Chlorure}) {
            DonneeParticule espece(e);
            espece.setTypeIon(e == Oxonium ? -1 : e == Hydroxyde ? 1 : 0);
            experience.ajouterParticule(espece);
        }
        experience.setModePH(true);
        paillasse.setGraine(20261215);
        QObject::connect(&paillasse, &Paillasse::mesuresPrises, [this](const Mesures& m) { mesures.push_back(m); });
    }

    void ticks(int n)
    {
        for (int i = 0; i < n; ++i)
            paillasse.avancer(1.0);
    }

    DossierTest dossier;
    Experience experience;
    Paillasse paillasse {&experience};
    std::vector<Mesures> mesures;
};

bool proches(double a, double b)
{
    return std::abs(a - b) < 1e-9;
}

} // namespace

// The running laboratory with no widget at all, as the main window drives
// it: fills, the tap, the ticks, and what it publishes after each.
class TestPaillasse : public QObject
{
    Q_OBJECT

private slots:
    // 20 mL of hydrochloric acid at 0.01 mol/L, then water from the burette
    // through a half-open tap, 1 mL/s: after a second, 21 mL hold the same
    // 0.2 mmol of oxonium.
    void remplirOuvrirEtMesurer()
    {
        PaillasseTest t;
        QSignalSpy valeurs(&t.paillasse, &Paillasse::valeursEspeces);
        QSignalSpy remplissages(&t.paillasse, &Paillasse::remplissageFait);
        t.paillasse.remplir(Remplissage(Remplissage::Becher, 1, 20, 25, {Oxonium, Chlorure}, {0.01, 0.01}));
        t.paillasse.remplir(Remplissage(Remplissage::Burette, 1, 25, 25, {}, {}));
        QCOMPARE(remplissages.count(), 2);

        t.ticks(1);
        QCOMPARE(int(t.mesures.size()), 1);
        QVERIFY2(proches(t.mesures.back().pH, 2.0), qPrintable(QString::number(t.mesures.back().pH, 'g', 17)));
        QCOMPARE(t.mesures.back().volumeBecher, 20.0);
        QCOMPARE(t.mesures.back().volumeVerse, 0.0);
        QCOMPARE(valeurs.count(), 1);
        QCOMPARE(valeurs.takeLast().at(0).toStringList(),
            (QStringList {QStringLiteral("0.0002 mol"), QStringLiteral("0 mol"), QStringLiteral("0.0002 mol")}));

        t.paillasse.setRobinet(Paillasse::robinetFerme / 2);
        t.ticks(60);
        QCOMPARE(int(t.mesures.size()), 61);
        const Mesures& apres = t.mesures.back();
        QVERIFY2(proches(apres.volumeVerse, 1.0), qPrintable(QString::number(apres.volumeVerse, 'g', 17)));
        QVERIFY(proches(apres.volumeBecher, 21.0));
        const double oxonium = 0.01 * 20 / 21;
        QVERIFY2(proches(apres.pH, -std::log10(oxonium)), qPrintable(QString::number(apres.pH, 'g', 17)));
        // The instruments' measures are the laboratory's own, tick by tick.
        QCOMPARE(apres.pH, t.paillasse.laboratoire().mesures().pH);
        QCOMPARE(valeurs.count(), 60);
        QCOMPARE(valeurs.takeLast().at(0).toStringList().at(Oxonium), QStringLiteral("0.0002 mol"));

        t.paillasse.setAfficherConcentration(true);
        t.paillasse.setRobinet(Paillasse::robinetFerme);
        t.ticks(1);
        QCOMPARE(valeurs.takeLast().at(0).toStringList(),
            (QStringList {
                QStringLiteral("0.009524 mol.L⁻¹"), QStringLiteral("0 mol.L⁻¹"), QStringLiteral("0.009524 mol.L⁻¹")}));
        QVERIFY(proches(t.mesures.back().volumeVerse, 1.0));
    }

    // A burette run dry closes the tap, said once.
    void robinetFermeParLaBuretteVide()
    {
        PaillasseTest t;
        QSignalSpy robinet(&t.paillasse, &Paillasse::robinetChange);
        t.paillasse.remplir(Remplissage(Remplissage::Becher, 1, 20, 25, {Oxonium}, {0.01}));
        t.paillasse.remplir(Remplissage(Remplissage::Burette, 1, 1, 25, {}, {}));
        t.paillasse.setRobinet(0);
        // Wide open, 2 mL/s: the millilitre is gone within 30 ticks.
        t.ticks(40);
        QCOMPARE(robinet.count(), 1);
        QCOMPARE(robinet.at(0).at(0).toInt(), Paillasse::robinetFerme);
        QCOMPARE(t.paillasse.robinet(), Paillasse::robinetFerme);
        QCOMPARE(t.mesures.back().volumeVerse, 1.0);
    }

    // Left to its own timer chain, the laboratory ticks by itself; the
    // user's pause holds it, and the dialogs' pause is lifted by a fill.
    // A fill past the ceiling leaves the laboratory as it was and says
    // nothing was done, the dialog's pause lifted all the same.
    void remplissageRefuseAuPlafond()
    {
        PaillasseTest t;
        t.paillasse.setPlafondParticules(1000);
        t.paillasse.remplir(Remplissage(Remplissage::Becher, 1, 10, 25, {Oxonium}, {0.01}));
        QCOMPARE(int(t.paillasse.laboratoire().particules().size()), 100);
        QSignalSpy remplissages(&t.paillasse, &Paillasse::remplissageFait);
        t.paillasse.suspendre(true, HorlogeTicks::Pause::Dialogue);
        t.paillasse.remplir(Remplissage(Remplissage::Becher, 1, 20, 25, {Oxonium}, {0.1}));
        QCOMPARE(remplissages.count(), 0);
        QVERIFY(!t.paillasse.horloge().pauseDialogue());
        QCOMPARE(int(t.paillasse.laboratoire().particules().size()), 100);
        QCOMPARE(t.paillasse.laboratoire().volumeBecher(), 10.0);
    }

    void chaineDeMinuteries()
    {
        PaillasseTest t;
        QSignalSpy valeurs(&t.paillasse, &Paillasse::valeursEspeces);
        QVERIFY(valeurs.wait(5000));
        t.paillasse.suspendre(true, HorlogeTicks::Pause::Utilisateur);
        t.paillasse.suspendre(true, HorlogeTicks::Pause::Dialogue);
        t.paillasse.remplir(Remplissage(Remplissage::Becher, 1, 10, 25, {Oxonium}, {0.01}));
        QVERIFY(!t.paillasse.horloge().pauseDialogue());
        QVERIFY(t.paillasse.horloge().enPause());
        t.paillasse.suspendre(false, HorlogeTicks::Pause::Utilisateur);
        QVERIFY(!t.paillasse.horloge().enPause());
        const int avant = valeurs.count();
        QTRY_VERIFY_WITH_TIMEOUT(valeurs.count() > avant, 5000);
        QCOMPARE(valeurs.last().at(0).toStringList().at(Oxonium), QStringLiteral("0.0001 mol"));
    }
};

QTEST_GUILESS_MAIN(TestPaillasse)
#include "tst_paillasse.moc"
