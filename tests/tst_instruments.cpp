/*
 * These tests drive the laboratory's meter widgets, and the formatting of their readings, and
 * compare the text on each display with the exact string expected. Many are data driven: a slot
 * ending in _data fills a table and the slot of the same name runs once for each row. The
 * stopwatch is the special case, since its time lives in a Chronometrage apart from the face, so a
 * test has to move the clock before it refreshes the display. The tests of layout and drawing
 * build a meter from a number with nouvelInstrument, and the drawing test then feeds it with lire
 * and turns its display into pixels with dessiner.
 */
#include "DossierTest.h"
#include "engine/Chronometrage.h"
#include "engine/Grandeur.h"
#include "instruments/AfficheurSegments.h"
#include "instruments/Chronometre.h"
#include "instruments/Colorimetre.h"
#include "instruments/Conductimetre.h"
#include "instruments/PHMetre.h"
#include "instruments/TexteAfficheur.h"
#include "instruments/Thermometre.h"

#include <QImage>
#include <QLCDNumber>
#include <QLabel>
#include <QPushButton>
#include <QtTest>
#include <limits>

namespace {

// A picture whose size tells which file a label shows once reduced to a
// third: width 3 × largeur.
void ecrireImage(const QString& nom, int largeur, int hauteur)
{
    // QImage::save does not create missing folders, so the path must exist first. Both paths are
    // relative to the current directory.
    QDir().mkpath(QStringLiteral("data/assets"));
    QImage image(largeur * 3, hauteur * 3, QImage::Format_ARGB32);
    image.fill(Qt::gray);
    // The suffix of nom decides the file format, so the name must end in one Qt can write, such as
    // .png.
    image.save(QStringLiteral("data/assets/") + nom);
}

// The meter must own a QLabel whose object name is "image". ReturnByValue picks the overload of
// pixmap that gives a QPixmap rather than a pointer.
QSize tailleImage(const QWidget& instrument)
{
    return instrument.findChild<QLabel*>(QStringLiteral("image"))->pixmap(Qt::ReturnByValue).size();
}

// The match is on the whole label, brackets included, and the first button found wins. A label no
// button carries gives nullptr, so callers must pass the text exactly as the meter writes it.
QPushButton* bouton(const QWidget& instrument, const QString& texte)
{
    for (QPushButton* b : instrument.findChildren<QPushButton*>())
        if (b->text() == texte)
            return b;
    return nullptr;
}

// The stopwatch's face over a reading of its own, fed as the laboratory
// feeds it: the clock goes to the reading, then the face shows it.
struct ChronometreTest
{
    // Declared before face because members are built in this order and destroyed in reverse: the
    // face receives a reading already built and goes away before it.
    Chronometrage chronometrage;
    Chronometre face {chronometrage, nullptr};

    // Lets a ChronometreTest be passed straight to bouton, which expects a widget.
    operator const QWidget&() const { return face; }
    // ms is the clock's absolute time, not a step: 1000 followed by 3000 means that two seconds
    // went by.
    void actualiser(int ms)
    {
        chronometrage.actualiser(ms);
        face.actualiser();
    }
    // The value and the stopped state are read from the reading, while clicks go to the face, so a
    // test sees whether a click has reached the reading beneath.
    double valeur() const { return chronometrage.lecture(); }
    bool arrete() const { return chronometrage.arrete(); }
    void retirerRetard(double ms) { chronometrage.retirerRetard(ms); }
    QString texteAffiche() const { return face.texteAffiche(); }
    bool modeSecondes() const { return face.modeSecondes(); }
    void startClicked() { face.startClicked(); }
    void resetClicked() { face.resetClicked(); }
    void modeClicked() { face.modeClicked(); }
    void bloquerBoutons(bool bloquer) { face.bloquerBoutons(bloquer); }
};

// The one reading behind the stopwatches the generic tests build.
Chronometrage& chronometrageCommun()
{
    // Built at the first call and kept until the program ends, so it outlives the meters built
    // over it. Its state carries over from one test to the next: a stop, a reset or a withdrawn
    // delay applied here would shift the times read by later tests.
    static Chronometrage chronometrage;
    return chronometrage;
}

} // namespace

// QtTest finds the private slots through the meta-object and runs them in the order of
// declaration. It treats init, cleanup and names ending in _data specially, so helpers belong
// under plain private, not among the slots.
class TestInstruments : public QObject
{
    Q_OBJECT

private slots:
    // Runs before each data row, not just before each test. cleanup has emptied the pointer by
    // then, so no earlier DossierTest is alive when the new one is built.
    void init() { m_dossier.reset(new DossierTest); }
    void cleanup() { m_dossier.reset(); }

    void fixerDecimales_data()
    {
        QTest::addColumn<QString>("texte");
        QTest::addColumn<int>("decimales");
        QTest::addColumn<QString>("attendu");
        QTest::newRow("sans point") << "12" << 3 << "12.000";
        QTest::newRow("complete") << "12.5" << 3 << "12.500";
        // Extra decimals are cut, not rounded: rounding would give 1000.00, one digit longer than
        // the text received.
        QTest::newRow("coupe") << "999.999" << 2 << "999.99";
        QTest::newRow("juste") << "0.25" << 2 << "0.25";
        QTest::newRow("une") << "7" << 1 << "7.0";
    }
    void fixerDecimales()
    {
        QFETCH(QString, texte);
        QFETCH(int, decimales);
        QFETCH(QString, attendu);
        QCOMPARE(TexteAfficheur::fixerDecimales(texte, decimales), attendu);
    }

    // Readings the general format writes with an exponent.
    void nombreExposant_data()
    {
        QTest::addColumn<double>("valeur");
        QTest::addColumn<int>("cases");
        QTest::addColumn<QString>("attendu");
        QTest::newRow("million") << 1e6 << 16 << "1000000.000";
        // Cut again after the third decimal: 1234567.8919 ends in .891, where rounding would give
        // .892.
        QTest::newRow("million coupe") << 1234567.8919 << 16 << "1234567.891";
        // 1e20 has 21 digits before the point, more than the 16 cells can hold.
        QTest::newRow("trop grand") << 1e20 << 16 << "Error";
        QTest::newRow("minuscule") << 1.5e-5 << 16 << "0.000";
        // The minus sign goes when no digit but zero is left: the text is 0.000, not -0.000.
        QTest::newRow("minuscule negatif") << -1.5e-5 << 16 << "0.000";
        // A million needs seven digits even without decimals. With six cells the answer is Error,
        // never a shortened number that could be misread.
        QTest::newRow("ne tient pas") << 1e6 << 6 << "Error";
        QTest::newRow("infini") << qInf() << 16 << "Error";
        QTest::newRow("nan") << qQNaN() << 16 << "Error";
    }
    void nombreExposant()
    {
        QFETCH(double, valeur);
        QFETCH(int, cases);
        QFETCH(QString, attendu);
        const QString texte = TexteAfficheur::nombre(valeur, 3, cases);
        QCOMPARE(texte, attendu);
        // The search is case sensitive, so the capital E of Error passes and an exponent's e is
        // caught.
        QVERIFY(!texte.contains(QLatin1Char('e')));
    }

    void chronometreSecondes_data()
    {
        QTest::addColumn<int>("ms");
        QTest::addColumn<QString>("attendu");
        QTest::newRow("12.5") << 12500 << "12.500";
        QTest::newRow("0") << 0 << "0.000";
        QTest::newRow("million") << 1000000000 << "1000000.000";
    }
    void chronometreSecondes()
    {
        QFETCH(int, ms);
        QFETCH(QString, attendu);
        ChronometreTest c;
        // Before the first reading the face shows one dash for each of its eleven cells.
        QCOMPARE(c.texteAffiche(), QString(11, QLatin1Char('-')));
        c.actualiser(ms);
        QCOMPARE(c.texteAffiche(), attendu);
        // The clock counts in milliseconds and the reading in seconds.
        QCOMPARE(c.valeur(), ms / 1000.0);
    }

    void chronometreHorloge_data()
    {
        QTest::addColumn<int>("ms");
        QTest::addColumn<QString>("attendu");
        QTest::newRow("59.999") << 59999 << "0:00:59.999";
        QTest::newRow("60") << 60000 << "0:01:00.000";
        QTest::newRow("36000") << 36000000 << "10:00:00.000";
        // 3725.25 s is 1 × 3600 + 2 × 60 + 5.25. Minutes and seconds keep two digits, hours take
        // as many as they need.
        QTest::newRow("3725.25") << 3725250 << "1:02:05.250";
        QTest::newRow("0.05") << 50 << "0:00:00.050";
        QTest::newRow("99 heures") << 359999999 << "99:59:59.999";
        // One millisecond more than the row above needs a third digit for the hours: 100:00:00.000
        // takes twelve cells, the point sharing one with a digit, and the display has eleven.
        QTest::newRow("100 heures") << 360000000 << "Error";
    }
    void chronometreHorloge()
    {
        QFETCH(int, ms);
        QFETCH(QString, attendu);
        ChronometreTest c;
        c.actualiser(ms);
        // The click comes after the reading and no new tick follows, so the face must rewrite its
        // text by itself. The second click below brings the seconds back.
        c.modeClicked();
        QCOMPARE(c.texteAffiche(), attendu);
        c.modeClicked();
        QVERIFY(!c.texteAffiche().contains(QLatin1Char(':')));
    }

    void horlogeRetenue()
    {
        // 59.9996 s rounds to the next minute, not to 1000 milliseconds.
        QCOMPARE(TexteAfficheur::horloge(59.9996), QStringLiteral("0:01:00.000"));
        // The sign stands once, before the hours, and the rest is written as for 2.5 s.
        QCOMPARE(TexteAfficheur::horloge(-2.5), QStringLiteral("-0:00:02.500"));
    }

    // startClicked toggles between running and stopped, and the time lost must add up over several
    // stops. Here 2 s and then 5 s are spent stopped, so the clock's 18 s leave 11 s at the end.
    void chronometreArretEtReprise()
    {
        ChronometreTest c;
        c.actualiser(1000);
        c.startClicked(); // stopped at 1 s for 2 s
        c.actualiser(3000);
        c.startClicked();
        c.actualiser(12000); // 1 + 9 = 10 s
        QCOMPARE(c.valeur(), 10.0);
        c.startClicked();
        QVERIFY(c.arrete());
        c.actualiser(17000);
        QCOMPARE(c.valeur(), 10.0);
        QCOMPARE(c.texteAffiche(), QStringLiteral("10.000"));
        c.startClicked();
        c.actualiser(18000);
        QCOMPARE(c.valeur(), 11.0);
    }

    void chronometreReset_data()
    {
        QTest::addColumn<bool>("arrete");
        QTest::newRow("en marche") << false;
        QTest::newRow("arrete") << true;
    }
    // A reset zeroes the time but keeps the running state. Reset at 5000, a running watch reads 2
    // s at 7000, while a stopped one still reads 0. The face must show zero at once, without
    // waiting for a tick.
    void chronometreReset()
    {
        QFETCH(bool, arrete);
        ChronometreTest c;
        c.actualiser(5000);
        if (arrete)
            c.startClicked();
        c.resetClicked();
        QCOMPARE(c.texteAffiche(), QStringLiteral("0.000"));
        QCOMPARE(c.valeur(), 0.0);
        c.actualiser(7000);
        QCOMPARE(c.arrete(), arrete);
        QCOMPARE(c.valeur(), arrete ? 0.0 : 2.0);
    }

    void chronometreRetard()
    {
        ChronometreTest c;
        c.actualiser(1000);
        // The delay is given in milliseconds and taken off the running time: 10 s on the clock
        // less 2 s give 8 s.
        c.retirerRetard(2000);
        c.actualiser(10000);
        QCOMPARE(c.valeur(), 8.0);
        // While stopped a stall leaves no trace: the next start sets the offset.
        c.startClicked();
        // If this second delay counted, the reading at 11000 would be 7 s instead of 9 s.
        c.retirerRetard(2000);
        c.startClicked();
        c.actualiser(11000);
        QCOMPARE(c.valeur(), 9.0);
    }

    void chronometreAssimilation_data()
    {
        QTest::addColumn<bool>("arreteAvant");
        QTest::newRow("arrete") << true;
        QTest::newRow("en marche") << false;
    }
    void chronometreAssimilation()
    {
        QFETCH(bool, arreteAvant);
        ChronometreTest c;
        c.actualiser(4000);
        if (arreteAvant)
            c.startClicked();
        // Locking sets a stopped watch going from the time it stood at. Both rows hold 4 s at
        // 4000, so both must reach 6 s at 6000.
        c.bloquerBoutons(true);
        QVERIFY(!c.arrete());
        QVERIFY(!bouton(c, QStringLiteral("[S]tart"))->isEnabled());
        QVERIFY(!bouton(c, QStringLiteral("[R]eset"))->isEnabled());
        // Mode stays usable because it changes the way the time is written, not the time.
        QVERIFY(bouton(c, QStringLiteral("[M]ode"))->isEnabled());
        c.actualiser(6000);
        QCOMPARE(c.valeur(), 6.0);
        c.bloquerBoutons(false);
        // Unlocking gives back the state from before the lock: a watch that was stopped stops
        // again, one that was running goes on.
        QCOMPARE(c.arrete(), arreteAvant);
        QVERIFY(bouton(c, QStringLiteral("[S]tart"))->isEnabled());
        QVERIFY(bouton(c, QStringLiteral("[R]eset"))->isEnabled());
    }

    // During an acquisition the keys S and R reach the slots, the buttons
    // being locked: the logger's clock must neither stop nor go back.
    void chronometreSourdPendantAssimilation_data()
    {
        QTest::addColumn<bool>("start");
        QTest::newRow("S") << true;
        QTest::newRow("R") << false;
    }
    void chronometreSourdPendantAssimilation()
    {
        QFETCH(bool, start);
        ChronometreTest c;
        c.actualiser(4000);
        c.bloquerBoutons(true);
        c.actualiser(6000);
        // A direct call passes by the disabled button, which click() would not, so the refusal has
        // to lie in the slot or beneath it.
        start ? c.startClicked() : c.resetClicked();
        c.actualiser(8000);
        QVERIFY(!c.arrete());
        QCOMPARE(c.valeur(), 8.0);
        QCOMPARE(c.texteAffiche(), QStringLiteral("8.000"));
        // Once the acquisition is over they work again.
        c.bloquerBoutons(false);
        start ? c.startClicked() : c.resetClicked();
        c.actualiser(9000);
        QCOMPARE(c.arrete(), start);
        // S stops the watch at 8 s. R sets it to zero when the clock is at 8000, so it reads 1 s
        // at 9000.
        QCOMPARE(c.valeur(), start ? 8.0 : 1.0);
    }

    // click() takes the whole path from the button's signal to its slot, so a lost connection
    // shows here even when direct calls to the slots work.
    void chronometreBoutons()
    {
        ChronometreTest c;
        c.actualiser(2000);
        bouton(c, QStringLiteral("[S]tart"))->click();
        QVERIFY(c.arrete());
        bouton(c, QStringLiteral("[R]eset"))->click();
        QCOMPARE(c.valeur(), 0.0);
        bouton(c, QStringLiteral("[M]ode"))->click();
        QVERIFY(!c.modeSecondes());
        QCOMPARE(c.texteAffiche(), QStringLiteral("0:00:00.000"));
    }

    void thermometre_data()
    {
        QTest::addColumn<double>("temperature");
        QTest::addColumn<QString>("attendu");
        QTest::newRow("25") << 25.0 << "25.00'C";
        // The thermometer rounds to two decimals where fixerDecimales cuts: -3.456 becomes -3.46.
        QTest::newRow("-3.456") << -3.456 << "-3.46'C";
        QTest::newRow("21.456") << 21.456 << "21.46'C";
        QTest::newRow("9999.994") << 9999.994 << "9999.99'C";
        // Rounded to two decimals this would be 10000.00. Its seven digits and the two cells of 'C
        // make nine, one more than the display has, whereas 9999.99'C fills the eight exactly.
        QTest::newRow("9999.995") << 9999.995 << "Error";
        QTest::newRow("-1e6") << -1e6 << "Error";
    }
    void thermometre()
    {
        QFETCH(double, temperature);
        QFETCH(QString, attendu);
        Thermometre t(nullptr);
        QCOMPARE(t.texteAffiche(), QStringLiteral("--------"));
        t.actualiser(temperature);
        QCOMPARE(t.texteAffiche(), attendu);
    }

    // Whatever reaches a meter, even a value no tick should give, its
    // display shows a number or "Error", never "nan" or "inf".
    void valeursExtremes_data()
    {
        QTest::addColumn<double>("valeur");
        const double infini = std::numeric_limits<double>::infinity();
        // The list mixes plausible values, numbers far too large or too small for a display, both
        // infinities and NaN. The printed value serves as the row's name.
        for (double v : {-273.15, 10000.0, 1e18, -1e18, 1e300, -1e300, 1e-300, infini, -infini,
                         std::numeric_limits<double>::quiet_NaN()})
            QTest::newRow(qPrintable(QString::number(v))) << v;
    }
    void valeursExtremes()
    {
        QFETCH(double, valeur);
        Thermometre t(nullptr);
        PHMetre p(nullptr);
        Conductimetre c(nullptr);
        Colorimetre absorbance(nullptr);
        Colorimetre transmittance(nullptr);
        // The second colorimeter is switched over so that both of its ways of writing a reading
        // get each value. In transmittance even a finite -1e300 stands for a result beyond the
        // range of a double.
        bouton(transmittance, QStringLiteral("Mode"))->click();
        t.actualiser(valeur);
        p.actualiser(valeur);
        c.actualiser(valeur);
        absorbance.actualiser(valeur, valeur, valeur);
        transmittance.actualiser(valeur, valeur, valeur);
        for (const Instrument* m : std::initializer_list<const Instrument*>{&t, &p, &c, &absorbance, &transmittance}) {
            // Lower case lets one search catch any spelling, such as NaN or INF. The word Error
            // contains neither.
            const QString texte = m->texteAffiche().toLower();
            QVERIFY2(!texte.isEmpty() && !texte.contains("nan") && !texte.contains("inf"),
                     qPrintable(m->metaObject()->className() + QStringLiteral(": ") + texte));
        }
    }

    void phmetre_data()
    {
        QTest::addColumn<double>("pH");
        QTest::addColumn<QString>("attendu");
        QTest::newRow("6.96") << 6.96 << "7.0";
        // The double nearest to 7.05 lies slightly below it, so rounding the stored value exactly
        // would give 7.0. The 7.1 expected here means that the tie goes up as it is written in
        // decimal.
        QTest::newRow("7.05") << 7.05 << "7.1";
        QTest::newRow("14") << 14.0 << "14.0";
        QTest::newRow("7") << 7.0 << "7.0";
    }
    void phmetre()
    {
        QFETCH(double, pH);
        QFETCH(QString, attendu);
        PHMetre p(nullptr);
        QCOMPARE(p.texteAffiche(), QStringLiteral("----"));
        p.actualiser(pH);
        QCOMPARE(p.texteAffiche(), attendu);
    }

    void conductimetre_data()
    {
        QTest::addColumn<double>("sigma");
        QTest::addColumn<QString>("attendu");
        QTest::addColumn<int>("calibre");
        // Cut, not rounded: 1000.00 would need one cell more.
        QTest::newRow("999.999") << 999.999 << "999.99" << 0;
        QTest::newRow("1") << 1.0 << "1.00" << 0;
        // Each calibre multiplies by a further 1000: from 1 upwards the value is shown as it is,
        // from 0.001 up to 1 it is multiplied by 1000, and below that by 1000000. Both limits
        // belong to the larger range, so 1 uses calibre 0 and 0.001 uses calibre 1, while 0.0009
        // becomes 900.00 in calibre 2.
        QTest::newRow("0.999") << 0.999 << "999.00" << 1;
        QTest::newRow("0.0153") << 0.0153 << "15.30" << 1;
        QTest::newRow("0.001") << 0.001 << "1.00" << 1;
        QTest::newRow("0.0009") << 0.0009 << "900.00" << 2;
        QTest::newRow("0") << 0.0 << "0.00" << 2;
        QTest::newRow("minuscule") << 1e-12 << "0.00" << 2;
    }
    void conductimetre()
    {
        QFETCH(double, sigma);
        QFETCH(QString, attendu);
        QFETCH(int, calibre);
        // Three different widths, so that the width of the picture shown tells which calibre chose
        // it.
        const int largeurs[3] = {10, 20, 30};
        const char* noms[3] = {"conductimetreS.png", "conductimetreM.png", "conductimetreU.png"};
        for (int i = 0; i < 3; ++i)
            ecrireImage(QLatin1String(noms[i]), largeurs[i], 10);
        Conductimetre c(nullptr);
        QCOMPARE(c.texteAffiche(), QStringLiteral("0.00     "));
        // The meter has the size of the widest picture from the start and must keep it when a
        // narrower one is shown, as checked again after the reading.
        QCOMPARE(c.size(), QSize(30, 10));
        c.actualiser(sigma);
        // Five blanks follow the number and belong to the text. With 999.99, whose point shares a
        // cell with a digit, digits and blanks fill the ten cells of the display.
        QCOMPARE(c.texteAffiche(), attendu + QStringLiteral("     "));
        QCOMPARE(c.calibre(), calibre);
        QCOMPARE(tailleImage(c).width(), largeurs[calibre]);
        QCOMPARE(c.size(), QSize(30, 10));
    }

    void conductimetreErreur()
    {
        ecrireImage(QStringLiteral("conductimetreS.png"), 10, 10);
        // Three times wider than the other picture, so that a jump to this calibre would show in
        // the width.
        ecrireImage(QStringLiteral("conductimetreU.png"), 30, 10);
        Conductimetre c(nullptr);
        c.actualiser(5);
        // 1000.00 takes six cells, and with the five blanks eleven, one too many. On such an error
        // the calibre and the picture stay those of the reading before, here 5.
        c.actualiser(1000);
        QCOMPARE(c.texteAffiche(), QStringLiteral("Error     "));
        QCOMPARE(c.calibre(), 0);
        QCOMPARE(tailleImage(c).width(), 10);
    }

    void colorimetre_data()
    {
        QTest::addColumn<bool>("absorbance");
        QTest::addColumn<double>("valeur");
        QTest::addColumn<QString>("attendu");
        QTest::newRow("A 0.00001") << true << 0.00001 << "0.0000";
        QTest::newRow("A 2.5") << true << 2.5 << "2.5000";
        QTest::newRow("A 0.30103") << true << 0.30103 << "0.3010";
        QTest::newRow("A 1234.5") << true << 1234.5 << "Error";
        QTest::newRow("A 1e7") << true << 1e7 << "Error";
        // The rows in T follow 100 × 10^-A: an absorbance of 2 gives 1, 0 gives 100, and -5 gives
        // ten million, which ends in Error. The blank after the text is part of what is expected.
        QTest::newRow("T 2") << false << 2.0 << "1.000 ";
        // The exact result is about 49.9999995, so it has to be rounded before any decimals are
        // cut, or the display would show 49.999.
        QTest::newRow("T 0.30103") << false << 0.30103 << "50.000 ";
        QTest::newRow("T 0") << false << 0.0 << "100.000 ";
        QTest::newRow("T 10") << false << 10.0 << "0.000 ";
        QTest::newRow("T -5") << false << -5.0 << "Error ";
    }
    void colorimetre()
    {
        QFETCH(bool, absorbance);
        QFETCH(double, valeur);
        QFETCH(QString, attendu);
        ecrireImage(QStringLiteral("colorimetreA.png"), 20, 10);
        ecrireImage(QStringLiteral("colorimetreT.png"), 40, 10);
        Colorimetre c(nullptr);
        QCOMPARE(c.texteAffiche(), QStringLiteral("--------"));
        if (!absorbance)
            bouton(c, QStringLiteral("Mode"))->click();
        QCOMPARE(tailleImage(c).width(), absorbance ? 20 : 40);
        // The meter keeps the size of its first picture, 20 wide, even while it shows the one that
        // is 40 wide.
        QCOMPARE(c.size(), QSize(20, 10));
        // The meter starts on red, the first argument. The other two differ from the values in the
        // table, so reading the wrong colour would show.
        c.actualiser(valeur, 0.5, 0.7);
        QCOMPARE(c.texteAffiche(), attendu);
    }

    // A new colour shows at the next reading; the colour it tells is the one
    // whose absorbance the measures give, whatever the mode.
    void colorimetreCouleurs()
    {
        Colorimetre c(nullptr);
        Mesures mesures;
        // Each colour has its own value, so the number found tells which one was read.
        mesures.absorbances = {0.1, 2, 0.3};
        int couleur = 0;
        connect(&c, &Colorimetre::couleurChoisie, [&couleur](int choisie) { couleur = choisie; });
        c.actualiser(0.1, 0.2, 0.3);
        bouton(c, QStringLiteral("Bleu (470 nm)"))->click();
        QCOMPARE(c.texteAffiche(), QStringLiteral("0.1000"));
        c.actualiser(0.1, 0.2, 0.3);
        QCOMPARE(c.texteAffiche(), QStringLiteral("0.3000"));
        bouton(c, QStringLiteral("Vert (528 nm)"))->click();
        bouton(c, QStringLiteral("Mode"))->click();
        // Neither the new colour nor the new mode touches the text until a reading comes. The
        // stopwatch differs here, as its Mode button rewrites the face at once.
        QCOMPARE(c.texteAffiche(), QStringLiteral("0.3000"));
        c.actualiser(0.1, 2, 0.3);
        QCOMPARE(c.texteAffiche(), QStringLiteral("1.000 "));
        // The display shows 1.000 for green in transmittance, yet the colour signalled must lead
        // to the absorbance itself, 2.0.
        QCOMPARE(Grandeur::valeur(Grandeur::Absorbance, mesures, mesures, couleur), 2.0);
        bouton(c, QStringLiteral("Rouge (633 nm)"))->click();
        c.actualiser(0.1, 2, 0.3);
        QCOMPARE(Grandeur::valeur(Grandeur::Absorbance, mesures, mesures, couleur), 0.1);
    }

    // The lock covers the three colours, which decide what is read, and spares Mode, which decides
    // how it is written.
    void colorimetreBlocage()
    {
        Colorimetre c(nullptr);
        c.bloquerBoutons(true);
        for (const char* texte : {"Rouge (633 nm)", "Vert (528 nm)", "Bleu (470 nm)"})
            QVERIFY(!bouton(c, QLatin1String(texte))->isEnabled());
        QPushButton* mode = bouton(c, QStringLiteral("Mode"));
        QVERIFY(mode->isEnabled());
        mode->click();
        QVERIFY(!c.modeAbsorbance());
        c.bloquerBoutons(false);
        QVERIFY(bouton(c, QStringLiteral("Bleu (470 nm)"))->isEnabled());
    }

    // Display, digits and buttons where the pictures expect them; every
    // cell holds a digit of a size read at a glance at scale 1.
    void disposition_data()
    {
        // sorte is the number nouvelInstrument and lire switch on, so the rows of this table, of
        // pointDecimalDessine_data and those two functions must change together.
        QTest::addColumn<int>("sorte");
        QTest::addColumn<QRect>("geometrie");
        QTest::addColumn<int>("chiffres");
        QTest::newRow("chronometre") << 0 << QRect(16, 28, 164, 36) << 11;
        QTest::newRow("thermometre") << 1 << QRect(6, 18, 108, 34) << 8;
        QTest::newRow("phmetre") << 2 << QRect(118, 188, 124, 44) << 4;
        QTest::newRow("conductimetre") << 3 << QRect(96, 160, 210, 40) << 10;
        QTest::newRow("colorimetre") << 4 << QRect(140, 62, 150, 36) << 8;
    }
    void disposition()
    {
        QFETCH(int, sorte);
        QFETCH(QRect, geometrie);
        QFETCH(int, chiffres);
        // The meter is built without a parent, so the test owns it and deletes it at the end of
        // each row.
        QScopedPointer<Instrument> instrument(nouvelInstrument(sorte));
        auto* afficheur = instrument->findChild<AfficheurSegments*>();
        QVERIFY(afficheur);
        // The display fills the window the picture draws for it.
        QCOMPARE(afficheur->geometry(), geometrie);
        QCOMPARE(afficheur->digitCount(), chiffres);
        for (int i = 0; i < chiffres; ++i) {
            const QRectF chiffre = afficheur->rectangleChiffre(i);
            // The thermometer is the tightest case: 108 pixels for eight cells leave 13.5 on
            // average for a digit, its point and the gaps.
            QVERIFY2(chiffre.width() >= 8 && chiffre.height() >= 16,
                     qPrintable(QStringLiteral("%1 x %2").arg(chiffre.width()).arg(chiffre.height())));
            QVERIFY(QRectF(afficheur->rect()).contains(chiffre));
            QVERIFY(QRectF(afficheur->rect()).contains(afficheur->rectanglePoint(i)));
            // Neither the digit nor its point runs into the next cell.
            if (i + 1 < chiffres) {
                QVERIFY(chiffre.right() < afficheur->rectangleChiffre(i + 1).left());
                QVERIFY(afficheur->rectanglePoint(i).right() < afficheur->rectangleChiffre(i + 1).left());
            }
            // The point stands to the right of its digit, so together with the check above it lies
            // in the gap between two digits and touches neither.
            QVERIFY(afficheur->rectanglePoint(i).left() > chiffre.right());
        }
        // Every label fits its fixed-size button.
        for (const QPushButton* bouton : instrument->findChildren<QPushButton*>())
            QVERIFY2(bouton->fontMetrics().horizontalAdvance(bouton->text()) <= bouton->width() - 10,
                     qPrintable(bouton->text()));
        QVERIFY(afficheur->smallDecimalPoint());
        // No picture in this folder: the meter takes the empty picture's size.
        QCOMPARE(instrument->size(), QSize(0, 0));
    }

    // The reading's decimal point is drawn, a dot at least 3 pixels wide in
    // ink, after the cell it follows: 25.00 °C is not read as 2500.
    void pointDecimalDessine_data()
    {
        QTest::addColumn<int>("sorte");
        QTest::addColumn<double>("valeur");
        QTest::addColumn<QString>("texte");
        QTest::newRow("chronometre") << 0 << 12.5 << "12.500";
        QTest::newRow("thermometre") << 1 << 25.0 << "25.00'C";
        QTest::newRow("phmetre") << 2 << 7.0 << "7.0";
        QTest::newRow("conductimetre") << 3 << 0.0153 << "15.30     ";
        QTest::newRow("colorimetre") << 4 << 0.0 << "0.0000";
    }
    void pointDecimalDessine()
    {
        QFETCH(int, sorte);
        QFETCH(double, valeur);
        QFETCH(QString, texte);
        QScopedPointer<Instrument> instrument(nouvelInstrument(sorte));
        // The same sorte must go to both helpers, since lire casts the meter to the type that
        // number stands for.
        lire(*instrument, sorte, valeur);
        QCOMPARE(instrument->texteAffiche(), texte);
        auto* afficheur = instrument->findChild<AfficheurSegments*>();
        int cellulePoint = -1;
        for (int i = 0; i < afficheur->digitCount(); ++i)
            if (afficheur->point(i))
                cellulePoint = i;
        QVERIFY(cellulePoint >= 0);
        // The digits before the point, in order, end at that cell.
        const QString avant = texte.left(texte.indexOf(QLatin1Char('.')));
        // For 25.00 the point sits in the cell of the 5. avant is "25", so k = 0 looks one cell to
        // the left for the 2 and k = 1 looks in the point's own cell for the 5.
        for (int k = 0; k < avant.size(); ++k)
            QCOMPARE(afficheur->caractere(cellulePoint - avant.size() + 1 + k), avant.at(k));

        const QImage image = dessiner(*afficheur);
        // Widened to whole pixels, so that ink on a fractional edge is counted too.
        const QRect point = afficheur->rectanglePoint(cellulePoint).toAlignedRect();
        QVERIFY(point.width() >= 3 && point.height() >= 3);
        int encre = 0;
        // QRect's bottom and right are the last pixels inside it, hence the <= in both loops. A
        // pixel counts as ink when it is darker than middle grey.
        for (int y = point.top(); y <= point.bottom(); ++y)
            for (int x = point.left(); x <= point.right(); ++x)
                encre += qGray(image.pixel(x, y)) < 128;
        QVERIFY2(encre >= 5, qPrintable(QString::number(encre)));
        // Without it the same place stays blank, but for the edge of a
        // neighbouring digit's smoothing.
        afficheur->afficher(QString(texte).remove(QLatin1Char('.')));
        const QImage sansPoint = dessiner(*afficheur);
        int reste = 0;
        for (int y = point.top(); y <= point.bottom(); ++y)
            for (int x = point.left(); x <= point.right(); ++x)
                reste += qGray(sansPoint.pixel(x, y)) < 128;
        // Less than a quarter of the ink may remain: if 9 pixels were dark before, at most 2 may
        // be now.
        QVERIFY2(reste * 4 < encre, qPrintable(QStringLiteral("%1 / %2").arg(reste).arg(encre)));
    }

    // The colour the colorimeter reads is the one whose button stays down.
    void colorimetreCouleurMontree()
    {
        Colorimetre c(nullptr);
        const QStringList noms = {QStringLiteral("Rouge (633 nm)"), QStringLiteral("Vert (528 nm)"),
                                  QStringLiteral("Bleu (470 nm)")};
        // Reads the three buttons afresh at each call, in the order red, green, blue.
        const auto enfonces = [&] {
            QList<bool> etats;
            for (const QString& nom : noms)
                etats << bouton(c, nom)->isChecked();
            return etats;
        };
        QCOMPARE(enfonces(), (QList<bool>{true, false, false}));
        // Green is not chosen yet, so its background serves as the look of a button left up. Red
        // must differ from it now and match it once blue is chosen.
        const QColor fond = bouton(c, noms.at(1))->palette().color(QPalette::Button);
        QVERIFY(bouton(c, noms.at(0))->palette().color(QPalette::Button) != fond);
        bouton(c, noms.at(2))->click();
        QVERIFY(bouton(c, noms.at(2))->palette().color(QPalette::Button) != fond);
        QCOMPARE(bouton(c, noms.at(0))->palette().color(QPalette::Button), fond);
        QCOMPARE(c.couleur(), 2);
        QCOMPARE(enfonces(), (QList<bool>{false, false, true}));
        // Called without a click, so the button does not check itself: the slot has to move the
        // mark from blue to green.
        c.vertClicked();
        QCOMPARE(enfonces(), (QList<bool>{false, true, false}));
        // Locked during an acquisition, the choice still shows.
        c.bloquerBoutons(true);
        QCOMPARE(enfonces(), (QList<bool>{false, true, false}));
        // Switching the mode must leave the marked colour alone, even under the lock.
        bouton(c, QStringLiteral("Mode"))->click();
        QCOMPARE(enfonces(), (QList<bool>{false, true, false}));
    }

private:
    // The caller owns the meter returned. Any number outside 0 to 3 gives a colorimeter, and every
    // stopwatch made here shares the reading of chronometrageCommun.
    static Instrument* nouvelInstrument(int sorte)
    {
        switch (sorte) {
        case 0: return new Chronometre(chronometrageCommun(), nullptr);
        case 1: return new Thermometre(nullptr);
        case 2: return new PHMetre(nullptr);
        case 3: return new Conductimetre(nullptr);
        default: return new Colorimetre(nullptr);
        }
    }
    // sorte must be the number the meter was built with, because the static_casts below check
    // nothing and a mismatch is undefined behaviour.
    static void lire(Instrument& instrument, int sorte, double valeur)
    {
        switch (sorte) {
        case 0:
            // The conversion to int drops any fraction of a millisecond. 12.5 gives exactly 12500.
            chronometrageCommun().actualiser(int(valeur * 1000));
            static_cast<Chronometre&>(instrument).actualiser();
            break;
        case 1: static_cast<Thermometre&>(instrument).actualiser(valeur); break;
        case 2: static_cast<PHMetre&>(instrument).actualiser(valeur); break;
        case 3: static_cast<Conductimetre&>(instrument).actualiser(valeur); break;
        // The same value goes to all three colours, so the result does not depend on the one
        // chosen.
        default: static_cast<Colorimetre&>(instrument).actualiser(valeur, valeur, valeur); break;
        }
    }
    // The display alone on white, as the meter's picture shows it.
    static QImage dessiner(QWidget& afficheur)
    {
        QImage image(afficheur.size(), QImage::Format_RGB32);
        // A new QImage holds undefined pixels, so it must be filled before its ink can be counted.
        image.fill(Qt::white);
        // Empty flags replace the default ones, which would paint the widget's window background
        // over the white.
        afficheur.render(&image, QPoint(), QRegion(), QWidget::RenderFlags());
        return image;
    }

    // Null between two tests, and filled from init to cleanup.
    QScopedPointer<DossierTest> m_dossier;
};

// Widgets need a QApplication, which this macro creates before it runs the class. The moc file is
// included below because the Q_OBJECT class is defined in a source file rather than a header.
QTEST_MAIN(TestInstruments)
#include "tst_instruments.moc"
