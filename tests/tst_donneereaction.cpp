/*
 * Checks the arithmetic and bookkeeping of a reaction: rate constant, catalysts, merging of
 * repeated species, pH influence, heating, equation text and product colour. A reaction refers to
 * its species by pointer, so the tests keep species in local variables that live as long as the
 * reaction and compare addresses as well as ids. Expected rates are recomputed from the formula in
 * the test, while limits and texts come from data tables. Reactants, products and catalysts are
 * parallel lists, where the same index must give the species, its id and its coefficient or
 * energy.
 */
#include "model/DonneeParticule.h"
#include "model/DonneeReaction.h"

#include <QtTest>
#include <cmath>
#include <limits>

namespace {

// Builds a species from the few fields a reaction reads here. It is returned by value, so store it
// in a named variable before passing its address to a reaction; a pointer to the temporary would
// dangle.
DonneeParticule espece(int id, const char* formule, QColor couleur = QColor(0, 0, 0))
{
    DonneeParticule p(id);
    p.setFormule(formule);
    p.setCouleur(couleur);
    return p;
}

} // namespace

class TestDonneeReaction : public QObject
{
    Q_OBJECT

private slots:
    void constante()
    {
        DonneeReaction r(0);
        // With the default energy the exponential is 1, so the result is the default factor of 200
        // alone.
        QCOMPARE(r.constanteVitesse(25), 200.0);
        r.setEnergieActivation(50e3);
        // Rate = factor * exp(-E / (R * T)), with T in kelvin. At 25 degrees R * T is about 2479,
        // so the exponent is about -20.17 and the rate about 3.48e-7. The separate check against
        // that number guards the formula written in the test itself.
        const double attendu = 200 * std::exp(-50e3 / ((25 + 273.15) * 8.31446261815324));
        QCOMPARE(r.constanteVitesse(25), attendu);
        QVERIFY(std::abs(attendu - 3.48e-7) < 0.01e-7);
        // A new temperature recomputes.
        QVERIFY(r.constanteVitesse(60) > attendu);
    }

    // The ends of the dialog's ranges: a zero factor, energies of +-1e18,
    // absolute zero. The rate stays a finite number of the right sign.
    void constanteAuxLimites_data()
    {
        QTest::addColumn<double>("facteur");
        QTest::addColumn<double>("energie");
        QTest::addColumn<double>("temperature");
        QTest::addColumn<double>("constante");

        // An energy of -1e18 at 25 degrees gives an exponent near +4e14, far beyond what exp can
        // hold. The result must be capped at the largest finite double instead of infinity. With a
        // zero factor the product would be 0 times infinity, which is not a number, so 0 is
        // expected there.
        const double plusGrande = std::numeric_limits<double>::max();
        QTest::newRow("facteur nul, energie negative") << 0.0 << -1e18 << 25.0 << 0.0;
        QTest::newRow("facteur nul, energie positive") << 0.0 << 1e18 << 25.0 << 0.0;
        QTest::newRow("energie negative") << 200.0 << -1e18 << 25.0 << plusGrande;
        QTest::newRow("energie positive") << 200.0 << 1e18 << 25.0 << 0.0;
        // At -273.15 degrees the kelvin temperature is 0 and the exponent would divide by zero.
        // The expected rate is 0 whatever the sign of the energy, including zero energy, where the
        // quotient would be 0 / 0.
        QTest::newRow("zero absolu") << 200.0 << 50e3 << -273.15 << 0.0;
        QTest::newRow("zero absolu, energie nulle") << 200.0 << 0.0 << -273.15 << 0.0;
        QTest::newRow("zero absolu, energie negative") << 200.0 << -1e18 << -273.15 << 0.0;
        QTest::newRow("10000 degres, energie negative") << 200.0 << -1e18 << 10000.0 << plusGrande;
    }
    void constanteAuxLimites()
    {
        QFETCH(double, facteur);
        QFETCH(double, energie);
        QFETCH(double, temperature);
        QFETCH(double, constante);
        DonneeReaction r(0);
        r.setFacteurPreExponentiel(facteur);
        r.setEnergieActivation(energie);
        DonneeParticule a = espece(0, "A");
        // The catalyst gets the same energy as the uncatalysed path, so one expected value serves
        // both calls below and the limits are checked on both.
        r.ajouterCatalyseur(energie, &a);
        QCOMPARE(r.constanteVitesse(temperature), constante);
        QCOMPARE(r.constanteVitesse(temperature, 0), constante);
    }

    void catalyseurs()
    {
        DonneeParticule a = espece(0, "A"), c1 = espece(1, "C"), c2 = espece(2, "D");
        DonneeReaction r(0);
        r.ajouterReactif(1, &a);
        r.setEnergieActivation(80e3);
        r.ajouterCatalyseur(30e3, &c1);
        r.ajouterCatalyseur(10e3, &c2);
        const double rt = (25 + 273.15) * 8.31446261815324;
        // The second argument is a position in the catalyst list, and that catalyst's energy
        // replaces the reaction's own. Without it, the 80e3 of the reaction applies even though
        // catalysts are present.
        QCOMPARE(r.constanteVitesse(25, 0), 200 * std::exp(-30e3 / rt));
        QCOMPARE(r.constanteVitesse(25, 1), 200 * std::exp(-10e3 / rt));
        QCOMPARE(r.constanteVitesse(25), 200 * std::exp(-80e3 / rt));

        r.supprimerCatalyseur(0);
        QCOMPARE(r.catalyseurs().size(), 1);
        QCOMPARE(r.idCatalyseurs(), QList<int>{2});
        QCOMPARE(r.energiesActivationCatalyseurs(), QList<double>{10e3});
        // Removal shifts the later entries down, so position 0 now means species 2 with its energy
        // of 10e3. A position kept from before the removal would be stale.
        QCOMPARE(r.constanteVitesse(25, 0), 200 * std::exp(-10e3 / rt));
    }

    // Each group ends with one entry per species, at its first place, the
    // others in their order; a catalyst keeps its fastest path.
    void fusionnerDoublons_data()
    {
        QTest::addColumn<QList<int>>("ids");
        QTest::addColumn<QList<double>>("valeurs");
        QTest::addColumn<QList<int>>("idsFusionnes");
        QTest::addColumn<QList<double>>("valeursFusionnees");
        QTest::newRow("sans doublon") << QList<int> {2, 0, 1} << QList<double> {3, 1, 2} << QList<int> {2, 0, 1}
                                      << QList<double> {3, 1, 2};
        QTest::newRow("deux fois A") << QList<int> {0, 0} << QList<double> {1, 1} << QList<int> {0}
                                     << QList<double> {2};
        // Coefficients add up per species: A is 1 + 3 + 5 = 9, B is 2 + 6 = 8 and C stays 4.
        // Catalyst energies are not added; A keeps the lowest of 1000, 3000 and 5000.
        QTest::newRow("A, B, A, C, A, B") << QList<int> {0, 1, 0, 2, 0, 1} << QList<double> {1, 2, 3, 4, 5, 6}
                                          << QList<int> {0, 1, 2} << QList<double> {9, 8, 4};
        QTest::newRow("vide") << QList<int> {} << QList<double> {} << QList<int> {} << QList<double> {};
    }
    void fusionnerDoublons()
    {
        QFETCH(QList<int>, ids);
        QFETCH(QList<double>, valeurs);
        QFETCH(QList<int>, idsFusionnes);
        QFETCH(QList<double>, valeursFusionnees);
        // Each species sits at the index equal to its id, so the ids from the table can be used
        // directly to take addresses.
        DonneeParticule especes[3] = {espece(0, "A"), espece(1, "B"), espece(2, "C")};
        DonneeReaction r(0);
        // The same sequence fills the three lists at different scales: 1 for reactants, 10 for
        // products, 1000 for catalysts. Mixing up two lists while merging would therefore show in
        // the values.
        for (int i = 0; i < ids.size(); ++i) {
            r.ajouterReactif(int(valeurs.at(i)), &especes[ids.at(i)]);
            r.ajouterProduit(int(10 * valeurs.at(i)), &especes[ids.at(i)]);
            r.ajouterCatalyseur(1000 * valeurs.at(i), &especes[ids.at(i)]);
        }
        r.fusionnerDoublons();
        QList<DonneeParticule*> pointeurs;
        QList<int> coefficients, produits;
        for (int i = 0; i < idsFusionnes.size(); ++i) {
            pointeurs << &especes[idsFusionnes.at(i)];
            coefficients << int(valeursFusionnees.at(i));
            produits << int(10 * valeursFusionnees.at(i));
        }
        QCOMPARE(r.idReactifs(), idsFusionnes);
        QCOMPARE(r.reactifs(), pointeurs);
        QCOMPARE(r.coefficientsReactifs(), coefficients);
        QCOMPARE(r.idProduits(), idsFusionnes);
        QCOMPARE(r.produits(), pointeurs);
        QCOMPARE(r.coefficientsProduits(), produits);
        QCOMPARE(r.idCatalyseurs(), idsFusionnes);
        QCOMPARE(r.catalyseurs(), pointeurs);
        // The lowest energy of each catalyst's entries.
        QList<double> energies;
        for (int id : idsFusionnes) {
            // Starting from the largest double lets the first matching entry replace it. Each
            // merged id occurs at least once in the table's input, so the starting value does not
            // survive.
            double e = std::numeric_limits<double>::max();
            for (int i = 0; i < ids.size(); ++i)
                if (ids.at(i) == id)
                    e = std::min(e, 1000 * valeurs.at(i));
            energies << e;
        }
        QCOMPARE(r.energiesActivationCatalyseurs(), energies);
    }

    void participants()
    {
        DonneeParticule a = espece(0, "A"), b = espece(1, "B"), c = espece(2, "C");
        DonneeReaction r(4);
        QCOMPARE(r.id(), 4);
        r.ajouterReactif(2, &a);
        r.ajouterReactif(1, &b);
        r.ajouterProduit(3, &c);
        QCOMPARE(r.idReactifs(), (QList<int>{0, 1}));
        QCOMPARE(r.coefficientsReactifs(), (QList<int>{2, 1}));
        // Replacing the species at a position must update the id list too, since both describe the
        // same participant.
        r.setReactif(1, &c);
        r.setCoefficientReactif(1, 5);
        QCOMPARE(r.reactifs().at(1), &c);
        QCOMPARE(r.idReactifs(), (QList<int>{0, 2}));
        QCOMPARE(r.coefficientsReactifs(), (QList<int>{2, 5}));
        r.setProduit(0, &a);
        r.setCoefficientProduit(0, 7);
        QCOMPARE(r.idProduits(), QList<int>{0});
        QCOMPARE(r.coefficientsProduits(), QList<int>{7});

        // Positions outside a list must be ignored. Here 2 is one past the last reactant, and the
        // catalyst list is empty, so even small positions fall outside it.
        for (int i : {-1, 2, 10}) {
            r.supprimerReactif(i);
            r.supprimerProduit(i);
            r.supprimerCatalyseur(i);
        }
        QCOMPARE(r.reactifs().size(), 2);
        QCOMPARE(r.produits().size(), 1);
        // The species, id and coefficient at position 0 must leave together, otherwise C would end
        // up paired with the coefficient 2 of A.
        r.supprimerReactif(0);
        QCOMPARE(r.idReactifs(), QList<int>{2});
        QCOMPARE(r.coefficientsReactifs(), QList<int>{5});
        QCOMPARE(r.reactifs(), QList<DonneeParticule*>{&c});
    }

    void relierEtParticipantsAbsents()
    {
        DonneeParticule a = espece(0, "A"), b = espece(1, "B");
        // Same ids as the first pair but other addresses, like the species of a copied
        // description. Relinking must move the pointers to these objects.
        DonneeParticule a2 = espece(0, "A"), b2 = espece(1, "B");
        DonneeReaction r(0);
        r.ajouterReactif(1, &a);
        r.ajouterProduit(1, &b);
        r.relierEspeces({&a2, &b2});
        QCOMPARE(r.reactifs().at(0), &a2);
        QCOMPARE(r.produits().at(0), &b2);
        QVERIFY(r.participantsValides());
        // Species 1 is no longer in the list, so the product becomes null rather than keeping its
        // old address. Check participantsValides before using participants after a relink.
        r.relierEspeces({&a2});
        QCOMPARE(r.produits().at(0), static_cast<DonneeParticule*>(nullptr));
        QVERIFY(!r.participantsValides());
    }

    void influencePH()
    {
        DonneeReaction r(0);
        QVERIFY(std::abs(r.influencePH(7) - 1.0) < 1e-12);
        r.setPH(2, -7);
        QCOMPARE(r.pHA(), 2.0);
        QCOMPARE(r.pHB(), -7.0);
        // The exponents expected here fit pHA * (pH + pHB): 2 * (8 - 7) = 2, and below 1 * (8 -
        // 99) = -91, which brings the influence to practically 1.
        QCOMPARE(r.influencePH(8), 1.0 / (std::exp(2.0) + 1.0));
        r.setPH(1, -99);
        QCOMPARE(r.influencePH(8), 1.0 / (std::exp(-91.0) + 1.0));
    }

    void variationTemperature()
    {
        DonneeReaction r(0);
        r.setEnergieThermique(55.8e3);
        QCOMPARE(r.variationTemperature(100), 1e-6 * 55.8e3 / 4.18 / 100);
        r.setEnergieThermique(-4180);
        // -4180 / 4.18 is -1000, and the factor 1e-6 makes it -1e-3: a negative energy cools. The
        // result is also divided by the argument, 1 here.
        QCOMPARE(r.variationTemperature(1), -1e-3);
        // No water, nothing to heat: no division by zero.
        QCOMPARE(r.variationTemperature(0), 0.0);
    }

    void equation_data()
    {
        // The case number picks the participants in the test body: 0 is water formation, 1 two
        // reactants without product, 2 a product without reactant.
        QTest::addColumn<int>("cas");
        QTest::addColumn<double>("chaleur");
        QTest::addColumn<QString>("texte");
        QTest::newRow("eau") << 0 << 484e3 << "2H2 + O2   ->   2H2O + 484kJ";
        QTest::newRow("sans produit") << 1 << 0.0 << "H3O+ + HO-   ->   cH2O";
        // Released heat is written after the products; absorbed heat goes before the reactants
        // without its minus sign, and zero heat is left out.
        QTest::newRow("endothermique") << 1 << -2.5e3 << "2.5kJ + H3O+ + HO-   ->   cH2O";
        QTest::newRow("joules") << 1 << 250.0 << "H3O+ + HO-   ->   cH2O + 250J";
        QTest::newRow("mégajoules") << 1 << 1.5e6 << "H3O+ + HO-   ->   cH2O + 1.5MJ";
        QTest::newRow("moins un kJ") << 1 << -1e3 << "1kJ + H3O+ + HO-   ->   cH2O";
        QTest::newRow("moins MJ") << 1 << -2e6 << "2MJ + H3O+ + HO-   ->   cH2O";
        // The unit is chosen on the magnitude, not the signed value: 999 stays in J, 1e3 becomes
        // 1kJ and 2e6 becomes 2MJ.
        QTest::newRow("moins J") << 1 << -999.0 << "999J + H3O+ + HO-   ->   cH2O";
        QTest::newRow("six chiffres") << 1 << 1234567.0 << "H3O+ + HO-   ->   cH2O + 1.23457MJ";
        QTest::newRow("sans réactif") << 2 << 100.0 << "Réaction invalide";
    }
    void equation()
    {
        QFETCH(int, cas);
        QFETCH(double, chaleur);
        DonneeParticule h2 = espece(0, "H2"), o2 = espece(1, "O2"), eau = espece(2, "H2O");
        DonneeParticule h3o = espece(3, "H3O+"), ho = espece(4, "HO-");
        DonneeReaction r(0);
        if (cas == 0) {
            r.ajouterReactif(2, &h2);
            r.ajouterReactif(1, &o2);
            r.ajouterProduit(2, &eau);
        } else if (cas == 1) {
            r.ajouterReactif(1, &h3o);
            r.ajouterReactif(1, &ho);
        } else {
            r.ajouterProduit(1, &eau);
        }
        r.setEnergieThermique(chaleur);
        // QTEST compares with the named column of the current row, which is why the text is not
        // fetched above.
        QTEST(r.equation(), "texte");
    }

    void couleurProduits()
    {
        DonneeParticule rouge = espece(0, "R", QColor(255, 0, 0)), bleu = espece(1, "B", QColor(0, 0, 254));
        DonneeReaction r(0);
        QCOMPARE(r.couleurProduits(), QColor(128, 128, 128));
        r.ajouterProduit(3, &rouge);
        r.ajouterProduit(1, &bleu);
        // A plain average in whole numbers: 255 / 2 gives 127 and 254 / 2 gives 127. The
        // coefficients 3 and 1 carry no weight, as weighting would give a red of about 191.
        QCOMPARE(r.couleurProduits(), QColor(127, 0, 127));
    }

    void copie()
    {
        DonneeParticule c = espece(0, "C");
        DonneeReaction r(0);
        r.ajouterCatalyseur(1e3, &c);
        r.setPH(2, -5);
        const DonneeReaction copie = r;
        QCOMPARE(copie.constanteVitesse(30, 0), r.constanteVitesse(30, 0));
        QCOMPARE(copie.influencePH(4), r.influencePH(4));
        // A copied reaction refers to the same species objects; they are not duplicated, so they
        // must outlive the copy as well.
        QCOMPARE(copie.catalyseurs(), QList<DonneeParticule*>{&c});
    }
};

QTEST_GUILESS_MAIN(TestDonneeReaction)
#include "tst_donneereaction.moc"
