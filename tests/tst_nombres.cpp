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
        QTEST(TexteNombre::reel(valeur, chiffres), "texte");
    }

    void lectures_data()
    {
        QTest::addColumn<QString>("texte");
        QTest::addColumn<int>("entier");
        QTest::addColumn<double>("reel");
        QTest::newRow("entier") << "42" << 42 << 42.0;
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

    void localeSansEffet()
    {
        QLocale::setDefault(QLocale(QLocale::French));
        QCOMPARE(TexteNombre::reel(0.5), QStringLiteral("0.5"));
        QCOMPARE(TexteNombre::versReel("0.5"), 0.5);
        QCOMPARE(TexteNombre::entier(12345), QStringLiteral("12345"));
        QLocale::setDefault(QLocale::c());
    }
};

QTEST_GUILESS_MAIN(TestNombres)
#include "tst_nombres.moc"
