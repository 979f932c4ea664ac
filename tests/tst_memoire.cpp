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
    return Remplissage(becher, becher ? 4 : 2, volume, 25, indices, concentrations);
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
        m.labo.remplir(Remplissage(!becher, 1, 10, 25, {0}, {0.001}));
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
        m.labo.remplir(Remplissage(!becher, 1, 10, 25, {2}, {0.001}));
        m.labo.remplir(enLignes(becher, becher ? 100 : 50, 7, 0.0013, 3));
        QCOMPARE(empreinte(m.labo), attendue);
    }
};

QTEST_GUILESS_MAIN(TestMemoire)
#include "tst_memoire.moc"
