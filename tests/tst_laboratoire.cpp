#include "LaboratoireTest.h"
#include "engine/Equipe.h"
#include "engine/Geometrie.h"
#include "engine/Partage.h"
#include "engine/PartsDuTick.h"
#include "model/DonneeReaction.h"

#include <QtTest>
#include <algorithm>
#include <atomic>
#include <cmath>
#include <thread>

#ifdef __linux__
#include <sched.h>
#endif

Q_DECLARE_METATYPE(std::vector<int>)

namespace {

bool coteBurette(const ParticuleMobile& p) { return !Geometrie::compteCoteBecher(p.y()); }

bool fini(double v) { return std::isfinite(v); }

// What a tick leaves must be drawable and writable: finite measures, every
// particle inside the picture, texts that hold numbers.
void verifierFini(const LaboratoireTest& m, int tick)
{
    const Laboratoire& l = m.labo;
    const QByteArray ou = QByteArray("tick ") + QByteArray::number(tick);
    QVERIFY2(fini(l.temperatureBecher()) && fini(l.temperatureBurette()), ou);
    QVERIFY2(l.temperatureBecher() >= -273.15, ou);
    QVERIFY2(fini(l.pH()) && fini(l.conductivite()), ou);
    for (double a : l.absorbances())
        QVERIFY2(fini(a), ou);
    QVERIFY2(fini(l.volumeBecher()) && fini(l.volumeBurette()), ou);
    const auto dehors = std::find_if(l.particules().begin(), l.particules().end(), [](const ParticuleMobile& p) {
        return !(fini(p.x()) && fini(p.y()) && p.x() >= 0 && p.x() < 1700 && p.y() >= 0 && p.y() < 1000);
    });
    if (dehors != l.particules().end())
        QFAIL(ou + " " + QByteArray::number(dehors->x()) + ", " + QByteArray::number(dehors->y()));
    for (int e = 0; e < m.experience.nombreParticules(); ++e)
        for (bool concentration : {false, true}) {
            const QString texte = l.texteValeur(e, concentration).toLower();
            QVERIFY2(!texte.contains("nan") && !texte.contains("inf"), qPrintable(texte));
        }
}

// A seeded laboratory of every state with a reaction, the tap open and a
// gas escaping, its tick shared by a team of the given size.
struct LaboratoirePartage {
    explicit LaboratoirePartage(int fils)
        : labo(&experience, fils)
    {
        const int etats[] = {DonneeParticule::Aqueux, DonneeParticule::Aqueux, DonneeParticule::Solide,
                             DonneeParticule::Gazeux};
        for (int etat : etats) {
            DonneeParticule espece(experience.nombreParticules());
            espece.setEtat(etat);
            espece.setConductiviteMolaire(3);
            espece.setAbsorbanceBleu(0.4);
            experience.ajouterParticule(espece);
        }
        DonneeReaction r(0);
        r.ajouterReactif(1, experience.particule(0));
        r.ajouterReactif(1, experience.particule(1));
        r.ajouterProduit(1, experience.particule(2));
        r.ajouterProduit(1, experience.particule(3));
        r.setFacteurPreExponentiel(40);
        r.setEnergieThermique(20e3);
        experience.ajouterReaction(r);
        labo.setGraine(11);
        labo.remplir(Remplissage(Remplissage::Becher, 2, 200, 25, {0, 1, 3}, {0.25, 0.25, 0.02}));
        labo.remplir(Remplissage(Remplissage::Burette, 1, 20, 30, {0}, {0.05}));
    }

    void avancer(int ticks)
    {
        for (int t = 0; t < ticks; ++t)
            robinet = labo.avancer(1.0, robinet);
    }

    Experience experience;
    Laboratoire labo;
    int robinet = 40;
};

void comparer(const LaboratoirePartage& a, const LaboratoirePartage& b)
{
    const std::vector<ParticuleMobile>& pa = a.labo.particules();
    const std::vector<ParticuleMobile>& pb = b.labo.particules();
    QCOMPARE(pb.size(), pa.size());
    for (std::size_t i = 0; i < pa.size(); ++i) {
        if (pb[i].x() != pa[i].x() || pb[i].y() != pa[i].y() || pb[i].idEspece() != pa[i].idEspece()
            || pb[i].attiree() != pa[i].attiree())
            QFAIL(qPrintable(QStringLiteral("particule %1 differe").arg(i)));
    }
    QCOMPARE(b.labo.temperatureBecher(), a.labo.temperatureBecher());
    QCOMPARE(b.labo.conductivite(), a.labo.conductivite());
    QCOMPARE(b.labo.gazDegage(), a.labo.gazDegage());
    QCOMPARE(b.labo.compteBecher(), a.labo.compteBecher());
    QCOMPARE(b.robinet, a.robinet);
}

// A clock for the trial that runs a round of one member in dureeSeul and a
// round of the whole team in dureeEquipe; every interruption-th round of
// one is held up a long while, as by the system.
struct HorlogeFactice {
    Equipe* equipe;
    qint64 dureeSeul, dureeEquipe;
    int interruption = 0;
    qint64 maintenant = 0;
    bool fin = false;
    int toursSeul = 0;
    qint64 operator()()
    {
        // Called at the start then at the end of each round.
        if (fin) {
            const bool seul = equipe->actifs() == 1;
            qint64 duree = seul ? dureeSeul : dureeEquipe;
            if (seul && interruption > 0 && ++toursSeul % interruption == 0)
                duree += 1000000;
            maintenant += duree;
        }
        fin = !fin;
        return maintenant;
    }
};

} // namespace

// The laboratory without its widget: fills, the tap, water, temperature,
// emptying and re-pointing.
class TestLaboratoire : public QObject
{
    Q_OBJECT

private slots:
    void etatInitial()
    {
        LaboratoireTest m;
        const Laboratoire& l = m.labo;
        QVERIFY(l.particules().empty());
        QCOMPARE(l.volumeBecher(), 0.0);
        QCOMPARE(l.volumeBurette(), 0.0);
        QCOMPARE(l.facteurBecher(), 1);
        QCOMPARE(l.facteurBurette(), 1);
        QCOMPARE(l.temperatureBecher(), 25.0);
        QCOMPARE(l.pH(), 7.0);
        QCOMPARE(l.couleurBecher(), QColor(192, 192, 200, 128));
        QCOMPARE(l.couleurBurette(), QColor(192, 192, 200, 128));
    }

    // The empty laboratory of a new or closed simulation ticks too.
    void sansEspece()
    {
        LaboratoireTest m(QList<int>{});
        m.remplirBecher(50, 0.1);
        m.ticks(3);
        QVERIFY(m.labo.particules().empty());
        QCOMPARE(m.labo.volumeBecher(), 50.0);
    }

    void remplirLeBecher()
    {
        LaboratoireTest m;
        m.remplirBecher(50, 0.1);
        const Laboratoire& l = m.labo;
        QCOMPARE(int(l.particules().size()), 5000);
        QCOMPARE(l.compteBecher(), 5000);
        QCOMPARE(l.volumeBecher(), 50.0);
        int xMin = 10000, xMax = 0, yMin = 10000, yMax = 0;
        for (const ParticuleMobile& p : l.particules()) {
            xMin = qMin(xMin, p.xi()); xMax = qMax(xMax, p.xi());
            yMin = qMin(yMin, p.yi()); yMax = qMax(yMax, p.yi());
            QCOMPARE(p.x(), double(p.xi()));
            QCOMPARE(p.idEspece(), m.experience.particule(0)->id());
        }
        QCOMPARE(xMin, 471);
        QCOMPARE(xMax, 642);
        QCOMPARE(yMin, 851);
        QCOMPARE(yMax, 931);
    }

    void remplirLaBurette()
    {
        LaboratoireTest m;
        m.remplirBurette(25, 0.1);
        const Laboratoire& l = m.labo;
        QCOMPARE(Geometrie::niveauBurette(l.volumeBurette(), l.facteurBurette()), 30);
        QCOMPARE(int(l.particules().size()), 2500);
        QCOMPARE(l.volumeInitialBurette(), 25.0);
        double yMin = 1e9, yMax = 0;
        for (const ParticuleMobile& p : l.particules()) {
            yMin = qMin(yMin, p.y()); yMax = qMax(yMax, p.y());
            QVERIFY(p.xi() >= 556 && p.xi() <= 563);
        }
        QCOMPARE(yMin, 101.0);
        QCOMPARE(yMax, 762.0);
        // Spread evenly down the column: as many in the upper as in the lower half.
        const int haut = m.compter([](const ParticuleMobile& p) { return p.y() < 431.5; });
        QVERIFY2(qAbs(haut - 1250) < 60, qPrintable(QString::number(haut)));
    }

    void cinquanteMillilitresDansLaGrandeBurette()
    {
        LaboratoireTest m;
        m.remplirBurette(25, 0.01, 0, 2);
        QCOMPARE(m.labo.facteurBurette(), 2);
        QCOMPARE(Geometrie::niveauBurette(25, 2), 362);
        for (const ParticuleMobile& p : m.labo.particules())
            QVERIFY(p.y() >= 362 + 71 && p.y() <= 762);
    }

    // A few drops in the burette put its liquid's top below the tip's last
    // row: every particle then starts on that row.
    void quelquesGouttesDansLaBurette_data()
    {
        QTest::addColumn<double>("volume");
        QTest::newRow("0.1 mL") << 0.1;
        QTest::newRow("0.05 mL") << 0.05;
        QTest::newRow("0.2 mL") << 0.2;
    }
    void quelquesGouttesDansLaBurette()
    {
        QFETCH(double, volume);
        LaboratoireTest m;
        m.remplirBurette(volume, 1, 0, 2);
        QVERIFY(Geometrie::niveauBurette(volume, 2) + 71 > 762);
        QCOMPARE(int(m.labo.particules().size()), static_cast<int>(volume / 1000 * 1e6));
        for (const ParticuleMobile& p : m.labo.particules())
            QCOMPARE(p.y(), 762.0);
    }

    void volumeNulEtEntreesSansEspece()
    {
        LaboratoireTest m({DonneeParticule::Aqueux, DonneeParticule::Aqueux});
        m.remplirBecher(0, 1);
        QVERIFY(m.labo.particules().empty());
        QCOMPARE(m.labo.volumeBecher(), 0.0);
        m.labo.remplir(Remplissage(Remplissage::Becher, 1, 10, 25, {-1, 1, 7, 0}, {1, 0.01, 1, 0.02}));
        QCOMPARE(int(m.labo.particules().size()), 100 + 200);
        QCOMPARE(m.labo.particules().front().idEspece(), 1);
        QCOMPARE(m.labo.particules().back().idEspece(), 0);
    }

    void unRemplissageRemplace()
    {
        LaboratoireTest m;
        m.remplirBurette(10, 0.01);
        m.remplirBecher(50, 0.01, 0, 2, 30);
        m.remplirBecher(20, 0.02, 0, 4, 40);
        const Laboratoire& l = m.labo;
        QCOMPARE(int(l.particules().size()), 100 + 400);
        QCOMPARE(m.compter(coteBurette), 100);
        QCOMPARE(l.volumeBecher(), 20.0);
        QCOMPARE(l.temperatureBecher(), 40.0);
        QCOMPARE(l.facteurBecher(), 4);
        QCOMPARE(l.compteBecher(), 400);
        QCOMPARE(l.volumeBurette(), 10.0);
        m.remplirBurette(5, 0.02);
        QCOMPARE(m.compter(coteBurette), 100);
        QCOMPARE(l.volumeBecher(), 20.0);
        QCOMPARE(int(l.particules().size()), 500);
    }

    void eauEtTemperature()
    {
        LaboratoireTest m;
        m.remplirBecher(50, 0.01);
        m.labo.setVolumeBecher(100);
        m.labo.setTemperatureBecher(-10);
        QCOMPARE(m.labo.volumeBecher(), 100.0);
        QCOMPARE(m.labo.temperatureBecher(), -10.0);
        QCOMPARE(int(m.labo.particules().size()), 500);
    }

    void robinetOuvertMelange()
    {
        LaboratoireTest m;
        m.remplirBecher(50, 0, 0, 1, 20);
        m.remplirBurette(25, 0, 0, 1, 40);
        m.robinet = 0;
        m.ticks(60);
        QCOMPARE(m.labo.volumeBecher(), 52.0);
        QCOMPARE(m.labo.volumeBurette(), 23.0);
        QCOMPARE(m.labo.temperatureBecher(), (50 * 20 + 2 * 40) / 52.0);
        QCOMPARE(m.robinet, 0);

        // Half open, twice as long a tick: the same 1/60 mL per tick unit.
        m.robinet = 50;
        m.ticks(30, 2.0);
        QCOMPARE(m.labo.volumeBecher(), 53.0);
    }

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
        LaboratoireTest m;
        m.remplirBurette(burette, 0);
        m.remplirBecher(1, 0);
        m.labo.setVolumeBecher(becher);
        QCOMPARE(m.labo.avancer(1, 0), 100);
        QTEST(m.labo.volumeBecher(), "becherApres");
        QTEST(m.labo.volumeBurette(), "buretteApres");
    }

    // The laboratory's generator: the same seed lays the same particles, in
    // laboratories reading one description; another seed, others.
    void graineDuLaboratoire()
    {
        Experience experience;
        DonneeParticule espece(0);
        experience.ajouterParticule(espece);
        Laboratoire a(&experience, 1), b(&experience, 1), c(&experience, 1);
        a.setGraine(7);
        b.setGraine(7);
        c.setGraine(8);
        for (Laboratoire* labo : {&a, &b, &c}) {
            labo->remplir(Remplissage(Remplissage::Becher, 1, 20, 25, {0}, {1e-3}));
            for (int i = 0; i < 5; ++i)
                labo->avancer(1.0, 100);
        }
        QCOMPARE(a.particules().size(), size_t(20));
        bool autres = false;
        for (size_t i = 0; i < a.particules().size(); ++i) {
            QCOMPARE(b.particules()[i].x(), a.particules()[i].x());
            QCOMPARE(b.particules()[i].y(), a.particules()[i].y());
            autres = autres || c.particules()[i].x() != a.particules()[i].x()
                || c.particules()[i].y() != a.particules()[i].y();
        }
        QVERIFY(autres);
    }

    void derniereGoutteCorrigee()
    {
        LaboratoireTest m;
        m.remplirBurette(0.51, 0);
        m.remplirBecher(10, 0);
        m.robinet = 0;
        m.ticks(16);
        QVERIFY(m.labo.volumeBurette() < 0);
        QCOMPARE(m.robinet, 0);
        m.ticks(1);
        QCOMPARE(m.labo.volumeBurette(), 0.0);
        QCOMPARE(m.robinet, 100);
    }

    // The column follows the level down: the burette keeps the share of its
    // particles that it keeps of its volume, and what leaves lands in the beaker.
    void particulesSuiventLeNiveau()
    {
        LaboratoireTest m;
        m.remplirBurette(25, 0.01);
        m.remplirBecher(50, 0);
        m.robinet = 0;
        m.ticks(360);
        const int restantes = m.compter(coteBurette);
        QVERIFY2(qAbs(restantes - 130) <= 15, qPrintable(QString::number(restantes)));
        m.ticks(450 + 120);
        QCOMPARE(m.labo.volumeBurette(), 0.0);
        QCOMPARE(m.compter(coteBurette), 0);
        QCOMPARE(int(m.labo.particules().size()), 250);
        const int ys = Geometrie::surfaceBecher(m.labo.volumeBecher(), 1);
        for (const ParticuleMobile& p : m.labo.particules())
            QVERIFY(p.y() >= ys + 3 - 0.5 && p.y() <= 931.5);
        QCOMPARE(m.labo.compteBecher(), 250);
        QCOMPARE(m.labo.nombreBecher(0), 250);
        QCOMPARE(m.labo.nombreBurette(0), 0);
    }

    void viderEtRelier()
    {
        LaboratoireTest m({DonneeParticule::Aqueux, DonneeParticule::Aqueux});
        m.remplirBecher(10, 0.01, 1);
        m.remplirBurette(10, 0.01, 0);
        m.labo.vider();
        QVERIFY(m.labo.particules().empty());
        QCOMPARE(m.labo.temperatureBecher(), 0.0);
        QCOMPARE(m.labo.volumeBurette(), 0.0);

        m.remplirBecher(10, 0.01, 1);
        Experience copie = m.experience;
        m.experience = copie;
        m.labo.relierEspeces();
        for (const ParticuleMobile& p : m.labo.particules())
            QCOMPARE(p.idEspece(), m.experience.particule(1)->id());
    }

    // The three rules at the line between the burette and the beaker.
    void ligneDesDeuxCotes_data()
    {
        QTest::addColumn<double>("y");
        QTest::addColumn<bool>("compteBecher");
        QTest::addColumn<bool>("videParBurette");
        QTest::addColumn<bool>("videParBecher");
        QTest::newRow("762.9") << 762.9 << false << true << false;
        QTest::newRow("763") << 763.0 << false << false << true;
        QTest::newRow("763.1") << 763.1 << true << false << true;
    }
    void ligneDesDeuxCotes()
    {
        QFETCH(double, y);
        QTEST(Geometrie::compteCoteBecher(y), "compteBecher");
        QTEST(Geometrie::videParRemplissageBurette(y), "videParBurette");
        QTEST(Geometrie::appartientAuBecher(y), "videParBecher");


        // The fills follow them.
        for (bool becher : {false, true}) {
            LaboratoireTest m;
            m.labo.ajouterParticule(560, y, m.experience.particule(0));
            m.labo.remplir(Remplissage(becher ? Remplissage::Becher : Remplissage::Burette, 1, 0, 25, {}, {}));
            QCOMPARE(m.labo.particules().empty(), becher ? Geometrie::appartientAuBecher(y)
                                                         : Geometrie::videParRemplissageBurette(y));
        }
    }

    // The same seed gives the same laboratory, particle for particle, with
    // one thread or several: more than a few blocks of particles, every
    // state, a reaction, the tap and a gas escaping; or a gas that a quick
    // reaction consumes, some of it at the surface in the tick it would
    // escape, where it goes once.
    void memesResultatsQuelQueSoitLeNombreDeFils_data()
    {
        QTest::addColumn<bool>("gazReactif");
        QTest::newRow("produits et gaz degage") << false;
        QTest::newRow("gaz consomme a la surface") << true;
    }
    void memesResultatsQuelQueSoitLeNombreDeFils()
    {
        QFETCH(bool, gazReactif);
        struct Essai {
            Essai(int fils, bool gazReactif) : labo(&experience, fils)
            {
                const int etats[] = {DonneeParticule::Aqueux, DonneeParticule::Aqueux, DonneeParticule::Solide,
                                     DonneeParticule::Gazeux};
                for (int etat : etats) {
                    DonneeParticule espece(experience.nombreParticules());
                    espece.setEtat(etat);
                    espece.setConductiviteMolaire(5);
                    espece.setAbsorbanceRouge(0.5);
                    experience.ajouterParticule(espece);
                }
                // The first species with the gas (3) or with the second.
                DonneeReaction r(0);
                r.ajouterReactif(1, experience.particule(0));
                r.setFacteurPreExponentiel(40);
                if (gazReactif) {
                    r.ajouterReactif(1, experience.particule(3));
                    r.ajouterProduit(1, experience.particule(1));
                } else {
                    r.ajouterReactif(1, experience.particule(1));
                    r.ajouterProduit(1, experience.particule(2));
                    r.ajouterProduit(1, experience.particule(3));
                    r.setEnergieThermique(20e3);
                }
                experience.ajouterReaction(r);
                labo.setGraine(7);
                if (gazReactif) {
                    labo.remplir(Remplissage(Remplissage::Becher, 2, 200, 25, {0, 3}, {0.2, 0.2}));
                } else {
                    labo.remplir(Remplissage(Remplissage::Becher, 2, 200, 25, {0, 1}, {0.2, 0.1}));
                    labo.remplir(Remplissage(Remplissage::Burette, 1, 20, 30, {1}, {0.05}));
                }
            }
            Experience experience;
            Laboratoire labo;
        };
        Essai un(1, gazReactif), deux(2, gazReactif), trois(3, gazReactif);
        QCOMPARE(un.labo.fils(), 1);
        QCOMPARE(deux.labo.fils(), 2);
        // Enough particles for three members to share every part of the tick.
        QVERIFY(un.labo.particules().size() > 3 * 16384);
        int robinets[3] = {30, 30, 30};
        Essai* essais[3] = {&un, &deux, &trois};
        for (int t = 0; t < 120; ++t)
            for (int k = 0; k < 3; ++k)
                robinets[k] = essais[k]->labo.avancer(1.0, robinets[k]);
        QVERIFY(un.labo.gazDegage().at(3) > 0);
        for (Essai* autre : {&deux, &trois}) {
            const std::vector<ParticuleMobile>& a = un.labo.particules();
            const std::vector<ParticuleMobile>& b = autre->labo.particules();
            QCOMPARE(b.size(), a.size());
            for (std::size_t i = 0; i < a.size(); ++i) {
                QCOMPARE(b[i].x(), a[i].x());
                QCOMPARE(b[i].y(), a[i].y());
                QCOMPARE(b[i].idEspece(), a[i].idEspece());
                QCOMPARE(b[i].attiree(), a[i].attiree());
            }
            QCOMPARE(autre->labo.temperatureBecher(), un.labo.temperatureBecher());
            QCOMPARE(autre->labo.volumeBecher(), un.labo.volumeBecher());
            QCOMPARE(autre->labo.conductivite(), un.labo.conductivite());
            QCOMPARE(autre->labo.absorbances(), un.labo.absorbances());
            QCOMPARE(autre->labo.gazDegage(), un.labo.gazDegage());
            QCOMPARE(autre->labo.compteBecher(), un.labo.compteBecher());
        }
    }

    // The shared sweep writes each part's kept particles to the place the
    // parts before it leave, counted before the pass: the gases the move
    // left at the surface and the particles the reactions consumed. Tick
    // after tick, with gas escaping and a reaction firing, each part (but
    // the last, the reactions' products, which touches no other) kept its
    // size less what was counted lost in it, and the list closed up holds
    // the kept particles of every part, as with one thread.
    void balayageParPartsGardeCeQuIlACompte()
    {
        LaboratoirePartage seul(1), partage(3);
        QVERIFY(partage.labo.particules().size() > 12 * 4096);
        qint64 perdues = 0;
        for (int tick = 0; tick < 24; ++tick) {
            seul.avancer(1);
            partage.avancer(1);
            const PartsDuTick& parts = partage.labo.parts();
            const std::vector<int>& gardees = partage.labo.balayage().gardeesParts();
            const std::vector<int>& avant = partage.labo.balayage().perduesAvant();
            QCOMPARE(parts.membres(), 3);
            QVERIFY(parts.parts() > parts.membres());
            QCOMPARE(int(gardees.size()), parts.parts());
            QCOMPARE(int(avant.size()), parts.parts() + 1);
            QCOMPARE(avant.front(), 0);
            for (int part = 0; part + 1 < parts.parts(); ++part)
                QCOMPARE(gardees[part] + avant[part + 1] - avant[part], parts.debut(part + 1) - parts.debut(part));
            std::size_t total = 0;
            for (int g : gardees)
                total += g;
            QCOMPARE(partage.labo.particules().size(), total);
            perdues += avant[parts.parts() - 1];
        }
        QVERIFY(perdues > 0);
        QVERIFY(partage.labo.gazDegage().at(3) > 0);
        QVERIFY(partage.labo.reactions().declenchements(0) > 0);
        comparer(seul, partage);
    }

    // A member that goes at a quarter of the others' speed, from the times
    // each took for its own share, sees its share of the list shrink round
    // after round to well below an even one; the others' grow alike.
    void partageSuitUnMembreRalenti_data()
    {
        QTest::addColumn<int>("membres");
        QTest::addColumn<int>("ralenti");
        QTest::newRow("deux membres, le second ralenti") << 2 << 1;
        QTest::newRow("deux membres, le premier ralenti") << 2 << 0;
        QTest::newRow("trois membres, le dernier ralenti") << 3 << 2;
    }
    void partageSuitUnMembreRalenti()
    {
        QFETCH(int, membres);
        QFETCH(int, ralenti);
        const int n = 1000;
        Partage partage;
        for (int tour = 0; tour < 24; ++tour) {
            const std::vector<int> bornes = partage.couper(n, membres);
            std::vector<int> faits(membres);
            std::vector<qint64> durees(membres);
            for (int m = 0; m < membres; ++m) {
                faits[m] = bornes[m + 1] - bornes[m];
                durees[m] = static_cast<qint64>(faits[m]) * (m == ralenti ? 4 : 1);
            }
            partage.mesurer(faits, durees);
        }
        const std::vector<int>& bornes = partage.couper(n, membres);
        const int sienne = bornes[ralenti + 1] - bornes[ralenti];
        QVERIFY2(4 * sienne * membres < 3 * n, qPrintable(QString::number(sienne)));
        for (int m = 0; m < membres; ++m)
            if (m != ralenti)
                QVERIFY(bornes[m + 1] - bornes[m] > n / membres);
    }

    // The tick's work is shared out part by part: a member made to sleep
    // after each part it takes does fewer, the others taking over its
    // share, and the laboratory still comes out particle for particle as
    // with one thread; so with a trial that ends on one member. (How far
    // the shares follow a slowed member: partageSuitUnMembreRalenti, from
    // given times.)
    void memeLaboratoireQuelQueSoitLePartage_data()
    {
        QTest::addColumn<int>("fils");
        QTest::addColumn<int>("ralenti");
        QTest::addColumn<bool>("essai");

        QTest::newRow("deux membres") << 2 << -1 << false;
        QTest::newRow("trois membres") << 3 << -1 << false;
        QTest::newRow("deux membres, le second ralenti") << 2 << 1 << false;
        QTest::newRow("deux membres, le premier ralenti") << 2 << 0 << false;
        QTest::newRow("trois membres, le dernier ralenti") << 3 << 2 << false;
        QTest::newRow("essai qui garde un membre") << 2 << -1 << true;
    }
    void memeLaboratoireQuelQueSoitLePartage()
    {
        QFETCH(int, fils);
        QFETCH(int, ralenti);
        QFETCH(bool, essai);

        LaboratoirePartage seul(1), partage(fils);
        QCOMPARE(seul.labo.fils(), 1);
        QCOMPARE(partage.labo.fils(), fils);
        // Enough blocks for every member to take several parts of every
        // phase.
        QVERIFY(seul.labo.particules().size() > 12 * 4096);
        // Long enough, against a part's work, to show under the sanitizers
        // too, which make the work ten times slower.
        if (ralenti >= 0)
            partage.labo.equipe().setRalentissement(ralenti, 20000);
        HorlogeFactice horloge {&partage.labo.equipe(), 5, 8};
        if (essai) {
            partage.labo.equipe().setHorloge(std::ref(horloge));
            partage.labo.equipe().commencerEssai();
        }
        // A few ticks are enough to mix up which member takes which part;
        // the trial needs its rounds.
        const int ticks = essai ? 2 * Equipe::toursDEssai + 4 : 24;
        seul.avancer(ticks);
        partage.avancer(ticks);
        QVERIFY(seul.labo.gazDegage().at(3) > 0);
        comparer(seul, partage);
        const std::vector<int>& bornes = partage.labo.partage();
        QCOMPARE(int(bornes.size()), essai ? 2 : fils + 1);
        if (essai) {
            QVERIFY(!partage.labo.equipe().essaiEnCours());
            QCOMPARE(partage.labo.equipe().actifs(), 1);
        }
    }

    // The trial times rounds of the whole team and of one member in turns
    // and keeps the faster by the medians; rounds of too little work do not
    // count. The clock is a fake one: the decision, not the machine, is
    // tested.
    void essaiGardeLePlusRapide_data()
    {
        QTest::addColumn<qint64>("dureeSeul");
        QTest::addColumn<qint64>("dureeEquipe");
        QTest::addColumn<int>("interruption");
        QTest::addColumn<int>("actifs");

        QTest::newRow("un seul plus rapide") << qint64(5) << qint64(8) << 0 << 1;
        QTest::newRow("l'equipe plus rapide") << qint64(8) << qint64(5) << 0 << 2;
        QTest::newRow("egalite: l'equipe") << qint64(6) << qint64(6) << 0 << 2;
        // One round of one in four held up by a millisecond: the median
        // sees through it.
        QTest::newRow("un seul plus rapide, parfois interrompu") << qint64(5) << qint64(8) << 4 << 1;
    }
    void essaiGardeLePlusRapide()
    {
        QFETCH(qint64, dureeSeul);
        QFETCH(qint64, dureeEquipe);
        QFETCH(int, interruption);
        QFETCH(int, actifs);

        Equipe equipe(2);
        QVERIFY(!equipe.essaiEnCours());
        HorlogeFactice horloge {&equipe, dureeSeul, dureeEquipe, interruption};
        equipe.setHorloge(std::ref(horloge));
        equipe.commencerEssai();
        QVERIFY(equipe.essaiEnCours());
        const int parMembre = 1000;
        std::vector<int> vus;
        for (int tour = 0; tour < 2 * Equipe::toursDEssai; ++tour) {
            {
                // Too little work for the team: not a round of the trial.
                const Equipe::Tour petit(equipe, parMembre, parMembre);
                QCOMPARE(equipe.actifs(), 2);
            }
            QVERIFY(equipe.essaiEnCours());
            const Equipe::Tour plein(equipe, 2 * parMembre, parMembre);
            vus.push_back(equipe.actifs());
            QCOMPARE(equipe.membresPour(2 * parMembre, parMembre), equipe.actifs());
            // The parts go round whoever is active, each once.
            std::vector<std::atomic<int>> faites(50);
            std::atomic<int> membreMax {0};
            equipe.distribuer(50, [&](int part, int membre) {
                int vu = membreMax.load();
                while (membre > vu && !membreMax.compare_exchange_weak(vu, membre)) {
                }
                ++faites[part];
            });
            QVERIFY(membreMax.load() < equipe.actifs());
            for (const std::atomic<int>& f : faites)
                QCOMPARE(f.load(), 1);
        }
        QVERIFY(!equipe.essaiEnCours());
        QCOMPARE(equipe.actifs(), actifs);
        QCOMPARE(equipe.taille(), 2);
        // The rounds alternated, the whole team first.
        for (int tour = 0; tour < static_cast<int>(vus.size()); ++tour)
            QCOMPARE(vus[tour], tour % 2 == 0 ? 2 : 1);
        // Decided: rounds change nothing any more.
        {
            const Equipe::Tour apres(equipe, 2 * parMembre, parMembre);
            QCOMPARE(equipe.actifs(), actifs);
        }
        QCOMPARE(equipe.actifs(), actifs);
    }

    // The parts of a hand-out cover the work in order, a share a member,
    // none larger than asked, shrinking toward the end of each share, where
    // the share's last items are one-item parts for another member to
    // take; few more than the largest parts would make.
    void decoupageEnParts_data()
    {
        QTest::addColumn<std::vector<int>>("bornes");
        QTest::addColumn<int>("tailleMax");

        QTest::newRow("400 000 particules, deux membres") << std::vector<int> {0, 49, 98} << 4;
        QTest::newRow("parts inegales") << std::vector<int> {0, 30, 98} << 4;
        QTest::newRow("quatre membres") << std::vector<int> {0, 75, 150, 225, 300} << 4;
        QTest::newRow("peu de blocs") << std::vector<int> {0, 5, 10} << 4;
        QTest::newRow("membres sans part") << std::vector<int> {0, 0, 1, 2, 3} << 4;
        QTest::newRow("un bloc") << std::vector<int> {0, 0, 1} << 4;
        QTest::newRow("un membre") << std::vector<int> {0, 40} << 4;
        QTest::newRow("parts d'un bloc au plus") << std::vector<int> {0, 16, 33, 50} << 1;
    }
    void decoupageEnParts()
    {
        QFETCH(std::vector<int>, bornes);
        QFETCH(int, tailleMax);

        const int membres = static_cast<int>(bornes.size()) - 1, n = bornes.back();
        std::vector<int> debuts {7, 7, 7}, partages {3, 3};
        Equipe::decouper(bornes, tailleMax, debuts, partages);
        QCOMPARE(debuts.front(), 0);
        QCOMPARE(debuts.back(), n);
        const int parts = static_cast<int>(debuts.size()) - 1;
        QCOMPARE(int(partages.size()), membres + 1);
        QCOMPARE(partages.front(), 0);
        QCOMPARE(partages.back(), parts);
        for (int m = 0; m < membres; ++m) {
            const int premier = bornes[m], fin = bornes[m + 1];
            if (premier == fin) {
                QCOMPARE(partages[m + 1], partages[m]);
                continue;
            }
            QCOMPARE(debuts[partages[m]], premier);
            QCOMPARE(debuts[partages[m + 1]], fin);
            for (int part = partages[m]; part < partages[m + 1]; ++part) {
                const int taille = debuts[part + 1] - debuts[part];
                QVERIFY(taille >= 1 && taille <= tailleMax);
                if (part > partages[m])
                    QVERIFY(taille <= debuts[part] - debuts[part - 1]);
            }
            for (int part = partages[m + 1] - std::min(fin - premier, 2 * membres); part < partages[m + 1]; ++part)
                QCOMPARE(debuts[part + 1] - debuts[part], 1);
        }
        QVERIFY(parts <= (n + tailleMax - 1) / tailleMax + membres * (4 * membres + 2));
    }

    // A team's shares of a list start even and move, at each measure,
    // halfway toward what each member managed in its time; a member that
    // managed nothing keeps a little, so that it is measured again; a cut
    // for one member alone (the trial) leaves the shares as they were.
    void partageSuitCeQueChacunAFait()
    {
        Partage partage;
        QCOMPARE(partage.couper(100, 2), (std::vector<int> {0, 50, 100}));
        // The first did 75 of the 100 in the time the second did 25: its
        // share moves from a half halfway to three quarters.
        partage.mesurer({75, 25}, {10, 10});
        QCOMPARE(partage.couper(100, 2), (std::vector<int> {0, 63, 100}));
        // Alone, nothing moves; a measure of that cut is not taken.
        QCOMPARE(partage.couper(100, 1), (std::vector<int> {0, 100}));
        partage.mesurer({100}, {10});
        QCOMPARE(partage.couper(100, 2), (std::vector<int> {0, 63, 100}));
        // Speeds, not counts: the same work in a third of the time.
        partage.mesurer({50, 50}, {30, 10});
        QCOMPARE(partage.couper(1000, 2), (std::vector<int> {0, 438, 1000}));
        // The second did nothing: it keeps at least 2 %.
        for (int mesure = 0; mesure < 20; ++mesure) {
            partage.couper(1000, 2);
            partage.mesurer({1000, 0}, {10, 10});
        }
        QCOMPARE(partage.couper(1000, 2), (std::vector<int> {0, 980, 1000}));
        // Three members, from even.
        Partage trois;
        QCOMPARE(trois.couper(90, 3), (std::vector<int> {0, 30, 60, 90}));
        trois.mesurer({30, 30, 0}, {1, 1, 1});
        QCOMPARE(trois.couper(90, 3), (std::vector<int> {0, 38, 75, 90}));
    }

    // Each member takes the parts of its own share from the front, in
    // order, then helps with the others' from their end; every part is
    // done once. The members wait in their first part until all have
    // started, or the first awake would take every share before the others
    // wake. With nobody slowed a member may still take over the end of
    // another's share; with one slowed, the others take some of its.
    void partsPrisesDansSaProprePart_data()
    {
        QTest::addColumn<int>("membres");
        QTest::addColumn<int>("ralenti");

        QTest::newRow("deux membres") << 2 << -1;
        QTest::newRow("trois membres") << 3 << -1;
        QTest::newRow("deux membres, le second ralenti") << 2 << 1;
        QTest::newRow("trois membres, le premier ralenti") << 3 << 0;
    }
    void partsPrisesDansSaProprePart()
    {
        QFETCH(int, membres);
        QFETCH(int, ralenti);

        Equipe equipe(membres);
        const std::vector<int> partages = membres == 2 ? std::vector<int> {0, 6, 10} : std::vector<int> {0, 4, 9, 12};
        std::vector<std::vector<int>> prises(membres);
        std::vector<std::atomic<int>> faites(partages.back());
        std::atomic<int> demarres {0}, total {0};
        equipe.distribuer(partages, [&](int part, int membre) {
            prises[membre].push_back(part);
            ++faites[part];
            ++total;
            if (prises[membre].size() > 1)
                return;
            ++demarres;
            while (demarres.load() < membres)
                std::this_thread::yield();
            // A slowed member holds its first part until the others have
            // done every other: whatever the timing, they came for its share.
            if (membre == ralenti)
                while (total.load() < partages.back())
                    std::this_thread::yield();
        });
        for (const std::atomic<int>& f : faites)
            QCOMPARE(f.load(), 1);
        const auto partageDe = [&](int part) {
            return static_cast<int>(std::upper_bound(partages.begin(), partages.end(), part) - partages.begin()) - 1;
        };
        for (int m = 0; m < membres; ++m) {
            // Its own share first, from the front, in order; the first part
            // of its share is always its own.
            const std::vector<int>& p = prises[m];
            QVERIFY(!p.empty());
            QCOMPARE(p.front(), partages[m]);
            std::size_t k = 0;
            for (; k < p.size() && partageDe(p[k]) == m; ++k)
                QCOMPARE(p[k], partages[m] + static_cast<int>(k));
            // Then the others' parts, each share's from its end.
            for (std::size_t i = k; i < p.size(); ++i) {
                QVERIFY(partageDe(p[i]) != m);
                for (std::size_t j = k; j < i; ++j)
                    if (partageDe(p[j]) == partageDe(p[i]))
                        QVERIFY(p[j] > p[i]);
            }
        }
        if (ralenti >= 0) {
            const int aLui = partages[ralenti + 1] - partages[ralenti];
            const auto siennes = std::count_if(prises[ralenti].begin(), prises[ralenti].end(),
                                               [&](int part) { return partageDe(part) == ralenti; });
            QVERIFY2(siennes < aLui, "the others took none of the slowed member's parts");
        }
    }

    // A team built for the machine takes one member per core the process
    // may run on, not per core of the machine.
    void membresSelonLAffinite()
    {
#ifdef __linux__
        cpu_set_t avant;
        QCOMPARE(sched_getaffinity(0, sizeof(avant), &avant), 0);
        int premier = 0;
        while (!CPU_ISSET(premier, &avant))
            ++premier;
        cpu_set_t un;
        CPU_ZERO(&un);
        CPU_SET(premier, &un);
        QCOMPARE(sched_setaffinity(0, sizeof(un), &un), 0);
        const int coeurs = Equipe::coeursDisponibles();
        const int taille = Equipe().taille();
        const bool essai = Equipe().essaiEnCours();
        QCOMPARE(sched_setaffinity(0, sizeof(avant), &avant), 0);
        QCOMPARE(coeurs, 1);
        QCOMPARE(taille, 1);
        QVERIFY(!essai);
        QCOMPARE(Equipe::coeursDisponibles(), std::min<int>(CPU_COUNT(&avant),
                                                            std::max(1u, std::thread::hardware_concurrency())));
#else
        QSKIP("affinity read on Linux only");
#endif
    }

    // The bounds every field of the dialogs allows: temperatures of absolute
    // zero and 10000 °C, a full 400 mL beaker, activation energies of
    // +-1e18 J/mol, a zero pre-exponential factor, the largest heat, the
    // smallest volume of water.
    void valeursExtremes_data()
    {
        QTest::addColumn<double>("temperature");
        QTest::addColumn<double>("facteur");
        QTest::addColumn<double>("energie");
        QTest::addColumn<double>("chaleur");
        QTest::addColumn<double>("eau");

        QTest::newRow("zero absolu") << -273.15 << 200.0 << 1e5 << 1e9 << 0.0;
        QTest::newRow("zero absolu, energie negative") << -273.15 << 200.0 << -1e18 << 1e9 << 0.0;
        QTest::newRow("zero absolu, facteur nul") << -273.15 << 0.0 << 0.0 << 0.0 << 0.0;
        QTest::newRow("10000 degres") << 10000.0 << 200.0 << 1e18 << 1e9 << 0.0;
        QTest::newRow("10000 degres, energie negative") << 10000.0 << 200.0 << -1e18 << 1e9 << 0.0;
        QTest::newRow("energie negative, facteur nul") << 25.0 << 0.0 << -1e18 << 1e9 << 0.0;
        QTest::newRow("energie positive, facteur nul") << 25.0 << 0.0 << 1e18 << -1e9 << 0.0;
        QTest::newRow("froid de reaction") << 25.0 << 200.0 << -1e18 << -1e9 << 0.0;
        QTest::newRow("un millilitre") << 25.0 << 200.0 << -1e18 << -1e9 << 1.0;
        QTest::newRow("un millilitre brulant") << 10000.0 << 200.0 << -1e18 << 1e9 << 1.0;
    }
    void valeursExtremes()
    {
        QFETCH(double, temperature);
        QFETCH(double, facteur);
        QFETCH(double, energie);
        QFETCH(double, chaleur);
        QFETCH(double, eau);

        // Hydroxide and oxonium in pH mode, a gas and a solid product, a
        // catalyst; every species with the largest conductivity and absorbances.
        LaboratoireTest m({DonneeParticule::Aqueux, DonneeParticule::Aqueux, DonneeParticule::Gazeux,
                           DonneeParticule::Solide, DonneeParticule::Aqueux});
        for (int e = 0; e < m.experience.nombreParticules(); ++e) {
            DonneeParticule* espece = m.experience.particule(e);
            espece->setConductiviteMolaire(1e6);
            espece->setAbsorbanceRouge(1e6);
            espece->setAbsorbanceVert(1e6);
            espece->setAbsorbanceBleu(1e6);
        }
        m.passerEnModePH();
        DonneeReaction reaction(0);
        reaction.ajouterReactif(1, m.experience.particule(0));
        reaction.ajouterReactif(1, m.experience.particule(1));
        reaction.ajouterProduit(1, m.experience.particule(2));
        reaction.ajouterProduit(1, m.experience.particule(3));
        reaction.ajouterCatalyseur(-energie, m.experience.particule(4));
        reaction.setFacteurPreExponentiel(facteur);
        reaction.setEnergieActivation(energie);
        reaction.setEnergieThermique(chaleur);
        reaction.setPH(99, -99);
        m.experience.ajouterReaction(reaction);

        m.labo.remplir(Remplissage(Remplissage::Becher, 4, 400, temperature, {0, 1, 4}, {0.1, 0.1, 0.1}));
        m.labo.remplir(Remplissage(Remplissage::Burette, 4, 100, temperature, {0, 1}, {0.1, 0.1}));
        if (eau > 0)
            m.labo.setVolumeBecher(eau);
        m.robinet = 0;
        for (int t = 1; t <= 100; ++t) {
            m.ticks(1);
            verifierFini(m, t);
            if (QTest::currentTestFailed())
                return;
        }
    }
};

QTEST_MAIN(TestLaboratoire)
#include "tst_laboratoire.moc"
