/*
 * Drives the Ordinateur widget as a user would, through its named controls, and checks the table,
 * graph, files and tool tips that result. A run follows a fixed path: choisir() assigns the
 * quantities, actualiser() gives the current time and values, assimiler() starts, further
 * actualiser() calls bring samples, and the run ends by itself or at a second assimiler(). The
 * samples reach both tableau() and graphique(), which the tests read back. Each test gets a new
 * DossierTest for the relative file names it uses. Modal dialogs block their caller, so a
 * Repondeur or a timer must be ready before the click that opens them.
 */
#include "DossierTest.h"
#include "GraphiqueTest.h"
#include "RepondeurTest.h"
#include "engine/Grandeur.h"
#include "instruments/ordinateur/AxeGraphique.h"
#include "instruments/ordinateur/Ordinateur.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFileDialog>
#include <QGroupBox>
#include <QInputDialog>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QSignalSpy>
#include <QToolTip>
#include <QtTest>
#include <cmath>

namespace {

const double tick = 1.0 / 60;

// Looks a control up by its object name, at any depth. A wrong name or type gives null, and the
// callers use the result at once, so renaming a control means changing the text here too.
template <typename T>
T* enfant(const QWidget& parent, const char* nom)
{
    return parent.findChild<T*>(QLatin1String(nom));
}

// click() does nothing on a disabled button, so a caller that wants to get past that state has to
// call the slot itself.
void cliquer(const QWidget& parent, const char* nom)
{
    enfant<QPushButton>(parent, nom)->click();
}

// Chooses the quantities as the user does: pick in the list, press the button.
void choisir(Ordinateur& o, int abscisse, int gauche, int droite)
{
    // Index 0 in the list is "Aucune", so passing 0 leaves that axis without a quantity. The list
    // has to be set before the button is pressed, once for each of the three axes.
    const std::pair<int, const char*> choix[] = {
        {abscisse, "Abscisse"}, {gauche, "OrdonneeG"}, {droite, "OrdonneeD"}};
    for (const auto& c : choix) {
        enfant<QComboBox>(o, "Grandeur")->setCurrentIndex(c.first);
        cliquer(o, c.second);
    }
}

// One acquisition from t, ticks of the given length; the quantities are
// t itself and two functions of it. Returns the time it ended at.
double acquerir(Ordinateur& o, double t, double pas)
{
    // This call comes before the start so that the run counts its duration from t; its values are
    // not a sample. The first sample can come with the first call in the loop.
    o.actualiser(t, 0, 0, 0);
    o.assimiler();
    // The loop relies on the widget to end the run once its total time has passed. If the start is
    // refused, it is not entered and t comes back unchanged. Tests that chain runs pass the
    // returned time on, so that the clock does not go back.
    while (o.enAssimilation()) {
        t += pas;
        o.actualiser(t, t, 2 * t, -t);
    }
    return t;
}

int echantillons(const Ordinateur& o)
{
    // The first cell of a column is its header, hence the - 1. The last column belongs to the
    // latest run; a cleared table keeps one column with one empty cell, which gives 0.
    return o.tableau().colonnes().last().size() - 1;
}

void poserLimites(Ordinateur& o, const AxeGraphique& x, const AxeGraphique& g, bool fixes)
{
    // Checked means limits set by hand, whatever the name suggests: the title of the box says the
    // limits are not automatic. The limits take effect only with the click on Sauvegarder, which
    // is disabled while a minimum is not below its maximum. The right axis keeps its values.
    enfant<QGroupBox>(o, "Auto")->setChecked(true);
    enfant<QDoubleSpinBox>(o, "XMin")->setValue(x.min);
    enfant<QDoubleSpinBox>(o, "XMax")->setValue(x.max);
    enfant<QDoubleSpinBox>(o, "YGMin")->setValue(g.min);
    enfant<QDoubleSpinBox>(o, "YGMax")->setValue(g.max);
    enfant<QCheckBox>(o, "Limite")->setChecked(fixes);
    cliquer(o, "Sauvegarder");
}

const QColor fond(200, 210, 220);

QImage peindre(GraphiqueOrdinateur& g)
{
    QImage image(624, 450, QImage::Format_ARGB32_Premultiplied);
    // A new QImage has undefined contents, so it is filled with a known colour first; otherwise
    // two equal drawings could compare as different. The size is that of the widget.
    image.fill(fond);
    QPainter p(&image);
    g.peindre(p);
    return image;
}

// The plot drawn the plain way: axes, numbers and names, then every point
// at once through the painter.
QImage peindreSansCache(const GraphiqueOrdinateur& g)
{
    QImage image(624, 450, QImage::Format_ARGB32_Premultiplied);
    image.fill(fond);
    QPainter p(&image);
    // The background goes first, then the points in the order they were stored, so that a later
    // point covers an earlier one. The cached drawing has to keep that same order.
    g.dessinerFond(p);
    for (const GraphiqueOrdinateur::Point& point : g.points()) {
        p.setPen(GraphiqueOrdinateur::couleur(point.couleur));
        // Both ordinates share one list of points; the flag gauche tells which vertical axis a
        // point is projected on.
        const AxeGraphique& y = point.gauche ? g.ordonneeG : g.ordonneeD;
        p.drawEllipse(QRect(g.abscisse.pixelHorizontal(point.x), y.pixelVertical(point.y), 1, 1));
    }
    return image;
}

// What the graph holds when it is cleared.
enum EtatAcquisitions {
    Vide,
    Acquises,
    Enregistrees,
    AcquisesApresEnregistrement,
    Ouvertes,
};

QStringList lireLignes(const QString& chemin)
{
    // Empty parts are kept: a line break at the end of the file would add an empty last line, and
    // an empty file gives one empty line. The expected lists depend on this.
    return QString::fromUtf8(DossierTest::lire(chemin)).split(QLatin1Char('\n'));
}

} // namespace

class TestOrdinateur : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this before each test function and each data row, and cleanup() after it, even
    // when the test failed. Tests that list the files of the current folder rely on starting from
    // a new one.
    void init() { m_dossier.reset(new DossierTest); }
    void cleanup() { m_dossier.reset(); }

    void disposition()
    {
        QWidget ecran;
        // Declared after its parent, so it is destroyed first and takes itself off the parent's
        // list of children; the other way round, the parent would delete an object on the stack.
        Ordinateur o(&ecran);
        ecran.show();
        // isVisible() is true only when the parents are shown too, so the window has to be up
        // before the panel's visibility means anything.
        QVERIFY(QTest::qWaitForWindowExposed(&ecran));
        QCOMPARE(o.size(), QSize(624, 450));
        auto* minMax = enfant<QWidget>(o, "OrdinateurWidgetMinMax");
        QCOMPARE(minMax->geometry(), QRect(62, 137, 500, 176));
        QVERIFY(!minMax->isVisible());
        cliquer(o, "MinMax");
        QVERIFY(minMax->isVisible());
        QCOMPARE(enfant<QComboBox>(o, "Grandeur")->count(), Grandeur::nombre);
    }

    // The list of quantities and the names the table and the tool tip give
    // them agree; the kelvin is written K, the oxonium H3O+.
    void nomsDesGrandeurs()
    {
        Ordinateur o(nullptr);
        auto* grandeur = enfant<QComboBox>(o, "Grandeur");
        QCOMPARE(grandeur->itemText(0), QStringLiteral("Aucune"));
        // Starts at 1 because entry 0 is the "Aucune" of the list, checked above.
        for (int i = 1; i < Grandeur::nombre; ++i)
            QCOMPARE(grandeur->itemText(i), Grandeur::nom(i));
        QCOMPARE(Grandeur::nom(4), QStringLiteral("T (en K)"));
        QCOMPARE(Grandeur::unite(4), QStringLiteral(" K"));
        QCOMPARE(Grandeur::nom(6), QStringLiteral("[H3O+] (en mol.L⁻¹)"));
        QCOMPARE(enfant<QGroupBox>(o, "Auto")->title(), QStringLiteral("Limite non définie automatiquement"));
    }

    void departSansGrandeurs_data()
    {
        QTest::addColumn<int>("abscisse");
        QTest::addColumn<int>("gauche");
        QTest::addColumn<int>("droite");
        // An abscissa and at least one ordinate are needed. Each row leaves out one of the two,
        // with 0 standing for no quantity.
        QTest::newRow("sans abscisse") << 0 << 5 << 8;
        QTest::newRow("sans ordonnee") << 1 << 0 << 0;
    }
    void departSansGrandeurs()
    {
        QFETCH(int, abscisse);
        QFETCH(int, gauche);
        QFETCH(int, droite);
        Ordinateur o(nullptr);
        choisir(o, abscisse, gauche, droite);
        QSignalSpy clics(&o, &Ordinateur::assimilationClic);
        cliquer(o, "Assimiler");
        // The button and the direct call are two ways to start, and both must refuse: no signal,
        // no change of text, and a table still holding its single empty column.
        o.assimiler();
        QVERIFY(!o.enAssimilation());
        QCOMPARE(clics.count(), 0);
        QCOMPARE(enfant<QPushButton>(o, "Assimiler")->text(), QStringLiteral("[A]ssimiler"));
        QVERIFY(enfant<QGroupBox>(o, "Donnees")->isEnabled());
        QCOMPARE(o.tableau().colonnes().size(), 1);
    }

    // Period 0.1 s for 60 s: about 600 samples, then the acquisition ends
    // by itself.
    void assimilationParDefaut()
    {
        Ordinateur o(nullptr);
        choisir(o, 1, 5, 8);
        QSignalSpy clics(&o, &Ordinateur::assimilationClic);
        // Not zero, so that the test would notice a duration measured from time 0 instead of from
        // the start of the run.
        const double debut = 12.3;
        const double fin = acquerir(o, debut, tick);
        QVERIFY(fin >= debut + 60);
        // The run ends at the first tick at or after 60 s, so it can pass the mark by less than
        // one tick.
        QVERIFY(fin < debut + 60 + tick);
        // 60 / 0.1 = 600; one sample more or less is allowed because ticks of 1/60 s do not add up
        // exactly.
        QVERIFY(qAbs(echantillons(o) - 600) <= 1);
        // Each sample adds two points, left then right, which is why points 0 and 1 below have
        // colours 0 and 1.
        QCOMPARE(o.graphique().points().size(), 2 * echantillons(o));
        QCOMPARE(clics.count(), 2);
        QCOMPARE(clics.at(0).at(0).toBool(), true);
        // The end reached by itself sends the signal as well, with false, just like a click that
        // stops the run.
        QCOMPARE(clics.at(1).at(0).toBool(), false);
        QCOMPARE(enfant<QPushButton>(o, "Assimiler")->text(), QStringLiteral("[A]ssimiler"));
        // The choice of quantities stays locked after the run, while samples are held; clearing
        // the graph unlocks it.
        QVERIFY(!enfant<QGroupBox>(o, "Donnees")->isEnabled());
        QVERIFY(enfant<QPushButton>(o, "Export")->isEnabled());
        QCOMPARE(o.graphique().points().first().couleur, 0);
        QCOMPARE(o.graphique().points().at(1).couleur, 1);
        QVERIFY(o.graphique().points().first().gauche);
        QVERIFY(!o.graphique().points().at(1).gauche);
    }

    void commandesPendantAssimilation()
    {
        Ordinateur o(nullptr);
        choisir(o, 1, 5, 0);
        o.actualiser(0, 0, 0, 0);
        cliquer(o, "Assimiler");
        QVERIFY(o.enAssimilation());
        QCOMPARE(enfant<QPushButton>(o, "Assimiler")->text(), QStringLiteral("Fin de l'[A]ssimilation"));
        // The name is passed as the failure message, so that a failed check tells which control
        // was in the wrong state.
        for (const char* nom : {"Assimilation", "Donnees", "Reset", "MinMax", "Export"})
            QVERIFY2(!enfant<QWidget>(o, nom)->isEnabled(), nom);
        QVERIFY(enfant<QWidget>(o, "Assimiler")->isEnabled());
        // 0.2 s is past the default period of 0.1 s, so this call records a sample. That is what
        // keeps Donnees locked once the run is stopped.
        o.actualiser(0.2, 0.2, 7, 0);
        cliquer(o, "Assimiler");
        for (const char* nom : {"Assimilation", "Reset", "MinMax", "Export"})
            QVERIFY2(enfant<QWidget>(o, nom)->isEnabled(), nom);
        QVERIFY(!enfant<QWidget>(o, "Donnees")->isEnabled());
    }

    void unEchantillonParTick_data()
    {
        QTest::addColumn<double>("periode");
        QTest::addColumn<double>("pas");
        // In both rows a tick lasts longer than the period. With 0.25 s ticks and a 0.1 s period,
        // two periods and a half pass at each tick, yet only one sample may be taken, not two to
        // catch up.
        QTest::newRow("periode minimale") << 0.017 << 0.02;
        QTest::newRow("ticks lents") << 0.1 << 0.25;
    }
    void unEchantillonParTick()
    {
        QFETCH(double, periode);
        QFETCH(double, pas);
        Ordinateur o(nullptr);
        choisir(o, 1, 5, 0);
        enfant<QDoubleSpinBox>(o, "DeltaT")->setValue(periode);
        enfant<QDoubleSpinBox>(o, "TotalT")->setValue(2);
        o.actualiser(0, 0, 0, 0);
        o.assimiler();
        int ticks = 0;
        // The counter also takes in the call that ends the run, so the last tick is expected to
        // have its sample too. With a step of 0.25 s and a total of 2 s, at least 8 ticks are
        // needed.
        for (double t = pas; o.enAssimilation(); t += pas, ++ticks)
            o.actualiser(t, t, 1, 0);
        QVERIFY(ticks >= 2 / pas);
        QCOMPARE(echantillons(o), ticks);
        // Every tick has its own sample: the abscissa texts are all different.
        const QStringList x = o.tableau().colonnes().at(1);
        const QStringList valeurs = x.mid(1);
        QCOMPARE(QSet<QString>(valeurs.begin(), valeurs.end()).size(), ticks);
    }

    void limitesPremierEchantillon()
    {
        Ordinateur o(nullptr);
        choisir(o, 1, 5, 0);
        o.actualiser(0, 0, 0, 0);
        o.assimiler();
        o.actualiser(5, 5, 7, 0);
        // A reference into the widget: the checks after the second sample read the updated limits
        // through it.
        const GraphiqueOrdinateur& g = o.graphique();
        // The first sample centres each axis on its value, 10⁻⁷ to either side, so that the range
        // is not zero. QCOMPARE on doubles allows a relative error of about 10⁻¹², far too small
        // to hide that margin.
        QCOMPARE(g.abscisse.min, 5 - 1e-7);
        QCOMPARE(g.abscisse.max, 5 + 1e-7);
        QCOMPARE(g.ordonneeG.min, 7 - 1e-7);
        QCOMPARE(g.ordonneeG.max, 7 + 1e-7);
        // No right quantity is chosen, so that axis is centred on the 0 it receives.
        QCOMPARE(g.ordonneeD.min, -1e-7);
        QCOMPARE(g.ordonneeD.max, 1e-7);
        o.actualiser(6, 6, 3, 0);
        QCOMPARE(g.abscisse.min, 5 - 1e-7);
        // Only the limit that was passed moves, and it goes exactly to the new value: 6 raises the
        // maximum of x, 3 lowers the minimum of the left axis, and the opposite limits keep their
        // 10⁻⁷.
        QCOMPARE(g.abscisse.max, 6.0);
        QCOMPARE(g.ordonneeG.min, 3.0);
        QCOMPARE(g.ordonneeG.max, 7 + 1e-7);
    }

    void limitesManuelles_data()
    {
        QTest::addColumn<bool>("fixes");
        QTest::addColumn<double>("xMax");
        QTest::addColumn<bool>("visible");
        // The test sends x = 12 against a maximum of 10. Limits that may extend grow to 12 and
        // show the point; fixed ones stay at 10 and leave it off the plot.
        QTest::newRow("extensibles") << false << 12.0 << true;
        QTest::newRow("fixes") << true << 10.0 << false;
    }
    void limitesManuelles()
    {
        QFETCH(bool, fixes);
        QFETCH(double, xMax);
        QFETCH(bool, visible);
        Ordinateur o(nullptr);
        choisir(o, 1, 5, 0);
        cliquer(o, "MinMax");
        poserLimites(o, {0, 10}, {0, 14}, fixes);
        // isVisibleTo() asks whether the panel would show if the widget did; isVisible() would be
        // false here in any case, as the widget is never shown.
        QVERIFY(!enfant<QWidget>(o, "OrdinateurWidgetMinMax")->isVisibleTo(&o));
        o.actualiser(0, 0, 0, 0);
        o.assimiler();
        o.actualiser(1, 12, 7, 0);
        const GraphiqueOrdinateur& g = o.graphique();
        QCOMPARE(g.abscisse.min, 0.0);
        QCOMPARE(g.abscisse.max, xMax);
        QCOMPARE(g.ordonneeG.max, 14.0);
        // A sample outside fixed limits is still kept in the graph and in the table; only its
        // drawing is lost.
        QCOMPARE(g.points().size(), 1);
        QCOMPARE(o.tableau().colonnes().at(1).at(1), QStringLiteral("12"));
        // Outside the axis, the projection answers 262 + 1000 = 1262, beyond the widget's width of
        // 624. With the maximum grown to 12, the point falls on the right edge, at 572.
        const bool dedans = g.abscisse.pixelHorizontal(12) < o.width();
        QCOMPARE(dedans, visible);
    }

    void validationLimites()
    {
        Ordinateur o(nullptr);
        auto* sauvegarder = enfant<QPushButton>(o, "Sauvegarder");
        auto* automatique = enfant<QGroupBox>(o, "Auto");
        QVERIFY(sauvegarder->isEnabled());
        QVERIFY(!enfant<QDoubleSpinBox>(o, "XMin")->isEnabled());
        automatique->setChecked(true);
        QVERIFY(sauvegarder->isEnabled());
        enfant<QDoubleSpinBox>(o, "XMin")->setValue(60);
        QVERIFY(!sauvegarder->isEnabled());
        enfant<QDoubleSpinBox>(o, "XMin")->setValue(59);
        // The pair of the right axis is checked as well, though no right quantity has been chosen.
        enfant<QDoubleSpinBox>(o, "YDMax")->setValue(-1);
        QVERIFY(!sauvegarder->isEnabled());
        // Automatic limits do not use the numbers typed in, so the invalid pair no longer blocks
        // the button.
        automatique->setChecked(false);
        QVERIFY(sauvegarder->isEnabled());
        // Back to automatic limits: the current ones stay.
        choisir(o, 1, 5, 0);
        o.actualiser(0, 0, 0, 0);
        o.assimiler();
        o.actualiser(1, 3, 4, 0);
        const AxeGraphique avant = o.graphique().abscisse;
        sauvegarder->click();
        QCOMPARE(o.graphique().abscisse, avant);
        // The limits were kept by the save, but they are automatic again: a value beyond them
        // extends the axis.
        o.actualiser(2, 8, 4, 0);
        QCOMPARE(o.graphique().abscisse.max, 8.0);
    }

    void couleursApresEffacement()
    {
        Ordinateur o(nullptr);
        choisir(o, 1, 5, 8);
        enfant<QDoubleSpinBox>(o, "TotalT")->setValue(1);
        double t = acquerir(o, 0, tick);
        t = acquerir(o, t, tick);
        // Each run with two ordinates takes two colours: 0 and 1 for the first, 2 and 3 for the
        // second. The table has its numbering column and three columns for each run, 1 + 2 × 3 =
        // 7.
        QCOMPARE(o.graphique().points().last().couleur, 3);
        QCOMPARE(o.graphique().points().at(o.graphique().points().size() - 2).couleur, 2);
        QCOMPARE(o.tableau().colonnes().size(), 7);
        {
            Repondeur oui(QMessageBox::Yes); // the runs were never saved
            cliquer(o, "Reset");
        }
        QVERIFY(o.graphique().points().isEmpty());
        QCOMPARE(o.tableau().colonnes(), QList<QStringList>{QStringList{QStringLiteral("")}});
        QVERIFY(enfant<QGroupBox>(o, "Donnees")->isEnabled());
        // The colours start again from 0 after clearing, instead of going on at 4.
        acquerir(o, t, tick);
        QCOMPARE(o.graphique().points().first().couleur, 0);
        QCOMPARE(o.graphique().points().last().couleur, 1);
    }

    // Clearing deletes every run: asked first when some were recorded since
    // the runs were last saved to or opened from a file, No by default; with
    // nothing unsaved, cleared at once.
    void effacerDemandeAvant_data()
    {
        QTest::addColumn<int>("etat");
        QTest::addColumn<bool>("oui");
        QTest::addColumn<bool>("demande");
        // The enumerators are converted to int because the column is declared as int, and the test
        // compares that int with them.
        QTest::newRow("graphique vide") << int(Vide) << false << false;
        QTest::newRow("non enregistrées, non") << int(Acquises) << false << true;
        QTest::newRow("non enregistrées, oui") << int(Acquises) << true << true;
        QTest::newRow("enregistrées") << int(Enregistrees) << false << false;
        QTest::newRow("acquises après l'enregistrement") << int(AcquisesApresEnregistrement) << false << true;
        QTest::newRow("ouvertes d'un fichier") << int(Ouvertes) << false << false;
    }
    void effacerDemandeAvant()
    {
        QFETCH(int, etat);
        QFETCH(bool, oui);
        QFETCH(bool, demande);
        Ordinateur o(nullptr);
        choisir(o, 1, 5, 0);
        enfant<QDoubleSpinBox>(o, "TotalT")->setValue(1);
        double t = 0;
        if (etat != Vide)
            t = acquerir(o, t, tick);
        if (etat != Vide && etat != Acquises)
            QVERIFY(o.sauvegarderAcquisitions(QStringLiteral("mesures.ovacq")));
        // For the opened case, a second run is left unsaved before the file is opened. The row
        // thus shows that opening ends the need to ask, and not merely the earlier save.
        if (etat == AcquisesApresEnregistrement || etat == Ouvertes)
            t = acquerir(o, t, tick);
        if (etat == Ouvertes) {
            QString erreur;
            QVERIFY2(o.ouvrirAcquisitions(QStringLiteral("mesures.ovacq"), erreur), qPrintable(erreur));
        }
        const int avant = o.acquisitions().size();
        QCOMPARE(avant > 0, etat != Vide);

        // Set up even where no question is expected: an unexpected one is then answered and
        // counted, instead of blocking the test.
        Repondeur repondeur(oui ? QMessageBox::Yes : QMessageBox::No);
        cliquer(o, "Reset");
        QCOMPARE(repondeur.titres.size(), demande ? 1 : 0);
        if (demande) {
            QCOMPARE(repondeur.titres.first(), QStringLiteral("Effacer le graphique"));
            QCOMPARE(repondeur.textes.first(),
                QStringLiteral("Les acquisitions non enregistrées seront perdues. Continuer ?"));
            QCOMPARE(repondeur.defauts.first(), QMessageBox::No);
        }
        // Cleared when nothing was asked or when the answer was yes; the checks below all follow
        // from this value.
        const bool efface = !demande || oui;
        QCOMPARE(o.acquisitions().size(), efface ? 0 : avant);
        QCOMPARE(echantillons(o) > 0, !efface);
        QCOMPARE(enfant<QGroupBox>(o, "Donnees")->isEnabled(), efface || avant == 0);
    }

    void suiteCouleurs_data()
    {
        QTest::addColumn<int>("gauche");
        QTest::addColumn<int>("droite");
        QTest::addColumn<QList<int>>("attendues");
        // There are 12 colours, 0 to 11. A run with two ordinates uses two, so its first point
        // goes 0, 2, ... 10 and the seventh run is back at 0; with one ordinate, left or right,
        // the thirteenth is.
        QTest::newRow("deux ordonnees") << 5 << 8 << QList<int>{0, 2, 4, 6, 8, 10, 0};
        QTest::newRow("gauche") << 5 << 0 << QList<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 0};
        QTest::newRow("droite") << 0 << 8 << QList<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 0};
    }
    void suiteCouleurs()
    {
        QFETCH(int, gauche);
        QFETCH(int, droite);
        QFETCH(QList<int>, attendues);
        Ordinateur o(nullptr);
        choisir(o, 1, gauche, droite);
        enfant<QDoubleSpinBox>(o, "TotalT")->setValue(1);
        double t = 0;
        for (int attendue : attendues) {
            t = acquerir(o, t, 0.5);
            // Index of the first point of the last sample: two from the end when both ordinates
            // are drawn, the left one coming first, otherwise the very last point.
            const int premier = o.graphique().points().size() - (gauche && droite ? 2 : 1);
            QCOMPARE(o.graphique().points().at(premier).couleur, attendue);
        }
    }

    void graduations_data()
    {
        QTest::addColumn<double>("centre");
        // centrer() leaves a range of only 2 × 10⁻⁷ around these values. Near 3 × 10⁸,
        // neighbouring doubles are about 6 × 10⁻⁸ apart, so that range holds just a few distinct
        // numbers.
        QTest::newRow("temperature en K") << 298.15;
        QTest::newRow("zero") << 0.0;
        QTest::newRow("grand") << 3e8;
    }
    void graduations()
    {
        QFETCH(double, centre);
        AxeGraphique axe;
        axe.centrer(centre);
        const QVector<double> valeurs = axe.graduations();
        QVERIFY(valeurs.size() <= 14);
        int visibles = 0;
        for (double v : valeurs)
            visibles += axe.pixelHorizontal(v) <= AxeGraphique::droite;
        QVERIFY(visibles >= 1);
        AxeGraphique large{-3, 97};
        // The range of 100 gives a step of 10, on multiples of 10. The list starts at the multiple
        // just below the minimum, -10 for -3, and so holds one value that is off the plot.
        QCOMPARE(large.graduations(), (QVector<double>{-10, 0, 10, 20, 30, 40, 50, 60, 70, 80, 90}));
    }

    // Around 10^12, ± 10⁻⁷ leaves no range at all: nothing is drawn and
    // nothing hangs.
    void intervalleNul()
    {
        AxeGraphique axe;
        axe.centrer(1e12);
        QCOMPARE(axe.min, axe.max);
        QVERIFY(axe.graduations().isEmpty());
        // With no range, even a value equal to both limits counts as outside and lands 1000 pixels
        // from the origin of the axis. This also avoids a division by zero.
        QCOMPARE(axe.pixelHorizontal(1e12), AxeGraphique::gauche + 1000);
        QCOMPARE(axe.pixelVertical(1e12), AxeGraphique::bas - 1000);
        // A step below half the spacing of doubles there would never move on.
        const AxeGraphique etroit{3e8, std::nextafter(3e8, 1e9)};
        QVERIFY(etroit.graduations().size() <= 16);
    }

    void projection()
    {
        // The plot is 310 × 350 pixels from (262, 24).
        AxeGraphique axe{0, 100};
        QCOMPARE(axe.pixelHorizontal(0), 262);
        QCOMPARE(axe.pixelHorizontal(100), 572);
        // Halfway is 262 + 155 = 417. Vertically the count goes up from the bottom at 24 + 350 =
        // 374, so 20 gives 374 - 70 = 304.
        QCOMPARE(axe.pixelHorizontal(50), 417);
        QCOMPARE(axe.pixelVertical(0), 374);
        QCOMPARE(axe.pixelVertical(20), 304);
        // Values outside the limits are not extrapolated: they get a fixed place 1000 pixels off,
        // 262 + 1000 and 374 - 1000, which keeps them out of the picture.
        QCOMPARE(axe.pixelHorizontal(101), 1262);
        QCOMPARE(axe.pixelVertical(-1), -626);
        // 293 - 262 = 31 is a tenth of the 310 pixels, hence 10.
        QCOMPARE(axe.valeurHorizontale(293), 10.0);
        QCOMPARE(axe.valeurVerticale(24), 100.0);
        QCOMPARE(axe.valeurVerticale(304), 20.0);
        // A pixel left of the plot gives 1000 and not an extrapolated -52.
        QCOMPARE(axe.valeurHorizontale(100), 1000.0);
    }

    // The projection used to redraw many points gives the exact functions'
    // pixel for every value: on pixel edges and limits, just beside them,
    // outside the axis, for NaN and infinities, and on ranges tiny, huge,
    // negative and vanished.
    void projectionRapide_data()
    {
        QTest::addColumn<double>("min");
        QTest::addColumn<double>("max");
        QTest::newRow("0 a 100") << 0.0 << 100.0;
        QTest::newRow("titrage") << 0.0 << 25.0;
        QTest::newRow("negatif") << -7.3 << -0.2;
        QTest::newRow("autour de zero") << -1e-3 << 3e-3;
        QTest::newRow("minuscule") << 1e-300 << 3.1e-300;
        // The extent is 2 × 10³⁰⁰, and the products and doubled limits computed below still fit in
        // a double.
        QTest::newRow("enorme") << -1e300 << 1e300;
        QTest::newRow("pres du double") << 3e8 << std::nextafter(3e8, 1e9);
        QTest::newRow("etroit") << 1.0 << 1.0 + 1e-12;
        QTest::newRow("nul") << 1e12 << 1e12;
    }

    void projectionRapide()
    {
        QFETCH(double, min);
        QFETCH(double, max);
        const AxeGraphique axe {min, max};
        // Each projection is built once from the axis and a direction, true for horizontal, and
        // then used for the whole list of values.
        const AxeGraphique::Projection horizontale(axe, true), verticale(axe, false);
        QVector<double> valeurs {min, max, std::nextafter(min, -INFINITY), std::nextafter(max, INFINITY),
                                 std::nan(""), INFINITY, -INFINITY, 0.0, -0.0, 2 * max - min, 2 * min - max};
        // Both lengths are used, 310 and 350, because pixel edges fall at different values along
        // each direction. Both projections are then tried on the values of both.
        for (int longueur : {AxeGraphique::largeur, AxeGraphique::hauteur})
            for (int k = 0; k <= longueur; ++k) {
                // The value at each pixel's edge, and the doubles beside it.
                const double v = min + (max - min) * k / longueur;
                valeurs << v << std::nextafter(v, -INFINITY) << std::nextafter(v, INFINITY);
            }
        // A fixed seed, so that a failure comes back with the same values.
        QRandomGenerator aleatoire(7);
        for (int i = 0; i < 20000; ++i)
            valeurs << min + (max - min) * (aleatoire.generateDouble() * 1.2 - 0.1);
        for (double v : valeurs) {
            QCOMPARE(horizontale.pixel(v), axe.pixelHorizontal(v));
            QCOMPARE(verticale.pixel(v), axe.pixelVertical(v));
        }
    }

    void texteInfobulle()
    {
        Ordinateur o(nullptr);
        choisir(o, 1, 5, 0);
        poserLimites(o, {0, 100}, {0, 14.06}, false);
        // x: (293 - 262) / 310 × 100 = 10. y: (374 - 199) / 350 × 14.06 = 7.03. The pH has no
        // unit, and no third part appears without a right quantity.
        QCOMPARE(o.texteInfobulle(QPoint(293, 199)), QStringLiteral("10 s ; 7.03"));
        choisir(o, 3, 5, 8);
        // The bottom left corner gives the minimum of each axis. No sample has been taken: the
        // text comes from the limits and the chosen quantities alone.
        QCOMPARE(
            o.texteInfobulle(QPoint(AxeGraphique::gauche, AxeGraphique::bas)), QStringLiteral("0°C ; 0 ; 0 S.m⁻¹"));
    }

    // New points are added to the cached picture between repaints; it must
    // equal a plain full redraw, also after the limits change and after
    // clearing.
    void imageEnCacheIdentique()
    {
        GraphiqueTest plot;
        GraphiqueOrdinateur& g = plot.g;
        int verifications = 0;
        for (int i = 0; i < 900; ++i) {
            const double t = i * tick;
            const double yG = std::cos(t * 3) * 2;
            const double yD = t * t;
            const bool fixes = i >= 300 && i < 600;
            if (i == 300) { // limits set by hand, narrower than the data
                g.abscisse = {-10, 10};
                g.ordonneeG = {-1, 1};
            }
            if (i == 600)
                plot.vider();
            // Called before the points are added: the last argument says whether the plot is still
            // empty, which has to be true for the first sample so that the limits are centred on
            // it.
            g.adapterLimites(std::sin(t * 7) * 30, yG, yD, fixes, fixes, plot.vide());
            plot.ajouter({std::sin(t * 7) * 30, yG, true, (i / 100) % 12});
            plot.ajouter({std::sin(t * 7) * 30, yD, false, (i / 100 + 1) % 12});
            // Painted at every step, not just when compared, so that the cached picture really
            // grows by one sample at a time.
            const QImage cache = peindre(g);
            if (i % 50 == 49 || i == 899) {
                QCOMPARE(cache, peindreSansCache(g));
                ++verifications;
            }
        }
        // 900 / 50 = 18 comparisons; step 899 is already one of them. The count makes sure the
        // comparisons did take place.
        QCOMPARE(verifications, 18);
        // Guards against a comparison that could not fail: the full plot must differ from an empty
        // one.
        QVERIFY(peindre(g) != peindreSansCache(GraphiqueTest().g));
    }

    // A long recording redrawn whole: its points projected part by part by
    // several threads, its dots still written in order, the later over the
    // earlier, in many colours, some beyond the plot's edges.
    void longueRedessineeIdentique()
    {
        GraphiqueTest plot;
        GraphiqueOrdinateur& g = plot.g;
        g.abscisse = {-1, 1};
        g.ordonneeG = {-1, 1};
        g.ordonneeD = {0, 2};
        QRandomGenerator aleatoire(5);
        for (int i = 0; i < 150000; ++i) {
            // x goes from -1.1 to 1.1 for limits of -1 and 1, which puts some points outside. The
            // colour changes every seven points, so dots that overlap show whether their order was
            // kept.
            const double x = aleatoire.generateDouble() * 2.2 - 1.1;
            plot.ajouter({x, std::sin(7 * x) + aleatoire.generateDouble() * 0.3, i % 2 == 0, (i / 7) % 12});
        }
        QCOMPARE(peindre(g), peindreSansCache(g));
        // Wider limits: everything drawn again.
        g.abscisse = {-1.05, 1.05};
        QCOMPARE(peindre(g), peindreSansCache(g));
    }

    void exportTableau_data()
    {
        QTest::addColumn<QList<int>>("acquisitions");
        QTest::addColumn<QString>("separateur");
        QTest::addColumn<QString>("point");
        QTest::addColumn<QStringList>("attendu");
        // An empty table still has its one empty header cell, which makes one empty line.
        QTest::newRow("vide") << QList<int>{} << "\t" << "." << QStringList{QString()};
        QTest::newRow("trois echantillons")
            << QList<int>{3} << "\t" << "."
            << QStringList{"\tt (en s)\tpH", "1\t0.5\t1", "2\t1\t2", "3\t1.5\t3"};
        QTest::newRow("trois et deux")
            << QList<int>{3, 2} << "\t" << "."
            << QStringList{"\tt (en s)\tpH\tt (en s)\tpH", "1\t0.5\t1\t2\t4", "2\t1\t2\t2.5\t5",
                           "3\t1.5\t3\t\t"};
        // Never a line read two ways: a value holding the separator is quoted.
        QTest::newRow("virgules")
            << QList<int>{2} << "," << ","
            << QStringList{",t (en s),pH", "1,\"0,5\",1", "2,1,2"};
        QTest::newRow("point-virgule")
            << QList<int>{2} << ";" << ","
            << QStringList{";t (en s);pH", "1;0,5;1", "2;1;2"};
    }
    void exportTableau()
    {
        QFETCH(QList<int>, acquisitions);
        QFETCH(QString, separateur);
        QFETCH(QString, point);
        QFETCH(QStringList, attendu);
        Ordinateur o(nullptr);
        choisir(o, 1, 5, 0);
        double t = 0;
        for (int n : acquisitions) {
            o.actualiser(t, 0, 0, 0);
            o.assimiler();
            for (int i = 0; i < n; ++i) {
                t += 0.5;
                o.actualiser(t, t, 2 * t, 0);
            }
            // The second call stops the run by hand, as n samples at 0.5 s do not reach the
            // default total of 60 s.
            o.assimiler();
        }
        const QList<QStringList> avant = o.tableau().colonnes();
        o.tableau().exporter(QStringLiteral("graphe.csv"), separateur, point);
        QCOMPARE(lireLignes(QStringLiteral("graphe.csv")), attendu);
        // Exporting must leave the table as it was: the decimal mark is changed in the file only.
        QCOMPARE(o.tableau().colonnes(), avant);
        if (acquisitions.isEmpty())
            QCOMPARE(DossierTest::lire(QStringLiteral("graphe.csv")), QByteArray());
    }

    // Through the dialogs, as the user does: the decimal mark first, then
    // only the separators that cannot be taken for it; the headers keep
    // their text and a name without extension gets ".csv".
    void exportDialogues()
    {
        Ordinateur o(nullptr);
        choisir(o, 8, 5, 0);
        o.actualiser(0, 0, 0, 0);
        o.assimiler();
        o.actualiser(1, 0.0153, 7.25, 0);
        o.assimiler();
        Repondeur repondeur;
        exporterPar(o, {QStringLiteral("Virgule"), QStringLiteral("Point-virgule")}, QStringLiteral("virgule"));
        // Index 1 is the second dialog, the one for separators. The comma is missing from it,
        // having just been taken as decimal mark. value() gives an empty list rather than an error
        // if no second dialog came.
        QCOMPARE(m_proposes.value(1), (QStringList{QStringLiteral("Point-virgule"), QStringLiteral("Tabulation")}));
        // The commas replace points in the numbers only: the header keeps the point of S.m⁻¹.
        QCOMPARE(lireLignes(QStringLiteral("virgule.csv")),
                 (QStringList{QStringLiteral(";σ (en S.m⁻¹);pH"), QStringLiteral("1;0,0153;7,25")}));
        exporterPar(o, {QStringLiteral("Point"), QStringLiteral("Tabulation")}, QStringLiteral("point.csv"));
        QCOMPARE(m_proposes.value(1), (QStringList{QStringLiteral("Tabulation"), QStringLiteral("Virgule"),
                                                   QStringLiteral("Point-virgule")}));
        QCOMPARE(lireLignes(QStringLiteral("point.csv")),
                 (QStringList{QStringLiteral("\tσ (en S.m⁻¹)\tpH"), QStringLiteral("1\t0.0153\t7.25")}));
        exporterPar(o, {QStringLiteral("Point"), QStringLiteral("Virgule")}, QStringLiteral("point.txt"));
        QCOMPARE(lireLignes(QStringLiteral("point.txt")),
                 (QStringList{QStringLiteral(",σ (en S.m⁻¹),pH"), QStringLiteral("1,0.0153,7.25")}));
        // Cancelled file dialog: nothing written.
        exporterPar(o, {QStringLiteral("Virgule"), QStringLiteral("Point-virgule")}, QString());
        QCOMPARE(QDir(QStringLiteral(".")).entryList(QDir::Files),
                 (QStringList{QStringLiteral("point.csv"), QStringLiteral("point.txt"), QStringLiteral("virgule.csv")}));
        QCOMPARE(repondeur.titres, QStringList());
    }

    // A file that cannot be written is said so, in the words of the other
    // saves, and nothing is left behind.
    void exportEchec_data()
    {
        QTest::addColumn<QString>("chemin");
        QTest::newRow("dossier absent") << "absent/graphe.csv";
        // Here the parent is a regular file, written at the start of the test, so it cannot serve
        // as a folder.
        QTest::newRow("sous un fichier") << "fichier/graphe.csv";
    }
    void exportEchec()
    {
        QFETCH(QString, chemin);
        DossierTest::ecrire("fichier", "pas un dossier");
        Ordinateur o(nullptr);
        choisir(o, 1, 5, 0);
        acquerir(o, 0, 0.5);
        QVERIFY(!o.tableau().exporter(chemin, QStringLiteral("\t"), QStringLiteral(".")));
        // The same table is written without trouble elsewhere, so the refusal above comes from the
        // path.
        QVERIFY(o.tableau().exporter(QStringLiteral("graphe.csv"), QStringLiteral("\t"), QStringLiteral(".")));
        Repondeur repondeur;
        exporterPar(o, {QStringLiteral("Point"), QStringLiteral("Tabulation")}, chemin);
        QCOMPARE(repondeur.titres, QStringList{QStringLiteral("Erreur")});
        QCOMPARE(repondeur.icones, QList<QMessageBox::Icon>{QMessageBox::Critical});
        QCOMPARE(repondeur.textes,
                 QStringList{QStringLiteral("Le graphique n'a pas pu être exporté dans ")
                             + QDir::current().filePath(chemin)});
        QVERIFY(!QFileInfo::exists(chemin));
    }

    // Nothing to export from an empty graph: the button waits for samples.
    void exportGraphiqueVide()
    {
        Ordinateur o(nullptr);
        auto* bouton = enfant<QPushButton>(o, "Export");
        QVERIFY(!bouton->isEnabled());
        choisir(o, 1, 5, 0);
        o.assimiler();
        // No call to actualiser() comes between start and stop, so the run holds nothing to
        // export.
        o.assimiler(); // stopped before its first sample
        QVERIFY(!bouton->isEnabled());
        int dialogues = 0;
        QTimer fermeur;
        // Closes and counts any modal dialog that appears; without it, an unexpected one would
        // keep the test waiting.
        connect(&fermeur, &QTimer::timeout, [&] {
            if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
                ++dialogues;
                d->reject();
            }
        });
        fermeur.start(10);
        // Called by name because click() does nothing on the disabled button. This checks that the
        // slot itself also stops on an empty graph.
        QMetaObject::invokeMethod(&o, "on_Export_clicked");
        QCOMPARE(dialogues, 0);
        acquerir(o, 0, 0.5);
        QVERIFY(bouton->isEnabled());
        // Stopped before the graph is cleared: the timer would reject the confirmation that the
        // Repondeur has to accept.
        fermeur.stop();
        {
            Repondeur oui(QMessageBox::Yes); // the runs were never saved
            cliquer(o, "Reset");
        }
        QVERIFY(!bouton->isEnabled());
        QCOMPARE(QDir(QStringLiteral(".")).entryList(QDir::Files), QStringList());
    }

    // The tip shows where the pointer rests on the plot, not when another
    // window, such as a dialog of the laboratory, is in front.
    void infobulleSousLePointeur()
    {
        QWidget fenetre;
        fenetre.resize(700, 500);
        // Owned by the window, which deletes it at the end of the test.
        auto* o = new Ordinateur(&fenetre);
        choisir(*o, 1, 5, 0);
        fenetre.show();
        QVERIFY(QTest::qWaitForWindowExposed(&fenetre));
        QToolTip::hideText();
        // The request the toolkit sends where the pointer rests.
        const auto reposer = [&](const QPoint& point) {
            QHelpEvent aide(QEvent::ToolTip, point, o->mapToGlobal(point));
            QApplication::sendEvent(o, &aide);
        };
        reposer(QPoint(300, 200));
        QTRY_VERIFY(QToolTip::isVisible());
        QCOMPARE(QToolTip::text(), o->texteInfobulle(QPoint(300, 200)));
        QToolTip::hideText();
        QTRY_VERIFY(!QToolTip::isVisible());

        QDialog dialogue(&fenetre);
        dialogue.setWindowModality(Qt::WindowModal);
        // Covers x from 250 to 450 and y from 150 to 300 of the widget, so the point (320, 220)
        // used next lies behind it.
        dialogue.setGeometry(QRect(o->mapToGlobal(QPoint(250, 150)), QSize(200, 150)));
        dialogue.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialogue));
        reposer(QPoint(320, 220));
        // A tip that must not appear cannot be waited for, so the test leaves it a short time to
        // show up before checking.
        QTest::qWait(50);
        QVERIFY(!QToolTip::isVisible());
        dialogue.hide();
        reposer(QPoint(330, 230));
        QTRY_VERIFY(QToolTip::isVisible());
    }

    // The toolkit's own tool tip request, with the point it carries: the tip
    // of that point on the plot, nothing off the plot or behind a dialog.
    void infobulleDemandee_data()
    {
        QTest::addColumn<QPoint>("point");
        QTest::addColumn<bool>("dialogue");
        QTest::addColumn<bool>("montree");
        QTest::newRow("sur le tracé") << QPoint(300, 200) << false << true;
        QTest::newRow("autre point du tracé") << QPoint(500, 300) << false << true;
        // The plot ends at y = 374, so 380 is just under it, among the numbers of the axis.
        QTest::newRow("sous le tracé, sur son cadre") << QPoint(500, 380) << false << false;
        QTest::newRow("sur les commandes") << QPoint(100, 430) << false << false;
        QTest::newRow("derrière un dialogue") << QPoint(300, 200) << true << false;
    }
    void infobulleDemandee()
    {
        QFETCH(QPoint, point);
        QFETCH(bool, dialogue);
        QFETCH(bool, montree);
        QWidget fenetre;
        fenetre.resize(700, 500);
        auto* o = new Ordinateur(&fenetre);
        choisir(*o, 1, 5, 0);
        fenetre.show();
        QVERIFY(QTest::qWaitForWindowExposed(&fenetre));
        QDialog devant(&fenetre);
        if (dialogue) {
            devant.setWindowModality(Qt::WindowModal);
            devant.show();
            QVERIFY(QTest::qWaitForWindowExposed(&devant));
        }
        // The real pointer off the plot: only the request shows a tip.
        QCursor::setPos(o->mapToGlobal(QPoint(100, 430)));
        QToolTip::hideText();
        QTRY_VERIFY(!QToolTip::isVisible());
        // Sent where the window system would: to the widget under the point.
        QWidget* sous = o->childAt(point);
        QWidget* cible = sous ? sous : o;
        // The position is converted to the receiver's own coordinates. Qt passes a tool tip
        // request that a child ignores up to its parents.
        QHelpEvent aide(QEvent::ToolTip, cible->mapFrom(o, point), o->mapToGlobal(point));
        QApplication::sendEvent(cible, &aide);
        if (montree) {
            QTRY_VERIFY(QToolTip::isVisible());
            QCOMPARE(QToolTip::text(), o->texteInfobulle(point));
            // A point 30 pixels away must read differently; otherwise a tip with constant text
            // would pass.
            QVERIFY(QToolTip::text() != o->texteInfobulle(point + QPoint(30, 30)));
        } else {
            QTest::qWait(50);
            QVERIFY(!QToolTip::isVisible());
        }
        QToolTip::hideText();
    }

private:
    // Answers the two item dialogs and the file dialog of the export; the
    // items each dialog offered go to m_proposes.
    void exporterPar(Ordinateur& o, const QStringList& choix, const QString& fichier)
    {
        QStringList reponses = choix;
        bool fichierDonne = false;
        m_proposes.clear();
        QTimer repondeur;
        // The slot does not return until its dialogs are closed, so the answers come from a timer
        // that runs inside their event loops. A message box matches neither cast below and is left
        // to the caller's Repondeur.
        connect(&repondeur, &QTimer::timeout, [&]() {
            QWidget* dialogue = QApplication::activeModalWidget();
            if (auto* items = qobject_cast<QInputDialog*>(dialogue)) {
                m_proposes << items->comboBoxItems();
                // The copied list is used up from the front, so choix must follow the order of the
                // dialogs: decimal mark, then separator.
                items->setTextValue(reponses.takeFirst());
                items->accept();
            } else if (auto* fichiers = qobject_cast<QFileDialog*>(dialogue)) {
                fichierDonne = true;
                if (fichier.isEmpty()) {
                    // An empty file name stands for a user who cancels.
                    fichiers->reject();
                } else {
                    // The name typed in its field, then accepted at once:
                    // the dialog's folder model, which loads in another
                    // thread, may reset a selection made earlier.
                    fichiers->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))
                        ->setText(QDir::current().filePath(fichier));
                    // Called by name because accept() is protected in QFileDialog.
                    QMetaObject::invokeMethod(fichiers, "accept");
                }
            }
        });
        repondeur.start(10);
        QMetaObject::invokeMethod(&o, "on_Export_clicked");
        // Both answers used and the file dialog reached: the export went through all its steps. A
        // failure here leaves only this helper, though the test is still marked as failed.
        QVERIFY(reponses.isEmpty());
        QVERIFY(fichierDonne);
    }

    QScopedPointer<DossierTest> m_dossier;
    // Filled again by each exporterPar(): entry 0 holds the decimal marks offered, entry 1 the
    // separators.
    QList<QStringList> m_proposes;
};

// Supplies main() with the application object that widgets need. The moc output is included after
// the class because Q_OBJECT is used in a .cpp file.
QTEST_MAIN(TestOrdinateur)
#include "tst_ordinateur.moc"
