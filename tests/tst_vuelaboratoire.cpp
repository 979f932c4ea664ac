/*
 * Drives the laboratory widget and the bench behind it through Qt Test, one behaviour per slot.
 * Apart from the panel line test, which builds its row alone, the tests create a fresh
 * VueLaboratoireTest, so nothing carries over from one to the next. Input goes in as fills, slider
 * values, pauses, key presses or shown instruments. Ticks are then run by hand, and the results
 * are read back from the laboratory's measures, the clock, or child widgets looked up by object
 * name. An instrument or label has to be read after the tick that refreshes it.
 */
#include "VueLaboratoireTest.h"
#include "engine/Grandeur.h"
#include "instruments/Chronometre.h"
#include "instruments/ordinateur/Ordinateur.h"
#include "instruments/PHMetre.h"

#include <QCheckBox>
#include <QComboBox>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

// Lets Appareil be stored in a QVariant, which is how addColumn and QFETCH pass the rows of
// afficherAppareil. It has to stand at global scope, before those uses.
Q_DECLARE_METATYPE(Appareil)

namespace {

// A quantity of the table as the laboratory measured it on the last tick.
double grandeur(const Paillasse& paillasse, int indice)
{
    const Mesures& mesures = paillasse.laboratoire().mesures();
    // The current measures serve as both arguments, so no separate earlier set takes part in the
    // values read here.
    return Grandeur::valeur(indice, mesures, mesures);
}

} // namespace

// The widget around the laboratory: its children, the tap, the pauses, the
// timing and what it writes out after each tick.
class TestVueLaboratoire : public QObject
{
    Q_OBJECT

private slots:
    void etatInitial()
    {
        VueLaboratoireTest t;
        VueLaboratoire& s = *t.vue;
        QCOMPARE(s.size(), QSize(1700, 1000));
        QCOMPARE(s.couleurFond(), QColor(140, 140, 140, 255));
        QCOMPARE(t.robinet()->value(), 100);
        QCOMPARE(t.robinet()->pos(), QPoint(580, 695));
        QCOMPARE(t.robinet()->size(), QSize(12, 45));
        QCOMPARE(t.infoBulle("imageBecher"), QStringLiteral("0 mL"));
        QCOMPARE(t.infoBulle("imageBurette"), QStringLiteral("0 mL"));
        QCOMPARE(s.focusPolicy(), Qt::ClickFocus);

        // Positions are relative to each widget's parent, and the names are the object names that
        // findChild matches.
        const struct { const char* nom; QPoint position; } enfants[] = {
            {"chronometre", {250, 10}}, {"conductimetre", {605, 578}}, {"thermometre", {570, 480}},
            {"phmetre", {120, 620}}, {"colorimetre", {200, 400}}, {"imageOrdinateur", {570, 10}},
            {"imageBecher", {450, 700}}, {"imageBurette", {550, 0}}};
        for (const auto& e : enfants) {
            QWidget* w = s.findChild<QWidget*>(e.nom);
            // A failed QVERIFY2 returns from the test, so the next line never dereferences a null
            // widget; the name in the message tells which child is missing.
            QVERIFY2(w, e.nom);
            QCOMPARE(w->pos(), e.position);
        }
        // The beaker and the burette are left out because they are not instruments to be switched
        // on. isHidden() reads the widget's own state, whereas isVisible() would also be false
        // whenever the parent window is not shown.
        for (const char* cache : {"chronometre", "conductimetre", "thermometre", "phmetre",
                                  "colorimetre", "imageOrdinateur"})
            QVERIFY(s.findChild<QWidget*>(cache)->isHidden());
        const Mesures& mesures = t.paillasse->laboratoire().mesures();
        // Both ends of the index range, Aucune and nombre, must give 0 instead of a measure.
        QCOMPARE(Grandeur::valeur(Grandeur::Aucune, mesures, mesures), 0.0);
        QCOMPARE(Grandeur::valeur(Grandeur::nombre, mesures, mesures), 0.0);
    }

    // The slider's value goes into the tick; a tap the tick closed shows
    // closed; the tool tips and the panel's lines follow.
    void robinetInfoBullesEtLignes()
    {
        VueLaboratoireTest t;
        t.remplir(true, 50, 0.01, 20);
        t.remplir(false, 1, 0, 40);
        t.robinet()->setValue(0);
        // At slider 0 the tap pours 2 mL in 60 ticks, so 15 ticks move 0.5 mL: the beaker goes
        // from 50 to 50.5 mL and the burette from 1 to 0.5 mL.
        t.ticks(15);
        QCOMPARE(t.paillasse->laboratoire().volumeBecher(), 50.5);
        QCOMPARE(t.robinet()->value(), 0);
        QCOMPARE(t.infoBulle("imageBecher"), QStringLiteral("50.5 mL"));
        QCOMPARE(t.infoBulle("imageBurette"), QStringLiteral("0.5 mL"));
        // 50 mL at 0.01 mol/L hold 0.0005 mol. The burette's liquid has concentration 0, so
        // pouring it leaves the amount unchanged.
        QCOMPARE(t.panneau->lignes().at(0)->valeur(), QStringLiteral("0.0005 mol"));
        t.paillasse->setAfficherConcentration(true);
        // The remaining 0.5 mL runs out after 15 of these ticks. The empty burette closes the tap,
        // and the slider returns to 100, its closed position.
        t.ticks(45);
        QCOMPARE(t.robinet()->value(), 100);
        QCOMPARE(t.infoBulle("imageBurette"), QStringLiteral("0 mL"));
        // Compared with the laboratory's own text, because the concentration has been diluted from
        // 50 to 51 mL and is no longer a round number.
        QCOMPARE(t.panneau->lignes().at(0)->valeur(), t.paillasse->laboratoire().texteValeur(0, true));
        QVERIFY(t.panneau->lignes().at(0)->valeur().endsWith(QStringLiteral(" mol.L⁻¹")));
    }

    // Filling ends the Dialogue pause as part of its work, and so does cancelling, so the caller
    // has no pause to lift on either way out of the dialogue.
    void remplissageLeveLaPauseDuDialogue()
    {
        VueLaboratoireTest t;
        t.paillasse->suspendre(true, HorlogeTicks::Pause::Dialogue);
        t.remplir(true, 10, 0.01);
        QVERIFY(!t.paillasse->horloge().enPause());
        QCOMPARE(int(t.paillasse->laboratoire().particules().size()), 100);
        t.paillasse->suspendre(true, HorlogeTicks::Pause::Dialogue);
        t.paillasse->annulerRemplissage();
        QVERIFY(!t.paillasse->horloge().enPause());
    }

    // Pause reasons are held separately: the clock runs again only once the last one is lifted,
    // and lifting a reason that is not set changes nothing.
    void pauses()
    {
        VueLaboratoireTest t;
        Paillasse& s = *t.paillasse;
        s.suspendre(false, HorlogeTicks::Pause::Dialogue);
        QVERIFY(!s.horloge().enPause());
        QCOMPARE(s.horloge().tempsPause(), qint64(0));

        s.suspendre(true, HorlogeTicks::Pause::Utilisateur);
        s.suspendre(true, HorlogeTicks::Pause::Dialogue);
        // qSleep blocks without running the event loop, so nothing else happens during the wait.
        QTest::qSleep(30);
        s.suspendre(false, HorlogeTicks::Pause::Dialogue);
        QVERIFY(s.horloge().enPause());
        // The paused time is still 0 although one reason has gone: the span is added only when the
        // clock really resumes.
        QCOMPARE(s.horloge().tempsPause(), qint64(0));
        QTest::qSleep(20);
        s.suspendre(false, HorlogeTicks::Pause::Utilisateur);
        QVERIFY(!s.horloge().enPause());
        // At least the 50 ms slept while paused, counted once.
        const qint64 pause = s.horloge().tempsPause();
        QVERIFY2(pause >= 50, qPrintable(QString::number(pause)));
        // Lifting reasons already lifted must not add the span a second time.
        s.suspendre(false, HorlogeTicks::Pause::Utilisateur);
        s.suspendre(false, HorlogeTicks::Pause::Dialogue);
        QCOMPARE(s.horloge().tempsPause(), pause);
    }

    void tickTropLongAbandonne()
    {
        VueLaboratoireTest t;
        t.remplir(true, 50, 0.01);
        Paillasse& s = *t.paillasse;
        // The first sixty ticks are never dropped.
        s.executerTick(10);
        QCOMPARE(s.horloge().ticksTotal(), 1);
        // These ticks carry the clock past the sixty that are exempt and leave 1 as the previous
        // factor, the base for the comparison below.
        for (int i = 0; i < 60; ++i)
            s.executerTick(1);
        QCOMPARE(s.horloge().ticksTotal(), 61);
        // Both readings are taken at the same instant, 10000, so the difference between them can
        // only come from the tick in between.
        s.chronometrage().actualiser(10000);
        const double avant = s.chronometrage().lecture();
        // A copy, not a reference, since it has to keep the positions from before the tick.
        const std::vector<ParticuleMobile> positions = s.laboratoire().particules();

        // 3.5 exceeds three times the previous factor of 1, so the tick is dropped: the count
        // stays at 61 and no particle moves. The factor is remembered all the same, so a slowdown
        // that lasts is refused once and then accepted.
        s.executerTick(3.5);
        QCOMPARE(s.horloge().ticksTotal(), 61);
        QCOMPARE(s.horloge().facteurPrecedent(), 3.5);
        for (std::size_t i = 0; i < positions.size(); ++i)
            QCOMPARE(s.laboratoire().particules()[i].x(), positions[i].x());
        s.chronometrage().actualiser(10000);
        // The stopwatch gives back the time of the dropped tick, 3.5 sixtieths of a second or
        // about 0.058 s, which keeps it in step with a simulation that did not advance.
        QCOMPARE(s.chronometrage().lecture(), avant - 3.5 / 60);

        // Three times the previous one is still a tick.
        s.executerTick(3 * 3.5);
        QCOMPARE(s.horloge().ticksTotal(), 62);
    }

    void rapportDeLaSeconde()
    {
        VueLaboratoireTest t;
        Paillasse& s = *t.paillasse;
        QSignalSpy textes(&s, &Paillasse::etatFrequence);
        const QString alerte = QStringLiteral("Chute importante de la fréquence de la simulation détectée !");
        // Runs the given number of ticks, closes the second and returns the text it emitted.
        // takeLast() needs an entry in the list, so each report has to emit the signal even when
        // the text is empty.
        auto seconde = [&](int ticks) {
            t.ticks(ticks);
            s.rapporterSeconde();
            return textes.takeLast().at(0).toString();
        };

        QCOMPARE(seconde(60), QString());
        s.setAfficherTps(true);
        QCOMPARE(seconde(57), QStringLiteral("57 TPS"));
        QCOMPARE(s.horloge().tps(), 57);
        // The report starts the count again from zero for the next second.
        QCOMPARE(s.horloge().ticksSeconde(), 0);
        QCOMPARE(seconde(29), QStringLiteral("29 TPS"));
        QCOMPARE(seconde(10), QStringLiteral("10 TPS"));
        QCOMPARE(seconde(0), QStringLiteral("0 TPS"));
        // 29, 10 and 0 are three slow seconds in a row, which is not yet enough for the warning;
        // 57 did not count as slow.
        QCOMPARE(s.horloge().secondesLentes(), 3);
        // The fourth slow second in a row raises the warning, which is appended to the rate.
        QCOMPARE(seconde(29), QStringLiteral("29 TPS - ") + alerte);
        QVERIFY(s.horloge().chuteDetectee());
        // 30 is the first rate that is not slow. It resets the run of slow seconds but leaves the
        // warning up.
        QCOMPARE(seconde(30), QStringLiteral("30 TPS - ") + alerte);
        QCOMPARE(s.horloge().secondesLentes(), 0);
        s.setAfficherTps(false);
        QCOMPARE(seconde(60), alerte);
        // A second spent paused has no ticks, yet it does not count as slow.
        s.suspendre(true, HorlogeTicks::Pause::Utilisateur);
        QCOMPARE(seconde(0), alerte);
        QCOMPARE(s.horloge().secondesLentes(), 0);
        s.suspendre(false, HorlogeTicks::Pause::Utilisateur);
        // The first slow second after fast ones clears the warning.
        QCOMPARE(seconde(5), QString());
        QVERIFY(!s.horloge().chuteDetectee());
        QCOMPARE(s.horloge().secondesLentes(), 1);
    }

    void grandeurs()
    {
        VueLaboratoireTest t;
        t.remplir(false, 20, 0);
        t.remplir(true, 10, 0);
        t.robinet()->setValue(0);
        // 60 ticks with the slider at 0 pour 2 mL, the value expected for index 2.
        t.ticks(60);
        QCOMPARE(grandeur(*t.paillasse, 2), 2.0);
        t.vue->afficher(Appareil::Thermometre, true);
        t.vue->afficher(Appareil::PHMetre, true);
        // The meters have just been shown; this tick takes the measures read below.
        t.ticks(1);
        QCOMPARE(grandeur(*t.paillasse, 3), 25.0);
        QCOMPARE(grandeur(*t.paillasse, 4), 298.15);
        QCOMPARE(grandeur(*t.paillasse, 5), 7.0);
        // The same 25 °C in kelvins: 25 + 273.15.
        QCOMPARE(grandeur(*t.paillasse, 6), 1e-7);
        QCOMPARE(grandeur(*t.paillasse, 10), 100.0);
        // isVisibleTo() asks whether the widget would show if the view did, so the check does not
        // depend on the window being on screen.
        QVERIFY(t.vue->findChild<QWidget*>("thermometre")->isVisibleTo(t.vue));
        t.vue->afficher(Appareil::Thermometre, false);
        QVERIFY(t.vue->findChild<QWidget*>("thermometre")->isHidden());
    }

    // Each instrument shows and hides on its own, and only the shown ones
    // are fed.
    void afficherAppareil_data()
    {
        // The column names must match the variable names in QFETCH, and nom holds the object name
        // of the widget the instrument controls.
        QTest::addColumn<Appareil>("appareil");
        QTest::addColumn<QString>("nom");
        QTest::newRow("chronomètre") << Appareil::Chronometre << "chronometre";
        QTest::newRow("thermomètre") << Appareil::Thermometre << "thermometre";
        QTest::newRow("pH-mètre") << Appareil::PHMetre << "phmetre";
        QTest::newRow("conductimètre") << Appareil::Conductimetre << "conductimetre";
        QTest::newRow("colorimètre") << Appareil::Colorimetre << "colorimetre";
        QTest::newRow("ordinateur") << Appareil::Ordinateur << "imageOrdinateur";
    }
    void afficherAppareil()
    {
        QFETCH(Appareil, appareil);
        QFETCH(QString, nom);
        VueLaboratoireTest t;
        const char* noms[] = {"chronometre", "thermometre", "phmetre", "conductimetre", "colorimetre",
                              "imageOrdinateur"};
        // Lists the widgets not hidden, while visibles() counts the view's own flags. Checking
        // both catches a flag and a widget that disagree.
        auto montres = [&] {
            QStringList liste;
            for (const char* n : noms)
                if (!t.vue->findChild<QWidget*>(n)->isHidden())
                    liste << n;
            return liste;
        };
        auto visibles = [&] {
            int n = 0;
            for (std::size_t a = 0; a < nombreAppareils; ++a)
                n += t.vue->visible(static_cast<Appareil>(a));
            return n;
        };
        t.vue->afficher(appareil, true);
        QVERIFY(t.vue->visible(appareil));
        QCOMPARE(visibles(), 1);
        QCOMPARE(montres(), QStringList{nom});
        // Showing an instrument that is already shown changes nothing.
        t.vue->afficher(appareil, true);
        QCOMPARE(montres(), QStringList{nom});
        t.vue->afficher(appareil, false);
        QVERIFY(!t.vue->visible(appareil));
        QCOMPARE(visibles(), 0);
        QCOMPARE(montres(), QStringList());
    }

    // The logger samples the laboratory's measures, not the meters: with
    // every meter hidden it records the pH and volume the tick measured,
    // and a meter shown later displays the same pH.
    void ordinateurSansInstrumentAffiche()
    {
        VueLaboratoireTest t(0);
        DonneeParticule oxonium(0);
        oxonium.setTypeIon(-1);
        oxonium.setConductiviteMolaire(35);
        t.experience.ajouterParticule(oxonium);
        DonneeParticule hydroxyde(1);
        hydroxyde.setTypeIon(1);
        t.experience.ajouterParticule(hydroxyde);
        t.experience.setModePH(true);
        // Both vessels hold the same 0.01 mol/L solution, so pouring hardly moves the pH from 2,
        // that is -log10(0.01).
        t.paillasse->remplir(Remplissage(Remplissage::Becher, 1, 20, 25, {0}, {0.01}));
        t.paillasse->remplir(Remplissage(Remplissage::Burette, 1, 20, 25, {0}, {0.01}));
        auto* ordinateur = t.vue->findChild<Ordinateur*>();
        auto* liste = ordinateur->findChild<QComboBox*>("Grandeur");
        // An axis button takes the quantity selected in the list at the moment of the click, so
        // each selection must come before its button.
        liste->setCurrentIndex(Grandeur::Volume);
        ordinateur->findChild<QPushButton*>("Abscisse")->click();
        liste->setCurrentIndex(Grandeur::PH);
        ordinateur->findChild<QPushButton*>("OrdonneeG")->click();
        liste->setCurrentIndex(Grandeur::ConductiviteCorrigee);
        ordinateur->findChild<QPushButton*>("OrdonneeD")->click();
        t.vue->afficher(Appareil::Ordinateur, true);
        t.ticks(1);
        ordinateur->assimiler();
        // The tap is opened after the recording starts, so the sampled tick has a poured volume
        // above 0.
        t.robinet()->setValue(0);
        // The first tick of an acquisition always samples.
        t.ticks(1);
        const Mesures& mesures = t.paillasse->laboratoire().mesures();
        const QVector<GraphiqueOrdinateur::Point>& points = ordinateur->graphique().points();
        // One sample gives two points, the left ordinate first and the right one second.
        QCOMPARE(points.size(), 2);
        QVERIFY(mesures.volumeVerse > 0);
        QVERIFY2(mesures.pH > 1.9 && mesures.pH < 2.1, qPrintable(QString::number(mesures.pH)));
        // x the volume, the left ordinate the pH, the right one the
        // conductivity corrected from the 20 mL the beaker held at the start.
        QCOMPARE(points.at(0).x, mesures.volumeVerse);
        QCOMPARE(points.at(0).y, mesures.pH);
        // Multiplying by (20 + V) / 20 undoes the dilution: with 1 mL poured the factor would be
        // 1.05.
        QCOMPARE(points.at(1).y, mesures.conductivite * (20 + mesures.volumeVerse) / 20);
        QCOMPARE(ordinateur->tableau().lignes(QStringLiteral(";"), QStringLiteral(".")).at(0),
                 QStringLiteral(";V (en mL);pH;σ×(V₀+V)/V₀ (en S.m⁻¹)"));
        for (const char* nom : {"phmetre", "thermometre", "conductimetre", "colorimetre", "chronometre"})
            QVERIFY(t.vue->findChild<QWidget*>(nom)->isHidden());
        t.vue->afficher(Appareil::PHMetre, true);
        // The meter was hidden until now, so it needs a tick to receive the pH it displays.
        t.ticks(1);
        // Rounds to the nearest tenth and keeps the final zero: 2.04 gives 20.9, floored to 20,
        // shown as "2.0".
        QCOMPARE(t.vue->findChild<PHMetre*>()->texteAffiche(),
            QString::number(std::floor(t.paillasse->laboratoire().mesures().pH * 10 + 0.5) / 10, 'f', 1));
    }

    // Emptying keeps the vessels' sizes and pictures; re-pointing follows a
    // replaced description.
    void viderEtRelier()
    {
        VueLaboratoireTest t;
        t.paillasse->remplir(Remplissage(Remplissage::Becher, 4, 20, 25, {0}, {0.01}));
        t.paillasse->vider();
        QVERIFY(t.paillasse->laboratoire().particules().empty());
        QCOMPARE(t.paillasse->laboratoire().facteurBecher(), 4);
        // Filled again so that the loop below has particles to check.
        t.remplir(true, 10, 0.01);
        Experience copie = t.experience;
        // Assigning the copy back replaces the species descriptions while the particles stay in
        // the beaker, so relierEspeces() has to run before their species are used again.
        t.experience = copie;
        t.paillasse->relierEspeces();
        for (const ParticuleMobile& p : t.paillasse->laboratoire().particules())
            QCOMPARE(p.idEspece(), t.experience.particule(0)->id());
    }

    // The panel's Visible boxes say which species the scene draws.
    void especesVisibles()
    {
        VueLaboratoireTest t(3);
        QCOMPARE(t.vue->especesVisibles(), (std::vector<bool>{true, true, true}));
        // Unticking the second row clears only index 1: the flags follow the order of the rows.
        t.panneau->lignes().at(1)->findChild<QCheckBox*>("Visible")->setChecked(false);
        QCOMPARE(t.vue->especesVisibles(), (std::vector<bool>{true, false, true}));
    }

    void ligneDuPanneau()
    {
        QWidget panneau;
        // Declared after its parent, so it is destroyed first and detaches itself; in the other
        // order the parent would delete an object on the stack.
        ParticuleListe ligne(128, &panneau);
        QCOMPARE(ligne.pos(), QPoint(0, 128));
        QVERIFY(ligne.visibleCoche());
        // grab() renders the row without showing it. The pixel lies in the colour patch, which is
        // black until a colour is set.
        QCOMPARE(ligne.grab().toImage().pixel(1, 1), qRgb(0, 0, 0));
        ligne.setCouleur(QColor(200, 30, 90));
        ligne.setFormule(QStringLiteral("Na+"));
        ligne.setValeur(QStringLiteral("0.001 mol"));
        QCOMPARE(ligne.grab().toImage().pixel(1, 1), qRgb(200, 30, 90));
        QCOMPARE(ligne.formule(), QStringLiteral("Na+"));
        QCOMPARE(ligne.valeur(), QStringLiteral("0.001 mol"));
    }

    void clavier()
    {
        VueLaboratoireTest t;
        VueLaboratoire& s = *t.vue;
        QSignalSpy pause(&s, &VueLaboratoire::pause);
        QSignalSpy start(&s, &VueLaboratoire::chronoStart);
        QSignalSpy reset(&s, &VueLaboratoire::chronoReset);
        QSignalSpy mode(&s, &VueLaboratoire::chronoMode);
        QTest::keyClick(&s, Qt::Key_Space);
        QCOMPARE(pause.count(), 1);
        // The stopwatch keys do nothing while the stopwatch is hidden, whereas the space bar
        // pauses regardless.
        for (Qt::Key k : {Qt::Key_S, Qt::Key_R, Qt::Key_M})
            QTest::keyClick(&s, k);
        QCOMPARE(start.count() + reset.count() + mode.count(), 0);
        s.afficher(Appareil::Chronometre, true);
        QTest::keyClick(&s, Qt::Key_S);
        // Shift makes no difference, so an upper-case S counts as a second start.
        QTest::keyClick(&s, Qt::Key_S, Qt::ShiftModifier);
        QTest::keyClick(&s, Qt::Key_R);
        QTest::keyClick(&s, Qt::Key_M);
        QCOMPARE(start.count(), 2);
        QCOMPARE(reset.count(), 1);
        QCOMPARE(mode.count(), 1);
        // A key with no role emits nothing, and the pause count stays at 1.
        QTest::keyClick(&s, Qt::Key_X);
        QCOMPARE(pause.count(), 1);
    }

    void echapNonContinue()
    {
        VueLaboratoireTest t;
        QString question;
        // The key press below does not return until the message box is closed, so the answer is
        // queued beforehand and runs inside the box's own event loop. Capturing question by
        // reference works because the test is still waiting in that call.
        QTimer::singleShot(0, [&question] {
            auto* boite = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!boite)
                return;
            question = boite->windowTitle() + " / " + boite->text();
            QCOMPARE(boite->defaultButton(), boite->button(QMessageBox::No));
            boite->button(QMessageBox::No)->click();
        });
        QSignalSpy quitter(qApp, &QCoreApplication::aboutToQuit);
        QTest::keyClick(t.vue, Qt::Key_Escape);
        QCOMPARE(question, QStringLiteral("Quitter / Quitter Ondivar ?"));
        // Answering No leaves the clock running, and no request to quit has been sent.
        QVERIFY(!t.paillasse->horloge().enPause());
        QCOMPARE(quitter.count(), 0);
    }
};

QTEST_MAIN(TestVueLaboratoire)
#include "tst_vuelaboratoire.moc"
