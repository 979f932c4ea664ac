#include "LaboratoireTest.h"
#include "model/DonneeReaction.h"

#include <QtTest>
#include <atomic>
#include <cstdlib>
#include <new>

// Bytes asked of the allocator while counting is on: what an operation
// costs in memory, whatever container or thread asks.
namespace {

std::atomic<bool> compterAllocations {false};
std::atomic<long long> octetsAlloues {0};

void* allouer(std::size_t taille)
{
    if (compterAllocations.load(std::memory_order_relaxed))
        octetsAlloues.fetch_add(static_cast<long long>(taille), std::memory_order_relaxed);
    if (void* p = std::malloc(taille ? taille : 1))
        return p;
    throw std::bad_alloc();
}

} // namespace

void* operator new(std::size_t taille) { return allouer(taille); }
void* operator new[](std::size_t taille) { return allouer(taille); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }

namespace {

// The bytes allocated while travail runs.
template<typename Travail>
long long octetsPendant(Travail travail)
{
    octetsAlloues = 0;
    compterAllocations = true;
    travail();
    compterAllocations = false;
    return octetsAlloues;
}

// A fingerprint of every particle, in order: position and species.
quint64 empreinte(const Laboratoire& labo)
{
    quint64 h = 14695981039346656037ull;
    auto melanger = [&h](const void* octets, std::size_t n) {
        for (std::size_t i = 0; i < n; ++i) {
            h ^= static_cast<const unsigned char*>(octets)[i];
            h *= 1099511628211ull;
        }
    };
    for (const ParticuleMobile& p : labo.particules()) {
        const double x = p.x(), y = p.y();
        const int e = p.idEspece();
        melanger(&x, sizeof x);
        melanger(&y, sizeof y);
        melanger(&e, sizeof e);
    }
    return h;
}

Remplissage enLignes(bool becher, double volume, int lignes, double concentration, int especes)
{
    QList<int> indices;
    QList<double> concentrations;
    for (int k = 0; k < lignes; ++k) {
        indices << k % especes;
        concentrations << concentration;
    }
    return Remplissage(
        becher ? Remplissage::Becher : Remplissage::Burette, becher ? 4 : 2, volume, 25, indices, concentrations);
}

// A reaction of species of the fixture with these coefficients, fast enough
// that every possible one fires at each tick (the largest factor the files
// allow).
DonneeReaction reaction(Experience& g, const QList<QPair<int, int>>& reactifs,
                        const QList<QPair<int, int>>& produits)
{
    DonneeReaction r(g.nombreReactions());
    for (const auto& rc : reactifs)
        r.ajouterReactif(rc.second, g.particule(rc.first));
    for (const auto& pc : produits)
        r.ajouterProduit(pc.second, g.particule(pc.first));
    r.setFacteurPreExponentiel(1e18);
    return r;
}

} // namespace

class TestMemoire : public QObject
{
    Q_OBJECT

private slots:
    // A fill costs what it adds, however many rows it is split into: its
    // particles are laid in memory once, not moved again with every row.
    void remplissageEnLignes_data()
    {
        QTest::addColumn<bool>("becher");
        QTest::addColumn<double>("volume");
        QTest::addColumn<int>("lignes");
        QTest::addColumn<double>("concentration");
        QTest::newRow("bécher, 200 lignes") << true << 100.0 << 200 << 0.001;
        QTest::newRow("bécher, 1 ligne") << true << 100.0 << 1 << 0.2;
        QTest::newRow("burette, 200 lignes") << false << 50.0 << 200 << 0.002;
        QTest::newRow("burette, 1 ligne") << false << 50.0 << 1 << 0.4;
    }
    void remplissageEnLignes()
    {
        QFETCH(bool, becher);
        QFETCH(double, volume);
        QFETCH(int, lignes);
        QFETCH(double, concentration);
        LaboratoireTest m({0, 0, 0});
        // Something already in the other vessel, which the fill keeps.
        m.labo.remplir(Remplissage(becher ? Remplissage::Burette : Remplissage::Becher, 1, 10, 25, {0}, {0.001}));
        const std::size_t avant = m.labo.particules().size();
        QVERIFY(avant > 0);
        const long long octets = octetsPendant([&] { m.labo.remplir(enLignes(becher, volume, lignes, concentration, 3)); });
        const std::size_t apres = m.labo.particules().size();
        QCOMPARE(apres - avant, std::size_t(20000));
        // One block for the whole list, and a little for the bookkeeping.
        QVERIFY2(octets <= static_cast<long long>(apres * sizeof(ParticuleMobile)) + 4096,
                 qPrintable(QStringLiteral("%1 octets alloués pour %2 particules").arg(octets).arg(apres)));
    }

    // Where the particles land follows the laboratory's generator alone: the
    // same seed and the same request give the same particles, in the same
    // order, as before the fill was made to lay them out in one go. The
    // fingerprints were taken from the fill that reserved row by row.
    void memesParticulesQuAvant_data()
    {
        QTest::addColumn<bool>("becher");
        QTest::addColumn<quint64>("attendue");
        QTest::newRow("bécher") << true << Q_UINT64_C(11419118105296160531);
        QTest::newRow("burette") << false << Q_UINT64_C(6077141185142087027);
    }
    void memesParticulesQuAvant()
    {
        QFETCH(bool, becher);
        QFETCH(quint64, attendue);
        LaboratoireTest m({0, 0, 0});
        m.labo.remplir(Remplissage(becher ? Remplissage::Burette : Remplissage::Becher, 1, 10, 25, {2}, {0.001}));
        m.labo.remplir(enLignes(becher, becher ? 100 : 50, 7, 0.0013, 3));
        QCOMPARE(empreinte(m.labo), attendue);
    }

    // One species and 1 A -> 1000 A, every number within what the files
    // allow: without a ceiling the particles grow a thousandfold a tick
    // until the memory runs out. With one, they stop at it, and the
    // laboratory says so until the next fill.
    void reactionQuiMultiplie()
    {
        LaboratoireTest m;
        QCOMPARE(m.labo.plafondParticules(), Laboratoire::plafondParticulesDefaut);
        QCOMPARE(Laboratoire::plafondParticulesDefaut, 10000000);
        m.labo.setPlafondParticules(20000);
        m.experience.ajouterReaction(reaction(m.experience, {{0, 1}}, {{0, 1000}}));
        QVERIFY(m.labo.remplir(Remplissage(Remplissage::Becher, 1, 100, 25, {0}, {1e-5})));
        QCOMPARE(int(m.labo.particules().size()), 1);
        for (int tick = 0; tick < 20; ++tick) {
            m.ticks(1);
            QVERIFY2(m.labo.particules().size() <= 20000,
                     qPrintable(QStringLiteral("tick %1 : %2 particules").arg(tick).arg(m.labo.particules().size())));
        }
        QVERIFY(m.labo.plafondAtteint());
        QVERIFY(m.labo.particules().size() > 19000);
        // Each firing that took place made its thousand particles.
        QCOMPARE(m.labo.reactions().crees(0), 1000 * m.labo.reactions().declenchements(0));
        QVERIFY(m.labo.remplir(Remplissage(Remplissage::Becher, 1, 100, 25, {0}, {1e-5})));
        QVERIFY(!m.labo.plafondAtteint());
    }

    // At the ceiling, a reaction that keeps or lowers the count fires as
    // before; one that adds fires only as far as the room left.
    void reactionsAuPlafond_data()
    {
        QTest::addColumn<int>("produits");
        QTest::addColumn<bool>("retenue");
        QTest::newRow("A -> B") << 1 << false;
        QTest::newRow("2 A -> B") << 0 << false;
        QTest::newRow("A -> 2 B") << 2 << true;
    }
    void reactionsAuPlafond()
    {
        QFETCH(int, produits);
        QFETCH(bool, retenue);
        LaboratoireTest m({0, 0});
        m.labo.setPlafondParticules(1000);
        m.experience.ajouterReaction(produits == 0 ? reaction(m.experience, {{0, 2}}, {{1, 1}})
                                                : reaction(m.experience, {{0, 1}}, {{1, produits}}));
        // 1000 A: the laboratory is full.
        QVERIFY(m.labo.remplir(Remplissage(Remplissage::Becher, 1, 100, 25, {0}, {0.01})));
        m.ticks(30);
        // A -> B keeps the count, 2 A -> B lowers it, A -> 2 B never fires.
        const int n = int(m.labo.particules().size());
        QVERIFY2(produits == 1 || retenue ? n == 1000 : n < 1000, qPrintable(QString::number(n)));
        QCOMPARE(m.labo.plafondAtteint(), retenue);
        QCOMPARE(m.compterEspece(1) > 0, !retenue);
    }

    // Room for part of the firings: as many fire as fit, and the count
    // ends on the ceiling itself.
    void jusquAuPlafond()
    {
        LaboratoireTest m;
        m.labo.setPlafondParticules(1000);
        m.experience.ajouterReaction(reaction(m.experience, {{0, 1}}, {{0, 2}}));
        QVERIFY(m.labo.remplir(Remplissage(Remplissage::Becher, 1, 100, 25, {0}, {0.006})));
        m.ticks(5);
        QCOMPARE(int(m.labo.particules().size()), 1000);
        QCOMPARE(m.labo.reactions().declenchements(0), qint64(400));
        QVERIFY(m.labo.plafondAtteint());
    }

    // A fill that would take the laboratory past its ceiling (with what the
    // other vessel keeps) is refused whole and changes nothing.
    void remplissageAuDelaDuPlafond_data()
    {
        QTest::addColumn<bool>("becher");
        QTest::addColumn<double>("concentration");
        QTest::addColumn<qint64>("apres");
        QTest::newRow("bécher admis") << true << 0.003456 << qint64(990);
        QTest::newRow("bécher refusé") << true << 0.003556 << qint64(1010);
        QTest::newRow("burette admise") << false << 0.01401 << qint64(1000);
        QTest::newRow("burette refusée") << false << 0.05 << qint64(2800);
    }
    void remplissageAuDelaDuPlafond()
    {
        QFETCH(bool, becher);
        QFETCH(double, concentration);
        QFETCH(qint64, apres);
        LaboratoireTest m({0, 0});
        m.labo.setPlafondParticules(1000);
        QVERIFY(m.labo.remplir(Remplissage(Remplissage::Becher, 1, 100, 25, {0}, {0.003})));
        QVERIFY(m.labo.remplir(Remplissage(Remplissage::Burette, 1, 25, 25, {1}, {0.012})));
        QCOMPARE(int(m.labo.particules().size()), 600);
        const quint64 avant = empreinte(m.labo);
        // 100 mL in the beaker, 25 mL in the burette.
        const Remplissage requete(becher ? Remplissage::Becher : Remplissage::Burette, 1, becher ? 100 : 25, 25, {0, 1},
            {concentration, concentration});
        QCOMPARE(m.labo.planifier(requete).particulesApres(), apres);
        const bool admis = apres <= 1000;
        QCOMPARE(m.labo.planifier(requete).admis(), admis);
        QCOMPARE(m.labo.remplir(requete), admis);
        if (admis) {
            QCOMPARE(qint64(m.labo.particules().size()), apres);
        } else {
            QCOMPARE(empreinte(m.labo), avant);
            QCOMPARE(m.labo.volumeBecher(), 100.0);
            QCOMPARE(m.labo.volumeBurette(), 25.0);
        }
    }
};

QTEST_GUILESS_MAIN(TestMemoire)
#include "tst_memoire.moc"
