#include "DossierTest.h"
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
    QDir().mkpath(QStringLiteral("data/assets"));
    QImage image(largeur * 3, hauteur * 3, QImage::Format_ARGB32);
    image.fill(Qt::gray);
    image.save(QStringLiteral("data/assets/") + nom);
}

QSize tailleImage(const QWidget& instrument)
{
    return instrument.findChild<QLabel*>(QStringLiteral("image"))->pixmap(Qt::ReturnByValue).size();
}

QPushButton* bouton(const QWidget& instrument, const QString& texte)
{
    for (QPushButton* b : instrument.findChildren<QPushButton*>())
        if (b->text() == texte)
            return b;
    return nullptr;
}

} // namespace

class TestInstruments : public QObject
{
    Q_OBJECT

private slots:
    void init() { m_dossier.reset(new DossierTest); }
    void cleanup() { m_dossier.reset(); }

    void fixerDecimales_data()
    {
        QTest::addColumn<QString>("texte");
        QTest::addColumn<int>("decimales");
        QTest::addColumn<QString>("attendu");
        QTest::newRow("sans point") << "12" << 3 << "12.000";
        QTest::newRow("complete") << "12.5" << 3 << "12.500";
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
        QTest::newRow("million coupe") << 1234567.8919 << 16 << "1234567.891";
        QTest::newRow("trop grand") << 1e20 << 16 << "Error";
        QTest::newRow("minuscule") << 1.5e-5 << 16 << "0.000";
        QTest::newRow("minuscule negatif") << -1.5e-5 << 16 << "0.000";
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
        Chronometre c(nullptr, nullptr);
        QCOMPARE(c.texteAffiche(), QString(16, QLatin1Char('-')));
        c.actualiser(ms);
        QCOMPARE(c.texteAffiche(), attendu);
        QCOMPARE(c.valeur(), ms / 1000.0);
    }

    void chronometreHorloge_data()
    {
        QTest::addColumn<int>("ms");
        QTest::addColumn<QString>("attendu");
        QTest::newRow("59.999") << 59999 << "0:00:59.999";
        QTest::newRow("60") << 60000 << "0:01:00.000";
        QTest::newRow("36000") << 36000000 << "10:00:00.000";
        QTest::newRow("3725.25") << 3725250 << "1:02:05.250";
        QTest::newRow("0.05") << 50 << "0:00:00.050";
    }
    void chronometreHorloge()
    {
        QFETCH(int, ms);
        QFETCH(QString, attendu);
        Chronometre c(nullptr, nullptr);
        c.actualiser(ms);
        c.modeClicked();
        QCOMPARE(c.texteAffiche(), attendu);
        c.modeClicked();
        QVERIFY(!c.texteAffiche().contains(QLatin1Char(':')));
    }

    void horlogeRetenue()
    {
        // 59.9996 s rounds to the next minute, not to 1000 milliseconds.
        QCOMPARE(TexteAfficheur::horloge(59.9996), QStringLiteral("0:01:00.000"));
        QCOMPARE(TexteAfficheur::horloge(-2.5), QStringLiteral("-0:00:02.500"));
    }

    void chronometreArretEtReprise()
    {
        Chronometre c(nullptr, nullptr);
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
    void chronometreReset()
    {
        QFETCH(bool, arrete);
        Chronometre c(nullptr, nullptr);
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
        Chronometre c(nullptr, nullptr);
        c.actualiser(1000);
        c.retirerRetard(2000);
        c.actualiser(10000);
        QCOMPARE(c.valeur(), 8.0);
        // While stopped a stall leaves no trace: the next start sets the offset.
        c.startClicked();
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
        Chronometre c(nullptr, nullptr);
        c.actualiser(4000);
        if (arreteAvant)
            c.startClicked();
        c.bloquerBoutons(true);
        QVERIFY(!c.arrete());
        QVERIFY(!bouton(c, QStringLiteral("[S]tart"))->isEnabled());
        QVERIFY(!bouton(c, QStringLiteral("[R]eset"))->isEnabled());
        QVERIFY(bouton(c, QStringLiteral("[M]ode"))->isEnabled());
        c.actualiser(6000);
        QCOMPARE(c.valeur(), 6.0);
        c.bloquerBoutons(false);
        QCOMPARE(c.arrete(), arreteAvant);
        QVERIFY(bouton(c, QStringLiteral("[S]tart"))->isEnabled());
        QVERIFY(bouton(c, QStringLiteral("[R]eset"))->isEnabled());
    }

    void chronometreBoutons()
    {
        Chronometre c(nullptr, nullptr);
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
        QTest::newRow("-3.456") << -3.456 << "-3.46'C";
        QTest::newRow("21.456") << 21.456 << "21.46'C";
        QTest::newRow("9999.994") << 9999.994 << "9999.99'C";
        QTest::newRow("9999.995") << 9999.995 << "Error";
        QTest::newRow("-1e6") << -1e6 << "Error";
    }
    void thermometre()
    {
        QFETCH(double, temperature);
        QFETCH(QString, attendu);
        Thermometre t(nullptr, nullptr);
        QCOMPARE(t.texteAffiche(), QStringLiteral("--------"));
        t.actualiser(temperature);
        QCOMPARE(t.texteAffiche(), attendu);
        QCOMPARE(t.valeur(), temperature);
    }

    // Whatever reaches a meter, even a value no tick should give, its
    // display shows a number or "Error", never "nan" or "inf".
    void valeursExtremes_data()
    {
        QTest::addColumn<double>("valeur");
        const double infini = std::numeric_limits<double>::infinity();
        for (double v : {-273.15, 10000.0, 1e18, -1e18, 1e300, -1e300, 1e-300, infini, -infini,
                         std::numeric_limits<double>::quiet_NaN()})
            QTest::newRow(qPrintable(QString::number(v))) << v;
    }
    void valeursExtremes()
    {
        QFETCH(double, valeur);
        Thermometre t(nullptr, nullptr);
        PHMetre p(nullptr, nullptr);
        Conductimetre c(nullptr, nullptr);
        Colorimetre absorbance(nullptr, nullptr);
        Colorimetre transmittance(nullptr, nullptr);
        bouton(transmittance, QStringLiteral("Mode"))->click();
        t.actualiser(valeur);
        p.actualiser(valeur);
        c.actualiser(valeur);
        absorbance.actualiser(valeur, valeur, valeur);
        transmittance.actualiser(valeur, valeur, valeur);
        for (const Instrument* m : std::initializer_list<const Instrument*>{&t, &p, &c, &absorbance, &transmittance}) {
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
        QTest::newRow("7.05") << 7.05 << "7.1";
        QTest::newRow("14") << 14.0 << "14.0";
        QTest::newRow("7") << 7.0 << "7.0";
    }
    void phmetre()
    {
        QFETCH(double, pH);
        QFETCH(QString, attendu);
        PHMetre p(nullptr, nullptr);
        QCOMPARE(p.texteAffiche(), QStringLiteral("----"));
        p.actualiser(pH);
        QCOMPARE(p.texteAffiche(), attendu);
        QCOMPARE(p.valeur(), pH);
    }

    void conductimetre_data()
    {
        QTest::addColumn<double>("sigma");
        QTest::addColumn<QString>("attendu");
        QTest::addColumn<int>("calibre");
        QTest::newRow("999.999") << 999.999 << "999.99" << 0;
        QTest::newRow("1") << 1.0 << "1.00" << 0;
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
        const int largeurs[3] = {10, 20, 30};
        const char* noms[3] = {"conductimetreS.png", "conductimetreM.png", "conductimetreU.png"};
        for (int i = 0; i < 3; ++i)
            ecrireImage(QLatin1String(noms[i]), largeurs[i], 10);
        Conductimetre c(nullptr, nullptr);
        QCOMPARE(c.texteAffiche(), QStringLiteral("0.00     "));
        QCOMPARE(c.size(), QSize(30, 10));
        c.actualiser(sigma);
        QCOMPARE(c.texteAffiche(), attendu + QStringLiteral("     "));
        QCOMPARE(c.calibre(), calibre);
        QCOMPARE(tailleImage(c).width(), largeurs[calibre]);
        QCOMPARE(c.size(), QSize(30, 10));
        QCOMPARE(c.valeur(), sigma);
    }

    void conductimetreErreur()
    {
        ecrireImage(QStringLiteral("conductimetreS.png"), 10, 10);
        ecrireImage(QStringLiteral("conductimetreU.png"), 30, 10);
        Conductimetre c(nullptr, nullptr);
        c.actualiser(5);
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
        QTest::newRow("T 2") << false << 2.0 << "1.000 ";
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
        Colorimetre c(nullptr, nullptr);
        QCOMPARE(c.texteAffiche(), QStringLiteral("--------"));
        if (!absorbance)
            bouton(c, QStringLiteral("Mode"))->click();
        QCOMPARE(tailleImage(c).width(), absorbance ? 20 : 40);
        QCOMPARE(c.size(), QSize(20, 10));
        c.actualiser(valeur, 0.5, 0.7);
        QCOMPARE(c.texteAffiche(), attendu);
        QCOMPARE(c.valeur(), valeur);
    }

    // A new colour shows at the next reading; the reading is the
    // absorbance whatever the mode.
    void colorimetreCouleurs()
    {
        Colorimetre c(nullptr, nullptr);
        c.actualiser(0.1, 0.2, 0.3);
        bouton(c, QStringLiteral("Bleu (470 nm)"))->click();
        QCOMPARE(c.texteAffiche(), QStringLiteral("0.1000"));
        c.actualiser(0.1, 0.2, 0.3);
        QCOMPARE(c.texteAffiche(), QStringLiteral("0.3000"));
        bouton(c, QStringLiteral("Vert (528 nm)"))->click();
        bouton(c, QStringLiteral("Mode"))->click();
        QCOMPARE(c.texteAffiche(), QStringLiteral("0.3000"));
        c.actualiser(0.1, 2, 0.3);
        QCOMPARE(c.texteAffiche(), QStringLiteral("1.000 "));
        QCOMPARE(c.valeur(), 2.0);
        bouton(c, QStringLiteral("Rouge (633 nm)"))->click();
        c.actualiser(0.1, 2, 0.3);
        QCOMPARE(c.valeur(), 0.1);
    }

    void colorimetreBlocage()
    {
        Colorimetre c(nullptr, nullptr);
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

    // Display, digits and buttons where the pictures expect them.
    void disposition_data()
    {
        QTest::addColumn<int>("sorte");
        QTest::addColumn<QPoint>("position");
        QTest::addColumn<int>("chiffres");
        QTest::newRow("chronometre") << 0 << QPoint(25, 30) << 16;
        QTest::newRow("thermometre") << 1 << QPoint(10, 20) << 8;
        QTest::newRow("phmetre") << 2 << QPoint(125, 200) << 4;
        QTest::newRow("conductimetre") << 3 << QPoint(100, 165) << 10;
        QTest::newRow("colorimetre") << 4 << QPoint(180, 67) << 8;
    }
    void disposition()
    {
        QFETCH(int, sorte);
        QFETCH(QPoint, position);
        QFETCH(int, chiffres);
        QScopedPointer<Instrument> instrument;
        switch (sorte) {
        case 0: instrument.reset(new Chronometre(nullptr, nullptr)); break;
        case 1: instrument.reset(new Thermometre(nullptr, nullptr)); break;
        case 2: instrument.reset(new PHMetre(nullptr, nullptr)); break;
        case 3: instrument.reset(new Conductimetre(nullptr, nullptr)); break;
        default: instrument.reset(new Colorimetre(nullptr, nullptr)); break;
        }
        auto* afficheur = instrument->findChild<QLCDNumber*>();
        // The display fills the window the picture draws for it.
        QCOMPARE(afficheur->geometry(), QRect(position, QSize(100, 30)));
        QCOMPARE(afficheur->digitCount(), chiffres);
        // Every label fits its fixed-size button.
        for (const QPushButton* bouton : instrument->findChildren<QPushButton*>())
            QVERIFY2(bouton->fontMetrics().horizontalAdvance(bouton->text()) <= bouton->width() - 10,
                     qPrintable(bouton->text()));
        QVERIFY(afficheur->smallDecimalPoint());
        // No picture in this folder: the meter takes the empty picture's size.
        QCOMPARE(instrument->size(), QSize(0, 0));
        QCOMPARE(instrument->valeur(), 0.0);
    }

private:
    QScopedPointer<DossierTest> m_dossier;
};

QTEST_MAIN(TestInstruments)
#include "tst_instruments.moc"
