/*
 * Checks the conversions of TexteNombre between numbers and text: writing reals with a given
 * number of significant digits, plain reading that turns an unreadable text into 0, and bounded
 * reading that reports success apart from the value. Each _data slot fills a table of named rows,
 * and Qt Test runs the slot of the same name once per row. The column names given there must match
 * those fetched in the test.
 */
#include "model/TexteNombre.h"

#include <QtTest>

class TestNombres : public QObject
{
    Q_OBJECT

private slots:
    void reels_data()
    {
        QTest::addColumn<double>("valeur");
        QTest::addColumn<int>("chiffres");
        QTest::addColumn<QString>("texte");
        // Digits are significant ones, not decimals: 12345.678 with 6 gives 12345.7, and 1234567
        // no longer fits in 6 and takes an exponent. Trailing zeros are dropped.
        QTest::newRow("arrondi") << 12345.678 << 6 << "12345.7";
        QTest::newRow("entier") << 200.0 << 6 << "200";
        QTest::newRow("petit") << 3.4834e-7 << 6 << "3.4834e-07";
        QTest::newRow("grand") << 1234567.0 << 6 << "1.23457e+06";
        QTest::newRow("négatif") << -2.5 << 6 << "-2.5";
        QTest::newRow("zéro") << 0.0 << 6 << "0";
        QTest::newRow("quatre chiffres") << 0.123456 << 4 << "0.1235";
    }
    void reels()
    {
        QFETCH(double, valeur);
        QFETCH(int, chiffres);
        // QTEST compares with the named column of the current row.
        QTEST(TexteNombre::reel(valeur, chiffres), "texte");
    }

    void lectures_data()
    {
        QTest::addColumn<QString>("texte");
        QTest::addColumn<int>("entier");
        QTest::addColumn<double>("reel");
        QTest::newRow("entier") << "42" << 42 << 42.0;
        // versEntier does not cut a real down to its integer part: 2.5 gives 0, not 2.
        QTest::newRow("réel") << "2.5" << 0 << 2.5;
        QTest::newRow("exposant") << "1e-06" << 0 << 1e-6;
        QTest::newRow("virgule") << "2,5" << 0 << 0.0;
        QTest::newRow("texte") << "ENDPARTICLES" << 0 << 0.0;
        QTest::newRow("vide") << "" << 0 << 0.0;
        QTest::newRow("négatif") << "-7" << -7 << -7.0;
    }
    void lectures()
    {
        QFETCH(QString, texte);
        QTEST(TexteNombre::versEntier(texte), "entier");
        QTEST(TexteNombre::versReel(texte), "reel");
    }

    // A field's range, bounds included; a text that is no integer does not
    // read, and a failed reading leaves the value as it was.
    void entiersBornes_data()
    {
        QTest::addColumn<QString>("texte");
        QTest::addColumn<int>("min");
        QTest::addColumn<int>("max");
        QTest::addColumn<bool>("lu");
        QTest::addColumn<int>("valeur");
        QTest::newRow("dedans") << "2" << 0 << 3 << true << 2;
        QTest::newRow("borne basse") << "-1" << -1 << 1 << true << -1;
        QTest::newRow("borne haute") << "1000" << 1 << 1000 << true << 1000;
        QTest::newRow("espaces") << " 7 " << 0 << 10 << true << 7;
        QTest::newRow("dessous") << "-5" << 0 << 3 << false << 0;
        QTest::newRow("dessus") << "7" << -1 << 1 << false << 0;
        // 0 lies inside the range in this row and the next ones, so a reader that turned a failure
        // into 0 and then tested the bounds would accept the text.
        QTest::newRow("pas un nombre, 0 permis") << "rouge" << 0 << 3 << false << 0;
        QTest::newRow("réel, 0 permis") << "1.5" << 0 << 3 << false << 0;
        QTest::newRow("réel entier, 0 permis") << "1.0" << 0 << 3 << false << 0;
        QTest::newRow("virgule décimale") << "1,5" << 0 << 3 << false << 0;
        QTest::newRow("vide") << "" << 0 << 3 << false << 0;
        QTest::newRow("chiffres puis lettres") << "2a" << 0 << 3 << false << 0;
        QTest::newRow("pas un nombre, 0 exclu") << "x" << 1 << 1000 << false << 0;
        QTest::newRow("trop grand pour un entier") << "99999999999" << 0 << 255 << false << 0;
        QTest::newRow("trop grand, signe plus") << "+99999999999" << 0 << 255 << false << 0;
        // The lower bound is INT_MIN itself, so an overflow clamped to INT_MIN would land in the
        // range; it has to be seen as a failure of the reading.
        QTest::newRow("trop petit") << "-99999999999999999999" << INT_MIN << 0 << false << 0;
    }
    void entiersBornes()
    {
        QFETCH(QString, texte);
        QFETCH(int, min);
        QFETCH(int, max);
        QFETCH(bool, lu);
        QFETCH(int, valeur);
        // A value that no row expects, so a write made by a failed reading shows up.
        int v = -42;
        QCOMPARE(TexteNombre::lireEntier(texte, min, max, v), lu);
        QCOMPARE(v, lu ? valeur : -42);
    }

    // What is not finite, or too large to be held, is out of every range.
    void reelsBornes_data()
    {
        QTest::addColumn<QString>("texte");
        QTest::addColumn<bool>("lu");
        QTest::addColumn<double>("valeur");
        QTest::newRow("dedans") << "34.97" << true << 34.97;
        QTest::newRow("exposant") << "1e+06" << true << 1e6;
        QTest::newRow("borne") << "-1e+18" << true << -1e18;
        QTest::newRow("virgule") << "2,5" << false << 0.0;
        QTest::newRow("lettres") << "abc" << false << 0.0;
        QTest::newRow("vide") << "" << false << 0.0;
        QTest::newRow("chiffres puis lettres") << "2.5x" << false << 0.0;
        // Too small for a double. It must be refused although 0 is in range, not read as 0.
        QTest::newRow("sous-dépassement") << "1e-400" << false << 0.0;
        QTest::newRow("nan") << "nan" << false << 0.0;
        QTest::newRow("NaN") << "NaN" << false << 0.0;
        QTest::newRow("inf") << "inf" << false << 0.0;
        QTest::newRow("-inf") << "-inf" << false << 0.0;
        // A finite double, refused for lying beyond 1e18; 1e400 below has no finite double at all.
        QTest::newRow("1e308") << "1e308" << false << 0.0;
        QTest::newRow("dépassement") << "1e400" << false << 0.0;
        QTest::newRow("dépassement négatif") << "-1e400" << false << 0.0;
        QTest::newRow("dessous") << "-2e18" << false << 0.0;
    }
    void reelsBornes()
    {
        QFETCH(QString, texte);
        QFETCH(bool, lu);
        QFETCH(double, valeur);
        double v = -42;
        QCOMPARE(TexteNombre::lireReel(texte, -1e18, 1e18, v), lu);
        QCOMPARE(v, lu ? valeur : -42.0);
    }

    // French writes a decimal comma, which must reach neither the writing nor the reading. The
    // default locale belongs to the whole process, so the C locale is set again at the end.
    void localeSansEffet()
    {
        QLocale::setDefault(QLocale(QLocale::French));
        QCOMPARE(TexteNombre::reel(0.5), QStringLiteral("0.5"));
        QCOMPARE(TexteNombre::versReel("0.5"), 0.5);
        QCOMPARE(TexteNombre::entier(12345), QStringLiteral("12345"));
        QLocale::setDefault(QLocale::c());
    }
};

// These tests need no window, so a plain core application is enough.
QTEST_GUILESS_MAIN(TestNombres)
#include "tst_nombres.moc"
