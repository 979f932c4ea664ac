#include "ExperienceTest.h"

#include <QCryptographicHash>
#include <QtTest>
#include <algorithm>
#include <cmath>

namespace {

QString texte(double v)
{
    return QString::number(v);
}

QString texte(const QColor& c)
{
    return QStringLiteral("(%1, %2, %3)").arg(c.red()).arg(c.green()).arg(c.blue());
}

// The tap's handle a fifth of the way down: 0.4 mL a second.
const int robinetCinquieme = 80;

// A least-squares line through the points (x, y) with x in [debut, fin].
struct Droite {
    double pente = 0, origine = 0;
};
Droite droite(const QList<QPair<double, double>>& points, double debut, double fin)
{
    double n = 0, sx = 0, sy = 0, sxx = 0, sxy = 0;
    for (const auto& p : points)
        if (p.first >= debut && p.first <= fin) {
            ++n;
            sx += p.first;
            sy += p.second;
            sxx += p.first * p.first;
            sxy += p.first * p.second;
        }
    Droite d;
    if (n < 2)
        return d;
    d.pente = (n * sxy - sx * sy) / (n * sxx - sx * sx);
    d.origine = (sy - d.pente * sx) / n;
    return d;
}

// The crystal violet's fading, as its description fills the beaker: the
// green absorbance second by second, as a fraction of the first reading.
struct Decoloration {
    double initiale = -1;
    QList<double> fractions; // fractions[s]: after s seconds
    // The first second at which half the colour is gone, -1 if never.
    int demiVie() const
    {
        for (int s = 0; s < fractions.size(); ++s)
            if (fractions.at(s) <= 0.5)
                return s;
        return -1;
    }
};

// A fingerprint of the laboratory: every particle in list order (position,
// species, flags, age), then the beaker's temperature and what was measured.
QByteArray empreinte(const Laboratoire& labo)
{
    QCryptographicHash h(QCryptographicHash::Sha1);
    const auto ajouter = [&h](const auto& valeur) {
        h.addData(reinterpret_cast<const char*>(&valeur), sizeof(valeur));
    };
    for (const ParticuleMobile& p : labo.particules()) {
        ajouter(p.x());
        ajouter(p.y());
        ajouter(p.idEspece());
        ajouter(p.attiree());
        ajouter(p.aSupprimer());
        ajouter(p.age());
    }
    ajouter(labo.temperatureBecher());
    ajouter(labo.volumeBecher());
    ajouter(labo.volumeBurette());
    ajouter(labo.mesures().pH);
    ajouter(labo.mesures().conductivite);
    ajouter(labo.mesures().absorbances);
    return h.result().toHex();
}

} // namespace

// Each experiment of the library, run as its description tells the student,
// shows what the description says: the amounts, times, temperatures and
// directions it gives.
class TestExperiences : public QObject
{
    Q_OBJECT

private slots:
    // Two hundred seeded ticks of a precipitation and of a gas escaping, a
    // hundred thousand particles and more so that the team shares the work,
    // the tap wide open: the same particles in the same order, whatever the
    // number of threads, as the laboratory always made them.
    void memesParticulesEnDeuxCentsTicks_data()
    {
        QTest::addColumn<QString>("fichier");
        QTest::addColumn<int>("fils");
        QTest::addColumn<QByteArray>("attendue");
        const QByteArray titrage = "fc9839849abc3e75e8ea55d25e1df7b2fdf55171";
        const QByteArray magnesium = "a4e9e54ba25ad7443ea0510d0de5b0083f10cd9e";
        for (int fils : {1, 2, 4}) {
            QTest::addRow("titrage, %d fils", fils) << "titrage_chlorure_argent.ovsim" << fils << titrage;
            QTest::addRow("magnésium, %d fils", fils) << "magnesium_acide.ovsim" << fils << magnesium;
        }
    }
    void memesParticulesEnDeuxCentsTicks()
    {
        QFETCH(QString, fichier);
        QFETCH(int, fils);
        QFETCH(QByteArray, attendue);
        ExperienceBibliotheque e(fichier, fils);
        QVERIFY(e.chargee());
        QCOMPARE(e.labo->fils(), fils);
        if (fichier.startsWith("titrage")) {
            e.remplir(true, 50, {{"Na+", 1}, {"Cl-", 1}});
            e.remplir(false, 25, {{"Ag+", 1}, {"NO3-", 1}});
        } else {
            e.remplir(true, 50, {{"Mg", 0.4}, {"H3O+", 1}, {"Cl-", 1}});
            e.remplir(false, 25, {{"H3O+", 1}, {"Cl-", 1}});
        }
        e.robinet = 0;
        e.ticks(200);
        qint64 declenchements = 0;
        for (int r = 0; r < e.experience.nombreReactions(); ++r)
            declenchements += e.labo->reactions().declenchements(r);
        QVERIFY(declenchements > 0);
        // The whole team shared the last tick.
        QCOMPARE(e.labo->parts().membres(), fils);
        QCOMPARE(empreinte(*e.labo), attendue);
    }

    // The conductivity falls slowly, then rises from the equivalence on;
    // the silver chloride piles at the bottom. The equivalence is read at
    // the minimum: the dilution bends both branches, so that two lines
    // drawn on them cross early.
    void titrageChlorureArgent()
    {
        ExperienceBibliotheque e("titrage_chlorure_argent.ovsim");
        QVERIFY(e.chargee());
        e.remplir(true, 20, {{"Na+", 0.01}, {"Cl-", 0.01}});
        e.remplir(false, 25, {{"Ag+", 0.01}, {"NO3-", 0.01}});
        e.robinet = robinetCinquieme;
        double minimum = 1e9, verseAuMinimum = 0, initiale = -1, a20 = -1;
        QList<QPair<double, double>> courbe;
        while (e.verse() < 25 && e.labo->volumeBurette() > 0) {
            e.ticks(1);
            if (initiale < 0)
                initiale = e.labo->conductivite();
            if (a20 < 0 && e.verse() >= 20)
                a20 = e.labo->conductivite();
            courbe << qMakePair(e.verse(), e.labo->conductivite());
            if (e.verse() > 2 && e.labo->conductivite() < minimum) {
                minimum = e.labo->conductivite();
                verseAuMinimum = e.verse();
            }
        }
        e.ticks(300);
        QVERIFY2(qAbs(verseAuMinimum - 20) < 2.5, qPrintable(texte(verseAuMinimum)));
        QVERIFY(minimum < initiale);
        QVERIFY(e.labo->conductivite() > minimum * 1.05);
        QVERIFY2(e.nombre("AgCl") > 190, qPrintable(texte(e.nombre("AgCl"))));
        QVERIFY(e.nombre("Cl-") < 10);
        int auFond = 0;
        for (const ParticuleMobile& p : e.labo->particules())
            if (p.idEspece() == e.indice("AgCl") && p.y() > 900)
                ++auFond;
        QVERIFY2(auFond > 0.9 * e.nombre("AgCl"), qPrintable(texte(auFond)));

        QVERIFY(e.dit("de moitié environ à 20 mL"));
        QVERIFY(e.dit("L'équivalence est au minimum de la conductivité"));
        QVERIFY(e.dit("se coupent trop tôt, vers 18 mL"));
        QVERIFY2(a20 > 0.4 * initiale && a20 < 0.6 * initiale, qPrintable(texte(a20 / initiale)));
        // "deux droites tracées sur la courbe se coupent trop tôt, vers 18 mL"
        const Droite avant = droite(courbe, 2, 15), apres = droite(courbe, 22, 25);
        QVERIFY(avant.pente < 0 && apres.pente > 0);
        const double croisement = (apres.origine - avant.origine) / (avant.pente - apres.pente);
        QVERIFY2(croisement > 17 && croisement < 19.5, qPrintable(texte(croisement)));
    }

    // The absorbance in red is proportional to the copper concentration:
    // diluting with the water command divides it as it divides the
    // concentration.
    void beerLambert_data()
    {
        QTest::addColumn<double>("concentration");
        QTest::newRow("0,02 mol/L") << 0.02;
        QTest::newRow("0,04 mol/L") << 0.04;
        QTest::newRow("0,08 mol/L") << 0.08;
    }
    void beerLambert()
    {
        QFETCH(double, concentration);
        ExperienceBibliotheque e("loi_beer_lambert_cuivre.ovsim");
        QVERIFY(e.chargee());
        const double epsilon = e.experience.particule(e.indice("Cu2+"))->absorbanceRouge();
        e.remplir(true, 50, {{"SO4 2-", concentration}, {"Cu2+", concentration}}, 25, 2);
        e.ticks(10);
        const double initiale = e.labo->absorbances()[0];
        QVERIFY2(qAbs(initiale - epsilon * concentration) < 1e-9, qPrintable(texte(initiale)));
        QVERIFY(initiale > 2 * e.labo->absorbances()[1]);
        for (double volume : {100.0, 200.0}) {
            e.labo->setVolumeBecher(volume);
            e.ticks(10);
            const double a = e.labo->absorbances()[0];
            QVERIFY2(qAbs(a * volume - initiale * 50) < 1e-9, qPrintable(texte(a)));
            QVERIFY(a >= 0.05 && a <= 2);
        }
        QCOMPARE(e.nombre("Cu2+"), qRound(concentration * 50e3));
        QVERIFY(e.dit("environ 0,96"));
        if (concentration == 0.08)
            QVERIFY2(qAbs(initiale - 0.96) < 0.005, qPrintable(texte(initiale)));
    }

    // The beaker shows the solution's colour: filled in the order its
    // description gives, copper sulfate looks blue and crystal violet
    // violet. Filled the other way round, the colourless ions on top leave
    // it a pale grey, never the tint of a colourless ion.
    void couleurVue_data()
    {
        QTest::addColumn<QString>("fichier");
        QTest::addColumn<double>("volume");
        QTest::addColumn<int>("capacite");
        QTest::addColumn<QStringList>("formules");
        QTest::addColumn<QList<double>>("concentrations");
        QTest::addColumn<QString>("teinte");
        QTest::newRow("sulfate de cuivre") << "loi_beer_lambert_cuivre.ovsim" << 50.0 << 2
                                           << QStringList{"SO4 2-", "Cu2+"} << QList<double>{0.08, 0.08}
                                           << "bleu";
        QTest::newRow("cuivre d'abord") << "loi_beer_lambert_cuivre.ovsim" << 50.0 << 2
                                        << QStringList{"Cu2+", "SO4 2-"} << QList<double>{0.08, 0.08}
                                        << "neutre";
        QTest::newRow("cristal violet") << "cristal_violet_temperature.ovsim" << 100.0 << 1
                                        << QStringList{"Cl-", "HO-", "Na+", "CV+"}
                                        << QList<double>{0.004, 0.02, 0.02, 0.004} << "violet";
        QTest::newRow("colorant d'abord") << "cristal_violet_temperature.ovsim" << 100.0 << 1
                                          << QStringList{"CV+", "Cl-", "HO-", "Na+"}
                                          << QList<double>{0.004, 0.004, 0.02, 0.02} << "neutre";
    }
    void couleurVue()
    {
        QFETCH(QString, fichier);
        QFETCH(double, volume);
        QFETCH(int, capacite);
        QFETCH(QStringList, formules);
        QFETCH(QList<double>, concentrations);
        QFETCH(QString, teinte);
        ExperienceBibliotheque e(fichier);
        QVERIFY(e.chargee());
        if (teinte != "neutre") {
            // The description lists the rows in the order filled here.
            QStringList lignes;
            for (int i = 0; i < formules.size(); ++i)
                lignes << e.experience.particule(e.indice(formules.at(i)))->nom();
            int depuis = 0;
            for (const QString& nom : lignes) {
                depuis = e.experience.description().indexOf(nom, depuis);
                QVERIFY2(depuis >= 0, qPrintable(nom));
            }
        }
        ExperienceBibliotheque::Solution solution;
        for (int i = 0; i < formules.size(); ++i)
            solution << qMakePair(formules.at(i), concentrations.at(i));
        e.remplir(true, volume, solution, 20, capacite);
        e.ticks(1);
        const QColor c = e.couleurVue();
        const int r = c.red(), g = c.green(), b = c.blue();
        if (teinte == "bleu")
            QVERIFY2(b > r + 100 && b > g + 60, qPrintable(texte(c)));
        else if (teinte == "violet")
            QVERIFY2(b > g + 25 && r > g + 10 && b > r, qPrintable(texte(c)));
        else
            QVERIFY2(std::max({r, g, b}) - std::min({r, g, b}) <= 30, qPrintable(texte(c)));
    }

    // Carbon dioxide escapes while the acid is poured at 0.4 mL a second,
    // its row telling how much, and stops once the hydrogencarbonate is
    // gone; the pH slides down the whole way, at the figures the
    // description gives.
    void gazCarbonique()
    {
        ExperienceBibliotheque e("hydrogenocarbonate_acide.ovsim");
        QVERIFY(e.chargee());
        e.remplir(true, 50, {{"Na+", 0.02}, {"HCO3-", 0.02}});
        e.remplir(false, 25, {{"H3O+", 0.1}, {"Cl-", 0.1}});
        e.ticks(1);
        const int hydrogenocarbonate = e.nombre("HCO3-");
        QCOMPARE(hydrogenocarbonate, 1000); // "0,001 mol d'hydrogénocarbonate"
        e.robinet = robinetCinquieme;
        int degageA5 = -1, degageA9 = -1;
        double pHA5 = 0, finDegagement = -1;
        QList<double> pHDebut; // from 1 to 5 mL
        int precedent = 0;
        bool croissant = true;
        int tick = 0;
        double verseA25s = -1;
        QList<QPair<double, double>> pH; // at 5, 8, 12, 15, 20 mL
        const QList<double> reperes{5, 8, 12, 15, 20};
        while (e.labo->volumeBurette() > 0) {
            e.ticks(1);
            if (++tick == 25 * 60)
                verseA25s = e.verse();
            croissant = croissant && e.degage("CO2") >= precedent;
            precedent = e.degage("CO2");
            if (e.verse() >= 1 && e.verse() <= 5)
                pHDebut << e.labo->pH();
            if (degageA5 < 0 && e.verse() >= 5) {
                degageA5 = e.degage("CO2");
                pHA5 = e.labo->pH();
            }
            if (degageA9 < 0 && e.verse() >= 9)
                degageA9 = e.degage("CO2");
            if (finDegagement < 0 && e.degage("CO2") >= 0.99 * hydrogenocarbonate)
                finDegagement = e.verse();
            if (pH.size() < reperes.size() && e.verse() >= reperes.at(pH.size()))
                pH << qMakePair(e.verse(), e.labo->pH());
        }
        const double pHA25 = e.labo->pH();
        e.ticks(300);
        QVERIFY(croissant);
        QVERIFY2(degageA5 > 0.3 * hydrogenocarbonate && degageA5 < 0.6 * hydrogenocarbonate,
                 qPrintable(texte(degageA5)));
        QVERIFY2(e.labo->pH() < pHA5 - 1, qPrintable(texte(pHA5)));
        QVERIFY2(e.degage("CO2") > 0.95 * hydrogenocarbonate, qPrintable(texte(e.degage("CO2"))));
        QVERIFY(e.nombre("HCO3-") < 0.05 * hydrogenocarbonate);
        QVERIFY(e.labo->texteValeur(e.indice("CO2"), false).endsWith(" mol dégagée)"));

        QVERIFY(e.dit("0,4 mL par seconde, 10 mL en 25 s"));
        QVERIFY(e.dit("s'arrête vers 11 mL versés"));
        QVERIFY(e.dit("vers 3,8 (entre 3,5 et 4,2) pendant les 5 premiers mL"));
        QVERIFY(e.dit("3,2 vers 8 mL, 2,5 vers 12 mL, 2,1 vers 15 mL, 1,7 à 25 mL"));
        QVERIFY2(qAbs(verseA25s - 10) < 0.1, qPrintable(texte(verseA25s)));
        // "Le dégagement s'arrête vers 11 mL versés", not before 10 mL
        QVERIFY2(degageA9 < 0.9 * hydrogenocarbonate, qPrintable(texte(degageA9)));
        QVERIFY2(finDegagement >= 10 && finDegagement <= 12.5, qPrintable(texte(finDegagement)));
        QVERIFY2(e.degage("CO2") + e.nombre("CO2") == hydrogenocarbonate,
                 qPrintable(texte(e.degage("CO2"))));
        // "vers 3,8 (entre 3,5 et 4,2) pendant les 5 premiers mL": the meter
        // flickers when a drop's acid is all consumed, a tick or two.
        std::sort(pHDebut.begin(), pHDebut.end());
        QVERIFY(pHDebut.size() > 500);
        const double median = pHDebut.at(pHDebut.size() / 2);
        QVERIFY2(qAbs(median - 3.8) < 0.15, qPrintable(texte(median)));
        const int dehors = std::count_if(pHDebut.begin(), pHDebut.end(),
                                         [](double v) { return v < 3.4 || v > 4.3; });
        QVERIFY2(dehors < pHDebut.size() / 20, qPrintable(texte(dehors)));
        // "3,2 vers 8 mL, 2,5 vers 12 mL, 2,1 vers 15 mL, 1,7 à 25 mL"
        QCOMPARE(pH.size(), reperes.size());
        QVERIFY2(qAbs(pH.at(1).second - 3.2) < 0.2, qPrintable(texte(pH.at(1).second)));
        QVERIFY2(qAbs(pH.at(2).second - 2.5) < 0.2, qPrintable(texte(pH.at(2).second)));
        QVERIFY2(qAbs(pH.at(3).second - 2.1) < 0.15, qPrintable(texte(pH.at(3).second)));
        QVERIFY2(qAbs(pHA25 - 1.7) < 0.1, qPrintable(texte(pHA25)));
        // "baisse régulièrement"
        for (int i = 1; i < pH.size(); ++i)
            QVERIFY2(pH.at(i).second < pH.at(i - 1).second, qPrintable(texte(pH.at(i).first)));
        QVERIFY(pHA25 < pH.last().second);
    }

    // The violet fades slowly at 20 degrees, several times faster at 40,
    // half as fast with half the hydroxide; below the simulation's
    // threshold it does not fade at all.
    void cristalViolet()
    {
        const Decoloration a20 = decoloration(20, 0.02, 60);
        const Decoloration a40 = decoloration(40, 0.02, 20);
        QCOMPARE(a20.fractions.size(), 61);
        QCOMPARE(a40.fractions.size(), 21);
        QVERIFY2(a20.fractions.at(20) < 0.95, qPrintable(texte(a20.fractions.at(20))));
        QVERIFY2(a40.fractions.at(20) < 0.5 * a20.fractions.at(20), qPrintable(texte(a40.fractions.at(20))));

        ExperienceBibliotheque e("cristal_violet_temperature.ovsim");
        QVERIFY(e.chargee());
        QVERIFY(e.dit("l'absorbance dans le vert (1 au départ)"));
        QVERIFY(e.dit("de moitié en 45 s environ"));
        QVERIFY(e.dit("de moitié en moins de 10 s"));
        QVERIFY(e.dit("environ deux fois plus faible"));
        QVERIFY(e.dit("en dessous de 16 °C environ, la décoloration ne se fait plus"));
        QVERIFY(!e.dit("Arrhenius)"));
        QVERIFY2(qAbs(a20.initiale - 1) < 0.02, qPrintable(texte(a20.initiale)));
        // "de moitié en 45 s environ"
        QVERIFY2(a20.demiVie() >= 30 && a20.demiVie() <= 60, qPrintable(texte(a20.demiVie())));
        // "à 40 °C : de moitié en moins de 10 s"
        QVERIFY2(a40.demiVie() >= 0 && a40.demiVie() < 10, qPrintable(texte(a40.demiVie())));
        // "environ deux fois plus faible" with 0.01 mol/L of hydroxide
        const Decoloration dilue = decoloration(20, 0.01, 180);
        QVERIFY(dilue.demiVie() > 0);
        const double rapport = double(dilue.demiVie()) / a20.demiVie();
        QVERIFY2(rapport > 1.5 && rapport < 3, qPrintable(texte(rapport)));
        // "en dessous de 16 °C environ, la décoloration ne se fait plus"
        const Decoloration froide = decoloration(15, 0.02, 60);
        QCOMPARE(froide.fractions.last(), 1.0);
        const Decoloration fraiche = decoloration(18, 0.02, 60);
        QVERIFY2(fraiche.fractions.last() < 0.9, qPrintable(texte(fraiche.fractions.last())));
    }

    // Magnesium in hydrochloric acid: the temperature rises at once by
    // about 4.5 degrees, hydrogen escapes, one molecule for each atom of
    // magnesium gone; half the metal goes within a second, the last grains
    // within a minute; the pH climbs from 1 to about 1.7.
    void magnesium()
    {
        ExperienceBibliotheque e("magnesium_acide.ovsim");
        QVERIFY(e.chargee());
        e.remplir(true, 50, {{"Mg", 0.04}, {"H3O+", 0.1}, {"Cl-", 0.1}});
        const int magnesium = e.particules("Mg");
        QCOMPARE(magnesium, 2000); // "0,002 mol"
        e.ticks(1);
        const double pHInitial = e.labo->pH();
        e.ticks(59);
        const int resteA1s = e.nombre("Mg");
        const double temperatureA1s = e.labo->temperatureBecher();
        e.ticks(540);
        const int resteA10s = e.nombre("Mg");
        e.ticks(3000);
        const int consomme = magnesium - e.nombre("Mg");
        QVERIFY2(consomme > 0.9 * magnesium, qPrintable(texte(consomme)));
        QCOMPARE(e.degage("H2") + e.nombre("H2"), consomme);
        QCOMPARE(e.nombre("Mg2+"), consomme);
        QVERIFY2(e.labo->temperatureBecher() > 27, qPrintable(texte(e.labo->temperatureBecher())));
        QVERIFY(e.labo->pH() > pHInitial + 0.3);

        QVERIFY(e.dit("la moitié du magnésium disparaît en moins d'une seconde, neuf dixièmes en une "
                      "dizaine de secondes, les derniers grains en une demi-minute environ"));
        QVERIFY(e.dit("0,002 mol à la fin"));
        QVERIFY(e.dit("monte presque aussitôt d'environ 4,5 °C"));
        QVERIFY(e.dit("Le pH monte de 1 à 1,7 environ"));
        QVERIFY2(resteA1s < 0.5 * magnesium, qPrintable(texte(resteA1s)));
        QVERIFY2(resteA10s <= 0.1 * magnesium && resteA10s > 0, qPrintable(texte(resteA10s)));
        QCOMPARE(e.nombre("Mg"), 0);
        QVERIFY2(e.degage("H2") >= 0.99 * magnesium, qPrintable(texte(e.degage("H2"))));
        const double hausse = e.labo->temperatureBecher() - 25;
        QVERIFY2(hausse > 4 && hausse < 5, qPrintable(texte(hausse)));
        QVERIFY2(temperatureA1s - 25 > 0.8 * hausse, qPrintable(texte(temperatureA1s)));
        QVERIFY2(qAbs(pHInitial - 1) < 0.1, qPrintable(texte(pHInitial)));
        QVERIFY2(qAbs(e.labo->pH() - 1.7) < 0.1, qPrintable(texte(e.labo->pH())));
    }

    // Hydrogen peroxide alone does not decompose, even hot; with iodide
    // ions at 25 degrees oxygen escapes within seconds, the beaker warms by
    // a little over a degree and the iodide is still there; at 24 degrees
    // nothing happens.
    void eauOxygenee_data()
    {
        QTest::addColumn<double>("temperature");
        QTest::newRow("60 °C") << 60.0;
        QTest::newRow("100 °C") << 100.0;
    }
    void eauOxygenee()
    {
        QFETCH(double, temperature);
        ExperienceBibliotheque seule("eau_oxygenee_catalyse.ovsim");
        QVERIFY(seule.chargee());
        seule.remplir(true, 100, {{"H2O2", 0.05}});
        seule.labo->setTemperatureBecher(temperature);
        const int peroxydeSeul = seule.particules("H2O2");
        seule.ticks(1200);
        QCOMPARE(seule.degage("O2"), 0);
        QCOMPARE(seule.nombre("H2O2"), peroxydeSeul);

        ExperienceBibliotheque e("eau_oxygenee_catalyse.ovsim");
        QVERIFY(e.chargee());
        e.remplir(true, 100, {{"H2O2", 0.05}, {"I-", 0.002}, {"K+", 0.002}});
        const int peroxyde = e.particules("H2O2");
        const int iodure = e.particules("I-");
        int precedent = 0;
        for (int s = 0; s < 10; ++s) {
            e.ticks(60);
            QVERIFY(e.degage("O2") >= precedent);
            precedent = e.degage("O2");
        }
        QVERIFY2(e.degage("O2") > 0.4 * peroxyde, qPrintable(texte(e.degage("O2"))));
        QCOMPARE(2 * (e.degage("O2") + e.nombre("O2")), peroxyde - e.nombre("H2O2"));
        QVERIFY2(e.labo->temperatureBecher() > 25.5, qPrintable(texte(e.labo->temperatureBecher())));
        QCOMPARE(e.nombre("I-"), iodure);

        QVERIFY(e.dit("0,0025 mol à la fin"));
        QVERIFY(e.dit("monte d'un peu plus de 1 °C"));
        QVERIFY(e.dit("même en chauffant à 100 °C"));
        QVERIFY(e.dit("à 24 °C, il ne se dégage rien"));
        QVERIFY2(e.degage("O2") >= 0.98 * 2500 && e.degage("O2") <= 2500, qPrintable(texte(e.degage("O2"))));
        const double hausse = e.labo->temperatureBecher() - 25;
        QVERIFY2(hausse > 1 && hausse < 1.5, qPrintable(texte(hausse)));

        // "à 24 °C, il ne se dégage rien"
        ExperienceBibliotheque froide("eau_oxygenee_catalyse.ovsim");
        QVERIFY(froide.chargee());
        froide.remplir(true, 100, {{"H2O2", 0.05}, {"I-", 0.002}, {"K+", 0.002}}, 24);
        froide.ticks(600);
        QCOMPARE(froide.degage("O2") + froide.nombre("O2"), 0);
    }

    // The descriptions give amounts in the side panel's units.
    void unitesDuPanneau()
    {
        const QStringList simulations = BibliothequeTest::fichiers("simulations");
        QVERIFY(!simulations.isEmpty());
        for (const QString& fichier : simulations) {
            ExperienceBibliotheque e(fichier);
            QVERIFY2(e.chargee(), qPrintable(fichier));
            QVERIFY2(!e.experience.description().contains(QStringLiteral("mmol")), qPrintable(fichier));
        }
    }

private:
    // Filled as the description says, at that temperature and hydroxide
    // concentration, then read every second for that many seconds.
    static Decoloration decoloration(double temperature, double hydroxyde, int secondes)
    {
        Decoloration d;
        ExperienceBibliotheque e("cristal_violet_temperature.ovsim");
        if (!e.chargee())
            return d;
        e.remplir(true, 100, {{"Cl-", 0.004}, {"HO-", hydroxyde}, {"Na+", hydroxyde}, {"CV+", 0.004}},
                  temperature);
        e.ticks(1);
        d.initiale = e.labo->absorbances()[1];
        d.fractions << 1.0;
        for (int s = 1; s <= secondes; ++s) {
            e.ticks(60);
            d.fractions << e.labo->absorbances()[1] / d.initiale;
        }
        return d;
    }
};

QTEST_GUILESS_MAIN(TestExperiences)
#include "tst_experiences.moc"
