#include "MoteurTest.h"

#include <QPainter>
#include <QSignalSpy>
#include <QTimer>
#include <QCheckBox>
#include <QMessageBox>
#include <QPushButton>
#include <QtTest>

namespace {

QImage peindre(Simulation& s, bool parLePeintre)
{
    QImage image(s.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::black);
    QPainter painter(&image);
    if (parLePeintre)
        s.peindreParLePeintre(painter);
    else
        s.peindre(painter);
    return image;
}

// The colour a translucent fill leaves over the background.
QRgb sur(const QColor& couleur, const QColor& fond)
{
    QImage image(1, 1, QImage::Format_ARGB32_Premultiplied);
    image.fill(fond);
    QPainter(&image).fillRect(0, 0, 1, 1, couleur);
    return image.pixel(0, 0);
}

} // namespace

class TestDessin : public QObject
{
    Q_OBJECT

private slots:
    void laboratoireVide()
    {
        MoteurTest m;
        const QImage image = peindre(*m.simulation, false);
        const QColor fond(140, 140, 140);
        const QRgb burette = sur(QColor(192, 192, 200, 128), fond);
        QCOMPARE(image.pixel(10, 10), fond.rgb());
        QCOMPARE(image.pixel(1699, 999), fond.rgb());
        QCOMPARE(image.pixel(560, 300), fond.rgb());   // empty column
        QCOMPARE(image.pixel(500, 900), fond.rgb());   // empty beaker
        QCOMPARE(image.pixel(555, 694), burette);      // tip
        QCOMPARE(image.pixel(564, 737), burette);
        QCOMPARE(image.pixel(554, 700), fond.rgb());
        QCOMPARE(image.pixel(560, 750), burette);      // drip cone
        QCOMPARE(image.pixel(560, 760), burette);
        QCOMPARE(image.pixel(556, 760), fond.rgb());
        QCOMPARE(image.pixel(560, 764), fond.rgb());
    }

    void becherDeuxCentsMillilitres()
    {
        MoteurTest m;
        m.remplirBecher(100, 0, 0, 2);
        m.simulation->setCouleurFond(QColor(10, 20, 30));
        const QImage image = peindre(*m.simulation, false);
        const QRgb liquide = sur(QColor(192, 192, 200, 128), QColor(10, 20, 30));
        QCOMPARE(image.pixel(500, 847), qRgb(10, 20, 30));
        QCOMPARE(image.pixel(500, 848), liquide);
        QCOMPARE(image.pixel(470, 929), liquide);
        QCOMPARE(image.pixel(644, 929), liquide);
        QCOMPARE(image.pixel(645, 900), qRgb(10, 20, 30));
        QCOMPARE(image.pixel(500, 930), qRgb(10, 20, 30));
    }

    void especeDecocheeInvisible()
    {
        MoteurTest m({0, 0});
        m.general.particule(0)->setCouleur(QColor(255, 0, 0));
        m.general.particule(1)->setCouleur(QColor(0, 0, 255));
        m.simulation->placer(520, 850, m.general.particule(0));
        m.simulation->placer(600, 850, m.general.particule(1));
        QImage image = peindre(*m.simulation, false);
        QCOMPARE(image.pixel(520, 850), qRgb(255, 0, 0));
        QCOMPARE(image.pixel(600, 850), qRgb(0, 0, 255));
        m.lignes.at(1)->findChild<QCheckBox*>("Visible")->setChecked(false);
        image = peindre(*m.simulation, false);
        QCOMPARE(image.pixel(520, 850), qRgb(255, 0, 0));
        QCOMPARE(image.pixel(600, 850), qRgb(140, 140, 140));
        QCOMPARE(int(m.simulation->listeParticules().size()), 2);
    }

    // The stamps give exactly the painter's pixels, at the edges too.
    void tamponEgalAuPeintre()
    {
        MoteurTest m({0, 0, 0});
        const QColor couleurs[] = {QColor(230, 30, 30), QColor(30, 200, 90), QColor(20, 40, 250)};
        for (int e = 0; e < 3; ++e)
            m.general.particule(e)->setCouleur(couleurs[e]);
        m.simulation->donneeRemplissageRecu(MoteurTest::requete(true, 2, 150, 25, {0, 1, 2}, {1e-3, 1e-3, 1e-3}));
        m.remplirBurette(20, 1e-3, 1);
        m.ticks(30);
        const QPointF bords[] = {{0, 0}, {1, 1}, {2, 500}, {1699, 999}, {1698, 3}, {800, 998}, {-1, 400}, {1700.5, 10}};
        for (const QPointF& b : bords)
            m.simulation->placer(b.x(), b.y(), m.general.particule(1));
        m.lignes.at(2)->findChild<QCheckBox*>("Visible")->setChecked(false);
        const QImage rapide = peindre(*m.simulation, false);
        const QImage litteral = peindre(*m.simulation, true);
        int differents = 0;
        for (int y = 0; y < rapide.height(); ++y)
            for (int x = 0; x < rapide.width(); ++x)
                differents += rapide.pixel(x, y) != litteral.pixel(x, y);
        QCOMPARE(differents, 0);
        QCOMPARE(rapide.pixel(0, 0), couleurs[1].rgb());
    }

    void ligneDuPanneau()
    {
        QWidget panneau;
        ParticuleListe ligne(128, &panneau);
        QCOMPARE(ligne.pos(), QPoint(0, 128));
        QVERIFY(ligne.visibleCoche());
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
        MoteurTest m;
        Simulation& s = *m.simulation;
        QSignalSpy pause(&s, &Simulation::pause);
        QSignalSpy start(&s, &Simulation::chronoStart);
        QSignalSpy reset(&s, &Simulation::chronoReset);
        QSignalSpy mode(&s, &Simulation::chronoMode);
        QTest::keyClick(&s, Qt::Key_Space);
        QCOMPARE(pause.count(), 1);
        for (Qt::Key k : {Qt::Key_S, Qt::Key_R, Qt::Key_M})
            QTest::keyClick(&s, k);
        QCOMPARE(start.count() + reset.count() + mode.count(), 0);
        s.afficherChronometre(true);
        QTest::keyClick(&s, Qt::Key_S);
        QTest::keyClick(&s, Qt::Key_S, Qt::ShiftModifier);
        QTest::keyClick(&s, Qt::Key_R);
        QTest::keyClick(&s, Qt::Key_M);
        QCOMPARE(start.count(), 2);
        QCOMPARE(reset.count(), 1);
        QCOMPARE(mode.count(), 1);
        QTest::keyClick(&s, Qt::Key_X);
        QCOMPARE(pause.count(), 1);
    }

    void echapNonContinue()
    {
        MoteurTest m;
        QString question;
        QTimer::singleShot(0, [&question] {
            auto* boite = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!boite)
                return;
            question = boite->windowTitle() + " / " + boite->text();
            QCOMPARE(boite->defaultButton(), boite->button(QMessageBox::No));
            boite->button(QMessageBox::No)->click();
        });
        QSignalSpy quitter(qApp, &QCoreApplication::aboutToQuit);
        QTest::keyClick(m.simulation, Qt::Key_Escape);
        QCOMPARE(question, QStringLiteral("Quitter / Quitter Ondivar ?"));
        QVERIFY(!m.simulation->enPause());
        QCOMPARE(quitter.count(), 0);
    }
};

QTEST_MAIN(TestDessin)
#include "tst_dessin.moc"
