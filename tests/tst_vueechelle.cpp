#include "DossierTest.h"
#include "app/MainWindow.h"
#include "editors/DialogRemplissage.h"
#include "files/Images.h"
#include "files/Preferences.h"
#include "instruments/Chronometre.h"
#include "instruments/Colorimetre.h"
#include "instruments/Conductimetre.h"
#include "instruments/ImageScene.h"
#include "instruments/ordinateur/DialogAnalyseOrdinateur.h"
#include "instruments/ordinateur/DialogTableauMesures.h"
#include "instruments/ordinateur/Ordinateur.h"
#include "model/DonneeParticule.h"
#include "model/Experience.h"
#include "model/Remplissage.h"
#include "vue/PanneauProtocole.h"
#include "vue/VueEchelle.h"
#include "engine/Paillasse.h"
#include "vue/VueLaboratoire.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDoubleSpinBox>
#include <QFileDialog>
#include <QGraphicsProxyWidget>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QSlider>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QToolTip>
#include <QtTest>

// Run twice by CTest: at one device pixel per logical pixel, and with
// QT_SCALE_FACTOR=2 (a device pixel ratio of 2, as on a 4K screen).
namespace {

// The viewport's pixels the scene's rectangle
// covers, from its first pixel to its last.
QRect rectangleMontre(const QGraphicsView* v, const QRectF& scene)
{
    const QPointF debut = v->viewportTransform().map(scene.topLeft());
    const QPointF fin = v->viewportTransform().map(scene.bottomRight());
    return QRect(QPoint(qFloor(debut.x()), qFloor(debut.y())), QPoint(qCeil(fin.x()) - 1, qCeil(fin.y()) - 1));
}

// The screens a class meets: a projector, a small laptop, the common
// school laptop, a desktop.
void ajouterEcrans()
{
    QTest::addColumn<QSize>("ecran");
    QTest::newRow("1024x768") << QSize(1024, 768);
    QTest::newRow("1280x720") << QSize(1280, 720);
    QTest::newRow("1366x768") << QSize(1366, 768);
    QTest::newRow("1920x1080") << QSize(1920, 1080);
}

Experience deuxEspeces(const QString& nom, const QString& description)
{
    Experience g;
    for (int i = 0; i < 2; ++i)
        g.ajouterParticule(DonneeParticule(i));
    g.setNom(nom);
    g.setDescription(description);
    return g;
}

// What stands between the user and the window the computer opens, if
// anything: it must be a top-level window of the main window (not drawn in
// the scaled scene), its frame inside the screen (the offscreen platform's
// one is 800 x 600 and stays so: the screen is the one the main window
// fills from its corner).
QString fauteDeFenetre(QWidget* d, const QWidget* principale, const QSize& tailleEcran)
{
    const QString nom = d->windowTitle() + QStringLiteral(": ");
    if (!d->isVisible() || d->window() != d || !d->windowHandle())
        return nom + QStringLiteral("not a window of its own");
    const QWidget* haut = d;
    for (; haut->parentWidget(); haut = haut->parentWidget())
        if (haut->graphicsProxyWidget())
            return nom + QStringLiteral("inside the scaled scene");
    if (haut != principale)
        return nom + QStringLiteral("not a window of the main window");
    const QRect ecran(QGuiApplication::primaryScreen()->availableGeometry().topLeft(), tailleEcran);
    if (!ecran.contains(d->frameGeometry()))
        return nom
            + QStringLiteral("frame %1,%2 %3x%4 outside the screen %5x%6")
                  .arg(d->frameGeometry().x())
                  .arg(d->frameGeometry().y())
                  .arg(d->frameGeometry().width())
                  .arg(d->frameGeometry().height())
                  .arg(ecran.width())
                  .arg(ecran.height());
    return QString();
}

// A click where the user sees each button of the window, given to the
// window at the screen's point: a check box toggles (and is toggled back),
// another button is pressed (and released beside it, so that it does not
// act). File dialogs are the toolkit's own and only placed.
QString fauteDeClic(QWidget* d)
{
    if (qobject_cast<QFileDialog*>(d))
        return QString();
    QWindow* fenetre = d->windowHandle();
    const QList<QAbstractButton*> boutons = d->findChildren<QAbstractButton*>();
    if (boutons.isEmpty())
        return d->windowTitle() + QStringLiteral(": no button");
    for (QAbstractButton* b : boutons) {
        if (!b->isVisible() || !b->isEnabled())
            continue;
        const QString nom = d->windowTitle() + QStringLiteral(", ") + b->text() + QStringLiteral(": ");
        // A check box answers on its box and its label, drawn from its left.
        const QRect dessin = qobject_cast<QCheckBox*>(b)
            ? QRect(QPoint(0, 0), QSize(std::min(b->width(), b->sizeHint().width()), b->height()))
            : b->rect();
        const QPoint ici = fenetre->mapFromGlobal(b->mapToGlobal(dessin.center()));
        if (qobject_cast<QCheckBox*>(b)) {
            const bool avant = b->isChecked();
            QTest::mouseClick(fenetre, Qt::LeftButton, Qt::NoModifier, ici);
            if (b->isChecked() == avant)
                return nom + QStringLiteral("not toggled");
            QTest::mouseClick(fenetre, Qt::LeftButton, Qt::NoModifier, ici);
            continue;
        }
        QTest::mousePress(fenetre, Qt::LeftButton, Qt::NoModifier, ici);
        const bool enfonce = b->isDown();
        QTest::mouseRelease(
            fenetre, Qt::LeftButton, Qt::NoModifier, fenetre->mapFromGlobal(b->mapToGlobal(QPoint(-3, -3))));
        if (!enfonce)
            return nom + QStringLiteral("not pressed");
    }
    return QString();
}

} // namespace

class TestVueEchelle : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The second run must really be at a device pixel ratio of 2.
        if (qgetenv("QT_SCALE_FACTOR") == "2")
            QCOMPARE(qApp->devicePixelRatio(), 2.0);
    }

    void init()
    {
        m_dossier.reset(new DossierTest);
        // The program's own pictures, so that the glassware and the
        // instruments have their sizes on the bench.
        const QDir images(QStringLiteral(ONDIVAR_SOURCE_DIR "/data/assets"));
        QDir().mkpath(Dossiers::ressources());
        for (const QString& nom : images.entryList({QStringLiteral("*.png")}, QDir::Files))
            QVERIFY(QFile::copy(images.filePath(nom), Dossiers::ressources() + nom));
        Preferences::creerSiAbsent();
        Preferences p;
        p.charger();
        p.setDejaLance();
        m_fenetre = new MainWindow;
    }
    void cleanup()
    {
        QToolTip::hideText();
        delete m_fenetre;
        m_fenetre = nullptr;
        m_dossier.reset();
    }

    // The window filling each screen: the whole scene (the beaker's bottom,
    // the burette's top, the rightmost instrument) lies in the viewport,
    // without scroll bars; the side panel is in the window.
    void sceneEntiereVisible_data() { ajouterEcrans(); }
    void sceneEntiereVisible()
    {
        QFETCH(QSize, ecran);
        montrer(ecran);
        VueEchelle* v = m_fenetre->vueEchelle();
        QVERIFY(v->ajustee());
        QVERIFY(!v->horizontalScrollBar()->isVisible());
        QVERIFY(!v->verticalScrollBar()->isVisible());
        const QRect viewport = v->viewport()->rect();
        const QRect montre = rectangleMontre(v, QRectF(0, 0, 1700, 1000));
        QVERIFY2(viewport.contains(montre), qPrintable(QStringLiteral("%1,%2 %3 x %4 in %5 x %6")
                                                          .arg(montre.x()).arg(montre.y())
                                                          .arg(montre.width()).arg(montre.height())
                                                          .arg(viewport.width()).arg(viewport.height())));
        auto* becher = vue()->findChild<QLabel*>("imageBecher");
        auto* burette = vue()->findChild<QLabel*>("imageBurette");
        QVERIFY(viewport.contains(v->mapFromScene(QPointF(becher->geometry().center().x(), becher->geometry().bottom()))));
        QVERIFY(viewport.contains(v->mapFromScene(QPointF(burette->geometry().center().x(), 0))));
        for (const char* action : {"actionChronometre", "actionThermometre", "actionPHMetre", "actionConductimetre",
                                   "actionColorimetre", "actionOrdinateur"})
            m_fenetre->findChild<QAction*>(action)->trigger();
        int droite = 0;
        QRect plusADroite;
        for (QWidget* enfant : vue()->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
            if (enfant->isVisible() && enfant->geometry().right() > droite) {
                droite = enfant->geometry().right();
                plusADroite = enfant->geometry();
            }
        // The computer, right of the burette.
        QVERIFY(droite > 1100);
        QVERIFY(viewport.contains(rectangleMontre(v, QRectF(plusADroite))));
        // The scale is the largest that fits: one side meets the viewport.
        QVERIFY(montre.width() >= viewport.width() - 2 || montre.height() >= viewport.height() - 2);
        for (const char* nom : {"elements", "Pause", "Remplissages", "protocole"}) {
            QWidget* w = m_fenetre->findChild<QWidget*>(nom);
            QVERIFY2(w->isVisible(), nom);
            QVERIFY2(m_fenetre->rect().contains(QRect(w->mapTo(m_fenetre, QPoint(0, 0)), w->size())), nom);
        }
    }

    // The window at its smallest fits a 1024 x 768 screen and still shows
    // the whole bench and the side panel.
    void tailleMinimale()
    {
        const QSize minimum = m_fenetre->minimumSizeHint().expandedTo(m_fenetre->minimumSize());
        QVERIFY2(minimum.width() <= 1024 && minimum.height() <= 768,
                 qPrintable(QStringLiteral("%1 x %2").arg(minimum.width()).arg(minimum.height())));
        montrer(minimum);
        VueEchelle* v = m_fenetre->vueEchelle();
        QVERIFY(v->viewport()->rect().contains(rectangleMontre(v, QRectF(0, 0, 1700, 1000))));
        QVERIFY(m_fenetre->findChild<QWidget*>("Remplissages")->isVisible());
    }

    // A click at the mapped place of the stopwatch's Start button reaches it.
    void clicChronometre_data() { ajouterEcrans(); }
    void clicChronometre()
    {
        QFETCH(QSize, ecran);
        montrer(ecran);
        m_fenetre->findChild<QAction*>("actionChronometre")->trigger();
        auto* chrono = vue()->findChild<Chronometre*>("chronometre");
        QPushButton* start = nullptr;
        for (QPushButton* b : chrono->findChildren<QPushButton*>())
            if (b->text() == QStringLiteral("[S]tart"))
                start = b;
        QVERIFY(start);
        const bool avant = paillasse()->chronometrage().arrete();
        const QPoint ici = versViewport(start, start->rect().center());
        QTest::mouseClick(m_fenetre->vueEchelle()->viewport(), Qt::LeftButton, {}, ici);
        QCOMPARE(paillasse()->chronometrage().arrete(), !avant);
    }

    // A drag of the tap's handle at its mapped place opens the tap.
    void glisserRobinet_data() { ajouterEcrans(); }
    void glisserRobinet()
    {
        QFETCH(QSize, ecran);
        montrer(ecran);
        auto* robinet = vue()->findChild<QSlider*>("robinet");
        QCOMPARE(robinet->value(), 100);
        QStyleOptionSlider option;
        option.initFrom(robinet);
        option.orientation = robinet->orientation();
        option.minimum = robinet->minimum();
        option.maximum = robinet->maximum();
        option.sliderPosition = robinet->sliderPosition();
        option.sliderValue = robinet->value();
        // As the slider draws itself: a vertical one has its minimum at the
        // bottom.
        option.upsideDown = !robinet->invertedAppearance();
        option.subControls = QStyle::SC_All;
        const QRect poignee =
            robinet->style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, robinet);
        QWidget* viewport = m_fenetre->vueEchelle()->viewport();
        const QPoint depart = versViewport(robinet, poignee.center());
        const QPoint arrivee = versViewport(robinet, poignee.center() + QPoint(0, 20));
        QVERIFY(arrivee.y() > depart.y());
        QTest::mousePress(viewport, Qt::LeftButton, {}, depart);
        QMouseEvent glisse(QEvent::MouseMove, arrivee, viewport->mapToGlobal(arrivee), Qt::NoButton, Qt::LeftButton,
                           Qt::NoModifier);
        QApplication::sendEvent(viewport, &glisse);
        QTest::mouseRelease(viewport, Qt::LeftButton, {}, arrivee);
        QVERIFY2(robinet->value() < 80, qPrintable(QString::number(robinet->value())));
    }

    // The burette's tool tip shows at its mapped place.
    void infoBulleBurette_data() { ajouterEcrans(); }
    void infoBulleBurette()
    {
        QFETCH(QSize, ecran);
        montrer(ecran);
        auto* burette = vue()->findChild<QLabel*>("imageBurette");
        QWidget* viewport = m_fenetre->vueEchelle()->viewport();
        // A part of the burette no other child covers.
        const QPoint ici = versViewport(burette, QPoint(burette->width() / 2, 100));
        QTest::mouseMove(viewport, ici);
        QMouseEvent survol(QEvent::MouseMove, ici, viewport->mapToGlobal(ici), Qt::NoButton, Qt::NoButton,
                           Qt::NoModifier);
        QApplication::sendEvent(viewport, &survol);
        QHelpEvent aide(QEvent::ToolTip, ici, viewport->mapToGlobal(ici));
        QApplication::sendEvent(viewport, &aide);
        QTRY_VERIFY(QToolTip::isVisible());
        QCOMPARE(QToolTip::text(), burette->toolTip());
        QCOMPARE(QToolTip::text(), QStringLiteral("0 mL"));
    }

    // The logger's tool tip shows where the pointer rests on its plot, read
    // through the view at the plot's mapped place: asked by the toolkit's
    // tool tip event at the viewport's point, which works wherever the
    // window lies (at a device pixel ratio of 2 the offscreen screen is
    // 400 x 300 and the plot is off it), and, where the point is on the
    // screen, by the logger's own watch of the pointer.
    void infoBulleOrdinateur_data()
    {
        QTest::addColumn<double>("echelle");
        QTest::newRow("ajustée") << 0.0;
        QTest::newRow("2") << 2.0;
    }
    void infoBulleOrdinateur()
    {
        QFETCH(double, echelle);
        montrer(QSize(1366, 768));
        Ordinateur* o = montrerOrdinateur();
        VueEchelle* v = m_fenetre->vueEchelle();
        if (echelle > 0) {
            v->setEchelle(echelle);
            v->centerOn(QPointF(o->mapTo(vue(), QPoint(300, 200))));
        }
        QApplication::processEvents();
        QToolTip::hideText();
        // The real pointer away from the plot: only the event shows the tip.
        QCursor::setPos(m_fenetre->mapToGlobal(QPoint(1, 1)));
        const QPoint ici = versViewport(o, QPoint(300, 200));
        QWidget* viewport = v->viewport();
        QVERIFY(viewport->rect().contains(ici));
        // The plot's point the viewport's pixel stands for, within a pixel
        // of the scene.
        const QPoint retour = o->mapFrom(vue(), v->mapToScene(ici).toPoint());
        QVERIFY((retour - QPoint(300, 200)).manhattanLength() <= 2);
        const QPoint global = viewport->mapToGlobal(ici);

        QMouseEvent survol(QEvent::MouseMove, ici, global, Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(viewport, &survol);
        QHelpEvent aide(QEvent::ToolTip, ici, global);
        QApplication::sendEvent(viewport, &aide);
        QTRY_VERIFY(QToolTip::isVisible());
        QCOMPARE(QToolTip::text(), o->texteInfobulle(retour));
        QVERIFY(QToolTip::text() != o->texteInfobulle(retour + QPoint(40, 40)));
    }

    // The zoom commands: 100 %, by steps, fitted again; above the room the
    // view scrolls; every choice is kept and read at the next start.
    void commandesDeZoom()
    {
        montrer(QSize(1366, 768));
        VueEchelle* v = m_fenetre->vueEchelle();
        const double ajustee = v->echelle();
        QVERIFY(ajustee < 1.0);
        auto action = [this](const char* nom) { return m_fenetre->findChild<QAction*>(nom); };
        QCOMPARE(action("actionAjuster")->shortcut(), QKeySequence(QStringLiteral("Ctrl+0")));
        QCOMPARE(action("actionTailleReelle")->shortcut(), QKeySequence(QStringLiteral("Ctrl+1")));
        QCOMPARE(action("actionZoomAvant")->shortcut(), QKeySequence(QStringLiteral("Ctrl++")));
        QCOMPARE(action("actionZoomArriere")->shortcut(), QKeySequence(QStringLiteral("Ctrl+-")));

        action("actionTailleReelle")->trigger();
        QCOMPARE(v->echelle(), 1.0);
        QVERIFY(!v->ajustee());
        QVERIFY(!action("actionAjuster")->isChecked());
        QTRY_VERIFY(v->horizontalScrollBar()->isVisible());
        QCOMPARE(v->transform().m11(), 1.0);
        action("actionZoomAvant")->trigger();
        QCOMPARE(v->echelle(), 1.25);
        action("actionZoomArriere")->trigger();
        action("actionZoomArriere")->trigger();
        QCOMPARE(v->echelle(), 0.9);
        // Kept, and read back by the next window.
        delete m_fenetre;
        m_fenetre = new MainWindow;
        QVERIFY(!m_fenetre->vueEchelle()->ajustee());
        QCOMPARE(m_fenetre->vueEchelle()->echelle(), 0.9);
        m_fenetre->findChild<QAction*>("actionAjuster")->trigger();
        QVERIFY(m_fenetre->vueEchelle()->ajustee());
        delete m_fenetre;
        m_fenetre = new MainWindow;
        QVERIFY(m_fenetre->vueEchelle()->ajustee());
        QVERIFY(m_fenetre->findChild<QAction*>("actionAjuster")->isChecked());
    }

    // Above the room, a drag on the bench's empty background pans the view.
    void deplacerLaVue()
    {
        montrer(QSize(1366, 768));
        VueEchelle* v = m_fenetre->vueEchelle();
        v->setEchelle(2.0);
        v->centerOn(300, 500);
        QApplication::processEvents();
        const int avant = v->horizontalScrollBar()->value();
        QWidget* viewport = v->viewport();
        const QPoint depart = v->mapFromScene(QPointF(300, 500));
        QVERIFY(!vue()->childAt(QPoint(300, 500)));
        QTest::mousePress(viewport, Qt::LeftButton, {}, depart);
        const QPoint arrivee = depart + QPoint(-200, 0);
        QMouseEvent glisse(QEvent::MouseMove, arrivee, viewport->mapToGlobal(arrivee), Qt::NoButton, Qt::LeftButton,
                           Qt::NoModifier);
        QApplication::sendEvent(viewport, &glisse);
        QTest::mouseRelease(viewport, Qt::LeftButton, {}, arrivee);
        QCOMPARE(v->horizontalScrollBar()->value(), avant + 200);
    }

    // The pictures of the scene, the glassware's and the instruments', at a
    // scale other than one device pixel per scene pixel, are the full-size
    // pictures brought to the device pixels shown, also after a meter has
    // switched picture; at one device pixel per scene pixel they are the
    // third-size pictures drawn as a plain label draws them.
    void imagesAuxPixelsMontres_data()
    {
        QTest::addColumn<double>("echelle");
        QTest::addColumn<QString>("nom");
        QTest::addColumn<QString>("fichier");
        QTest::addColumn<QString>("bascule");
        // 0.5 is one device pixel per scene pixel at a device pixel ratio of 2.
        for (double echelle : {0.5, 0.6, 1.0, 2.0}) {
            const QString e = QString::number(echelle);
            QTest::newRow(qPrintable("bécher " + e)) << echelle << "imageBecher"
                                                     << "becher100.png" << QString();
            QTest::newRow(qPrintable("thermomètre " + e)) << echelle << "thermometre"
                                                          << "thermometre.png" << QString();
            QTest::newRow(qPrintable("chronomètre " + e)) << echelle << "chronometre"
                                                          << "chronometre.png" << QString();
            QTest::newRow(qPrintable("pH-mètre " + e)) << echelle << "phmetre" << "phmetre.png" << QString();
            QTest::newRow(qPrintable("conductimètre " + e)) << echelle << "conductimetre"
                                                            << "conductimetreU.png" << QString();
            QTest::newRow(qPrintable("conductimètre mS " + e)) << echelle << "conductimetre"
                                                               << "conductimetreM.png" << "calibre";
            QTest::newRow(qPrintable("colorimètre T " + e)) << echelle << "colorimetre"
                                                            << "colorimetreT.png" << "mode";
        }
    }
    void imagesAuxPixelsMontres()
    {
        QFETCH(double, echelle);
        QFETCH(QString, nom);
        QFETCH(QString, fichier);
        QFETCH(QString, bascule);
        montrer(QSize(1366, 768));
        for (const char* action : {"actionChronometre", "actionThermometre", "actionPHMetre", "actionConductimetre",
                                   "actionColorimetre"})
            m_fenetre->findChild<QAction*>(action)->trigger();
        QWidget* objet = vue()->findChild<QWidget*>(nom);
        QVERIFY(objet);
        auto* image = qobject_cast<ImageScene*>(objet);
        if (!image)
            image = objet->findChild<ImageScene*>(QStringLiteral("image"), Qt::FindDirectChildrenOnly);
        QVERIFY(image);
        QVERIFY(image->isVisible());
        VueEchelle* v = m_fenetre->vueEchelle();
        v->setEchelle(echelle);
        v->centerOn(QPointF(image->mapTo(vue(), image->rect().center())));
        v->viewport()->grab();
        if (!bascule.isEmpty()) {
            // The picture shown before, scaled at this scale already: the
            // switch must bring the other file's full-size picture.
            if (bascule == QLatin1String("calibre")) {
                auto* c = qobject_cast<Conductimetre*>(objet);
                c->actualiser(0.5);
                QCOMPARE(c->calibre(), 1);
            } else {
                auto* c = qobject_cast<Colorimetre*>(objet);
                c->modeClicked();
                QVERIFY(!c->modeAbsorbance());
            }
            v->viewport()->grab();
        }
        const QString chemin = Dossiers::image(fichier);
        QCOMPARE(image->chemin(), chemin);
        const double k = echelle * v->viewport()->devicePixelRatioF();
        if (qFuzzyCompare(k, 1.0))
            QVERIFY(image->imageEchelle().isNull());
        else
            imageDuFichierPlein(image, chemin, k);
        // Drawn at one device pixel per scene pixel, the label is the
        // third-size picture as a plain label shows it.
        QLabel temoin;
        temoin.setPixmap(Images::tiers(chemin));
        temoin.resize(temoin.pixmap(Qt::ReturnByValue).size());
        QCOMPARE(image->size(), temoin.size());
        QCOMPARE(dessinUnParUn(image), dessinUnParUn(&temoin));
    }

    // The protocol panel shows the loaded simulation's name and description,
    // hides from "Affichage", and keeps its state; the title names the
    // simulation.
    void protocole()
    {
        montrer(QSize(1366, 768));
        PanneauProtocole* p = m_fenetre->protocole();
        QVERIFY(p->isVisible());
        QCOMPARE(m_fenetre->windowTitle(), QStringLiteral("Ondivar"));
        const QString description = QStringLiteral("Remplir le bécher de 20 mL.\nOuvrir le robinet.\n");
        m_fenetre->simulationChargee(deuxEspeces(QStringLiteral("Titrage"), description.repeated(30)));
        QCOMPARE(m_fenetre->windowTitle(), QStringLiteral("Ondivar — Titrage"));
        QCOMPARE(p->titre(), QStringLiteral("Protocole : Titrage"));
        QCOMPARE(p->texte(), description.repeated(30));
        auto* texte = p->findChild<QAbstractScrollArea*>("protocoleTexte");
        QTRY_VERIFY(texte->verticalScrollBar()->maximum() > 0);

        QAction* action = m_fenetre->findChild<QAction*>("actionProtocole");
        QVERIFY(action->isChecked());
        action->trigger();
        QVERIFY(!p->isVisible());
        delete m_fenetre;
        m_fenetre = new MainWindow;
        QVERIFY(!m_fenetre->findChild<QAction*>("actionProtocole")->isChecked());
        montrer(QSize(1366, 768));
        QVERIFY(!m_fenetre->protocole()->isVisible());
        m_fenetre->findChild<QAction*>("actionProtocole")->trigger();
        QVERIFY(m_fenetre->protocole()->isVisible());

        m_fenetre->simulationChargee(Experience());
        QCOMPARE(m_fenetre->windowTitle(), QStringLiteral("Ondivar"));
    }

    // The dialogs opened from the laboratory fit a 1024 x 768 screen: the
    // fill dialog of a simulation of many species, and those of the menus
    // (with room left for the frame and the title bar).
    void dialoguesTiennentDansLEcran()
    {
        montrer(QSize(1024, 768));
        Experience g;
        for (int i = 0; i < 40; ++i)
            g.ajouterParticule(DonneeParticule(i));
        m_fenetre->simulationChargee(std::move(g));
        for (const char* bouton : {"Becher", "Burette"}) {
            m_fenetre->findChild<QPushButton*>(bouton)->click();
            auto* d = m_fenetre->findChild<DialogRemplissage*>();
            QVERIFY(d);
            for (int i = 0; i < 40; ++i)
                QMetaObject::invokeMethod(d, "on_Ajouter_clicked");
            QApplication::processEvents();
            QVERIFY2(d->width() <= 1024 && d->height() <= 768,
                     qPrintable(QStringLiteral("%1 x %2").arg(d->width()).arg(d->height())));
            d->reject();
            delete d;
        }
        for (const char* action : {"actionAide", "actionAPropos", "actionEditer", "actionChargerSimulation",
                                   "actionSauvegarderSimulation", "actionImporterParticule",
                                   "actionSauvegarderParticule"}) {
            QWidget* avant = QApplication::activeModalWidget();
            // Loading over the species asks first: yes, so that its dialog opens.
            QTimer reponse;
            connect(&reponse, &QTimer::timeout, [] {
                if (auto* boite = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
                    boite->button(QMessageBox::Yes)->click();
            });
            reponse.start(5);
            m_fenetre->findChild<QAction*>(action)->trigger();
            reponse.stop();
            auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            // The help and the about box open beside the laboratory, not modal.
            if (!d)
                for (QDialog* ouvert : m_fenetre->findChildren<QDialog*>())
                    if (ouvert->isVisible())
                        d = ouvert;
            QVERIFY2(d && d != avant, action);
            QApplication::processEvents();
            QVERIFY2(d->width() <= 1000 && d->height() <= 720,
                     qPrintable(QStringLiteral("%1: %2 x %3").arg(action).arg(d->width()).arg(d->height())));
            d->reject();
            delete d;
        }
    }

    // Every window the computer opens, at the fitted view of a projector
    // and of a laptop: the analysis window, the table, each question and
    // each file dialog. Each is a window of the main window, inside the
    // screen, its buttons where the user sees them; questions and file
    // dialogs are answered by code, as the user would.
    void fenetresDeLOrdinateur_data()
    {
        QTest::addColumn<QSize>("ecran");
        QTest::addColumn<QString>("commande");
        QTest::addColumn<QStringList>("titres");
        QTest::addColumn<QString>("fichier");
        const std::pair<const char*, QSize> ecrans[] = {{"1024x768", {1024, 768}}, {"1366x768", {1366, 768}}};
        for (const auto& e : ecrans) {
            const auto ligne = [&](const char* commande) -> QTestData& {
                return QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(e.first, commande)))
                    << e.second << QString::fromLatin1(commande);
            };
            ligne("Analyse") << QStringList() << QString();
            ligne("Tableau") << QStringList() << QString();
            ligne("Export") << QStringList {"Point décimal", "Séparateur", "Exporter en .csv"}
                            << QStringLiteral("mesures.csv");
            ligne("Image") << QStringList {"Taille de l'image", "Taille de l'image", "Enregistrer l'image du graphique"}
                           << QStringLiteral("graphique.png");
            ligne("Sauvegarder") << QStringList {"Enregistrer les acquisitions"} << QStringLiteral("copie.ovacq");
            ligne("Ouvrir") << QStringList {"Ouvrir des acquisitions", "Ouvrir des acquisitions"}
                            << QStringLiteral("mesures.ovacq");
            ligne("Quitter") << QStringList {"Quitter"} << QString();
            ligne("Effacer") << QStringList {"Effacer le graphique"} << QString();
        }
    }
    void fenetresDeLOrdinateur()
    {
        QFETCH(QSize, ecran);
        QFETCH(QString, commande);
        QFETCH(QStringList, titres);
        QFETCH(QString, fichier);
        QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
        montrer(ecran);
        QCOMPARE(m_fenetre->frameGeometry().topLeft(), QGuiApplication::primaryScreen()->availableGeometry().topLeft());
        QVERIFY(m_fenetre->vueEchelle()->ajustee());
        QVERIFY(m_fenetre->vueEchelle()->echelle() < 1);
        Ordinateur* o = montrerOrdinateur();
        // A run of ten samples, kept in a file to be opened again.
        o->findChild<QDoubleSpinBox*>("TotalT")->setValue(1e6);
        const double periode = o->findChild<QDoubleSpinBox*>("DeltaT")->value();
        o->actualiser(1000, 0, 0, 0);
        o->assimiler();
        for (int k = 1; k <= 10; ++k)
            o->actualiser(1000 + k * periode, k, k, 0);
        o->assimiler();
        QVERIFY(o->sauvegarderAcquisitions(QDir::current().absoluteFilePath(QStringLiteral("mesures.ovacq"))));

        QStringList fautes;
        QStringList vus;
        QTimer repondeur;
        connect(&repondeur, &QTimer::timeout, [&] {
            QWidget* d = QApplication::activeModalWidget();
            if (!d)
                return;
            repondeur.stop();
            vus << d->windowTitle();
            for (const QString& faute : {fauteDeFenetre(d, m_fenetre, ecran), fauteDeClic(d)})
                if (!faute.isEmpty())
                    fautes << faute;
            if (auto* f = qobject_cast<QFileDialog*>(d)) {
                f->selectFile(QDir::current().absoluteFilePath(fichier));
                static_cast<QDialog*>(f)->accept();
            } else if (auto* boite = qobject_cast<QMessageBox*>(d)) {
                boite->button(commande == QLatin1String("Quitter") ? QMessageBox::No : QMessageBox::Yes)->click();
            } else if (auto* question = qobject_cast<QDialog*>(d)) {
                question->accept();
            }
            repondeur.start();
        });
        repondeur.start(5);

        if (commande == QLatin1String("Export")) {
            o->findChild<QPushButton*>("Export")->click();
        } else if (commande == QLatin1String("Quitter")) {
            QTest::keyClick(vue(), Qt::Key_Escape);
        } else if (commande == QLatin1String("Effacer")) {
            // A second run, not saved: clearing asks first.
            o->assimiler();
            o->actualiser(2000, 1, 1, 0);
            o->assimiler();
            o->findChild<QPushButton*>("Reset")->click();
            QVERIFY(o->acquisitions().isEmpty());
        } else {
            o->findChild<QPushButton*>("Analyse")->click();
            DialogAnalyseOrdinateur* analyse = nullptr;
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* a = qobject_cast<DialogAnalyseOrdinateur*>(w))
                    analyse = a;
            QVERIFY(analyse);
            QDialog* montre = analyse;
            if (commande == QLatin1String("Tableau")) {
                analyse->findChild<QPushButton*>("Tableau")->click();
                montre = analyse->tableau();
                QVERIFY(montre);
            }
            if (commande == QLatin1String("Analyse") || commande == QLatin1String("Tableau")) {
                for (const QString& faute : {fauteDeFenetre(montre, m_fenetre, ecran), fauteDeClic(montre)})
                    if (!faute.isEmpty())
                        fautes << faute;
            } else {
                analyse->findChild<QPushButton*>(commande)->click();
            }
        }
        repondeur.stop();
        QVERIFY2(fautes.isEmpty(), qPrintable(fautes.join(QLatin1String("; "))));
        QCOMPARE(vus, titres);
        if (!fichier.isEmpty())
            QVERIFY(QFileInfo::exists(fichier));
    }

    // The bench is drawn without its background filled first: its own
    // paint must write every pixel it covers, at every scale, over
    // whatever the window held (here a colour no picture uses).
    void scenePeintPartout_data()
    {
        QTest::addColumn<double>("echelle");
        QTest::newRow("1") << 1.0;
        QTest::newRow("0,6") << 0.6;
        QTest::newRow("2") << 2.0;
    }
    void scenePeintPartout()
    {
        QFETCH(double, echelle);
        QVERIFY(vue()->testAttribute(Qt::WA_OpaquePaintEvent));
        paillasse()->remplir(Remplissage(Remplissage::Becher, 1, 150, 25, {0}, {0.01}));
        const QColor marque(255, 0, 255);
        QImage image(qCeil(1700 * echelle), qCeil(1000 * echelle), QImage::Format_ARGB32_Premultiplied);
        image.fill(marque);
        {
            QPainter painter(&image);
            painter.scale(echelle, echelle);
            vue()->render(&painter);
        }
        int marques = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                marques += image.pixel(x, y) == marque.rgb();
        QCOMPARE(marques, 0);
    }

private:
    // The computer shown, time on the abscissa and pH on the left.
    Ordinateur* montrerOrdinateur()
    {
        m_fenetre->findChild<QAction*>("actionOrdinateur")->trigger();
        auto* o = vue()->findChild<Ordinateur*>();
        auto* grandeur = o->findChild<QComboBox*>("Grandeur");
        const std::pair<int, const char*> choix[] = {{1, "Abscisse"}, {5, "OrdonneeG"}};
        for (const auto& c : choix) {
            grandeur->setCurrentIndex(c.first);
            o->findChild<QPushButton*>(c.second)->click();
        }
        return o;
    }
    VueLaboratoire* vue() const { return m_fenetre->vue(); }
    Paillasse* paillasse() const { return m_fenetre->paillasse(); }

    // The window as a full-screen window of that size shows it.
    void montrer(const QSize& taille)
    {
        m_fenetre->resize(taille);
        m_fenetre->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_fenetre));
        QTRY_COMPARE(m_fenetre->size(), taille);
        QApplication::processEvents();
    }

    // The picture's scaled copy is the full-size file brought to the device
    // pixels of the scale k.
    static void imageDuFichierPlein(const ImageScene* image, const QString& chemin, double k)
    {
        const QPixmap& montre = image->imageEchelle();
        QCOMPARE(montre.size(), QSize(qRound(image->width() * k), qRound(image->height() * k)));
        QCOMPARE(montre.devicePixelRatio(), k);
        // Drawn from the full-size picture (three times the label), not
        // from the label's third-size one.
        const QImage pleine = QImage(chemin)
                                  .scaled(montre.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                                  .convertToFormat(QImage::Format_ARGB32_Premultiplied);
        QImage montree = montre.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
        montree.setDevicePixelRatio(1);
        QCOMPARE(montree, pleine);
        const QImage etiree = image->pixmap(Qt::ReturnByValue)
                                  .toImage()
                                  .scaled(montre.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                                  .convertToFormat(QImage::Format_ARGB32_Premultiplied);
        QVERIFY(montree != etiree);
    }

    // The widget drawn at one device pixel per logical pixel.
    static QImage dessinUnParUn(QWidget* widget)
    {
        QImage image(widget->size(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        widget->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
        return image;
    }

    // A point of a child of the laboratory, in the view's viewport.
    QPoint versViewport(QWidget* enfant, const QPoint& point) const
    {
        return m_fenetre->vueEchelle()->mapFromScene(QPointF(enfant->mapTo(vue(), point)));
    }

    QScopedPointer<DossierTest> m_dossier;
    MainWindow* m_fenetre = nullptr;
};

QTEST_MAIN(TestVueEchelle)
#include "tst_vueechelle.moc"
