// The logger's analysis on the library's two titrations, recorded headless
// as the logger records them: the laboratory's measures sampled every tenth
// of a second (the logger's default period) while the tap pours, each
// quantity read through the table of quantities.
#include "ExperienceTest.h"
#include "analyse/AjustementLineaire.h"
#include "analyse/Derivee.h"
#include "engine/Grandeur.h"

#include <QtTest>

namespace {

// The tap's handle a fifth of the way down: 0.4 mL a second, as the
// silver titration's description says.
const int robinetCinquieme = 80;
// A tenth of a second, in ticks of a sixtieth.
const int ticksParEchantillon = 6;
// Both titrations put 20 mL of a 0.01 mol/L solution in the beaker and
// titrate it by a 0.01 mol/L one: the equivalence is at 20 mL poured.
const double volumeEquivalence = 20;

QString texte(double v)
{
    return QString::number(v, 'g', 6);
}

// The run as the logger records it: x against y, from the tick the tap
// opened (its measures are the run's start) until the burette is empty.
QVector<QPointF> enregistrer(ExperienceBibliotheque& e, int abscisse, int ordonnee)
{
    e.ticks(1);
    const Mesures debut = e.labo->mesures();
    e.robinet = robinetCinquieme;
    QVector<QPointF> courbe;
    while (e.labo->volumeBurette() > 0) {
        e.ticks(ticksParEchantillon);
        const Mesures& m = e.labo->mesures();
        courbe << QPointF(Grandeur::valeur(abscisse, m, debut), Grandeur::valeur(ordonnee, m, debut));
    }
    return courbe;
}

QVector<QPointF> entre(const QVector<QPointF>& courbe, double debut, double fin)
{
    QVector<QPointF> retenus;
    for (const QPointF& p : courbe)
        if (p.x() >= debut && p.x() <= fin)
            retenus << p;
    return retenus;
}

} // namespace

class TestAnalyseTitrage : public QObject
{
    Q_OBJECT

private slots:
    // The pH jump of the hydrochloric acid titration is the derivative's
    // peak; its abscissa is the equivalence, whatever the smoothing a
    // student picks among the reasonable ones.
    void equivalencePHParLaDerivee()
    {
        ExperienceBibliotheque e("titrage_acide_chlorhydrique.ovsim");
        QVERIFY(e.chargee());
        e.remplir(true, 20, {{"H3O+", 0.01}, {"Cl-", 0.01}});
        e.remplir(false, 25, {{"HO-", 0.01}, {"Na+", 0.01}});
        const QVector<QPointF> courbe = enregistrer(e, Grandeur::Volume, Grandeur::PH);
        QVERIFY(courbe.size() > 500);
        QVERIFY(courbe.first().y() < 3 && courbe.last().y() > 10);

        // Over 3, 5 and 7 points: one run serves every smoothing.
        for (int voisins = 1; voisins <= 3; ++voisins) {
            QPointF sommet;
            QVERIFY(Derivee::extremum(Derivee::calculer(courbe, voisins), sommet));
            QVERIFY2(std::abs(sommet.x() - volumeEquivalence) <= 0.2,
                     qPrintable(QStringLiteral("%1 voisins : %2").arg(voisins).arg(texte(sommet.x()))));
            QVERIFY(sommet.y() > 0);
        }
    }

    // The silver nitrate titration on the conductivity corrected for the
    // dilution: two lines fitted on either side of the equivalence cross at
    // it. On the raw conductivity the same lines cross well before it, the
    // dilution bending both branches.
    void equivalenceConductimetriqueParDeuxDroites()
    {
        ExperienceBibliotheque e("titrage_chlorure_argent.ovsim");
        QVERIFY(e.chargee());
        e.remplir(true, 20, {{"Na+", 0.01}, {"Cl-", 0.01}});
        e.remplir(false, 25, {{"Ag+", 0.01}, {"NO3-", 0.01}});
        QVector<QPointF> corrigee, brute;
        {
            e.ticks(1);
            const Mesures debut = e.labo->mesures();
            e.robinet = robinetCinquieme;
            while (e.labo->volumeBurette() > 0) {
                e.ticks(ticksParEchantillon);
                const Mesures& m = e.labo->mesures();
                const double v = Grandeur::valeur(Grandeur::Volume, m, debut);
                corrigee << QPointF(v, Grandeur::valeur(Grandeur::ConductiviteCorrigee, m, debut));
                brute << QPointF(v, Grandeur::valeur(Grandeur::Conductivite, m, debut));
            }
        }
        QVERIFY(corrigee.size() > 500);

        const auto croisement = [](const QVector<QPointF>& courbe, QPointF& point) {
            const AjustementLineaire avant = AjustementLineaire::calculer(entre(courbe, 4, 16));
            const AjustementLineaire apres = AjustementLineaire::calculer(entre(courbe, 22, 25));
            return avant.valide() && apres.valide() && avant.pente() < apres.pente()
                && AjustementLineaire::intersection(avant, apres, point);
        };
        QPointF equivalence;
        QVERIFY(croisement(corrigee, equivalence));
        QVERIFY2(std::abs(equivalence.x() - volumeEquivalence) <= 0.3, qPrintable(texte(equivalence.x())));

        QPointF tropTot;
        QVERIFY(croisement(brute, tropTot));
        QVERIFY2(tropTot.x() < volumeEquivalence - 1, qPrintable(texte(tropTot.x())));
    }
};

QTEST_GUILESS_MAIN(TestAnalyseTitrage)
#include "tst_analysetitrage.moc"
