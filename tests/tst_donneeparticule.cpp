/*
 * Exercises two value types, one describing a species and one describing the filling of a vessel,
 * by setting fields and reading them back through the getters. No slot depends on another, because
 * each builds its own objects. The copies are what matter most: assignment and copy construction
 * must carry over the fields read back, since the source object is not consulted afterwards.
 */
#include "model/DonneeParticule.h"
#include "model/Remplissage.h"

#include <QtTest>

class TestDonneeParticule : public QObject
{
    Q_OBJECT

private slots:
    void valeursParDefaut()
    {
        const DonneeParticule p(3);
        QCOMPARE(p.id(), 3);
        QCOMPARE(p.nom(), QStringLiteral("Erreur"));
        QCOMPARE(p.formule(), QStringLiteral("Erreur"));
        QCOMPARE(p.couleur(), QColor(0, 0, 0, 255));
        QCOMPARE(p.etat(), int(DonneeParticule::Aqueux));
        QCOMPARE(p.typeIon(), 0);
        QCOMPARE(p.absorbanceRouge(), 0.0);
        QCOMPARE(p.absorbanceMax(), 0.0);
        QCOMPARE(p.conductiviteMolaire(), 0.0);
        QCOMPARE(p.fichier(), QString());
        QVERIFY(!p.fichierDefini());
    }

    // The maximum follows the current three values in both directions. Lowering red and green from
    // 1 to 0.5 brings it down to 0.5, so a running maximum that only grows would fail here.
    void absorbanceMaxSuitLesTrois()
    {
        DonneeParticule p(0);
        p.setAbsorbanceRouge(1);
        p.setAbsorbanceVert(1);
        p.setAbsorbanceBleu(0);
        QCOMPARE(p.absorbanceMax(), 1.0);
        p.setAbsorbanceRouge(0.5);
        p.setAbsorbanceVert(0.5);
        QCOMPARE(p.absorbanceMax(), 0.5);
        p.setAbsorbanceBleu(2);
        QCOMPARE(p.absorbanceMax(), 2.0);
        p.setAbsorbanceBleu(0);
        p.setAbsorbanceRouge(0);
        p.setAbsorbanceVert(0);
        QCOMPARE(p.absorbanceMax(), 0.0);
    }

    void copieComplete()
    {
        DonneeParticule p(1);
        p.setNom("Ion sodium");
        p.setFormule("Na+");
        p.setCouleur(QColor(10, 20, 30, 40));
        p.setEtat(DonneeParticule::Gazeux);
        p.setAbsorbanceVert(0.7);
        p.setConductiviteMolaire(5.01);
        p.setFichier("sodium");
        p.setFichierDefini(true);
        // The target starts with id 9 so that reading 1 afterwards proves the id is assigned along
        // with the other fields.
        DonneeParticule q(9);
        q = p;
        QCOMPARE(q.id(), 1);
        QCOMPARE(q.formule(), QStringLiteral("Na+"));
        // The colour was set with alpha 40 but reads back as 255: the species keeps the red, green
        // and blue parts and stays opaque.
        QCOMPARE(q.couleur(), QColor(10, 20, 30, 255));
        QCOMPARE(q.etat(), int(DonneeParticule::Gazeux));
        QCOMPARE(q.absorbanceMax(), 0.7);
        QCOMPARE(q.conductiviteMolaire(), 5.01);
        QCOMPARE(q.fichier(), QStringLiteral("sodium"));
        QVERIFY(q.fichierDefini());
    }

    void remplissage()
    {
        Remplissage r;
        QVERIFY(r.indicesParticules().isEmpty());
        QVERIFY(r.concentrations().isEmpty());
        r.setRecipient(Remplissage::Burette);
        r.setMaximum(2);
        r.setVolume(12.5);
        r.setTemperature(30);
        // Index 2 appears twice on purpose. The list must keep its order and its duplicates,
        // because concentrations are matched by position: 0.1 and 0.3 both belong to index 2.
        r.setIndicesParticules({2, 0, 2});
        r.setConcentrations({0.1, 0.2, 0.3});
        const Remplissage copie = r;
        QVERIFY(!copie.becher());
        QCOMPARE(copie.maximum(), 2);
        QCOMPARE(copie.volume(), 12.5);
        QCOMPARE(copie.temperature(), 30.0);
        QCOMPARE(copie.indicesParticules(), (QList<int>{2, 0, 2}));
        QCOMPARE(copie.concentrations(), (QList<double>{0.1, 0.2, 0.3}));

        const Remplissage entiere(Remplissage::Burette, 2, 12.5, 30, {2, 0, 2}, {0.1, 0.2, 0.3});
        QCOMPARE(entiere.becher(), copie.becher());
        QCOMPARE(entiere.maximum(), copie.maximum());
        QCOMPARE(entiere.volume(), copie.volume());
        QCOMPARE(entiere.temperature(), copie.temperature());
        QCOMPARE(entiere.indicesParticules(), copie.indicesParticules());
        QCOMPARE(entiere.concentrations(), copie.concentrations());
    }
};

QTEST_GUILESS_MAIN(TestDonneeParticule)
#include "tst_donneeparticule.moc"
