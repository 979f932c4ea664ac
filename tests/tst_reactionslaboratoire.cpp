#include "LaboratoireTest.h"
#include "engine/Geometrie.h"
#include "files/Dossiers.h"
#include "files/ErreursLecture.h"
#include "files/FichierSimulation.h"
#include "model/DonneeReaction.h"

#include <QtTest>
#include <cmath>
#include <limits>

namespace {

// A reaction of the fixture's species; k is its rate constant (no
// activation energy), so k = 1e6 fires every possible reaction.
DonneeReaction reaction(Experience& g, const QList<int>& reactifs, const QList<int>& produits,
                        double k = 1e6, double chaleur = 0)
{
    DonneeReaction r(g.nombreReactions());
    for (int e : reactifs)
        r.ajouterReactif(1, g.particule(e));
    for (int e : produits)
        r.ajouterProduit(1, g.particule(e));
    r.setFacteurPreExponentiel(k);
    r.setEnergieThermique(chaleur);
    return r;
}

// Beaker of 100 mL at 0 °C with nothing in it: the liquid stands still, so
// particles placed by hand stay in their zone, and reactions still fire.
void becherImmobile(LaboratoireTest& m, double temperature = 0)
{
    m.labo.remplir(Remplissage(Remplissage::Becher, 1, 100, temperature, {0}, {0}));
}

const int A = 0, B = 1, C = 2, D = 3, E = 4;

// The drift toward partners as it was first written, reaction by reaction
// and reactant by reactant: for each reactant of a reaction whose extent
// grew, the first extent x coefficient particles of its species on the
// beaker side, in list order, those already drawn counted.
std::vector<bool> attireesUneAUne(const std::vector<ParticuleMobile>& avant, const Experience& g,
    const std::vector<qint64>& precedents, const std::vector<qint64>& avancements)
{
    std::vector<bool> attirees;
    for (const ParticuleMobile& p : avant)
        attirees.push_back(p.attiree());
    for (std::size_t d = 0; d < std::min(precedents.size(), avancements.size()); ++d) {
        if (avancements[d] <= precedents[d])
            continue;
        const DonneeReaction& r = *g.reaction(static_cast<int>(d));
        for (int k = 0; k < r.idReactifs().size(); ++k) {
            qint64 marquees = 0;
            for (std::size_t i = 0; i < avant.size() && marquees < avancements[d] * r.coefficientsReactifs().at(k); ++i)
                if (Geometrie::appartientAuBecher(avant[i].y()) && avant[i].idEspece() == r.idReactifs().at(k)) {
                    attirees[i] = true;
                    ++marquees;
                }
        }
    }
    return attirees;
}

// A simulation file of the library and the species files it lists, each
// species named by its formula.
void ecrireSimulation(const QString& fichier, const QStringList& especes, const QStringList& reactions)
{
    QDir().mkpath(Dossiers::particules(Dossiers::Installee));
    QDir().mkpath(Dossiers::simulations(Dossiers::Installee));
    for (const QString& nom : especes)
        DossierTest::ecrire(Dossiers::particules(Dossiers::Installee) + nom + ".ovpart",
            QStringList {nom, nom, "1", "2", "3", "0", "0", "0", "0", "0", "5"}.join('\n').toUtf8());
    const QStringList lignes = QStringList {"Sim", "", "ENDOFTHEDESCRIPTION"} + especes + QStringList {"ENDPARTICLES"}
        + reactions + QStringList {"ENDREACTIONS"};
    DossierTest::ecrire(Dossiers::simulations(Dossiers::Installee) + fichier, lignes.join('\n').toUtf8());
}

// One reaction block without catalyst, with the pre-exponential factor a,
// its ENDREACTION included.
QStringList bloc(const QStringList& coefficients, const QStringList& positions, const QStringList& produits = {},
    const QStringList& positionsProduits = {}, const QString& a = "200")
{
    const QStringList fin {"ENDLIST"};
    return coefficients + fin + positions + fin + produits + fin + positionsProduits + fin + fin + fin
        + QStringList {a, "0", "0", "1", "-99", "ENDREACTION"};
}

// The heaviest simulation file the reader takes for the drift: as many
// reactions as it reads, each with as many reactants as a list holds, all
// of different species E0, E1...
void ecrirePireFichier()
{
    QStringList especes, coefficients, positions;
    for (int e = 0; e < FichierSimulation::nombreMaxParticipants; ++e) {
        especes << QStringLiteral("E%1").arg(e);
        coefficients << "1";
        positions << QString::number(e);
    }
    QStringList reactions;
    for (int r = 0; r < FichierSimulation::nombreMaxReactions; ++r)
        reactions << bloc(coefficients, positions);
    ecrireSimulation("pire.ovsim", especes, reactions);
}

} // namespace

class TestReactionsLaboratoire : public QObject
{
    Q_OBJECT

private slots:
    void avancementEtMarquage()
    {
        LaboratoireTest m({0, 0, 0});
        m.experience.ajouterReaction(reaction(m.experience, {A, B}, {C}, 1e-4));
        auto remplir = [&](double a, double b) {
            m.labo.remplir(Remplissage(Remplissage::Becher, 1, 100, 25, {A, B}, {a * 1e-5, b * 1e-5}));
            m.ticks(1);
            return m.labo.reactions().avancements().at(0);
        };
        auto attirees = [&](int espece) {
            int n = 0;
            for (const ParticuleMobile& p : m.labo.particules())
                n += p.idEspece() == espece && p.attiree();
            return n;
        };
        QCOMPARE(remplir(5, 3), qint64(3));
        QCOMPARE(attirees(A), 0);
        QCOMPARE(remplir(8, 3), qint64(3));
        QCOMPARE(attirees(A), 0);
        QCOMPARE(remplir(8, 4), qint64(4));
        QCOMPARE(attirees(A), 4);
        QCOMPARE(attirees(B), 4);
        // The partners: A drifts toward B and B toward A, weight 2 and slow-down 1.
        QCOMPARE(m.labo.reactions().partenaires(A), std::vector<int>{B});
        QCOMPARE(m.labo.reactions().partenaires(B), std::vector<int>{A});
        QCOMPARE(m.labo.reactions().partenaires(C), std::vector<int>{});
        QCOMPARE(m.labo.reactions().poidsAttraction(C), 0.0);
    }

    // The drift marks, in one pass, the very particles the reactions and
    // reactants marked one after the other: several reactions wanting the
    // same species, coefficients above 1, a species twice in a reaction,
    // particles on the burette side (never marked) and already drawn ones.
    // Below 0 °C nothing fires, so the list keeps its particles in order.
    void attireesCommeUneAUne()
    {
        LaboratoireTest m({0, 0, 0, 0});
        DonneeReaction r1 = reaction(m.experience, {A, B}, {C});
        r1.ajouterReactif(2, m.experience.particule(D));
        m.experience.ajouterReaction(r1);
        DonneeReaction r2 = reaction(m.experience, {B, B}, {});
        r2.setCoefficientReactif(0, 3);
        m.experience.ajouterReaction(r2);
        m.experience.ajouterReaction(reaction(m.experience, {A, C}, {D}));
        m.labo.remplir(Remplissage(Remplissage::Becher, 1, 100, -5, {A, C, A}, {4e-4, 1e-4, 2e-4}));
        m.remplirBurette(25, 2e-4, B);
        m.ticks(1);
        const QList<QList<QPair<int, int>>> ajouts {{{B, 7}, {D, 3}}, {{D, 10}}, {{C, 30}, {B, 40}}, {{D, 40}}};
        int marquees = 0;
        for (const auto& ajout : ajouts) {
            for (const auto& espece : ajout)
                for (int n = 0; n < espece.second; ++n)
                    m.labo.ajouterParticule(480 + 3 * n, 780 + n, m.experience.particule(espece.first));
            const std::vector<ParticuleMobile> avant = m.labo.particules();
            const std::vector<qint64> precedents = m.labo.reactions().avancements();
            m.ticks(1);
            const std::vector<bool> attendues
                = attireesUneAUne(avant, m.experience, precedents, m.labo.reactions().avancements());
            QCOMPARE(m.labo.particules().size(), avant.size());
            for (std::size_t i = 0; i < avant.size(); ++i)
                QCOMPARE(m.labo.particules()[i].attiree(), bool(attendues[i]));
            marquees = m.compter([](const ParticuleMobile& p) { return p.attiree(); });
        }
        QVERIFY2(marquees > 100, qPrintable(QString::number(marquees)));
        QVERIFY(m.compter([](const ParticuleMobile& p) { return p.attiree() && !Geometrie::appartientAuBecher(p.y()); })
            == 0);
    }

    // The heaviest file the reader takes, over 400,000 particles, ticks
    // while every extent grows, tick after tick: the drift is marked in one
    // pass over the particles, not one per reaction and reactant (a tick then
    // took seconds). Below 0 °C nothing fires and the extents only grow.
    void pireFichierAvance()
    {
        DossierTest dossier;
        ecrirePireFichier();
        ErreursLecture erreurs;
        const std::unique_ptr<Experience> lu = FichierSimulation::lire("pire.ovsim", erreurs);
        QVERIFY(lu);
        QVERIFY2(erreurs.estVide(), qPrintable(erreurs.texte()));
        const int especes = FichierSimulation::nombreMaxParticipants;
        QCOMPARE(lu->nombreParticules(), especes);
        QCOMPARE(lu->nombreReactions(), FichierSimulation::nombreMaxReactions);
        QCOMPARE(lu->reaction(0)->idReactifs().size(), especes);
        Laboratoire labo(lu.get());
        labo.setGraine(20261215);
        // 4,000 particles of each species in the 400 mL beaker, the last one
        // laid by hand a sixth at a time.
        QList<int> indices;
        QList<double> concentrations;
        for (int e = 0; e + 1 < especes; ++e) {
            indices << e;
            concentrations << 0.01;
        }
        labo.remplir(Remplissage(Remplissage::Becher, 4, 400, -5, indices, concentrations));
        labo.avancer(1.0, 100);
        QCOMPARE(labo.reactions().avancements().front(), qint64(0));
        const int largeur = Geometrie::becherDroite - Geometrie::becherGauche;
        const int fois = 6, parFois = 4000 / fois;
        for (int tour = 1; tour <= fois; ++tour) {
            for (int k = 0; k < parFois; ++k)
                labo.ajouterParticule(Geometrie::becherGauche + k % largeur, Geometrie::becherFond - 2 - k / largeur,
                    lu->particule(especes - 1));
            labo.avancer(1.0, 100);
            const qint64 avancement = qint64(tour) * parFois;
            QCOMPARE(labo.reactions().avancements().front(), avancement);
            QCOMPARE(labo.reactions().avancements().back(), avancement);
        }
        QCOMPARE(labo.particules().size(), std::size_t(99 * 4000 + fois * parFois));
        // Every species drawn as far as the reactions reach, no further.
        std::vector<int> attirees(especes, 0);
        for (const ParticuleMobile& p : labo.particules())
            attirees[p.idEspece()] += p.attiree();
        for (int e = 0; e < especes; ++e)
            QCOMPARE(attirees[e], fois * parFois);
    }

    void tablesDAttraction()
    {
        LaboratoireTest m({0, 0, 0});
        m.experience.ajouterReaction(reaction(m.experience, {A, B}, {C}, 1e6));
        m.labo.remplir(Remplissage(Remplissage::Becher, 1, 100, 25, {A, B}, {1e-4, 1e-4}));
        m.ticks(1);
        // F = (1 - e^(-k/60)) * 1.44 * 1 = 1.44: the weight 1 + 1 becomes 2, the flag 1.
        QCOMPARE(m.labo.reactions().poidsAttraction(A), 2.0);
        QCOMPARE(m.labo.reactions().ralentir(A), 1.0);
        QCOMPARE(m.labo.reactions().poidsAttraction(B), 2.0);
    }

    void uneZoneQuatreAUnB()
    {
        LaboratoireTest m({0, 0, 0});
        m.experience.ajouterReaction(reaction(m.experience, {A, B}, {C}));
        becherImmobile(m);
        for (int i = 0; i < 4; ++i)
            m.labo.ajouterParticule(500, 800, m.experience.particule(A));
        m.labo.ajouterParticule(500, 800, m.experience.particule(B));
        m.ticks(3);
        QCOMPARE(m.compterEspece(A), 3);
        QCOMPARE(m.compterEspece(B), 0);
        QCOMPARE(m.compterEspece(C), 1);
        const ParticuleMobile& produit = m.labo.particules().back();
        QCOMPARE(produit.idEspece(), C);
        // Created at the zone's corner: zone (2, 3) of 12 pixels.
        QCOMPARE(Occupation::zoneReaction(produit.x(), produit.y()), Occupation::zoneReaction(500, 800));
    }

    void deuxReactionsSeParagentUneParticule_data()
    {
        QTest::addColumn<int>("nombreA");
        QTest::addColumn<int>("restants");
        QTest::addColumn<int>("produits");
        QTest::newRow("un A pour deux") << 1 << 1 << 1;
        QTest::newRow("deux A") << 2 << 0 << 2;
    }
    void deuxReactionsSeParagentUneParticule()
    {
        QFETCH(int, nombreA);
        LaboratoireTest m({0, 0, 0, 0, 0});
        m.experience.ajouterReaction(reaction(m.experience, {A, B}, {C}));
        m.experience.ajouterReaction(reaction(m.experience, {A, D}, {E}));
        becherImmobile(m);
        for (int i = 0; i < nombreA; ++i)
            m.labo.ajouterParticule(600, 900, m.experience.particule(A));
        m.labo.ajouterParticule(600, 900, m.experience.particule(B));
        m.labo.ajouterParticule(600, 900, m.experience.particule(D));
        m.ticks(1);
        QCOMPARE(m.compterEspece(A), 0);
        QTEST(m.compterEspece(B) + m.compterEspece(D), "restants");
        QTEST(m.compterEspece(C) + m.compterEspece(E), "produits");
        QCOMPARE(m.compterEspece(B) + m.compterEspece(C), 1);
        QCOMPARE(m.compterEspece(D) + m.compterEspece(E), 1);
    }

    void rienNeReagit_data()
    {
        QTest::addColumn<double>("temperature");
        QTest::addColumn<double>("pHA");
        QTest::addColumn<double>("k");
        QTest::newRow("facteur pH nul") << 25.0 << 1000.0 << 1e6;
        QTest::newRow("sous 0 °C") << -0.5 << 1.0 << 1e6;
        QTest::newRow("k f / 60 sous ln 1.44") << 25.0 << 1.0 << 21.8;
    }
    void rienNeReagit()
    {
        QFETCH(double, temperature);
        QFETCH(double, pHA);
        QFETCH(double, k);
        LaboratoireTest m({0, 0, 0});
        DonneeReaction r = reaction(m.experience, {A, B}, {C}, k);
        r.setPH(pHA, pHA == 1 ? -99 : 0);
        m.experience.ajouterReaction(r);
        m.labo.remplir(Remplissage(Remplissage::Becher, 1, 100, temperature, {A, B}, {1e-3, 1e-3}));
        m.ticks(20);
        QCOMPARE(m.compterEspece(C), 0);
        QCOMPARE(m.compterEspece(A), 100);
        // The extents are still followed (diffusion may leave a particle
        // just outside the beaker box).
        QVERIFY(m.labo.reactions().avancements().at(0) > 90);
    }

    // Each firing heats: two in one zone and one in each of two others
    // heat four times.
    void chaleurParReaction()
    {
        LaboratoireTest m({0, 0, 0});
        DonneeReaction r = reaction(m.experience, {A, B}, {C}, 1e6, 55.8e3);
        m.experience.ajouterReaction(r);
        becherImmobile(m);
        const QPointF zones[] = {{480, 780}, {480, 780}, {560, 850}, {630, 920}};
        for (const QPointF& z : zones) {
            m.labo.ajouterParticule(z.x(), z.y(), m.experience.particule(A));
            m.labo.ajouterParticule(z.x(), z.y(), m.experience.particule(B));
        }
        m.ticks(1);
        QCOMPARE(m.compterEspece(C), 4);
        QCOMPARE(m.labo.temperatureBecher(), 4 * r.variationTemperature(100));
    }

    // 1,000 micromoles of each ion spread over 225 zones: many firings
    // share a zone, and the beaker still takes n dH / (4.18 V).
    void chaleurSuitLaQuantite()
    {
        LaboratoireTest m({0, 0, 0});
        const double enthalpie = 55.8e3;
        m.experience.ajouterReaction(reaction(m.experience, {A, B}, {C}, 1e6, enthalpie));
        m.labo.remplir(Remplissage(Remplissage::Becher, 1, 100, 0, {A, B}, {0.01, 0.01}));
        m.ticks(1);
        const int tick1 = m.compterEspece(C);
        QVERIFY2(tick1 > 2 * 225, qPrintable(QString::number(tick1)));
        QCOMPARE(m.labo.temperatureBecher(), tick1 * 1e-6 * enthalpie / (4.18 * 100));
        m.ticks(600);
        const int n = m.compterEspece(C);
        QVERIFY(n > tick1);
        QCOMPARE(m.labo.temperatureBecher(), n * 1e-6 * enthalpie / (4.18 * 100));
    }

    // The partners seen by a zone are those of the previous tick's lists,
    // consumed ones included: the A left after A + B fired is still slowed.
    void partenaireConsommeEncorePresent()
    {
        LaboratoireTest m({0, 0, 0});
        m.experience.ajouterReaction(reaction(m.experience, {A, B}, {C}));
        becherImmobile(m);
        m.labo.ajouterParticule(500, 800, m.experience.particule(A));
        m.labo.ajouterParticule(500, 800, m.experience.particule(A));
        m.labo.ajouterParticule(500, 800, m.experience.particule(B));
        // Keeps the extent above 0 once the first B is gone.
        m.labo.ajouterParticule(620, 900, m.experience.particule(B));
        m.ticks(1);
        QCOMPARE(m.compterEspece(C), 1);
        m.ticks(1);
        QCOMPARE(m.labo.reactions().partenaires(A), std::vector<int>{B});
        QVERIFY(m.labo.reactions().partenairePresent(A, Occupation::zoneReaction(500, 800)));
        QVERIFY(!m.labo.reactions().partenairePresent(A, Occupation::zoneReaction(560, 850)));
    }

    // A liquid particle a few pixels above the beaker's box (the surface of
    // an overfull beaker) lies in the first row of zones and is slowed there
    // by a partner like any other: it moves a quarter as far as without.
    void ralentiAuDessusDeLaBoite()
    {
        double deplacements[2];
        for (int voisin = 0; voisin < 2; ++voisin) {
            LaboratoireTest m({0, 0, 0});
            m.experience.ajouterReaction(reaction(m.experience, {A, B}, {C}));
            becherImmobile(m, 0.5);
            m.labo.setVolumeBecher(102);
            m.labo.ajouterParticule(500, 766.5, m.experience.particule(A));
            m.labo.ajouterParticule(600, 900, m.experience.particule(A));
            m.labo.ajouterParticule(500, voisin == 0 ? 772 : 830, m.experience.particule(B));
            m.ticks(1);
            const ParticuleMobile avant = m.labo.particules().front();
            m.ticks(1);
            const ParticuleMobile& apres = m.labo.particules().front();
            QVERIFY(!Geometrie::dansBoiteBecher(apres.x(), apres.y()));
            deplacements[voisin] = std::hypot(apres.x() - avant.x(), apres.y() - avant.y());
        }
        QVERIFY(deplacements[1] > 0);
        const double rapport = deplacements[0] / deplacements[1];
        QVERIFY2(qAbs(rapport - 0.25) < 1e-6, qPrintable(QString::number(rapport)));
    }

    void gazQuiSEchappe()
    {
        LaboratoireTest m({DonneeParticule::Aqueux, DonneeParticule::Gazeux});
        m.experience.ajouterReaction(reaction(m.experience, {0}, {1}));
        m.labo.remplir(Remplissage(Remplissage::Becher, 1, 100, 25, {0}, {1e-3}));
        m.ticks(3);
        QCOMPARE(m.compterEspece(0), 0);
        QCOMPARE(m.compterEspece(1) + m.labo.gazDegage().at(1), 100);
        m.ticks(120);
        QCOMPARE(m.compterEspece(1), 0);
        QCOMPARE(m.labo.gazDegage().at(1), 100);
        QCOMPARE(m.labo.texteValeur(1, false), QStringLiteral("0 mol (0.0001 mol dégagée)"));
        QCOMPARE(m.labo.texteValeur(0, false), QStringLiteral("0 mol"));
        QCOMPARE(m.labo.texteValeur(1, true), QStringLiteral("0 mol.L⁻¹ (0.0001 mol dégagée)"));
        m.remplirBecher(10, 0);
        m.ticks(1);
        QCOMPARE(m.labo.texteValeur(1, true), QStringLiteral("0 mol.L⁻¹ (0 mol dégagée)"));
    }

    // A species listed twice among the reactants of a file reacts as one
    // with the sum of the coefficients: each firing takes two A and makes
    // one B, so 100 A make 50 B, as 2 A -> B does.
    void reactifEnDouble_data()
    {
        QTest::addColumn<QStringList>("reaction");
        QTest::newRow("1 A + 1 A -> B") << bloc({"1", "1"}, {"0", "0"}, {"1"}, {"1"}, "1e6");
        QTest::newRow("2 A -> B") << bloc({"2"}, {"0"}, {"1"}, {"1"}, "1e6");
    }
    void reactifEnDouble()
    {
        QFETCH(QStringList, reaction);
        DossierTest dossier;
        ecrireSimulation("doublon.ovsim", {"A", "B"}, reaction);
        ErreursLecture erreurs;
        const std::unique_ptr<Experience> lu = FichierSimulation::lire("doublon.ovsim", erreurs);
        QVERIFY(lu);
        QVERIFY2(erreurs.estVide(), qPrintable(erreurs.texte()));
        Laboratoire labo(lu.get());
        labo.setGraine(20261215);
        // 100 A in one zone of a still beaker, where every possible firing fires.
        labo.remplir(Remplissage(Remplissage::Becher, 1, 100, 0, {0}, {0}));
        for (int i = 0; i < 100; ++i)
            labo.ajouterParticule(500, 800, lu->particule(0));
        labo.avancer(1.0, 100);
        QCOMPARE(labo.nombreBecher(0), 0);
        QCOMPARE(labo.nombreBecher(1), 50);
        QCOMPARE(labo.reactions().declenchements(0), qint64(50));
        QCOMPARE(labo.reactions().consommees(0), qint64(100));
    }

    // A runaway gas reaction releases more than an int counts within
    // minutes: the release keeps counting from there, and the side panel
    // shows it.
    void gazDegageAuDelaDUnInt()
    {
        LaboratoireTest m({DonneeParticule::Aqueux, DonneeParticule::Gazeux});
        m.experience.ajouterReaction(reaction(m.experience, {0}, {1}));
        m.labo.remplir(Remplissage(Remplissage::Becher, 1, 100, 25, {0}, {1e-3}));
        const qint64 avant = std::numeric_limits<qint32>::max() - 40;
        m.labo.ajouterGazDegage(1, avant);
        m.ticks(120);
        QCOMPARE(m.compterEspece(1), 0);
        QCOMPARE(m.labo.gazDegage(1), avant + 100);
        QVERIFY(m.labo.gazDegage(1) > std::numeric_limits<qint32>::max());
        QCOMPARE(m.labo.texteValeur(1, false), QStringLiteral("0 mol (2147 mol dégagée)"));
    }

    // Every particle is accounted for: A + B -> C + G, with the gas G escaping.
    void rienNeSePerd()
    {
        LaboratoireTest m({0, 0, 0, DonneeParticule::Gazeux});
        m.experience.ajouterReaction(reaction(m.experience, {A, B}, {C, 3}, 30));
        m.labo.remplir(Remplissage(Remplissage::Becher, 1, 80, 30, {A, B, C}, {0.01, 0.006, 0.002}));
        m.remplirBurette(20, 0.005, A);
        m.robinet = 40;
        const int a0 = 800 + 100, b0 = 480, c0 = 160;
        for (int t = 0; t < 300; ++t) {
            m.ticks(1);
            const int tirees = b0 - m.compterEspece(B);
            QCOMPARE(a0 - m.compterEspece(A), tirees);
            QCOMPARE(m.compterEspece(C) - c0, tirees);
            QCOMPARE(m.compterEspece(3) + m.labo.gazDegage().at(3), tirees);
        }
        QVERIFY(b0 - m.compterEspece(B) > 50);
        QVERIFY(m.labo.gazDegage().at(3) > 0);
    }

    // The balance the laboratory keeps, with 2 A + B -> 3 C and B also
    // poured from the burette: every particle is one filled, made and not
    // yet consumed. Emptying the laboratory starts the balance again.
    void bilanDesReactions()
    {
        LaboratoireTest m({0, 0, 0});
        DonneeReaction r(0);
        r.ajouterReactif(2, m.experience.particule(A));
        r.ajouterReactif(1, m.experience.particule(B));
        r.ajouterProduit(3, m.experience.particule(C));
        r.setFacteurPreExponentiel(60);
        m.experience.ajouterReaction(r);
        m.labo.remplir(Remplissage(Remplissage::Becher, 1, 50, 25, {A, B}, {0.01, 0.004}));
        m.remplirBurette(10, 0.01, B);
        m.robinet = 50;
        const qint64 depart[] = {500, 300, 0};
        const Reactions& bilan = m.labo.reactions();
        for (int t = 0; t < 400; ++t) {
            m.ticks(1);
            for (int s : {A, B, C})
                QCOMPARE(qint64(m.compterEspece(s)), depart[s] + bilan.crees(s) - bilan.consommees(s));
            QCOMPARE(bilan.consommees(A), 2 * bilan.declenchements(0));
            QCOMPARE(bilan.consommees(B), bilan.declenchements(0));
            QCOMPARE(bilan.crees(C), 3 * bilan.declenchements(0));
        }
        QVERIFY2(bilan.declenchements(0) > 50, qPrintable(QString::number(bilan.declenchements(0))));
        m.labo.vider();
        QCOMPARE(bilan.declenchements(0), qint64(0));
        QCOMPARE(bilan.crees(C), qint64(0));
        QCOMPARE(bilan.consommees(A), qint64(0));
    }

    // A gas consumed by a reaction in the tick it reaches the surface is
    // consumed, not released: it is counted once.
    void gazConsommeALaSurface()
    {
        LaboratoireTest m({DonneeParticule::Aqueux, DonneeParticule::Gazeux, DonneeParticule::Aqueux});
        m.experience.ajouterReaction(reaction(m.experience, {0, 1}, {2}));
        becherImmobile(m);
        // A full beaker: the surface's escape row is the box's first row.
        m.labo.ajouterParticule(500, 769, m.experience.particule(0));
        m.labo.ajouterParticule(500, 769, m.experience.particule(1));
        m.ticks(1);
        QCOMPARE(m.labo.reactions().consommees(1), qint64(1));
        QCOMPARE(m.compterEspece(2), 1);
        QCOMPARE(m.labo.gazDegage().at(1), 0);
    }

    void pH_data()
    {
        QTest::addColumn<double>("oxonium");
        QTest::addColumn<double>("hydroxyde");
        QTest::addColumn<double>("pH");
        QTest::newRow("acide") << 1e-3 << 0.0 << 3.0;
        QTest::newRow("base") << 0.0 << 1e-3 << 11.0;
        QTest::newRow("neutre") << 2e-3 << 2e-3 << 7.0;
        QTest::newRow("excès d'acide") << 3e-3 << 1e-3 << -std::log10(2e-3);
    }
    void pH()
    {
        QFETCH(double, oxonium);
        QFETCH(double, hydroxyde);
        LaboratoireTest m({0, 0});
        m.passerEnModePH();
        m.labo.remplir(Remplissage(Remplissage::Becher, 1, 100, 25, {0, 1}, {oxonium, hydroxyde}));
        m.ticks(1);
        QFETCH(double, pH);
        QCOMPARE(m.labo.pH(), pH);
    }

    void horsModePHSept()
    {
        LaboratoireTest m({0});
        m.labo.calculerPH(0, 1e-3);
        QCOMPARE(m.labo.pH(), 7.0);
    }

    // H3O+ + HO- with pH mode on: the pH and the conductivity follow the
    // ions left in the beaker.
    void neutralisation()
    {
        LaboratoireTest m({0, 0, 0});
        m.experience.particule(0)->setTypeIon(-1);
        m.experience.particule(0)->setConductiviteMolaire(34.97);
        m.experience.particule(1)->setTypeIon(1);
        m.experience.particule(1)->setConductiviteMolaire(19.85);
        m.experience.particule(2)->setConductiviteMolaire(7.63);
        Experience copie = m.experience;
        copie.setModePH(true);
        copie.ajouterReaction(reaction(copie, {0, 1}, {}, 40, 55.8e3));
        m.experience = copie;
        m.labo.relierEspeces();
        m.labo.remplir(Remplissage(Remplissage::Becher, 1, 50, 25, {0, 2}, {6e-3, 6e-3}));
        m.remplirBurette(25, 0.01, 1);
        m.robinet = 0;
        double pHPrecedent = 0;
        for (int t = 0; t < 900; ++t) {
            m.ticks(1);
            const double litres = m.labo.volumeBecher() / 1000;
            int h = 0, ho = 0;
            for (const ParticuleMobile& p : m.labo.particules())
                if (p.y() > 763)
                    (p.idEspece() == 0 ? h : ho) += p.idEspece() < 2;
            const double ch = h / 1e6 / litres, cho = ho / 1e6 / litres;
            const double attendu = h == ho ? 7 : (h > ho ? -std::log10(ch - cho) : 14 + std::log10(cho - ch));
            QCOMPARE(m.labo.pH(), attendu);
            QCOMPARE(m.labo.conductivite(), 34.97 * ch + 19.85 * cho + 7.63 * 300 / 1e6 / litres);
            QVERIFY(m.labo.pH() >= pHPrecedent - 1e-9);
            pHPrecedent = m.labo.pH();
        }
        // 300 micromoles of acid, 250 of base poured: the acid is left over.
        QVERIFY(m.labo.pH() > 3 && m.labo.pH() < 4);
        QVERIFY(m.compterEspece(1) < 30);
        QVERIFY(m.labo.temperatureBecher() > 25);
    }

    void couleursEtAbsorbances()
    {
        LaboratoireTest m({0});
        m.experience.particule(0)->setAbsorbanceRouge(1);
        m.remplirBecher(10, 1);
        m.ticks(1);
        QCOMPARE(m.labo.couleurBecher(), QColor(19, 192, 200, 170));
        QCOMPARE(m.labo.couleurBurette(), QColor(192, 192, 200, 128));
        QCOMPARE(m.labo.absorbances()[0], 1.0);
        QCOMPARE(m.labo.absorbances()[1], 0.0);
        m.labo.setVolumeBecher(0);
        m.ticks(1);
        QCOMPARE(m.labo.couleurBecher(), QColor(192, 192, 200, 128));
        QCOMPARE(m.labo.absorbances()[0], 0.0);
        QCOMPARE(m.labo.conductivite(), 0.0);
        QCOMPARE(m.labo.texteValeur(0, false), QStringLiteral("[Becher Vide]"));
    }

    // A reaction edited between two ticks at the same temperature fires at
    // its new rate: the engine's memo of the old one is not used.
    void reactionModifieeSuivie()
    {
        LaboratoireTest m({0, 0, 0});
        m.experience.ajouterReaction(reaction(m.experience, {A, B}, {C}, 0));
        becherImmobile(m);
        for (int i = 0; i < 50; ++i) {
            m.labo.ajouterParticule(500, 800, m.experience.particule(A));
            m.labo.ajouterParticule(500, 800, m.experience.particule(B));
        }
        m.ticks(3);
        QCOMPARE(m.compterEspece(C), 0);
        QCOMPARE(m.labo.temperatureBecher(), 0.0);
        m.experience.remplacerReaction(0, reaction(m.experience, {A, B}, {C}));
        m.ticks(3);
        QCOMPARE(m.labo.temperatureBecher(), 0.0);
        QVERIFY(m.compterEspece(C) > 0);
    }

    void reactionAbimeeIgnoree()
    {
        LaboratoireTest m({0, 0});
        DonneeReaction r = reaction(m.experience, {0, 1}, {});
        m.experience.ajouterReaction(r);
        m.experience.reaction(0)->relierEspeces({m.experience.particule(0)});
        m.remplirBecher(100, 1e-3);
        m.ticks(5);
        QCOMPARE(m.compterEspece(0), 100);
        QCOMPARE(m.labo.reactions().avancements().at(0), qint64(0));
    }
};

QTEST_MAIN(TestReactionsLaboratoire)
#include "tst_reactionslaboratoire.moc"
