/*
 * Drives the logger widget with made-up curves and with two simulated titrations, then checks what
 * it draws, analyses, exports, saves and reads back. Helpers pick the quantities through the
 * widget's own controls, start a run, push measures in with actualiser() and stop the run, so a
 * test mostly starts from a logger already holding known samples. Expected values are worked out
 * beside each check: a derivative of x², a crossing at 10, a line number in a damaged file. File
 * tests go round trip or break a good file on purpose, using relative paths, and init() gives each
 * test function and data row its own DossierTest. The bounds of the file format come from
 * EnregistrementOrdinateur, so the largest cases follow its constants.
 */
#include "DossierTest.h"
#include "GraphiqueTest.h"
#include "analyse/AjustementLineaire.h"
#include "engine/Grandeur.h"
#include "engine/Laboratoire.h"
#include "files/EnregistrementOrdinateur.h"
#include "files/ErreursLecture.h"
#include "files/FichierSimulation.h"
#include "files/FichierTexte.h"
#include "files/TableauExport.h"
#include "instruments/ordinateur/DialogAnalyseOrdinateur.h"
#include "instruments/ordinateur/DialogTableauMesures.h"
#include "instruments/ordinateur/ModeleTableauMesures.h"
#include "instruments/ordinateur/Ordinateur.h"
#include "model/Constantes.h"
#include "model/DonneeParticule.h"
#include "model/Experience.h"
#include "model/Remplissage.h"

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QSvgRenderer>
#include <QTableView>
#include <QTableWidget>
#include <QXmlStreamReader>
#include <QtTest>

#include <cmath>
#include <functional>

namespace {

using Fonction = std::function<double(double)>;

// Looks a control up by its Qt object name, through all levels of children. The callers
// dereference the result at once, so the names used in the tests must stay equal to those set in
// the widgets.
template <typename T> T* enfant(const QWidget& parent, const char* nom)
{
    // findChild() matches both the type and the name: a control of another class under the same
    // name gives a null pointer.
    return parent.findChild<T*>(QLatin1String(nom));
}

// Chooses the quantities as a user does, with one list shared by three axis buttons. The position
// in the list is the quantity's number, the same one indice() gives back and a runs file stores; 0
// on the right leaves that ordinate without a quantity.
void choisir(Ordinateur& o, int abscisse, int gauche, int droite)
{
    const std::pair<int, const char*> choix[] = {{abscisse, "Abscisse"}, {gauche, "OrdonneeG"}, {droite, "OrdonneeD"}};
    for (const auto& c : choix) {
        // The list must be set before the click, because the button assigns whatever quantity the
        // list shows at that moment.
        enfant<QComboBox>(o, "Grandeur")->setCurrentIndex(c.first);
        enfant<QPushButton>(o, c.second)->click();
    }
}

// One acquisition of n samples, one per period: x = debut + pas·k and the
// two ordinates as functions of it.
void acquerir(Ordinateur& o, int n, double debut, double pas, const Fonction& g, const Fonction& d)
{
    // The ticks below advance by the period the logger itself is set to, so each falls due for a
    // sample. A test that wants another period must set DeltaT before calling this.
    const double periode = enfant<QDoubleSpinBox>(o, "DeltaT")->value();
    // Long enough that the run does not end by itself before the n ticks are given; the second
    // assimiler() ends it.
    enfant<QDoubleSpinBox>(o, "TotalT")->setValue(1e6);
    double t = 1000;
    // Gives the logger its current time before the start. This tick is not a sample: the first one
    // recorded is the first tick after assimiler(), here at 1000 plus one period, so n ticks make
    // n samples.
    o.actualiser(t, 0, 0, 0);
    o.assimiler();
    for (int k = 0; k < n; ++k) {
        t += periode;
        const double x = debut + pas * k;
        o.actualiser(t, x, g(x), d(x));
    }
    // assimiler() works as a switch, and this second call stops the run. With n = 0 it leaves a
    // run without samples, which finsDeLigne() relies on.
    o.assimiler();
}

// Searches a square of 2·rayon + 1 pixels a side for one pixel of exactly this colour. A blended
// edge pixel does not count, so the dot needs at least one fully painted pixel.
bool contientCouleur(const QImage& image, const QPoint& centre, int rayon, const QColor& couleur)
{
    // The square may pass the border of the picture; valid() skips those positions before the
    // pixel is read.
    for (int y = centre.y() - rayon; y <= centre.y() + rayon; ++y)
        for (int x = centre.x() - rayon; x <= centre.x() + rayon; ++x)
            if (image.valid(x, y) && image.pixelColor(x, y) == couleur)
                return true;
    return false;
}

// Compares each pair once. Two rectangles overlap when they share at least one pixel, so
// neighbours that merely touch edge to edge are accepted.
bool chevauchent(const QVector<QRect>& rectangles)
{
    for (int i = 0; i < rectangles.size(); ++i)
        for (int j = i + 1; j < rectangles.size(); ++j)
            if (rectangles[i].intersects(rectangles[j]))
                return true;
    return false;
}

// Gives the first text that starts with debut, or a null string, so that a missing result shows as
// an empty value in a QCOMPARE rather than stopping the test run.
QString cherche(const QStringList& textes, const QString& debut)
{
    for (const QString& t : textes)
        if (t.startsWith(debut))
            return t;
    return QString();
}

// A titration of the library run headless as its description says (20 mL
// at 0.01 mol/L in the beaker, 25 mL at 0.01 mol/L in the burette, the tap a
// fifth open), recorded by the logger with the volume poured on the
// abscissa and, on the left ordinate, what mesure reads of the laboratory.
// The volume in the beaker when the run starts is given to mesure.
void titrer(Ordinateur& o, const QString& simulation, const QStringList& becher, const QStringList& burette,
    const std::function<double(const Laboratoire&, double verse, double volumeInitial)>& mesure)
{
    // The simulation is named by its file name alone, so the library's simulations and species are
    // first copied to the same relative folders under the current directory.
    for (const char* sous : {"simulations", "particules"}) {
        const QString source = QStringLiteral(ONDIVAR_SOURCE_DIR "/data/bibliotheque/") + sous;
        QDir().mkpath(QStringLiteral("data/bibliotheque/") + sous);
        for (const QString& f : QDir(source).entryList(QDir::Files))
            QFile::copy(source + "/" + f, QStringLiteral("data/bibliotheque/") + sous + "/" + f);
    }
    ErreursLecture erreurs;
    std::unique_ptr<Experience> charge = FichierSimulation::lire(simulation, erreurs);
    QVERIFY(charge);
    // Declared before labo, which is given its address: locals are destroyed in reverse order, so
    // the experiment outlives the laboratory using it.
    const Experience experience = std::move(*charge);
    Laboratoire labo(&experience);
    // A fixed seed, so that the tolerances of the titration tests are checked against the same run
    // each time.
    labo.setGraine(3);
    // Turns formulas into the experiment's species numbers. The two lists run in parallel, one
    // concentration per number, and a formula the experiment does not have is simply not added.
    const auto remplir = [&](bool dansBecher, double volume, const QStringList& formules) {
        QList<int> indices;
        QList<double> concentrations;
        for (int i = 0; i < experience.nombreParticules(); ++i)
            if (formules.contains(experience.particule(i)->formule())) {
                indices << i;
                concentrations << 0.01;
            }
        labo.remplir(Remplissage(
            dansBecher ? Remplissage::Becher : Remplissage::Burette, 1, volume, 25, indices, concentrations));
    };
    remplir(true, 20, becher);
    remplir(false, 25, burette);
    // The left ordinate is quantity 5, the pH, whatever mesure computes: the conductivity
    // titration passes its corrected values through this same channel.
    choisir(o, 2, 5, 0);
    enfant<QDoubleSpinBox>(o, "TotalT")->setValue(1e5);
    // Read after both fillings and before the first step, since mesure needs the volume the
    // dilution starts from.
    const double volumeInitial = labo.volumeBecher();
    // The tap's position goes into avancer() and the value it returns is used for the next step,
    // so the laboratory has the last word on it.
    int robinet = 80;
    // The logger's clock moves by 1/60 per step, so the 4200 steps below span 70 units of its
    // time, far under the duration of 1e5 set above. The run therefore stops at the explicit call.
    const double tick = 1.0 / 60;
    o.actualiser(0, 0, 0, 0);
    o.assimiler();
    for (int t = 1; t <= 4200; ++t) {
        robinet = labo.avancer(1.0, robinet);
        // The volume poured is what the burette has lost since it was filled. Once the burette is
        // empty it no longer changes, and later samples share the same abscissa.
        const double verse = labo.volumeInitialBurette() - labo.volumeBurette();
        o.actualiser(t * tick, verse, mesure(labo, verse, volumeInitial), 0);
    }
    o.assimiler();
}

// The lines of a runs file of t against the pH (and σ on the right when
// droite), whose runs hold the given numbers of samples.
QStringList lignesAcquisitions(const QVector<int>& longueurs, bool droite)
{
    // These settings take exactly seven lines, the heading included. bornesFichier_data() counts
    // on that for its line numbers, and reglagesExtremes() replaces the lines at indices 1 and 2,
    // the period and the duration.
    QStringList lignes {EnregistrementOrdinateur::entete, QStringLiteral("periode\t0.1"), QStringLiteral("duree\t60"),
        QStringLiteral("abscisse\t1\tt (en s)"), QStringLiteral("gauche\t5\tpH"),
        droite ? QStringLiteral("droite\t8\tσ (en S.m⁻¹)") : QStringLiteral("droite\t0\t"),
        QStringLiteral("limites\t0\t0\t0\t1\t0\t1\t0\t1")};
    // A sample line has three fields even when there is no right ordinate, so the same text serves
    // both cases.
    const QString echantillon = QStringLiteral("0.5\t7\t0.25");
    for (int n : longueurs) {
        // A run's line gives its left colour, its right colour and its number of samples. The
        // right colour is -1 when the run has no right ordinate.
        lignes << QStringLiteral("acquisition\t0\t%1\t%2").arg(droite ? 1 : -1).arg(n);
        for (int i = 0; i < n; ++i)
            lignes << echantillon;
    }
    return lignes;
}

// A first run of premiere samples, then nombre - 1 runs of suivantes.
QVector<int> longueurs(int nombre, int premiere, int suivantes)
{
    // Fills the whole list with suivantes, then overwrites the first length: longueurs(3, 10, 0)
    // gives 10, 0, 0, and longueurs(1, n, 0) gives n alone.
    QVector<int> l(nombre, suivantes);
    // An empty list has no first element to overwrite.
    if (nombre > 0)
        l[0] = premiere;
    // The sum of these lengths and their maximum are what the bounds act on: the sum gives the
    // samples of the file, the maximum gives the rows of its table.
    return l;
}

// Counts what is written to it, and the largest piece written at once.
class Compteur : public QIODevice
{
public:
    // Opened at once, because a QIODevice refuses writes while it is closed.
    Compteur() { open(QIODevice::WriteOnly); }
    qint64 total = 0;
    qint64 plusGrandMorceau = 0;
    // The number of calls to writeData(). More than one shows that the export did not build its
    // whole text before writing.
    int morceaux = 0;

protected:
    // Required by QIODevice; the device is opened for writing only, so there is nothing to read.
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char*, qint64 taille) override
    {
        total += taille;
        plusGrandMorceau = std::max(plusGrandMorceau, taille);
        ++morceaux;
        // Reports the whole piece as accepted. A smaller number would look like a partial write to
        // the caller.
        return taille;
    }
};

// Every point through the painter in its order, under a scale.
QImage dessinerTousLesPoints(const GraphiqueOrdinateur& g, double echelle, bool fusionnes)
{
    // Takes one of two roads to the same picture: the plot's own drawing, which merges covered
    // dots, or a plain loop over the points. pointsFusionnesIdentiques() requires both to be equal
    // pixel for pixel, so size, background and transform are set once for both.
    QImage image(GraphiqueOrdinateur::zone.size() * echelle, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter p(&image);
    p.scale(echelle, echelle);
    // Set after the scale, so the shift is counted in the logger's coordinates: the corner of the
    // zone lands on pixel (0, 0) at any scale.
    p.translate(-GraphiqueOrdinateur::zone.topLeft());
    if (fusionnes) {
        g.dessinerPointsPeintre(p);
        return image;
    }
    // Order matters here: where two dots fall on the same pixel, the later one covers the earlier
    // one, and the merged drawing must keep that same winner.
    for (const GraphiqueOrdinateur::Point& point : g.points()) {
        p.setPen(GraphiqueOrdinateur::couleur(point.couleur));
        // A point holds only one y; its side tells which of the two vertical axes turns it into a
        // pixel.
        const AxeGraphique& y = point.gauche ? g.ordonneeG : g.ordonneeD;
        p.drawEllipse(QRect(g.abscisse.pixelHorizontal(point.x), y.pixelVertical(point.y), 1, 1));
    }
    return image;
}

} // namespace

// Each private slot is a test, and a slot ending in _data supplies the rows for the slot of the
// same name. Tests share nothing but m_dossier, which is renewed around each row, so they may run
// alone or in any order.
class TestAnalyseOrdinateur : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls init() before and cleanup() after each test function, and for each of its data
    // rows. cleanup() empties the pointer first: otherwise reset() would build the new DossierTest
    // while the old one still existed.
    void init() { m_dossier.reset(new DossierTest); }
    void cleanup() { m_dossier.reset(); }

    // Every button of the commands shows its whole text.
    void boutonsEntiers()
    {
        // The parent is declared before the logger, so the logger is destroyed first and detaches
        // itself. In the other order the parent would delete a child that lives on the stack.
        QWidget ecran;
        Ordinateur o(&ecran);
        ecran.show();
        // Widths are compared below, so the window must really be laid out before they are read.
        QVERIFY(QTest::qWaitForWindowExposed(&ecran));
        const QList<QPushButton*> boutons = enfant<QWidget>(o, "frame_2")->findChildren<QPushButton*>();
        // Without a minimum count, a renamed frame content or an empty search would let the loop
        // pass without checking a button.
        QVERIFY(boutons.size() >= 8);
        for (QPushButton* b : boutons) {
            const int texte = QFontMetrics(b->font()).horizontalAdvance(b->text());
            // Four pixels are kept for the button's border on top of the width of its text.
            QVERIFY2(texte + 4 <= b->width(),
                qPrintable(QStringLiteral("%1 : %2 / %3").arg(b->text()).arg(texte).arg(b->width())));
            QVERIFY2(b->height() >= b->minimumSizeHint().height(), qPrintable(b->text()));
        }
    }

    // The numbers of each axis never overlap one another, stay in the
    // logger's part right of its commands, and never read "-0" nor carry a
    // long exponent.
    void nombresSansChevauchement_data()
    {
        QTest::addColumn<double>("min");
        QTest::addColumn<double>("max");
        QTest::newRow("minuscule") << 1e-9 << 3e-9;
        QTest::newRow("immense") << 2e11 << 9e12;
        QTest::newRow("negatif") << -1234.5 << -1200.25;
        QTest::newRow("autour de zero") << -0.3 << 0.7;
        // Two neighbouring doubles: near 3e8 they are about 6e-8 apart, so no number between the
        // limits can be represented.
        QTest::newRow("sous la resolution") << 3e8 << std::nextafter(3e8, 1e9);
        // A range of 2e-7 around 298.15, the shape an axis takes around a single value: labels
        // would need many digits to differ.
        QTest::newRow("premier echantillon") << 298.15 - 1e-7 << 298.15 + 1e-7;
        QTest::newRow("pH") << 0.0 << 14.0;
    }
    void nombresSansChevauchement()
    {
        QFETCH(double, min);
        QFETCH(double, max);
        GraphiqueTest plot;
        GraphiqueOrdinateur& g = plot.g;
        // The three axes get the same limits, so one row tests the labels both side by side along
        // the abscissa and stacked along the two ordinates.
        g.abscisse = {min, max};
        g.ordonneeG = {min, max};
        g.ordonneeD = {min, max};
        for (GraphiqueOrdinateur::Axe axe :
            {GraphiqueOrdinateur::Abscisse, GraphiqueOrdinateur::Gauche, GraphiqueOrdinateur::Droite}) {
            const QVector<QRect> rectangles = g.rectanglesNombres(axe);
            const QVector<Graduation::Marque> marques = g.marques(axe);
            // The rectangles are those of the marks, one for one; a mark without a rectangle would
            // escape the overlap check.
            QCOMPARE(rectangles.size(), marques.size());
            QVERIFY(!chevauchent(rectangles));
            for (const QRect& r : rectangles)
                QVERIFY2(GraphiqueOrdinateur::zone.contains(r),
                    qPrintable(QStringLiteral("%1 %2 %3 %4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height())));
            for (const Graduation::Marque& m : marques) {
                QVERIFY2(
                    m.texte != QLatin1String("-0") && !m.texte.startsWith(QLatin1String("-0e")), qPrintable(m.texte));
                // Exponents must read as in 2.5e-7 or 2.5e6: no plus sign and no leading zero, as
                // the usual printf style would give with e-07 or e+06.
                QVERIFY2(!m.texte.contains(QLatin1String("e+")) && !m.texte.contains(QLatin1String("e0"))
                        && !m.texte.contains(QLatin1String("e-0")),
                    qPrintable(m.texte));
            }
        }
        // Two marks are asked only of ranges wide enough for their numbers. For the pH, 14 exceeds
        // 1.4e-5, so the check applies; for 298.15 ± 1e-7, 2e-7 is below about 3e-4 and a single
        // mark is accepted.
        if (max - min > 1e-6 * std::abs(max))
            QVERIFY(g.marques(GraphiqueOrdinateur::Gauche).size() >= 2);
    }

    // The numbers are in the picture: drawn with them it differs from the
    // picture of the bare axes, and the grid adds light lines.
    void nombresEtGrilleDessines()
    {
        GraphiqueTest plot;
        GraphiqueOrdinateur& g = plot.g;
        g.abscisse = {0, 25};
        g.ordonneeG = {0, 14};
        QImage avecGrille(624, 450, QImage::Format_ARGB32_Premultiplied);
        // The copy shares its pixels with the first picture until one is modified; the two fills
        // below separate them and give both a known background.
        QImage sansGrille = avecGrille;
        avecGrille.fill(Qt::white);
        sansGrille.fill(Qt::white);
        {
            // The inner block ends the painter before the pixels are read.
            QPainter p(&sansGrille);
            g.dessinerFond(p);
        }
        // Looks for ink only inside the rectangle announced for the first left number, so the axis
        // line or another label cannot satisfy the check by themselves.
        const QRect nombre = g.rectanglesNombres(GraphiqueOrdinateur::Gauche).constFirst();
        bool encre = false;
        for (int y = nombre.top(); y <= nombre.bottom(); ++y)
            for (int x = nombre.left(); x <= nombre.right(); ++x)
                encre |= sansGrille.pixel(x, y) != qRgb(255, 255, 255);
        QVERIFY(encre);
        g.setGrille(true);
        {
            QPainter p(&avecGrille);
            g.dessinerFond(p);
        }
        // The abscissa runs from 0 to 25 and 10 must carry a grid line. The same pixel, halfway
        // down the plot, is white without the grid and not white with it, so the difference comes
        // from the grid.
        const int x = g.abscisse.pixelHorizontal(10);
        QCOMPARE(sansGrille.pixel(x, 200), qRgb(255, 255, 255));
        QVERIFY(avecGrille.pixel(x, 200) != qRgb(255, 255, 255));
    }

    // The legend names each run's quantities in the runs' colours.
    void legende()
    {
        Ordinateur o(nullptr);
        choisir(o, 2, 5, 8);
        acquerir(
            o, 5, 0, 1, [](double x) { return x; }, [](double x) { return -x; });
        acquerir(
            o, 5, 0, 1, [](double x) { return x; }, [](double x) { return -x; });
        // grab() renders the widget without showing it, so the plot has been painted before its
        // legend is read.
        o.grab();
        const QVector<GraphiqueOrdinateur::Legende>& l = o.graphique().legende();
        // Two runs with two ordinates each make four entries, run by run and left before right:
        // entry 0 is the left quantity of run 1, entry 3 the right quantity of run 2.
        QCOMPARE(l.size(), 4);
        QCOMPARE(l[0].texte, Grandeur::nom(5) + QStringLiteral(" (1)"));
        QCOMPARE(l[3].texte, Grandeur::nom(8) + QStringLiteral(" (2)"));
        QCOMPARE(QVector<int>({l[0].couleur, l[1].couleur, l[2].couleur, l[3].couleur}), QVector<int>({0, 1, 2, 3}));
    }

    // A click takes the sample nearest it, whichever ordinate's point is
    // nearer; the arrows step along the run and stop at its ends.
    void curseur_data()
    {
        QTest::addColumn<double>("x");
        QTest::addColumn<double>("y");
        // Tells which ordinate y is expressed in, since the two axes have different scales.
        QTest::addColumn<bool>("droiteNommee");
        QTest::addColumn<int>("attendu");
        QTest::newRow("sur un point gauche") << 4.0 << 8.0 << false << 4;
        // Sample 7 has its left point at (7, 14) and sample 6 at (6, 12). The click at height 13
        // is equally far from both vertically, so the abscissa 6.7 decides for 7.
        QTest::newRow("entre deux, plus pres du second") << 6.7 << 13.0 << false << 7;
        QTest::newRow("pres d'un point droit") << 9.0 << 1.0 << true << 9;
        // Height 19 of 20 on the left axis is 95 % of the plot. The left point of sample 0 is at
        // the bottom, but its right point, 10 of 10, is at the top: sample 0 is found through the
        // right ordinate.
        QTest::newRow("coin, pres du premier point droit") << 0.1 << 19.0 << false << 0;
    }
    void curseur()
    {
        QFETCH(double, x);
        QFETCH(double, y);
        QFETCH(bool, droiteNommee);
        QFETCH(int, attendu);
        Ordinateur o(nullptr);
        choisir(o, 2, 5, 8);
        acquerir(
            o, 11, 0, 1, [](double v) { return 2 * v; }, [](double v) { return 10 - v; });
        // The plot's limits: x 0 to 10, left 0 to 20, right 0 to 10.
        QCOMPARE(o.graphique().abscisse.max, 10.0);
        const AxeGraphique& ordonnee = droiteNommee ? o.graphique().ordonneeD : o.graphique().ordonneeG;
        // The click is made in widget pixels, converted by the plot's own axes, so the test
        // follows the plot if its place or size changes.
        const QPoint clic(
            qRound(o.graphique().abscisse.pixelHorizontalExact(x)), qRound(ordonnee.pixelVerticalExact(y)));
        QTest::mouseClick(&o, Qt::LeftButton, Qt::NoModifier, clic);
        QVERIFY(o.lecture().actif());
        QCOMPARE(o.lecture().echantillon(), attendu);
        // The reading gives the abscissa and both ordinates of the sample, not the position
        // clicked: for sample 4 it is 4 mL, then 8, then 6 S.m⁻¹.
        QCOMPARE(
            o.texteLecture(), QStringLiteral("%1 mL ; %2 ; %3 S.m⁻¹").arg(attendu).arg(2 * attendu).arg(10 - attendu));
        o.setFocus();
        QTest::keyClick(&o, Qt::Key_Right);
        QCOMPARE(o.lecture().echantillon(), std::min(attendu + 1, 10));
        // Fifteen steps are more than the eleven samples allow, so the cursor must reach sample 0
        // and stay there.
        for (int i = 0; i < 15; ++i)
            QTest::keyClick(&o, Qt::Key_Left);
        QCOMPARE(o.lecture().echantillon(), 0);
        // A single step right must lead to sample 1. If the surplus steps left had been counted
        // below zero, it would still read 0.
        QTest::keyClick(&o, Qt::Key_Right);
        QCOMPARE(o.lecture().echantillon(), 1);
    }

    // The table window shows a row per sample and copies tab-separated
    // text with the locale's decimal mark.
    void tableauPressePapiers_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("ligne");
        // The second row of the table: its number, then x = 0.5, then 0.5 × 2.5 = 1.25 and -0.5.
        QTest::newRow("francais") << QLocale(QLocale::French, QLocale::France) << QStringLiteral("2\t0,5\t1,25\t-0,5");
        QTest::newRow("anglais") << QLocale(QLocale::English, QLocale::UnitedStates)
                                 << QStringLiteral("2\t0.5\t1.25\t-0.5");
    }
    void tableauPressePapiers()
    {
        QFETCH(QLocale, locale);
        QFETCH(QString, ligne);
        // Set before the logger and its table are built, so that both take their decimal mark from
        // this locale.
        QLocale::setDefault(locale);
        Ordinateur o(nullptr);
        choisir(o, 2, 5, 8);
        acquerir(
            o, 3, 0, 0.5, [](double v) { return v * 2.5; }, [](double v) { return -v; });
        DialogTableauMesures tableau(o.modele(), nullptr);
        const QAbstractItemModel* modele = enfant<QTableView>(tableau, "Tableau")->model();
        QCOMPARE(modele->rowCount(), 3);
        QCOMPARE(modele->columnCount(), 3);
        QCOMPARE(modele->headerData(1, Qt::Horizontal).toString(), QStringLiteral("pH"));
        // The expected text starts with the row's number, which the model keeps in its vertical
        // header. Field 2 of the text is therefore column 1 of the model, the pH.
        QCOMPARE(modele->index(1, 1).data().toString(), ligne.split(QLatin1Char('\t'))[2]);
        enfant<QPushButton>(tableau, "Copier")->click();
        const QStringList lignes = QGuiApplication::clipboard()->text().split(QLatin1Char('\n'));
        QCOMPARE(lignes.size(), 4);
        // The heading starts with a tab: the cell above the row numbers is empty.
        QCOMPARE(lignes[0], QStringLiteral("\tV (en mL)\tpH\tσ (en S.m⁻¹)"));
        QCOMPARE(lignes[2], ligne);
        // The default locale belongs to the whole process, so it is put back for the tests that
        // follow.
        QLocale::setDefault(QLocale::c());
    }

    // The derivative of y = x² by central differences is 2x exactly; it is
    // drawn on the right axis, whose limits hold it.
    void derivee_data()
    {
        QTest::addColumn<int>("voisins");
        QTest::newRow("un voisin") << 1;
        QTest::newRow("trois voisins") << 3;
    }
    void derivee()
    {
        QFETCH(int, voisins);
        Ordinateur o(nullptr);
        // The right ordinate is left without a quantity, which leaves its axis to the derivative.
        choisir(o, 2, 5, 0);
        acquerir(
            o, 21, 0, 0.5, [](double v) { return v * v; }, [](double) { return 0.0; });
        o.setVoisins(voisins);
        o.setDeriveeAffichee(true);
        const QVector<QPointF>& d = o.analyse().derivee();
        // A central difference needs voisins samples on each side, so that many are lost at both
        // ends: 19 values remain with one neighbour and 15 with three.
        QCOMPARE(d.size(), 21 - 2 * voisins);
        for (const QPointF& p : d)
            QVERIFY(std::abs(p.y() - 2 * p.x()) < 1e-9);
        // 2x grows along the run, so the first and last values are the extremes: 1 and 19 with one
        // neighbour. The last check also refuses an axis far wider than the curve, here 38 or
        // more.
        QVERIFY(o.graphique().ordonneeD.min <= d.constFirst().y());
        QVERIFY(o.graphique().ordonneeD.max >= d.constLast().y());
        QVERIFY(o.graphique().ordonneeD.max < 2 * d.constLast().y());
        QCOMPARE(cherche(o.resultatsAnalyse(), QStringLiteral("Dérivée")),
            QStringLiteral("Dérivée : différences centrées sur %1 points").arg(2 * voisins + 1));
    }

    // The equivalences found and written: at the derivative's extremum of a
    // pH jump, at the crossing of two lines dragged on a V-shaped curve.
    void equivalences()
    {
        Ordinateur o(nullptr);
        choisir(o, 2, 5, 0);
        // 12.3 is the centre of the jump. Samples come every 0.1 from 0 to 25, and the extremum
        // must be found within a fifth of that step.
        const double ve = 12.3;
        acquerir(
            o, 251, 0, 0.1, [=](double v) { return 7 + 5 * std::tanh(4 * (v - ve)); }, [](double) { return 0.0; });
        o.setEquivalenceDerivee(true);
        QPointF point;
        QVERIFY(o.analyse().pointEquivalenceDerivee(point));
        QVERIFY(std::abs(point.x() - ve) < 0.02);
        QCOMPARE(cherche(o.resultatsAnalyse(), QStringLiteral("Équivalence (dérivée)")),
            QStringLiteral("Équivalence (dérivée) : %1 mL").arg(QString::number(point.x(), 'g', 4)));

        Ordinateur c(nullptr);
        choisir(c, 2, 8, 0);
        // Two lines crossing at V = 10: 1 - 0.05·V before, 0.08·V - 0.3 after.
        acquerir(
            c, 201, 0, 0.1, [](double v) { return v < 10 ? 1 - 0.05 * v : 0.08 * v - 0.3; },
            [](double) { return 0.0; });
        const AxeGraphique& x = c.graphique().abscisse;
        // Dragged in widget pixels, over the first branch only: the range from 1 to 8 stays clear
        // of the bend at 10.
        c.glisserGraphique(qRound(x.pixelHorizontalExact(1)), qRound(x.pixelHorizontalExact(8)));
        QCOMPARE(c.analyse().plages().size(), 1);
        // The fit must give back the slope and the intercept the branch was made with. An absent
        // line gives an empty string, whose size of 0 fails the check.
        QVERIFY(cherche(c.resultatsAnalyse(), QStringLiteral("Droite 1 : y = -0.05·x + 1 (R² = 1.0000)")).size());
        // Dragged from right to left, so the ends arrive in reverse order; the check on debut
        // further down expects the smaller one, 12, to start the range.
        c.glisserGraphique(qRound(x.pixelHorizontalExact(19)), qRound(x.pixelHorizontalExact(12)));
        QVERIFY(c.analyse().pointEquivalenceDroites(point));
        // Both branches give 0.5 at V = 10: 1 - 0.5 and 0.8 - 0.3.
        QVERIFY(std::abs(point.x() - 10) < 1e-9);
        QCOMPARE(cherche(c.resultatsAnalyse(), QStringLiteral("Équivalence (deux droites)")),
            QStringLiteral("Équivalence (deux droites) : 10 mL"));
        // A third range replaces the oldest; clearing removes them all.
        c.glisserGraphique(qRound(x.pixelHorizontalExact(2)), qRound(x.pixelHorizontalExact(6)));
        QCOMPARE(c.analyse().plages().size(), 2);
        // After the third drag the range from 12 to 19 has become the first. The margin of 0.1 is
        // there because the ends of a drag are whole pixels.
        QVERIFY(std::abs(c.analyse().plages().constFirst().debut - 12) < 0.1);
        c.effacerPlages();
        QVERIFY(c.resultatsAnalyse().isEmpty());
    }

    // The library's acid-base titration through the tap: the equivalence at
    // the derivative's extremum falls within 0.2 mL of the 20 mL the
    // amounts give.
    // The logger samples the absorbance and the transmittance for the
    // colour the colorimeter is set to, which is its setting and the
    // meter's, not a measure of the laboratory.
    void absorbanceDeLaCouleurChoisie()
    {
        Ordinateur o(nullptr);
        choisir(o, Grandeur::Temps, Grandeur::Absorbance, Grandeur::Transmittance);
        // Colour 1 selects the second of the three absorbances below, 1.5. The three differ, so
        // reading the wrong one would show.
        o.setCouleurColorimetre(1);
        const double periode = enfant<QDoubleSpinBox>(o, "DeltaT")->value();
        enfant<QDoubleSpinBox>(o, "TotalT")->setValue(1e6);
        Mesures m;
        m.absorbances = {0.5, 1.5, 2};
        // As in acquerir(), a first measure is given before the start and the samples come from
        // the ticks after it.
        o.actualiser(m);
        o.assimiler();
        for (int k = 1; k <= 4; ++k) {
            m.temps = k * periode;
            o.actualiser(m);
        }
        o.assimiler();
        const auto& echantillons = o.acquisitions().constFirst().echantillons;
        QVERIFY(!echantillons.isEmpty());
        for (const EnregistrementOrdinateur::Echantillon& e : echantillons) {
            QCOMPARE(e.g, 1.5);
            // The expected transmittance comes from the absorbance of the same colour, so the two
            // ordinates must agree with each other at each sample.
            QCOMPARE(e.d, Constantes::transmittancePourcent(1.5));
        }
    }

    // The beaker holds 20 mL at 0.01 mol/L, which is 0.2 mmol, and the burette has the same
    // concentration: 20 mL neutralise it. The burette holds 25 mL, so the jump is well before it
    // runs dry.
    void titragePHMetrique()
    {
        Ordinateur o(nullptr);
        titrer(o, QStringLiteral("titrage_acide_chlorhydrique.ovsim"), {"H3O+", "Cl-"}, {"HO-", "Na+"},
            [](const Laboratoire& l, double, double) { return l.pH(); });
        // Enough samples for the tolerance below: over 500 for 25 mL is one every 0.05 mL or so,
        // against 0.2 mL allowed.
        QVERIFY(o.acquisitions().constFirst().echantillons.size() > 500);
        // Three neighbours on each side make differences over seven points, which smooths the
        // simulated pH before its extremum is sought.
        o.setVoisins(3);
        o.setEquivalenceDerivee(true);
        QPointF point;
        QVERIFY(o.analyse().pointEquivalenceDerivee(point));
        QVERIFY2(std::abs(point.x() - 20) < 0.2, qPrintable(QString::number(point.x())));
    }

    // The precipitation titration, its conductivity corrected for the
    // dilution (σ × (V₀ + V) / V₀): lines on the two branches cross within
    // 0.3 mL of the equivalence.
    void titrageConductimetrique()
    {
        Ordinateur o(nullptr);
        // Without the correction the added volume would bend the branches. At 20 mL poured into 20
        // mL the factor is 40 / 20 = 2, which undoes the dilution by half.
        titrer(o, QStringLiteral("titrage_chlorure_argent.ovsim"), {"Na+", "Cl-"}, {"Ag+", "NO3-"},
            [](const Laboratoire& l, double verse, double v0) { return l.conductivite() * (v0 + verse) / v0; });
        // The straight parts, as a student drags them: away from the bend
        // at the equivalence, and short of 25 mL where the samples taken
        // after the burette ran dry pile up.
        o.ajouterPlage(2, 17);
        o.ajouterPlage(22, 24.9);
        QPointF point;
        QVERIFY(o.analyse().pointEquivalenceDroites(point));
        QVERIFY2(std::abs(point.x() - 20) < 0.3, qPrintable(QString::number(point.x())));
    }

    // The line fitted over a dragged range gives back a known line, and
    // the R² of a scattered set as computed here.
    void ajustement()
    {
        Ordinateur o(nullptr);
        choisir(o, 1, 9, 0);
        const double dispersion[] = {0.3, -0.2, 0.1, -0.4, 0.2, 0.0, 0.25, -0.15, 0.05, -0.1};
        // The abscissas given are 1 to 10, so int(t) - 1 stays within the ten values of the
        // scatter.
        acquerir(
            o, 10, 1, 1, [&](double t) { return 3 - 0.25 * t + dispersion[int(t) - 1]; }, [](double) { return 0.0; });
        o.ajouterPlage(0, 100);
        const AjustementLineaire droite = o.analyse().ajustement(0);
        // The means are summed first, since the sums below are centred on them. mx is 5.5 for the
        // abscissas 1 to 10, and sxx then comes to 82.5.
        double mx = 0, my = 0;
        for (int i = 1; i <= 10; ++i) {
            mx += i / 10.0;
            my += (3 - 0.25 * i + dispersion[i - 1]) / 10;
        }
        double sxy = 0, sxx = 0, syy = 0;
        for (int i = 1; i <= 10; ++i) {
            const double y = 3 - 0.25 * i + dispersion[i - 1];
            sxy += (i - mx) * (y - my);
            sxx += (i - mx) * (i - mx);
            syy += (y - my) * (y - my);
        }
        const double pente = sxy / sxx;
        QVERIFY(std::abs(droite.pente() - pente) < 1e-9);
        QVERIFY(std::abs(droite.ordonneeOrigine() - (my - pente * mx)) < 1e-9);
        // For a least squares line with an intercept, R² equals sxy² / (sxx·syy), which avoids a
        // second pass over the residuals.
        QVERIFY(std::abs(droite.r2() - sxy * sxy / (sxx * syy)) < 1e-9);
        QCOMPARE(cherche(o.resultatsAnalyse(), QStringLiteral("Droite 1")),
            QStringLiteral("Droite 1 : ") + droite.equation());
    }

    // The picture of a run at two sizes: the expected sizes, the dots where
    // the plot puts them, the same picture scaled; the SVG parses and holds
    // a shape for every point.
    void images()
    {
        Ordinateur o(nullptr);
        choisir(o, 2, 5, 0);
        // The samples run from 0 to 20 by 0.5 with y = x / 2, so sample 20 is exactly the point
        // (10, 5) looked up below.
        acquerir(
            o, 41, 0, 0.5, [](double v) { return v / 2; }, [](double) { return 0.0; });
        o.setGrille(true);
        const QSize simple = GraphiqueOrdinateur::zone.size();
        QVERIFY(o.enregistrerImage(QStringLiteral("simple.png"), simple));
        QVERIFY(o.enregistrerImage(QStringLiteral("double.png"), simple * 2));
        const QImage a(QStringLiteral("simple.png")), b(QStringLiteral("double.png"));
        QCOMPARE(a.size(), simple);
        QCOMPARE(b.size(), simple * 2);
        // The axes give positions in the logger; taking away the corner of the zone gives the
        // position in the saved picture.
        const QPoint point
            = QPoint(o.graphique().abscisse.pixelHorizontal(10), o.graphique().ordonneeG.pixelVertical(5))
            - GraphiqueOrdinateur::zone.topLeft();
        const QColor rouge = GraphiqueOrdinateur::couleur(0);
        QVERIFY(contientCouleur(a, point, 1, rouge));
        // At twice the size both the position and the dot are doubled, hence the wider search.
        QVERIFY(contientCouleur(b, point * 2, 2, rouge));
        // Twenty pixels lower the curve has no dot. This shows that the two checks above do not
        // succeed on a red found just anywhere.
        QVERIFY(!contientCouleur(a, point + QPoint(0, 20), 1, rouge));
        // Scaled down, the large picture is close to the small one.
        const QImage reduite = b.scaled(simple, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        int differents = 0;
        // The greys are sorted into four bands of 64 levels and only a change of band counts, so
        // slight smoothing is ignored. Fewer than one pixel in twenty may change.
        for (int y = 0; y < simple.height(); ++y)
            for (int x = 0; x < simple.width(); ++x)
                differents += qGray(reduite.pixel(x, y)) / 64 != qGray(a.pixel(x, y)) / 64;
        QVERIFY2(differents < simple.width() * simple.height() / 20, qPrintable(QString::number(differents)));

        // Adds a fitted line, whose equation must then be written as text in the SVG; texteR2
        // looks for it.
        o.ajouterPlage(2, 8);
        QVERIFY(o.enregistrerImage(QStringLiteral("graphique.svg"), QSize(630, 675)));
        QSvgRenderer rendu(QStringLiteral("graphique.svg"));
        QVERIFY(rendu.isValid());
        QCOMPARE(rendu.viewBox(), QRect(0, 0, 630, 675));
        QXmlStreamReader xml(DossierTest::lire(QStringLiteral("graphique.svg")));
        // A dot is a circle around its pixel's centre, in the logger's
        // coordinates under the picture's scaling.
        QVector<QPointF> cercles;
        bool texteR2 = false;
        while (!xml.atEnd()) {
            xml.readNext();
            if (xml.isStartElement() && xml.name() == QLatin1String("circle"))
                cercles.append(QPointF(xml.attributes().value(QLatin1String("cx")).toDouble(),
                    xml.attributes().value(QLatin1String("cy")).toDouble()));
            if (xml.isCharacters() && xml.text().contains(QStringLiteral("R²")))
                texteR2 = true;
        }
        QVERIFY(!xml.hasError());
        const QVector<GraphiqueOrdinateur::Point> points = o.graphique().points();
        // The samples are far enough apart to fall on distinct pixels, so merging covered dots
        // removes none here and each point has its circle, in the same order.
        QCOMPARE(cercles.size(), points.size());
        for (int i = 0; i < cercles.size(); ++i) {
            const GraphiqueOrdinateur::Point& p = points[i];
            QCOMPARE(cercles[i],
                QPointF(o.graphique().abscisse.pixelHorizontal(p.x) + 0.5,
                    o.graphique().ordonneeG.pixelVertical(p.y) + 0.5));
        }
        QVERIFY(texteR2);
        // The folder does not exist, so the picture cannot be created and the failure must be
        // returned.
        QVERIFY(!o.enregistrerImage(QStringLiteral("absent/graphique.png"), simple));
    }

    // Saved runs reopen to the same points, colours and settings.
    void allerRetour()
    {
        Ordinateur o(nullptr);
        choisir(o, 2, 5, 8);
        // Set before the run, since acquerir() reads its period from this control, and the value
        // must come back with the file.
        enfant<QDoubleSpinBox>(o, "DeltaT")->setValue(0.25);
        // Thirds, exponentials and sevenths have no short decimal form, and the second run adds
        // negative abscissas and values near 1e-9: a file written with too few digits would not
        // give them back.
        acquerir(
            o, 7, 0.1, 1.0 / 3, [](double v) { return std::exp(v); }, [](double v) { return -v / 7; });
        acquerir(
            o, 4, -2, 0.7, [](double v) { return v * v; }, [](double v) { return 1e-9 * v; });
        QVERIFY(o.sauvegarderAcquisitions(QStringLiteral("mesures.ovacq")));
        Ordinateur r(nullptr);
        QString erreur;
        QVERIFY2(r.ouvrirAcquisitions(QStringLiteral("mesures.ovacq"), erreur), qPrintable(erreur));
        QCOMPARE(r.modele().indice(EnregistrementOrdinateur::Abscisse), 2);
        QCOMPARE(r.modele().indice(EnregistrementOrdinateur::Gauche), 5);
        QCOMPARE(r.modele().indice(EnregistrementOrdinateur::Droite), 8);
        QCOMPARE(enfant<QDoubleSpinBox>(r, "DeltaT")->value(), 0.25);
        QCOMPARE(r.acquisitions().size(), 2);
        const QVector<GraphiqueOrdinateur::Point> points = o.graphique().points();
        const QVector<GraphiqueOrdinateur::Point> relus = r.graphique().points();
        QCOMPARE(relus.size(), points.size());
        for (int i = 0; i < points.size(); ++i) {
            const GraphiqueOrdinateur::Point& p = points[i];
            const GraphiqueOrdinateur::Point& q = relus[i];
            QCOMPARE(q.x, p.x);
            QCOMPARE(q.y, p.y);
            QCOMPARE(q.gauche, p.gauche);
            QCOMPARE(q.couleur, p.couleur);
        }
        QVERIFY(r.graphique().abscisse == o.graphique().abscisse);
        QVERIFY(r.graphique().ordonneeD == o.graphique().ordonneeD);
        QCOMPARE(r.tableau().colonnes(), o.tableau().colonnes());
        QVERIFY(!enfant<QGroupBox>(r, "Donnees")->isEnabled());
        // The next run takes the next colours, as on the graph it was saved from.
        acquerir(
            r, 2, 0, 1, [](double) { return 1.0; }, [](double) { return 1.0; });
        // The two runs read back hold colours 0 to 3, so the next pair is 4 and 5.
        QCOMPARE(r.acquisitions().constLast().couleurG, 4);
        QCOMPARE(r.acquisitions().constLast().couleurD, 5);
    }

    // A damaged file is refused with a French message saying where, and
    // the runs on the graph stay.
    void fichierEndommage_data()
    {
        QTest::addColumn<QString>("remplacer"); // a pattern
        QTest::addColumn<QString>("par");
        QTest::addColumn<QString>("message");
        QTest::newRow("entete") << "ONDIVAR ACQUISITIONS 1"
                                << "ONDIVAR 2"
                                << "ligne 1 : ce n'est pas";
        QTest::newRow("periode") << "periode\t0.5"
                                 << "periode\tabc"
                                 << "ligne 2 : nombre attendu";
        QTest::newRow("grandeur inconnue") << "abscisse\t2"
                                           << "abscisse\t777"
                                           << "grandeur inconnue";
        QTest::newRow("couleur") << "acquisition\t0\t1\t3"
                                 << "acquisition\t12\t1\t3"
                                 << "ligne 8 : entier";
        // Nine samples are announced and three are there, so reading reaches the end of the file
        // too early.
        QTest::newRow("echantillons manquants") << "acquisition\t0\t1\t3"
                                                << "acquisition\t0\t1\t9"
                                                << "s'arrête";
        QTest::newRow("valeur infinie") << "1\t2\t1"
                                        << "1\tinf\t1"
                                        << "ligne 10 : nombre attendu";
        QTest::newRow("champ en trop") << "limites\t0"
                                       << "limites\t0\t0"
                                       << "ligne 7 : 9 champs attendus";
        // The value replaced is the lower limit of the abscissa, whose text is not fixed, hence
        // the pattern. At 1e30 it lies above the upper limit.
        QTest::newRow("limites inversees") << "limites\t0\t0\t[^\t]+"
                                           << "limites\t0\t0\t1e30"
                                           << "limites inversées";
    }
    void fichierEndommage()
    {
        QFETCH(QString, remplacer);
        QFETCH(QString, par);
        QFETCH(QString, message);
        Ordinateur o(nullptr);
        choisir(o, 2, 5, 8);
        // The period row of the data looks for exactly this value in the file.
        enfant<QDoubleSpinBox>(o, "DeltaT")->setValue(0.5);
        acquerir(
            o, 3, 0, 1, [](double v) { return v * 2; }, [](double v) { return v; });
        QVERIFY(o.sauvegarderAcquisitions(QStringLiteral("bon.ovacq")));
        QString texte = QString::fromUtf8(DossierTest::lire(QStringLiteral("bon.ovacq")));
        const QRegularExpression motif(remplacer);
        // A pattern that matches nothing would leave the file intact, and the test would then fail
        // for the wrong reason.
        QVERIFY2(texte.contains(motif), qPrintable(texte));
        texte.replace(motif, par);
        DossierTest::ecrire(QStringLiteral("abime.ovacq"), texte.toUtf8());
        // Counted before the attempt: a refused file must leave the three samples, two points
        // each, untouched.
        const int points = o.graphique().points().size();
        QString erreur;
        QVERIFY(!o.ouvrirAcquisitions(QStringLiteral("abime.ovacq"), erreur));
        QVERIFY2(erreur.contains(message), qPrintable(erreur));
        QCOMPARE(o.graphique().points().size(), points);
        QCOMPARE(o.acquisitions().size(), 1);
        // The file before the damage must open, which shows that the refusal came from the
        // replacement alone.
        QVERIFY(o.ouvrirAcquisitions(QStringLiteral("bon.ovacq"), erreur));
    }

    // Beyond the size limit and not text: refused before reading.
    void fichierTropGrandOuBinaire()
    {
        EnregistrementOrdinateur e;
        QString erreur;
        // The length is given because the bytes contain a zero, where a plain C string would stop:
        // seven letters and three control bytes make ten.
        DossierTest::ecrire(QStringLiteral("binaire.ovacq"), QByteArray("ONDIVAR\0\x01\x02", 10));
        QVERIFY(!e.charger(QStringLiteral("binaire.ovacq"), erreur));
        QVERIFY(!erreur.isEmpty());
        QVERIFY(!e.charger(QStringLiteral("absent.ovacq"), erreur));
        QVERIFY(!erreur.isEmpty());
    }

    // A runs file within the bounds reads, one over any of them is refused
    // with the line it stops at; the writer refuses the same runs.
    void bornesFichier_data()
    {
        QTest::addColumn<QVector<int>>("runs");
        QTest::addColumn<bool>("droite");
        QTest::addColumn<QString>("message"); // empty: read
        const int runsMax = EnregistrementOrdinateur::acquisitionsMax;
        const int echantillonsMax = EnregistrementOrdinateur::echantillonsMax;
        const qint64 casesMax = EnregistrementOrdinateur::casesMax;
        // A long run and runsMax - 1 empty ones of three columns each.
        const int lignesMax = casesMax / (3 * runsMax);
        QTest::newRow("acquisitions au plus") << longueurs(runsMax, 0, 0) << true << QString();
        QTest::newRow("acquisitions de trop") << longueurs(runsMax + 1, 0,
            0) << true << QStringLiteral("ligne %1 : plus de %2 acquisitions").arg(7 + runsMax + 1).arg(runsMax);
        QTest::newRow("echantillons au plus") << longueurs(1, echantillonsMax, 0) << false << QString();
        // The refusal comes at the line announcing the second run, before its samples: seven
        // settings, the first run's line, its samples, then this line.
        QTest::newRow("echantillons de trop") << longueurs(2, echantillonsMax / 2, echantillonsMax / 2 + 1) << false
                                              << QStringLiteral("ligne %1 : plus de %2 échantillons en tout")
                                                     .arg(7 + 1 + echantillonsMax / 2 + 1)
                                                     .arg(echantillonsMax);
        QTest::newRow("cases au plus") << longueurs(runsMax, lignesMax, 0) << true << QString();
        // The columns pass the bound only with the last run, so the line named is its own: seven
        // settings, the long run's line and samples, then the runsMax - 1 empty runs.
        QTest::newRow("cases de trop") << longueurs(runsMax, lignesMax + 1, 0) << true
                                       << QStringLiteral(
                                              "ligne %1 : tableau de %2 lignes sur %3 colonnes : plus de %4 cases")
                                              .arg(7 + 1 + lignesMax + 1 + runsMax - 1)
                                              .arg(lignesMax + 1)
                                              .arg(3 * runsMax)
                                              .arg(casesMax);
    }
    void bornesFichier()
    {
        QFETCH(QVector<int>, runs);
        QFETCH(bool, droite);
        QFETCH(QString, message);
        EnregistrementOrdinateur lu;
        QString erreur;
        QCOMPARE(lu.lire(lignesAcquisitions(runs, droite), erreur), message.isEmpty());
        QCOMPARE(erreur, message);
        // A refused reading leaves no run behind, not even those read before the line at fault.
        QCOMPARE(lu.acquisitions.size(), message.isEmpty() ? runs.size() : 0);

        // The same runs built in memory, to hold the writer to the same bounds as the reader.
        EnregistrementOrdinateur ecrit;
        ecrit.indices[EnregistrementOrdinateur::Abscisse] = 1;
        ecrit.indices[EnregistrementOrdinateur::Gauche] = 5;
        ecrit.indices[EnregistrementOrdinateur::Droite] = droite ? 8 : 0;
        for (int n : runs)
            ecrit.acquisitions.append({0, droite ? 1 : -1, QVector<EnregistrementOrdinateur::Echantillon>(n)});
        QString raison;
        QCOMPARE(ecrit.sauvegarder(QStringLiteral("bornes.ovacq"), &raison), message.isEmpty());
        // The writer has no line to name, so its reason is the reader's message without the part
        // before the first separator.
        QCOMPARE(raison, message.section(QStringLiteral(" : "), 1));
        // A refused save must not leave a file behind, even a partial one.
        QCOMPARE(QFileInfo::exists(QStringLiteral("bornes.ovacq")), message.isEmpty());
        if (message.isEmpty()) {
            QVERIFY2(lu.charger(QStringLiteral("bornes.ovacq"), erreur), qPrintable(erreur));
            QCOMPARE(lu.acquisitions.size(), runs.size());
        }
    }

    // The largest table a file may make: the window's view reads the cells
    // it shows from the logger's table, no item is made per cell, and the
    // export writes it a piece at a time.
    void tableauDuPlusGrandFichier()
    {
        const int runs = EnregistrementOrdinateur::acquisitionsMax;
        const int lignes = EnregistrementOrdinateur::casesMax / (3 * runs);
        FichierTexte fichier;
        // One run as long as the bound on cells allows, and the others empty: the widest and the
        // longest table at once.
        fichier.ajouter(lignesAcquisitions(longueurs(runs, lignes, 0), true));
        QVERIFY(fichier.sauvegarder(QStringLiteral("grand.ovacq")));
        Ordinateur o(nullptr);
        QString erreur;
        QVERIFY2(o.ouvrirAcquisitions(QStringLiteral("grand.ovacq"), erreur), qPrintable(erreur));
        DialogTableauMesures tableau(o.modele(), nullptr);
        auto* vue = enfant<QTableView>(tableau, "Tableau");
        // A QTableWidget is also a QTableView, so the lookup above would accept it; it is excluded
        // because it holds an item per cell.
        QVERIFY(!qobject_cast<QTableWidget*>(vue));
        const auto* modele = qobject_cast<const ModeleTableauMesures*>(vue->model());
        QVERIFY(modele);
        QCOMPARE(modele->rowCount(), lignes);
        QCOMPARE(modele->columnCount(), 3 * runs);
        // Each run takes three columns in the order abscissa, left, right, so the last column of
        // all is a right ordinate.
        QCOMPARE(modele->headerData(3 * runs - 1, Qt::Horizontal).toString(), QStringLiteral("σ (en S.m⁻¹)"));
        QCOMPARE(modele->headerData(lignes - 1, Qt::Vertical).toString(), QString::number(lignes));
        QCOMPARE(modele->index(lignes - 1, 1).data().toString(), QStringLiteral("7"));
        // Column 3 is the abscissa of the second run, which has no sample: the cell exists in the
        // view but has no value.
        QVERIFY(modele->index(0, 3).data().isNull());
        // Each column holds its own cells only: the headers and the long run's.
        int cellules = 0;
        for (const QStringList& colonne : o.tableau().colonnes())
            cellules += colonne.size();
        // Four columns are full, the row numbers and the three of the long run, each with its
        // heading. The other runs only count their three headings.
        QCOMPARE(cellules, (lignes + 1) * 4 + 3 * (runs - 1));

        Compteur sortie;
        QVERIFY(o.tableau().ecrire(sortie, QStringLiteral(";"), QStringLiteral(",")));
        const QByteArray attendu = o.tableau().lignes(QStringLiteral(";"), QStringLiteral(",")).join('\n').toUtf8();
        QCOMPARE(sortie.total, qint64(attendu.size()));
        QVERIFY(sortie.morceaux > 1);
        // A piece may pass the usual size by the row that completes it; four bytes are allowed for
        // each column of that row.
        QVERIFY(sortie.plusGrandMorceau < FichierTexte::tailleMorceau + 4 * 3 * runs);
        QVERIFY(o.tableau().exporter(QStringLiteral("grand.csv"), QStringLiteral(";"), QStringLiteral(",")));
        QCOMPARE(DossierTest::lire(QStringLiteral("grand.csv")), attendu);
    }

    // A runs file ending with a line feed, or with carriage returns before
    // each, as text editors leave it, reads as without.
    void finsDeLigne_data()
    {
        QTest::addColumn<QString>("finLigne");
        QTest::addColumn<QString>("finFichier");
        QTest::addColumn<bool>("lu");
        QTest::newRow("saut final") << "\n"
                                    << "\n"
                                    << true;
        QTest::newRow("CRLF") << "\r\n"
                              << "" << true;
        QTest::newRow("CRLF et saut final") << "\r\n"
                                            << "\r\n"
                                            << true;
        // Two line feeds leave an empty line after the last run, where the reader expects another
        // run's line.
        QTest::newRow("deux sauts finals") << "\n"
                                           << "\n\n"
                                           << false;
    }
    void finsDeLigne()
    {
        QFETCH(QString, finLigne);
        QFETCH(QString, finFichier);
        QFETCH(bool, lu);
        Ordinateur o(nullptr);
        choisir(o, 2, 5, 8);
        acquerir(
            o, 3, 0, 1, [](double v) { return v * 2; }, [](double v) { return v; });
        // A run without samples, so the file ends on a run's line and the text added comes right
        // after it.
        acquerir(
            o, 0, 0, 1, [](double v) { return v; }, [](double v) { return v; });
        QVERIFY(o.sauvegarderAcquisitions(QStringLiteral("mesures.ovacq")));
        const QString texte = QString::fromUtf8(DossierTest::lire(QStringLiteral("mesures.ovacq")));
        // The replacement is made on a copy: texte must stay as first saved for the comparison at
        // the end.
        DossierTest::ecrire(
            QStringLiteral("edite.ovacq"), (QString(texte).replace(QLatin1Char('\n'), finLigne) + finFichier).toUtf8());
        Ordinateur r(nullptr);
        QString erreur;
        QCOMPARE(r.ouvrirAcquisitions(QStringLiteral("edite.ovacq"), erreur), lu);
        if (!lu) {
            QVERIFY2(erreur.contains(QStringLiteral("« acquisition » attendu")), qPrintable(erreur));
            return;
        }
        QCOMPARE(r.acquisitions().size(), 2);
        QVERIFY(r.sauvegarderAcquisitions(QStringLiteral("relu.ovacq")));
        // Saved again, the file is byte for byte the first one, so no carriage return was kept in
        // a name or a value.
        QCOMPARE(DossierTest::lire(QStringLiteral("relu.ovacq")), texte.toUtf8());
    }

    // The logger's settings at the ends of what a file may hold come into
    // the logger's controls and are saved back as they were.
    void reglagesExtremes_data()
    {
        QTest::addColumn<double>("periode");
        QTest::addColumn<double>("duree");
        QTest::newRow("minimums") << EnregistrementOrdinateur::periodeMin << EnregistrementOrdinateur::dureeMin;
        QTest::newRow("maximums") << EnregistrementOrdinateur::periodeMax << EnregistrementOrdinateur::dureeMax;
    }
    void reglagesExtremes()
    {
        QFETCH(double, periode);
        QFETCH(double, duree);
        QStringList lignes = lignesAcquisitions({2}, true);
        // Seventeen significant digits are enough for a double to be read back exactly.
        lignes[1] = QStringLiteral("periode\t") + QString::number(periode, 'g', 17);
        lignes[2] = QStringLiteral("duree\t") + QString::number(duree, 'g', 17);
        FichierTexte fichier;
        fichier.ajouter(lignes);
        QVERIFY(fichier.sauvegarder(QStringLiteral("extremes.ovacq")));
        Ordinateur o(nullptr);
        QString erreur;
        QVERIFY2(o.ouvrirAcquisitions(QStringLiteral("extremes.ovacq"), erreur), qPrintable(erreur));
        // A QDoubleSpinBox clamps to its range and rounds to its decimals. Equality here shows
        // that the controls can hold the bounds of the file format.
        QCOMPARE(enfant<QDoubleSpinBox>(o, "DeltaT")->value(), periode);
        QCOMPARE(enfant<QDoubleSpinBox>(o, "TotalT")->value(), duree);
        QVERIFY(o.sauvegarderAcquisitions(QStringLiteral("resauve.ovacq")));
        QCOMPARE(
            DossierTest::lire(QStringLiteral("resauve.ovacq")), DossierTest::lire(QStringLiteral("extremes.ovacq")));
    }

    // An axis's name is a species' quantity as the user typed it: whatever
    // a file cannot hold is left out, so that the runs are saved and reopen.
    void nomsAxesTenables()
    {
        EnregistrementOrdinateur e;
        e.indices[EnregistrementOrdinateur::Abscisse] = 1;
        e.indices[EnregistrementOrdinateur::Gauche] = 5;
        e.noms[EnregistrementOrdinateur::Abscisse] = QStringLiteral("t (en s)");
        // The zero character and the lone half of a surrogate pair are to be dropped, and the
        // carriage return and the line feed each to become a space, hence the two spaces in the
        // name expected below.
        e.noms[EnregistrementOrdinateur::Gauche] = QStringLiteral("n(Na")
            + QChar(0) + QStringLiteral("+)\r\nen mol") + QChar(0xD800);
        QString raison;
        QVERIFY2(e.sauvegarder(QStringLiteral("noms.ovacq"), &raison), qPrintable(raison));
        EnregistrementOrdinateur relu;
        QString erreur;
        QVERIFY2(relu.charger(QStringLiteral("noms.ovacq"), erreur), qPrintable(erreur));
        QCOMPARE(relu.noms[EnregistrementOrdinateur::Gauche], QStringLiteral("n(Na+)  en mol"));
        QCOMPARE(relu.noms[EnregistrementOrdinateur::Abscisse], QStringLiteral("t (en s)"));
    }

    // A million samples on two ordinates make a picture of the dots the
    // plot's pixels hold, not one per sample: the SVG stays within a few
    // bytes per pixel of the plot.
    void imageLongueEnregistrement()
    {
        EnregistrementOrdinateur e;
        e.indices[EnregistrementOrdinateur::Abscisse] = 1;
        e.indices[EnregistrementOrdinateur::Gauche] = 5;
        e.indices[EnregistrementOrdinateur::Droite] = 8;
        EnregistrementOrdinateur::Acquisition a {0, 1, {}};
        const int n = 1000000;
        // A fixed seed gives the same scatter, and so the same file size, at each run.
        QRandomGenerator aleatoire(7);
        for (int i = 0; i < n; ++i) {
            const double t = i * 0.017;
            a.echantillons.append({t, 7 + 3 * std::tanh(t / 500 - 16) + 0.05 * aleatoire.generateDouble(),
                0.01 + 1e-5 * t + 0.001 * aleatoire.generateDouble()});
        }
        e.acquisitions.append(a);
        // Limits for the abscissa, the left and the right ordinate. The samples stay inside: the
        // abscissa ends just under 17000, the left values lie between 4 and 10.05, the right ones
        // below 0.19.
        const double limites[] = {0, n * 0.017, 3, 11, 0, 0.2};
        std::copy(std::begin(limites), std::end(limites), e.limites);
        Ordinateur o(nullptr);
        QString erreur;
        QVERIFY2(o.restaurer(e, erreur), qPrintable(erreur));
        QVERIFY(o.enregistrerImage(QStringLiteral("long.svg"), QSize(800, 800)));
        // Converted before the product, so that it is computed on 64 bits.
        const qint64 pixels = qint64(AxeGraphique::largeur + 1) * (AxeGraphique::hauteur + 1);
        const qint64 taille = QFileInfo(QStringLiteral("long.svg")).size();
        // Sixteen bytes per pixel of the plot, whatever the number of samples: the two million
        // dots written one by one would take far more.
        QVERIFY2(taille < 16 * pixels, qPrintable(QString::number(taille)));
        const int dessines = o.graphique().pointsDessines().size();
        QVERIFY2(dessines < pixels, qPrintable(QString::number(dessines)));
        QVERIFY(QSvgRenderer(QStringLiteral("long.svg")).isValid());
    }

    // Drawn for a picture, the dots left out are those covered on their
    // pixel: the picture is the one every dot drawn in order gives, at any
    // scale, with dots of many colours on each other and beyond the limits.
    void pointsFusionnesIdentiques()
    {
        GraphiqueTest plot;
        GraphiqueOrdinateur& g = plot.g;
        g.abscisse = {-1, 1};
        g.ordonneeG = {-1, 1};
        g.ordonneeD = {0, 2};
        QRandomGenerator aleatoire(11);
        for (int i = 0; i < 200000; ++i) {
            // From -1.1 to 1.1, a little beyond the limits on both sides, so dots outside the plot
            // are part of the comparison.
            const double x = aleatoire.generateDouble() * 2.2 - 1.1;
            // The sides alternate at each point and the colour changes every seven points, through
            // twelve colours, so dots covering each other often differ in colour and a wrong
            // winner shows.
            plot.ajouter({x, std::sin(7 * x) + aleatoire.generateDouble() * 0.3, i % 2 == 0, (i / 7) % 12});
        }
        // Merging must really take place, or the comparison below would prove nothing: fewer than
        // a quarter of the dots are left.
        QVERIFY(g.pointsDessines().size() < g.points().size() / 4);
        // At 2.37 a dot no longer falls on whole pixels of the picture, which is where dropping a
        // dot that is not fully covered would show.
        for (double echelle : {1.0, 2.37})
            QCOMPARE(dessinerTousLesPoints(g, echelle, true), dessinerTousLesPoints(g, echelle, false));
    }

    // The analysis window forwards its choices and shows the results.
    void fenetreAnalyse()
    {
        Ordinateur o(nullptr);
        choisir(o, 2, 5, 0);
        acquerir(
            o, 21, 0, 0.5, [](double v) { return v * v; }, [](double) { return 0.0; });
        enfant<QPushButton>(o, "Analyse")->click();
        // The window is looked for among the logger's children once the button has been clicked.
        auto* dialogue = o.findChild<DialogAnalyseOrdinateur*>();
        QVERIFY(dialogue);
        enfant<QCheckBox>(*dialogue, "Derivee")->setChecked(true);
        QVERIFY(o.analyse().deriveeAffichee());
        // Four neighbours on each side and the point itself make the nine points the results must
        // mention.
        enfant<QSpinBox>(*dialogue, "Voisins")->setValue(4);
        QCOMPARE(o.analyse().voisins(), 4);
        QVERIFY(enfant<QPlainTextEdit>(*dialogue, "Resultats")->toPlainText().contains(QStringLiteral("sur 9 points")));
        enfant<QCheckBox>(*dialogue, "Grille")->setChecked(true);
        QVERIFY(o.graphique().grille());
    }

private:
    // Empty between two tests; it holds a DossierTest only from init() to cleanup().
    QScopedPointer<DossierTest> m_dossier;
};

// Makes a full QApplication, which the widgets, the fonts and the clipboard used here need.
QTEST_MAIN(TestAnalyseOrdinateur)
#include "tst_analyseordinateur.moc"
