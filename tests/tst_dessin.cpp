#include "LaboratoireTest.h"
#include "engine/DessinLaboratoire.h"
#include "engine/Geometrie.h"

#include <QPainter>
#include <QtTest>
#include <algorithm>
#include <thread>

namespace {

const QColor gris(140, 140, 140);
// The colours of the three species of most tests, set by colorer.
const QColor couleurs[] = {QColor(230, 30, 30), QColor(30, 200, 90), QColor(20, 40, 250)};

void colorer(LaboratoireTest& m)
{
    for (int e = 0; e < 3; ++e)
        m.experience.particule(e)->setCouleur(couleurs[e]);
}

// A beaker of some hundred thousand particles of the three coloured
// species, moved a little: many pieces of the list for each member.
void remplirDense(LaboratoireTest& m)
{
    colorer(m);
    m.labo.remplir(Remplissage(Remplissage::Becher, 2, 150, 25, {0, 1, 2}, {0.25, 0.25, 0.25}));
    m.ticks(2);
}

// The picture a paint leaves over black. A painter clipped, even to the
// whole picture, makes the paint go through its own kept picture rather
// than straight into ours.
QImage peindreAvec(DessinLaboratoire& dessin, const Laboratoire& labo, bool parLePeintre,
                   const std::vector<bool>& visibles = {}, const QColor& fond = gris, bool decoupe = false)
{
    QImage image(1700, 1000, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::black);
    QPainter painter(&image);
    if (decoupe)
        painter.setClipRect(image.rect());
    if (parLePeintre)
        dessin.peindreParLePeintre(painter, labo, fond, visibles);
    else
        dessin.peindre(painter, labo, fond, visibles);
    return image;
}

QImage peindre(const Laboratoire& labo, bool parLePeintre, const std::vector<bool>& visibles = {},
               const QColor& fond = gris, int fils = 0)
{
    DessinLaboratoire dessin(fils, 0);
    return peindreAvec(dessin, labo, parLePeintre, visibles, fond);
}

// Row by row in one format: pictures of tens of millions of pixels are
// compared at the highest zooms.
int pixelsDifferents(const QImage& a, const QImage& b)
{
    if (a.size() != b.size())
        return std::max(a.width() * a.height(), b.width() * b.height());
    const QImage x = a.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QImage y = b.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    int differents = 0;
    for (int ligne = 0; ligne < x.height(); ++ligne) {
        const QRgb* p = reinterpret_cast<const QRgb*>(x.constScanLine(ligne));
        const QRgb* q = reinterpret_cast<const QRgb*>(y.constScanLine(ligne));
        for (int colonne = 0; colonne < x.width(); ++colonne)
            differents += p[colonne] != q[colonne];
    }
    return differents;
}

int pixelsDe(const QImage& image, const QColor& couleur)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += image.pixel(x, y) == couleur.rgb();
    return n;
}

// Columns of particles on every row, from past the top to past the bottom,
// the species changing from row to row, one drawn downwards: wherever a
// band ends, stamps overlap across its edge in both orders.
void ajouterColonnes(LaboratoireTest& m)
{
    for (int y = -4; y < 1004; ++y) {
        m.labo.ajouterParticule(1, y, m.experience.particule((y + 6) % 3));
        m.labo.ajouterParticule(1000, y, m.experience.particule((y + 6) % 3));
    }
    for (int y = 1003; y >= -4; --y)
        m.labo.ajouterParticule(1200, y, m.experience.particule((y + 7) % 3));
}

// The colour a translucent fill leaves over the background.
QRgb sur(const QColor& couleur, const QColor& fond)
{
    QImage image(1, 1, QImage::Format_ARGB32_Premultiplied);
    image.fill(fond);
    QPainter(&image).fillRect(0, 0, 1, 1, couleur);
    return image.pixel(0, 0);
}


// The picture a paint leaves over black through a painter that scales the
// scene by echelle on an image of device pixel ratio ratio.
QImage peindreALEchelle(DessinLaboratoire& dessin, const Laboratoire& labo, bool parLePeintre, double echelle,
                        double ratio = 1, const std::vector<bool>& visibles = {},
                        QImage::Format format = QImage::Format_ARGB32_Premultiplied)
{
    const double k = echelle * ratio;
    QImage image(qRound(1700 * k), qRound(1000 * k), format);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::black);
    QPainter painter(&image);
    painter.scale(echelle, echelle);
    if (parLePeintre)
        dessin.peindreParLePeintre(painter, labo, gris, visibles);
    else
        dessin.peindre(painter, labo, gris, visibles);
    return image;
}

QImage peindreALEchelle(const Laboratoire& labo, bool parLePeintre, double echelle, double ratio,
                        const std::vector<bool>& visibles = {}, int fils = 1,
                        QImage::Format format = QImage::Format_ARGB32_Premultiplied)
{
    DessinLaboratoire dessin(fils, 0);
    return peindreALEchelle(dessin, labo, parLePeintre, echelle, ratio, visibles, format);
}

// The pixels of one of the colours in a that find no pixel of their colour
// in b within rayon pixels, and the same from b to a. The painter, at a
// scale that is no integer, blends a few pixels of a particle's edge with
// what lies under it; those blends are left out on both sides.
int ecartsDeCouleurs(const QImage& a, const QImage& b, const std::vector<QRgb>& couleurs, int rayon)
{
    int ecarts = 0;
    for (int passe = 0; passe < 2; ++passe) {
        const QImage& u = passe == 0 ? a : b;
        const QImage& v = passe == 0 ? b : a;
        for (int y = 0; y < u.height(); ++y)
            for (int x = 0; x < u.width(); ++x) {
                const QRgb c = u.pixel(x, y);
                if (std::find(couleurs.begin(), couleurs.end(), c) == couleurs.end() || v.pixel(x, y) == c)
                    continue;
                bool trouve = false;
                for (int dy = -rayon; dy <= rayon && !trouve; ++dy)
                    for (int dx = -rayon; dx <= rayon && !trouve; ++dx)
                        trouve = v.valid(x + dx, y + dy) && v.pixel(x + dx, y + dy) == c;
                ecarts += !trouve;
            }
    }
    return ecarts;
}

// The pixels that differ, apart from those of the given colours.
int autresPixelsDifferents(const QImage& a, const QImage& b, const std::vector<QRgb>& couleurs)
{
    int differents = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb u = a.pixel(x, y), v = b.pixel(x, y);
            differents += u != v && std::find(couleurs.begin(), couleurs.end(), u) == couleurs.end()
                && std::find(couleurs.begin(), couleurs.end(), v) == couleurs.end();
        }
    return differents;
}

} // namespace

class TestDessin : public QObject
{
    Q_OBJECT

private slots:
    void laboratoireVide()
    {
        LaboratoireTest m;
        const QImage image = peindre(m.labo, false);
        const QColor fond(140, 140, 140);
        const QRgb burette = sur(QColor(192, 192, 200, 128), fond);
        QCOMPARE(image.pixel(10, 10), fond.rgb());
        QCOMPARE(image.pixel(1699, 999), fond.rgb());
        QCOMPARE(image.pixel(560, 300), fond.rgb());   // empty column
        QCOMPARE(image.pixel(500, 900), fond.rgb());   // empty beaker
        QCOMPARE(image.pixel(555, 694), burette);      // tip
        QCOMPARE(image.pixel(564, 737), burette);
        QCOMPARE(image.pixel(554, 700), fond.rgb());
        QCOMPARE(image.pixel(560, 750), burette);      // drip cone
        QCOMPARE(image.pixel(560, 760), burette);
        QCOMPARE(image.pixel(556, 760), fond.rgb());
        QCOMPARE(image.pixel(560, 764), fond.rgb());
    }

    void becherDeuxCentsMillilitres()
    {
        LaboratoireTest m;
        m.remplirBecher(100, 0, 0, 2);
        const QImage image = peindre(m.labo, false, {}, QColor(10, 20, 30));
        const QRgb liquide = sur(QColor(192, 192, 200, 128), QColor(10, 20, 30));
        QCOMPARE(image.pixel(500, 847), qRgb(10, 20, 30));
        QCOMPARE(image.pixel(500, 848), liquide);
        QCOMPARE(image.pixel(470, 929), liquide);
        QCOMPARE(image.pixel(644, 929), liquide);
        QCOMPARE(image.pixel(645, 900), qRgb(10, 20, 30));
        QCOMPARE(image.pixel(500, 930), qRgb(10, 20, 30));
    }

    void especeDecocheeInvisible()
    {
        LaboratoireTest m({0, 0});
        m.experience.particule(0)->setCouleur(QColor(255, 0, 0));
        m.experience.particule(1)->setCouleur(QColor(0, 0, 255));
        m.labo.ajouterParticule(520, 850, m.experience.particule(0));
        m.labo.ajouterParticule(600, 850, m.experience.particule(1));
        QImage image = peindre(m.labo, false, {true, true});
        QCOMPARE(image.pixel(520, 850), qRgb(255, 0, 0));
        QCOMPARE(image.pixel(600, 850), qRgb(0, 0, 255));
        image = peindre(m.labo, false, {true, false});
        QCOMPARE(image.pixel(520, 850), qRgb(255, 0, 0));
        QCOMPARE(image.pixel(600, 850), gris.rgb());
        QCOMPARE(int(m.labo.particules().size()), 2);
    }

    // The stamps give exactly the painter's pixels, at the edges of the
    // picture and of the bands the threads share, too.
    void tamponEgalAuPeintre_data()
    {
        QTest::addColumn<int>("fils");
        QTest::newRow("un fil") << 1;
        QTest::newRow("deux fils") << 2;
        QTest::newRow("trois fils") << 3;
    }
    void tamponEgalAuPeintre()
    {
        QFETCH(int, fils);
        LaboratoireTest m({0, 0, 0});
        colorer(m);
        m.labo.remplir(Remplissage(Remplissage::Becher, 2, 150, 25, {0, 1, 2}, {1e-3, 1e-3, 1e-3}));
        m.remplirBurette(20, 1e-3, 1);
        m.ticks(30);
        const QPointF bords[] = {{0, 0}, {1, 1}, {2, 500}, {1699, 999}, {1698, 3}, {800, 998}, {-1, 400},
                                 {1700.5, 10}, {300, 332}, {300, 333}, {300, 334}, {305, 499}, {310, 500},
                                 {315, 501}, {320, 666}, {325, 667}};
        for (const QPointF& b : bords)
            m.labo.ajouterParticule(b.x(), b.y(), m.experience.particule(b.y() > 400 ? 0 : 1));
        const std::vector<bool> visibles = {true, true, false};
        const QImage rapide = peindre(m.labo, false, visibles, gris, fils);
        QCOMPARE(pixelsDifferents(rapide, peindre(m.labo, true, visibles)), 0);
        QCOMPARE(rapide.pixel(0, 0), couleurs[1].rgb());
        QCOMPARE(rapide.pixel(310, 500), couleurs[0].rgb());
    }


    // Through a scaling painter (a zoomed view, a device pixel ratio) the
    // particles are stamped at the device's scale, never stretched. At an
    // integer device scale the pixels are the painter's. At another, the
    // painter's shape of a particle changes with where it falls within a
    // pixel and it blends some edge pixels, while the stamp keeps one shape:
    // above 1, every pixel of a particle's colour finds its colour within
    // one device pixel in the painter's drawing and back, every other pixel
    // is the painter's, and each species covers as many pixels within 5 %;
    // below 1 (the painter's particle is then two or three pixels across,
    // partly blended), within two device pixels, the stamp covering from
    // once to 1.8 times the painter's unblended pixels.
    void echelleEgaleAuPeintre_data()
    {
        QTest::addColumn<double>("echelle");
        QTest::addColumn<double>("ratio");
        QTest::addColumn<bool>("exacte");
        QTest::addColumn<int>("rayon");
        QTest::addColumn<double>("surfaceMin");
        QTest::addColumn<double>("surfaceMax");
        QTest::addColumn<int>("fils");
        QTest::newRow("2") << 2.0 << 1.0 << true << 0 << 1.0 << 1.0 << 1;
        QTest::newRow("2, trois fils") << 2.0 << 1.0 << true << 0 << 1.0 << 1.0 << 3;
        QTest::newRow("1, ratio 2") << 1.0 << 2.0 << true << 0 << 1.0 << 1.0 << 1;
        QTest::newRow("2, ratio 2") << 2.0 << 2.0 << true << 0 << 1.0 << 1.0 << 2;
        QTest::newRow("1,5") << 1.5 << 1.0 << false << 1 << 0.95 << 1.05 << 1;
        QTest::newRow("1,5, trois fils") << 1.5 << 1.0 << false << 1 << 0.95 << 1.05 << 3;
        QTest::newRow("0,6, ratio 2") << 0.6 << 2.0 << false << 1 << 0.95 << 1.05 << 1;
        QTest::newRow("0,6") << 0.6 << 1.0 << false << 2 << 1.0 << 1.8 << 1;
    }
    void echelleEgaleAuPeintre()
    {
        QFETCH(double, echelle);
        QFETCH(double, ratio);
        QFETCH(bool, exacte);
        QFETCH(int, rayon);
        QFETCH(double, surfaceMin);
        QFETCH(double, surfaceMax);
        QFETCH(int, fils);
        LaboratoireTest m({0, 0, 0});
        colorer(m);
        m.remplirBecher(150, 0, 0, 2);
        m.remplirBurette(20, 0, 1);
        // Apart from each other, at every place within a pixel of the
        // scaled grid, at the edges too.
        for (int y = -2; y < 1004; y += 13)
            for (int x = -2; x < 1704; x += 11)
                m.labo.ajouterParticule(x, y, m.experience.particule((x + y + 30) % 3));
        const std::vector<bool> visibles = {true, true, true};
        const QImage rapide = peindreALEchelle(m.labo, false, echelle, ratio, visibles, fils);
        const QImage peintre = peindreALEchelle(m.labo, true, echelle, ratio, visibles);
        QCOMPARE(rapide.size(), peintre.size());
        if (exacte) {
            QCOMPARE(pixelsDifferents(rapide, peintre), 0);
        } else {
            const std::vector<QRgb> especes = {couleurs[0].rgb(), couleurs[1].rgb(), couleurs[2].rgb()};
            QCOMPARE(ecartsDeCouleurs(rapide, peintre, especes, rayon), 0);
            if (rayon == 1)
                QCOMPARE(autresPixelsDifferents(rapide, peintre, especes), 0);
            for (const QColor& c : couleurs) {
                const double surface = pixelsDe(rapide, c) / double(pixelsDe(peintre, c));
                QVERIFY2(surface >= surfaceMin && surface <= surfaceMax, qPrintable(QString::number(surface)));
            }
        }
        // A particle covers about the square of the device scale times what
        // it covers at scale 1: a stamp at the device's scale.
        const double k = echelle * ratio;
        const int aUn = pixelsDe(peindre(m.labo, true, visibles), couleurs[0]);
        const double rapport = pixelsDe(rapide, couleurs[0]) / double(aUn);
        QVERIFY2(rapport > 0.7 * k * k && rapport < 1.3 * k * k, qPrintable(QString::number(rapport)));
    }

    // The beaker's translucent colour over the background, as the painter
    // blends it pixel by pixel over a large area, whatever the colours.
    void solutionSurLeFond_data()
    {
        QTest::addColumn<double>("rouge");
        QTest::addColumn<double>("vert");
        QTest::addColumn<double>("bleu");
        QTest::addColumn<QColor>("fond");
        QTest::newRow("incolore sur gris") << 0.0 << 0.0 << 0.0 << gris;
        QTest::newRow("bleu pale sur gris") << 0.4 << 0.1 << 0.0 << gris;
        QTest::newRow("fonce sur blanc") << 0.9 << 1.3 << 0.2 << QColor(Qt::white);
        QTest::newRow("rouge sur noir") << 0.0 << 0.8 << 0.7 << QColor(Qt::black);
        QTest::newRow("vert sur bleu nuit") << 0.5 << 0.0 << 0.6 << QColor(20, 30, 70);
    }
    void solutionSurLeFond()
    {
        QFETCH(double, rouge);
        QFETCH(double, vert);
        QFETCH(double, bleu);
        QFETCH(QColor, fond);
        LaboratoireTest m({0});
        DonneeParticule* espece = m.experience.particule(0);
        espece->setAbsorbanceRouge(rouge);
        espece->setAbsorbanceVert(vert);
        espece->setAbsorbanceBleu(bleu);
        m.remplirBecher(150, 0.05, 0, 2);
        m.labo.avancer(1.0, 100);
        const QColor solution = m.labo.couleurBecher();
        QVERIFY(solution.alpha() < 255);
        QImage attendue(64, 64, QImage::Format_ARGB32_Premultiplied);
        attendue.fill(fond);
        {
            QPainter painter(&attendue);
            painter.fillRect(attendue.rect(), solution);
        }
        // The particles hidden: the solution alone, in the middle of it.
        const int y = Geometrie::surfaceBecher(m.labo.volumeBecher(), m.labo.facteurBecher())
            + static_cast<int>(Geometrie::hauteurBecher(m.labo.volumeBecher(), m.labo.facteurBecher()) / 2);
        for (bool parLePeintre : {false, true}) {
            const QImage image = peindre(m.labo, parLePeintre, {false}, fond);
            QCOMPARE(QColor::fromRgba(image.pixel(560, y)), QColor::fromRgba(attendue.pixel(31, 31)));
        }
        const QImage zoomee = peindreALEchelle(m.labo, false, 2, 1, {false});
        attendue.fill(gris);
        {
            QPainter painter(&attendue);
            painter.fillRect(attendue.rect(), solution);
        }
        QCOMPARE(QColor::fromRgba(zoomee.pixel(1120, 2 * y)), QColor::fromRgba(attendue.pixel(31, 31)));
    }

    // A crowd of particles piled on each other, some on the same pixel and
    // some across the scene's edges: at every device scale, each pixel shows
    // the last particle in the list whose stamp covers it, as stamping them
    // one after the other in list order over the background gives.
    void echelleDansLOrdre_data()
    {
        QTest::addColumn<double>("echelle");
        QTest::addColumn<double>("ratio");
        QTest::addColumn<int>("fils");
        QTest::newRow("2") << 2.0 << 1.0 << 1;
        QTest::newRow("2, trois fils") << 2.0 << 1.0 << 3;
        QTest::newRow("1,5") << 1.5 << 1.0 << 1;
        QTest::newRow("0,6") << 0.6 << 1.0 << 1;
        QTest::newRow("0,6, ratio 2, deux fils") << 0.6 << 2.0 << 2;
        QTest::newRow("2, ratio 2, deux fils") << 2.0 << 2.0 << 2;
    }
    void echelleDansLOrdre()
    {
        QFETCH(double, echelle);
        QFETCH(double, ratio);
        QFETCH(int, fils);
        LaboratoireTest m({0, 0, 0});
        colorer(m);
        m.remplirBecher(150, 0, 0, 2);
        QRandomGenerator aleatoire(11);
        int x = 0, y = 0;
        for (int i = 0; i < 30000; ++i) {
            // One in five on the pixel of the one before, in another colour.
            if (i % 5 != 0) {
                x = 480 + aleatoire.bounded(150);
                y = 700 + aleatoire.bounded(80);
                if (i % 97 == 0) { // across the scene's corners and edges
                    x = aleatoire.bounded(2) ? aleatoire.bounded(-3, 4) : aleatoire.bounded(1696, 1704);
                    y = aleatoire.bounded(2) ? aleatoire.bounded(-3, 4) : aleatoire.bounded(996, 1004);
                }
            }
            m.labo.ajouterParticule(x, y, m.experience.particule(i % 3));
        }
        const QImage rapide = peindreALEchelle(m.labo, false, echelle, ratio, {true, true, true}, fils);

        QImage attendue = peindreALEchelle(m.labo, false, echelle, ratio, {false, false, false});
        const double k = echelle * ratio;
        const TamponEchelle tampon(k);
        for (const ParticuleMobile& p : m.labo.particules()) {
            const int px = TamponEchelle::pixel(p.xi(), k, 0), py = TamponEchelle::pixel(p.yi(), k, 0);
            for (const TamponParticules::Rangee& r : tampon.rangees())
                for (int c = std::max(px + r.debut, 0); c <= std::min(px + r.fin, attendue.width() - 1); ++c)
                    if (py + r.dy >= 0 && py + r.dy < attendue.height())
                        attendue.setPixel(c, py + r.dy, couleurs[p.idEspece()].rgb());
        }
        QCOMPARE(pixelsDifferents(rapide, attendue), 0);
        // The same into a window's opaque picture.
        const QImage opaque = peindreALEchelle(m.labo, false, echelle, ratio, {true, true, true}, fils,
                                               QImage::Format_RGB32);
        QCOMPARE(pixelsDifferents(opaque, attendue), 0);
        // Every colour shows, the last drawn over the others.
        for (const QColor& c : couleurs)
            QVERIFY(pixelsDe(rapide, c) > 1000 * k * k);
    }

    // A painter clipped to a part of the scene: only that part is painted,
    // at the painter's scale, as the painter would.
    void echelleDecoupee()
    {
        LaboratoireTest m({0});
        m.experience.particule(0)->setCouleur(QColor(230, 30, 30));
        m.remplirBecher(150, 1e-3, 0, 2);
        QImage rapide(800, 600, QImage::Format_ARGB32_Premultiplied);
        QImage peintre = rapide;
        for (QImage* image : {&rapide, &peintre}) {
            image->fill(Qt::black);
            QPainter painter(image);
            painter.translate(-700, -1400);
            painter.scale(2, 2);
            painter.setClipRect(QRect(400, 750, 300, 200));
            DessinLaboratoire dessin(1, 0);
            if (image == &rapide)
                dessin.peindre(painter, m.labo, gris, {});
            else
                dessin.peindreParLePeintre(painter, m.labo, gris, {});
        }
        QCOMPARE(pixelsDifferents(rapide, peintre), 0);
        QVERIFY(pixelsDe(rapide, QColor(230, 30, 30)) > 1000);
        QCOMPARE(rapide.pixel(0, 0), QColor(Qt::black).rgb());
    }

    // A dense beaker shared out among the members: at scale 1 the list in
    // one piece a member, zoomed in sorted in many pieces handed out to
    // whichever member is free. The particles still overlap in list order,
    // as through the painter, even when a member sleeps after each piece
    // it takes.
    void piecesEgalesAuPeintre_data()
    {
        QTest::addColumn<double>("echelle");
        QTest::addColumn<int>("fils");
        QTest::addColumn<int>("ralenti");
        for (double echelle : {1.0, 2.0}) {
            const QByteArray e = QByteArray::number(echelle) + ", ";
            QTest::newRow(e + "deux fils") << echelle << 2 << -1;
            QTest::newRow(e + "trois fils") << echelle << 3 << -1;
            QTest::newRow(e + "deux fils, le second ralenti") << echelle << 2 << 1;
            QTest::newRow(e + "deux fils, le premier ralenti") << echelle << 2 << 0;
            QTest::newRow(e + "trois fils, le dernier ralenti") << echelle << 3 << 2;
        }
    }
    void piecesEgalesAuPeintre()
    {
        QFETCH(double, echelle);
        QFETCH(int, fils);
        QFETCH(int, ralenti);
        LaboratoireTest m({0, 0, 0});
        remplirDense(m);
        // Many pieces of the list for each member.
        QVERIFY(m.labo.particules().size() > 4 * 8192 * static_cast<std::size_t>(fils));
        DessinLaboratoire dessin(fils, 0);
        if (ralenti >= 0)
            dessin.equipe().setRalentissement(ralenti, 2000);
        const std::vector<bool> visibles = {true, true, true};
        const QImage rapide = peindreALEchelle(dessin, m.labo, false, echelle, 1, visibles);
        QCOMPARE(pixelsDifferents(rapide, peindreALEchelle(dessin, m.labo, true, echelle, 1, visibles)), 0);
        for (const QColor& c : couleurs)
            QVERIFY(pixelsDe(rapide, c) > 0);
    }

    // The same painter paints twice: the second time the list is shared
    // out by the times of the first, and its pieces still cover the list
    // in order, one a member.
    void deuxPeinturesEgalesAuPeintre_data()
    {
        QTest::addColumn<int>("fils");
        QTest::addColumn<bool>("vide");
        QTest::addColumn<int>("cachee"); // the species hidden for the second paint, -1: none
        QTest::newRow("un fil") << 1 << false << -1;
        QTest::newRow("deux fils") << 2 << false << -1;
        QTest::newRow("trois fils") << 3 << false << -1;
        QTest::newRow("quatre fils") << 4 << false << -1;
        QTest::newRow("deux fils, une espèce cachée") << 2 << false << 1;
        QTest::newRow("trois fils, une espèce cachée") << 3 << false << 0;
        QTest::newRow("deux fils, laboratoire vide") << 2 << true << -1;
        QTest::newRow("trois fils, laboratoire vide") << 3 << true << -1;
    }
    void deuxPeinturesEgalesAuPeintre()
    {
        QFETCH(int, fils);
        QFETCH(bool, vide);
        QFETCH(int, cachee);
        LaboratoireTest m({0, 0, 0});
        colorer(m);
        if (!vide) {
            m.labo.remplir(Remplissage(Remplissage::Becher, 2, 150, 25, {0, 1, 2}, {1e-3, 1e-3, 1e-3}));
            m.remplirBurette(20, 1e-3, 1);
            m.ticks(5);
            ajouterColonnes(m);
        }
        DessinLaboratoire dessin(fils, 0);
        std::vector<bool> visibles = {true, true, true};
        const QImage premiere = peindreAvec(dessin, m.labo, false, visibles);
        QCOMPARE(pixelsDifferents(premiere, peindreAvec(dessin, m.labo, true, visibles)), 0);

        if (!vide) {
            m.ticks(3);
            ajouterColonnes(m);
        }
        if (cachee >= 0)
            visibles[cachee] = false;
        const QImage seconde = peindreAvec(dessin, m.labo, false, visibles);
        QCOMPARE(pixelsDifferents(seconde, peindreAvec(dessin, m.labo, true, visibles)), 0);
        const std::vector<int>& pieces = dessin.pieces();
        QCOMPARE(int(pieces.size()), fils + 1);
        QCOMPARE(pieces.front(), 0);
        QCOMPARE(pieces.back(), int(m.labo.particules().size()));
        QVERIFY(std::is_sorted(pieces.begin(), pieces.end()));
        if (cachee >= 0) {
            QVERIFY(pixelsDe(premiere, couleurs[cachee]) > 0);
            QCOMPARE(pixelsDe(seconde, couleurs[cachee]), 0);
        }
    }

    // Each member's work is timed, and the next paint gives less to a
    // member that took longer than its share said: at scale 1 a smaller
    // piece of the list, zoomed in a band of fewer rows. The clock here
    // makes the work of the calling thread (the first member) or the
    // other's take three times as long: the slow one ends with the smaller
    // share of the particles. Whatever the shares, the pixels stay the
    // painter's.
    void partageSuitLaDuree_data()
    {
        QTest::addColumn<double>("echelle");
        QTest::newRow("1") << 1.0;
        QTest::newRow("2") << 2.0;
    }
    void partageSuitLaDuree()
    {
        QFETCH(double, echelle);
        LaboratoireTest m({0, 0, 0});
        remplirDense(m);
        const auto& particules = m.labo.particules();
        double partDeLaPremiere[2];
        for (int lente : {0, 1}) {
            DessinLaboratoire dessin(2, 0);
            const std::thread::id appelant = std::this_thread::get_id();
            dessin.equipe().setHorloge([appelant, lente] {
                thread_local qint64 t = 0;
                const int bande = std::this_thread::get_id() == appelant ? 0 : 1;
                t += bande == lente ? 3000 : 1000;
                return t;
            });
            QImage rapide;
            for (int peinture = 0; peinture < 6; ++peinture)
                rapide = peindreALEchelle(dessin, m.labo, false, echelle);
            QCOMPARE(pixelsDifferents(rapide, peindreALEchelle(dessin, m.labo, true, echelle)), 0);
            if (echelle == 1) {
                partDeLaPremiere[lente] = dessin.pieces().at(1) / double(particules.size());
                continue;
            }
            const double limite = dessin.limites().at(1) / echelle;
            partDeLaPremiere[lente] = std::count_if(particules.begin(), particules.end(),
                                                    [&](const ParticuleMobile& p) { return p.yi() < limite; })
                / double(particules.size());
        }
        // Shared out evenly, the first piece would have half the list; by
        // their particles alone, the first band would have 30-40 %.
        QVERIFY2(partDeLaPremiere[0] < 0.2 && partDeLaPremiere[1] > 0.6,
                 qPrintable(QStringLiteral("%1 %2").arg(partDeLaPremiere[0]).arg(partDeLaPremiere[1])));
    }

    // A paint clears only the columns the previous one drew in: whatever
    // that one left where the next draws nothing must be gone, wherever it
    // lay, and a new background replaces the old everywhere.
    void rienNeResteDeLaPeinturePrecedente_data()
    {
        QTest::addColumn<int>("fils");
        QTest::addColumn<bool>("viderEntreDeux");
        QTest::addColumn<QColor>("fondEnsuite");
        QTest::addColumn<bool>("decoupe");
        for (bool decoupe : {false, true})
            for (int fils : {1, 2}) {
                const QByteArray f = QByteArray::number(fils) + (decoupe ? " fil(s), image gardee, " : " fil(s), ");
                QTest::newRow(f + "particules parties") << fils << true << gris << decoupe;
                QTest::newRow(f + "autre fond") << fils << false << QColor(30, 60, 90) << decoupe;
                QTest::newRow(f + "parties, autre fond") << fils << true << QColor(200, 10, 10) << decoupe;
            }
    }
    void rienNeResteDeLaPeinturePrecedente()
    {
        QFETCH(int, fils);
        QFETCH(bool, viderEntreDeux);
        QFETCH(QColor, fondEnsuite);
        QFETCH(bool, decoupe);
        LaboratoireTest m({0, 0});
        m.experience.particule(0)->setCouleur(QColor(230, 30, 30));
        m.experience.particule(1)->setCouleur(QColor(30, 200, 90));
        m.labo.remplir(Remplissage(Remplissage::Becher, 2, 150, 25, {0, 1}, {1e-3, 1e-3}));
        m.remplirBurette(20, 1e-3, 1);
        const QPointF loin[] = {{2, 2}, {1697, 997}, {300, 500}, {1400, 20}, {-2, 999}};
        for (const QPointF& p : loin)
            m.labo.ajouterParticule(p.x(), p.y(), m.experience.particule(1));
        DessinLaboratoire dessin(fils, 0);
        const QImage premiere = peindreAvec(dessin, m.labo, false, {}, gris, decoupe);
        QCOMPARE(premiere.pixel(1697, 997), QColor(30, 200, 90).rgb());

        if (viderEntreDeux) {
            m.labo.vider();
            m.remplirBecher(50, 1e-3, 0);
        }
        const QImage seconde = peindreAvec(dessin, m.labo, false, {}, fondEnsuite, decoupe);
        QCOMPARE(pixelsDifferents(seconde, peindreAvec(dessin, m.labo, true, {}, fondEnsuite)), 0);
        QCOMPARE(seconde.pixel(0, 999) == fondEnsuite.rgb(), viderEntreDeux);
    }
};

QTEST_MAIN(TestDessin)
#include "tst_dessin.moc"
