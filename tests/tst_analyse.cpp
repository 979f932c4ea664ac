// The logger's analysis tools on curves whose answers are known: the least
// squares line, the derivative and its extremum, and the numbered ticks;
// and the logger's runs, fed with measures without any window.
#include "DossierTest.h"
#include "analyse/AcquisitionsOrdinateur.h"
#include "analyse/AjustementLineaire.h"
#include "analyse/Derivee.h"
#include "analyse/Graduation.h"
#include "engine/Grandeur.h"

#include <QRegularExpression>
#include <QSignalSpy>
#include <QtTest>

#include <cmath>

namespace {

// The textbook normal equations on raw sums, and R² as 1 − SSres / SStot:
// another road to the same numbers than the fit's centred sums.
struct Reference
{
    double pente, ordonnee, r2;
};
// Expects points spread in both directions: the slope divides by n·Σx² − (Σx)², zero when the
// abscissas are equal, and R² divides by the total sum of squares, zero when the ordinates are.
Reference reference(const QVector<QPointF>& points)
{
    // Raw sums subtract two large and close numbers, so they are accumulated in long double, which
    // is wider than double on some platforms.
    long double n = points.size(), sx = 0, sy = 0, sxx = 0, sxy = 0;
    for (const QPointF& p : points) {
        sx += p.x();
        sy += p.y();
        sxx += p.x() * p.x();
        sxy += p.x() * p.y();
    }
    // For (0, 1), (1, 3), (2, 5): n·Σxy − Σx·Σy = 39 − 27 = 12 and n·Σx² − (Σx)² = 15 − 9 = 6, so
    // the slope is 2.
    const long double pente = (n * sxy - sx * sy) / (n * sxx - sx * sx);
    const long double ordonnee = (sy - pente * sx) / n;
    long double residus = 0, total = 0;
    const long double moyenne = sy / n;
    for (const QPointF& p : points) {
        const long double e = p.y() - (pente * p.x() + ordonnee);
        residus += e * e;
        total += (p.y() - moyenne) * (p.y() - moyenne);
    }
    return {double(pente), double(ordonnee), double(1 - residus / total)};
}

// Seven pixels a character: any monospaced measure shows an overlap.
double septPixelsParCaractere(const QString& texte)
{
    return 7.0 * texte.size();
}

// The measures of a tick at t: a pH and a conductivity that vary with it.
Mesures mesuresA(double t)
{
    Mesures m;
    m.temps = t;
    m.pH = 3 + t / 10;
    m.conductivite = 0.5 - t / 100;
    return m;
}

// One acquisition of the pH and the conductivity against time, from t, in
// ticks of a quarter of a second until it ends by itself; returns where.
double acquerir(AcquisitionsOrdinateur& releve, double t)
{
    releve.actualiser(mesuresA(t));
    if (!releve.assimiler())
        return t;
    for (int k = 0; releve.enAssimilation() && k < 1000; ++k) {
        t += 0.25;
        releve.actualiser(mesuresA(t));
    }
    return t;
}

void choisirPHEtConductivite(AcquisitionsOrdinateur& releve)
{
    releve.setIndice(EnregistrementOrdinateur::Abscisse, Grandeur::Temps);
    releve.setIndice(EnregistrementOrdinateur::Gauche, Grandeur::PH);
    releve.setIndice(EnregistrementOrdinateur::Droite, Grandeur::Conductivite);
    releve.setPeriode(0.5);
    releve.setDuree(2);
}

} // namespace

class TestAnalyse : public QObject
{
    Q_OBJECT

private slots:
    void acquisitionsSansFenetre();
    void acquisitionsAllerRetour();
    void acquisitionsNonEnregistrees();
    void ajustementSurUneDroite_data();
    void ajustementSurUneDroite();
    void ajustementDispersion();
    void ajustementImpossible_data();
    void ajustementImpossible();
    void intersectionDeDeuxDroites();
    void deriveeDUneParabole();
    void deriveeFusionneLesAbscissesEgales();
    void extremumDUnSaut();
    void graduations_data();
    void graduations();
    void texteDesGraduations_data();
    void texteDesGraduations();
};

// A row gives a slope, an intercept, the first abscissa and the step; the test lays fifty exact
// points from them.
void TestAnalyse::ajustementSurUneDroite_data()
{
    QTest::addColumn<double>("pente");
    QTest::addColumn<double>("ordonnee");
    QTest::addColumn<double>("debut");
    QTest::addColumn<double>("pas");
    QTest::newRow("Beer-Lambert") << 16.2 << 0.0 << 0.0 << 0.01;
    QTest::newRow("décroissance de ln A") << -0.0123 << -0.35 << 0.0 << 5.0;
    // Abscissas run from 4000 to 4024.5, so the intercept is extrapolated over a distance 160
    // times the width of the data. An error in the slope shows there first.
    QTest::newRow("loin de l'origine") << 3.5e-3 << 12.0 << 4000.0 << 0.5;
    // The ordinates are equal here, so R² would be 0 / 0 by its definition; the test still asks
    // for 1.
    QTest::newRow("horizontale") << 0.0 << 7.0 << 10.0 << 1.0;
}

void TestAnalyse::ajustementSurUneDroite()
{
    QFETCH(double, pente);
    QFETCH(double, ordonnee);
    QFETCH(double, debut);
    QFETCH(double, pas);
    QVector<QPointF> points;
    for (int i = 0; i < 50; ++i) {
        const double x = debut + i * pas;
        points.append(QPointF(x, pente * x + ordonnee));
    }
    const AjustementLineaire a = AjustementLineaire::calculer(points);
    QVERIFY(a.valide());
    // The tolerance is relative above 1 and absolute below: 1.62e-8 for a slope of 16.2, 1e-9 for
    // −0.0123.
    QVERIFY(std::abs(a.pente() - pente) <= 1e-9 * std::max(1.0, std::abs(pente)));
    QVERIFY(std::abs(a.ordonneeOrigine() - ordonnee) <= 1e-9 * std::max(1.0, std::abs(ordonnee)));
    QVERIFY(std::abs(a.r2() - 1) <= 1e-9);
    QCOMPARE(a.nombrePoints(), 50);
}

void TestAnalyse::ajustementDispersion()
{
    // A fixed scatter around a line: the conductivity's two branches look so.
    const double bruit[] = {0.3, -0.7, 0.1, 0.9, -0.4, -0.2, 0.6, -0.8, 0.05, 0.35, -0.5, 0.2};
    QVector<QPointF> points;
    for (int i = 0; i < 12; ++i)
        points.append(QPointF(20 + 0.75 * i, 4.2 - 0.31 * i + bruit[i]));
    const AjustementLineaire a = AjustementLineaire::calculer(points);
    // An exact line would hide a wrong R², since its residuals vanish in either formula. The
    // scatter gives the two computations something to disagree on.
    const Reference r = reference(points);
    QVERIFY(a.valide());
    QVERIFY(std::abs(a.pente() - r.pente) <= 1e-9);
    QVERIFY(std::abs(a.ordonneeOrigine() - r.ordonnee) <= 1e-9);
    QVERIFY(std::abs(a.r2() - r.r2) <= 1e-9);
    // The bounds keep the scatter meaningful: large enough that R² falls short of 1, small enough
    // that the trend still dominates.
    QVERIFY(a.r2() > 0.5 && a.r2() < 1);
    QVERIFY(a.equation().startsWith(QStringLiteral("y = ")));
    QVERIFY(a.equation().contains(QStringLiteral("R² = ")));
}

// Sets of points through which no line is determined.
void TestAnalyse::ajustementImpossible_data()
{
    QTest::addColumn<QVector<QPointF>>("points");
    QTest::newRow("aucun point") << QVector<QPointF>();
    QTest::newRow("un point") << QVector<QPointF> {{1, 2}};
    // With three points at x = 1 the denominator n·Σx² − (Σx)² is 3·3 − 3² = 0.
    QTest::newRow("une seule abscisse") << QVector<QPointF> {{1, 2}, {1, 3}, {1, 5}};
    // One infinite ordinate is enough to refuse the whole set, although the two other points would
    // define a line.
    QTest::newRow("non fini") << QVector<QPointF> {{0, 1}, {1, qInf()}, {2, 3}};
}

void TestAnalyse::ajustementImpossible()
{
    QFETCH(QVector<QPointF>, points);
    const AjustementLineaire a = AjustementLineaire::calculer(points);
    QVERIFY(!a.valide());
    // An invalid fit must also be harmless to its users: its equation is empty and an intersection
    // asked of it fails instead of giving a point.
    QVERIFY(a.equation().isEmpty());
    QPointF croisement;
    QVERIFY(!AjustementLineaire::intersection(a, a, croisement));
}

void TestAnalyse::intersectionDeDeuxDroites()
{
    // σ falls then rises: the branches cross at the equivalence, 20 mL here.
    QVector<QPointF> avant, apres;
    // The first branch covers 0 to 15 and the second 22 to 37, so neither reaches 20. The crossing
    // has to come from the lines themselves and not from the samples.
    for (int i = 0; i <= 10; ++i) {
        avant.append(QPointF(1.5 * i, 0.5 - 0.02 * (1.5 * i - 20)));
        apres.append(QPointF(22 + 1.5 * i, 0.5 + 0.035 * (22 + 1.5 * i - 20)));
    }
    QPointF croisement;
    QVERIFY(AjustementLineaire::intersection(AjustementLineaire::calculer(avant),
                                             AjustementLineaire::calculer(apres), croisement));
    QVERIFY(std::abs(croisement.x() - 20) < 1e-9);
    QVERIFY(std::abs(croisement.y() - 0.5) < 1e-9);
    // A line against itself has equal slopes: there is no single crossing, and the function must
    // say so.
    const AjustementLineaire parallele = AjustementLineaire::calculer(avant);
    QVERIFY(!AjustementLineaire::intersection(parallele, parallele, croisement));
}

void TestAnalyse::deriveeDUneParabole()
{
    // Central differences are exact on a parabola, whatever the window.
    QVector<QPointF> points;
    // With x = 0.5·i the ordinate is 3x² − 2x + 1, whose derivative 6x − 2 is checked below.
    for (int i = 30; i >= 0; --i) // in reverse: the derivative sorts them
        points.append(QPointF(0.5 * i, 3 * 0.25 * i * i - 2 * 0.5 * i + 1));
    for (int voisins : {1, 2, 5}) {
        const QVector<QPointF> d = Derivee::calculer(points, voisins);
        // A point needs that many neighbours on both sides, so both ends lose as many: with 2
        // neighbours, 31 − 4 = 27 points remain, starting at x = 1.
        QCOMPARE(d.size(), 31 - 2 * voisins);
        for (const QPointF& p : d)
            QVERIFY2(std::abs(p.y() - (6 * p.x() - 2)) < 1e-9, qPrintable(QString::number(p.x())));
        QCOMPARE(d.first().x(), 0.5 * voisins);
    }
    QVERIFY(Derivee::lissage(2).contains(QLatin1String("5 points")));
}

void TestAnalyse::deriveeFusionneLesAbscissesEgales()
{
    // Samples taken while the burette was shut all read V = 0.
    QVector<QPointF> points {{0, 1}, {0, 3}, {0, 2}, {1, 4}, {2, 6}, {2, 6}, {3, 8}};
    // Equal abscissas become one point at the mean ordinate: (1 + 3 + 2) / 3 = 2 at x = 0. Seven
    // samples leave four, at 0, 1, 2 and 3.
    const QVector<QPointF> ordonnes = Derivee::ordonner(points);
    QCOMPARE(ordonnes.size(), 4);
    QCOMPARE(ordonnes.first(), QPointF(0, 2));
    // Without the merging, a difference between two samples at x = 0 would divide by zero. Merged,
    // the points lie on 2x + 2 and the derivative is 2.
    const QVector<QPointF> d = Derivee::calculer(points, 1);
    QCOMPARE(d.size(), 2);
    for (const QPointF& p : d)
        QVERIFY(std::isfinite(p.y()));
    QCOMPARE(d[0].y(), 2.0);
}

void TestAnalyse::extremumDUnSaut()
{
    // A pH jump centred on 12.34 mL, sampled every 0.4 mL from an offset:
    // the refined extremum lands between the samples, on the centre.
    QVector<QPointF> points;
    // The samples nearest the centre are at 12.13 and 12.53, about 0.2 away. The tolerance of 0.05
    // therefore fails if the extremum is merely the highest sample.
    for (double v = 0.13; v < 25; v += 0.4)
        points.append(QPointF(v, 7 + 5 * std::tanh((v - 12.34) / 0.6)));
    QPointF sommet;
    QVERIFY(Derivee::extremum(Derivee::calculer(points, 1), sommet));
    QVERIFY2(std::abs(sommet.x() - 12.34) < 0.05, qPrintable(QString::number(sommet.x())));
    QVERIFY(sommet.y() > 0);
    QVERIFY(!Derivee::extremum(QVector<QPointF> {{0, 1}, {1, 2}}, sommet));
}

void TestAnalyse::graduations_data()
{
    QTest::addColumn<double>("min");
    QTest::addColumn<double>("max");
    QTest::addColumn<double>("longueur");
    QTest::newRow("pH") << 0.0 << 14.0 << 400.0;
    QTest::newRow("volume") << 20.0 << 45.0 << 400.0;
    QTest::newRow("minuscule") << 1e-9 << 3e-9 << 400.0;
    QTest::newRow("énorme") << 1.2e12 << 5.7e12 << 400.0;
    QTest::newRow("négatif") << -7.3 << -2.1 << 400.0;
    QTest::newRow("à cheval sur zéro") << -0.3 << 0.7 << 400.0;
    // Ticks 1e-7 away from 25 would need ten characters, as in 24.9999999, and the test allows
    // nine.
    QTest::newRow("centré sur une valeur") << 25.0 - 1e-7 << 25.0 + 1e-7 << 400.0;
    // In double precision 1 + 1e-16 rounds to 1, so the range has no width; a single tick at 1 is
    // what passes the checks.
    QTest::newRow("sous la résolution") << 1.0 << 1.0 + 1e-16 << 400.0;
    QTest::newRow("axe court") << 0.0 << 1234.5 << 60.0;
    QTest::newRow("conductivité") << 0.0 << 0.0426 << 400.0;
}

void TestAnalyse::graduations()
{
    QFETCH(double, min);
    QFETCH(double, max);
    QFETCH(double, longueur);
    const QVector<Graduation::Marque> marques
        = Graduation::calculer(min, max, longueur, septPixelsParCaractere);
    QVERIFY(!marques.isEmpty());
    const QRegularExpression moinsZero(QStringLiteral("^-0(\\.0*)?$"));
    // Refuses exponents with a plus or a leading zero, and runs of six zeros before another digit,
    // such as 0.30000000000000004.
    const QRegularExpression fouillis(QStringLiteral("e\\+|e-?0|0{6,}[1-9]"));
    QStringList textes;
    for (int i = 0; i < marques.size(); ++i) {
        const Graduation::Marque& m = marques[i];
        QVERIFY2(!moinsZero.match(m.texte).hasMatch(), qPrintable(m.texte));
        QVERIFY2(!fouillis.match(m.texte).hasMatch(), qPrintable(m.texte));
        QVERIFY2(m.texte.size() <= 9, qPrintable(m.texte));
        QVERIFY(m.valeur >= min - (max - min) * 1e-9 && m.valeur <= max + (max - min) * 1e-9);
        textes.append(m.texte);
        if (i == 0)
            continue;
        // Labels centred on their ticks never touch.
        const double ecart = (m.valeur - marques[i - 1].valeur) / (max - min) * longueur;
        // Two centred labels need half of each width between their ticks: "12" and "14" take 14
        // pixels each, so 14 pixels apart is the least accepted.
        const double demiLargeurs = (septPixelsParCaractere(m.texte) + septPixelsParCaractere(marques[i - 1].texte)) / 2;
        QVERIFY2(ecart >= demiLargeurs, qPrintable(textes.join(QLatin1Char(' '))));
    }
    // Two ticks with the same text would mean too few decimals for the step.
    textes.removeDuplicates();
    QCOMPARE(textes.size(), marques.size());
}

void TestAnalyse::texteDesGraduations_data()
{
    QTest::addColumn<double>("valeur");
    QTest::addColumn<double>("pas");
    QTest::addColumn<QString>("texte");
    QTest::newRow("entier") << 14.0 << 2.0 << "14";
    // The sum is 0.30000000000000004 in binary; the step of 0.1 is what limits the text to one
    // decimal.
    QTest::newRow("dixièmes sans bruit") << 0.1 + 0.2 << 0.1 << "0.3";
    QTest::newRow("zéro calculé négatif") << -1e-17 << 0.1 << "0.0";
    // The value rounds to zero at two decimals, and the minus sign must go with the digits lost.
    QTest::newRow("arrondi négatif") << -0.0004 << 0.01 << "0.00";
    QTest::newRow("centièmes") << 0.05 << 0.05 << "0.05";
    QTest::newRow("petit") << 2.5e-7 << 1e-8 << "2.5e-7";
    QTest::newRow("grand") << 2.5e6 << 5e5 << "2.5e6";
    QTest::newRow("zéro parmi les petits") << 0.0 << 1e-8 << "0";
    QTest::newRow("négatif") << -3.5 << 0.5 << "-3.5";
}

void TestAnalyse::texteDesGraduations()
{
    QFETCH(double, valeur);
    QFETCH(double, pas);
    QFETCH(QString, texte);
    QCOMPARE(Graduation::texte(valeur, pas), texte);
}

// The runs sample the laboratory's measures by themselves: at the first
// tick of a run, then at the first tick at or after each period, until the
// duration ends the run; each run takes the next pair of colours.
void TestAnalyse::acquisitionsSansFenetre()
{
    AcquisitionsOrdinateur releve;
    QSignalSpy etats(&releve, &AcquisitionsOrdinateur::assimilationChangee);
    QSignalSpy ajouts(&releve, &AcquisitionsOrdinateur::echantillonAjoute);
    releve.setIndice(EnregistrementOrdinateur::Abscisse, Grandeur::Temps);
    QVERIFY(!releve.assimiler());
    QCOMPARE(etats.count(), 0);
    choisirPHEtConductivite(releve);

    QCOMPARE(acquerir(releve, 10), 12.0);
    QCOMPARE(etats.count(), 2);
    QCOMPARE(etats.at(0).at(0).toBool(), true);
    QCOMPARE(etats.at(1).at(0).toBool(), false);
    QCOMPARE(releve.acquisitions().size(), 1);
    const EnregistrementOrdinateur::Acquisition& run = releve.acquisitions().constFirst();
    QCOMPARE(run.couleurG, 0);
    QCOMPARE(run.couleurD, 1);
    const QVector<double> instants {10.25, 10.5, 11, 11.5, 12};
    QCOMPARE(run.echantillons.size(), instants.size());
    QCOMPARE(ajouts.count(), instants.size());
    for (int i = 0; i < instants.size(); ++i) {
        const EnregistrementOrdinateur::Echantillon& e = run.echantillons[i];
        QCOMPARE(e.x, instants[i]);
        QCOMPARE(e.g, mesuresA(instants[i]).pH);
        QCOMPARE(e.d, mesuresA(instants[i]).conductivite);
    }
    QCOMPARE(releve.nombreEchantillons(), qint64(instants.size()));
    const TableauExport tableau = releve.tableau();
    QCOMPARE(tableau.nombreLignes(), instants.size() + 1);
    QCOMPARE(tableau.ligne(0, QStringLiteral(";"), QStringLiteral(",")),
        QStringLiteral(";t (en s);pH;σ (en S.m⁻¹)"));
    QCOMPARE(tableau.ligne(1, QStringLiteral(";"), QStringLiteral(",")), QStringLiteral("1;10,25;4,025;0,3975"));

    acquerir(releve, 20);
    QCOMPARE(releve.acquisitions().size(), 2);
    QCOMPARE(releve.acquisitions().last().couleurG, 2);
    QCOMPARE(releve.acquisitions().last().couleurD, 3);
    QSignalSpy changes(&releve, &AcquisitionsOrdinateur::change);
    releve.vider();
    QCOMPARE(changes.count(), 1);
    QVERIFY(releve.acquisitions().isEmpty());
    QCOMPARE(releve.nombreEchantillons(), qint64(0));
    acquerir(releve, 30);
    QCOMPARE(releve.acquisitions().constFirst().couleurG, 0);
}

// Saved to a file and read back into other runs, the runs, the quantities
// and the settings are the same, and so is their table; a restore is
// refused during an acquisition.
void TestAnalyse::acquisitionsAllerRetour()
{
    DossierTest dossier;
    AcquisitionsOrdinateur releve;
    choisirPHEtConductivite(releve);
    acquerir(releve, 10);
    acquerir(releve, 13.125);
    QVERIFY(releve.enregistrement().sauvegarder(QStringLiteral("runs.ovacq")));

    EnregistrementOrdinateur lu;
    QString erreur;
    QVERIFY2(lu.charger(QStringLiteral("runs.ovacq"), erreur), qPrintable(erreur));
    AcquisitionsOrdinateur relu;
    QSignalSpy changes(&relu, &AcquisitionsOrdinateur::change);
    QVERIFY2(relu.restaurer(lu, erreur), qPrintable(erreur));
    QCOMPARE(changes.count(), 1);
    QCOMPARE(relu.enregistrement().lignes(), releve.enregistrement().lignes());
    QCOMPARE(relu.indice(EnregistrementOrdinateur::Gauche), int(Grandeur::PH));
    QCOMPARE(relu.periode(), 0.5);
    QCOMPARE(relu.nombreEchantillons(), releve.nombreEchantillons());
    QCOMPARE(relu.tableau().lignes(QStringLiteral("\t"), QStringLiteral(".")),
        releve.tableau().lignes(QStringLiteral("\t"), QStringLiteral(".")));
    // The next run takes the colours after the restored ones.
    acquerir(relu, 40);
    QCOMPARE(relu.acquisitions().last().couleurG, 4);

    relu.actualiser(mesuresA(50));
    QVERIFY(relu.assimiler());
    QVERIFY(!relu.restaurer(lu, erreur));
    QVERIFY(!erreur.isEmpty());
    QCOMPARE(relu.acquisitions().size(), 4);
    QCOMPARE(changes.count(), 1);
}

// The runs have something to lose once a sample was recorded since they
// were last saved, read from a file or cleared; a run stopped before its
// first sample records none.
void TestAnalyse::acquisitionsNonEnregistrees()
{
    AcquisitionsOrdinateur releve;
    choisirPHEtConductivite(releve);
    QVERIFY(!releve.nonEnregistrees());
    QVERIFY(releve.assimiler());
    QVERIFY(releve.assimiler());
    QCOMPARE(releve.acquisitions().size(), 1);
    QVERIFY(!releve.nonEnregistrees());
    double t = acquerir(releve, 10);
    QVERIFY(releve.nonEnregistrees());
    const EnregistrementOrdinateur enregistrement = releve.enregistrement();
    releve.marquerEnregistrees();
    QVERIFY(!releve.nonEnregistrees());
    t = acquerir(releve, t);
    QVERIFY(releve.nonEnregistrees());
    releve.vider();
    QVERIFY(!releve.nonEnregistrees());

    t = acquerir(releve, t);
    QString erreur;
    QVERIFY2(releve.restaurer(enregistrement, erreur), qPrintable(erreur));
    QVERIFY(!releve.nonEnregistrees());
    // Refused during an acquisition: the new samples are still to save.
    releve.actualiser(mesuresA(t));
    QVERIFY(releve.assimiler());
    releve.actualiser(mesuresA(t + 0.25));
    QVERIFY(releve.nonEnregistrees());
    QVERIFY(!releve.restaurer(enregistrement, erreur));
    QVERIFY(releve.nonEnregistrees());
}

// The tools need no window, so the test runs without a GUI application or a display.
QTEST_GUILESS_MAIN(TestAnalyse)
#include "tst_analyse.moc"
