/*
 * Checks a strong acid titrated by a strong base at two levels: what the reader makes of the
 * simulation file, then what the laboratory measures as the burette empties into the beaker.
 * Before each test, init copies the simulations and particles into a relative data/bibliotheque
 * tree. The run fills both vessels, advances step by step, keeps a few readings and compares them
 * with what the chemistry predicts.
 */
#include "DossierTest.h"
#include "engine/Laboratoire.h"
#include "files/ErreursLecture.h"
#include "files/FichierSimulation.h"
#include "model/DonneeParticule.h"
#include "model/DonneeReaction.h"
#include "model/Experience.h"
#include "model/Remplissage.h"

#include <QDir>
#include <QtTest>

// The titration shipped in the library, loaded from a copy of it and run
// as its description tells the student to.
class TestTitrage : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        m_dossier.reset(new DossierTest);
        for (const char* sous : {"simulations", "particules"}) {
            const QString source = QStringLiteral(ONDIVAR_SOURCE_DIR "/data/bibliotheque/") + sous;
            QDir().mkpath(QStringLiteral("data/bibliotheque/") + sous);
            // QFile::copy refuses to overwrite, so a file already in place fails here; a failure
            // in init makes Qt Test skip the test itself.
            for (const QString& f : QDir(source).entryList(QDir::Files))
                QVERIFY(QFile::copy(source + "/" + f, QStringLiteral("data/bibliotheque/") + sous + "/" + f));
        }
    }
    void cleanup() { m_dossier.reset(); }

    void chargement()
    {
        ErreursLecture erreurs;
        std::unique_ptr<Experience> g = FichierSimulation::lire("titrage_acide_chlorhydrique.ovsim", erreurs);
        QVERIFY(g);
        QCOMPARE(erreurs.texte(), QString());
        QCOMPARE(g->nombreParticules(), 4);
        QVERIFY(g->modePH());
        QCOMPARE(g->particule(g->indiceHydroxonium())->formule(), QStringLiteral("H3O+"));
        QCOMPARE(g->particule(g->indiceHydroxyde())->formule(), QStringLiteral("HO-"));
        QCOMPARE(g->nombreReactions(), 1);
        QCOMPARE(g->reaction(0)->equation(), QStringLiteral("H3O+ + HO-   ->   cH2O + 55.8kJ"));
        QVERIFY(g->description().contains(QStringLiteral("Remplir Becher")));
    }

    void sautDePH()
    {
        ErreursLecture erreurs;
        std::unique_ptr<Experience> charge = FichierSimulation::lire("titrage_acide_chlorhydrique.ovsim", erreurs);
        Experience experience;
        experience = *charge;
        Laboratoire labo(&experience);
        labo.setGraine(3);

        auto remplir = [&](bool becher, double volume, const QStringList& formules) {
            QList<int> indices;
            QList<double> concentrations;
            // Species are found by formula, so their order in the file does not matter.
            for (int i = 0; i < experience.nombreParticules(); ++i)
                if (formules.contains(experience.particule(i)->formule())) {
                    indices << i;
                    concentrations << 0.01;
                }
            labo.remplir(Remplissage(
                becher ? Remplissage::Becher : Remplissage::Burette, 1, volume, 25, indices, concentrations));
        };
        // 20 mL of acid against base at the same 0.01 puts the equivalence at 20 mL poured,
        // leaving 5 mL of excess base in the burette.
        remplir(true, 20, {"H3O+", "Cl-"});
        remplir(false, 25, {"HO-", "Na+"});
        // Slowly, as a student would: 0.4 mL a second lets the ions meet.
        int robinet = 80;

        double pHA10 = 0, conductiviteMin = 1e9, verseAuMin = 0;
        for (int t = 0; t < 4200; ++t) {
            // The tap setting returned by one step feeds the next, so a change made by the
            // laboratory holds.
            robinet = labo.avancer(1.0, robinet);
            const double verse = labo.volumeInitialBurette() - labo.volumeBurette();
            // The last step within 0.02 mL of 10 wins; if none falls there, pHA10 stays 0 and its
            // check fails.
            if (qAbs(verse - 10) < 0.02)
                pHA10 = labo.pH();
            // Conductivity falls while Na+ replaces the more mobile H3O+, then rises with excess
            // HO-, so its minimum marks the equivalence.
            if (verse > 2 && labo.conductivite() < conductiviteMin) {
                conductiviteMin = labo.conductivite();
                verseAuMin = verse;
            }
        }
        // Half neutralised: 0.1 mmol of H3O+ left in 30 mL is 0.0033 mol/L, a pH near 2.5.
        QVERIFY2(pHA10 > 2 && pHA10 < 3, qPrintable(QString::number(pHA10)));
        // With all 25 mL poured, 0.05 mmol of HO- in 45 mL gives a pH near 11.
        QVERIFY2(labo.pH() > 10.5, qPrintable(QString::number(labo.pH())));
        QVERIFY2(qAbs(verseAuMin - 20) < 2.5, qPrintable(QString::number(verseAuMin)));
        // Both solutions start at 25 and the reaction gives off heat.
        QVERIFY(labo.temperatureBecher() > 25);
    }

private:
    QScopedPointer<DossierTest> m_dossier;
};

QTEST_MAIN(TestTitrage)
#include "tst_titrage.moc"
