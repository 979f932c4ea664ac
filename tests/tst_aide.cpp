/*
 * Checks the help viewer, the guided tour and the about box, first as dialogs alone, then as the
 * main window's actions open them. Each test starts in an empty temporary folder that is also the
 * working folder, writes the help texts and pictures it needs there under relative paths, and only
 * then builds the dialog. What the dialogs show is read back through their child widgets, found by
 * object name. The last tests run a real main window to see that its laboratory keeps ticking
 * beside the open dialogs.
 */
#include "DossierTest.h"
#include "help/Adresses.h"
#include "app/MainWindow.h"
#include "files/Preferences.h"
#include "engine/Paillasse.h"
#include "help/DialogAPropos.h"
#include "help/DialogAide.h"
#include "help/DialogPriseEnMain.h"

#include <QAction>
#include <QDesktopServices>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QtTest>

namespace {

// A picture takes one character in a document's text, this one, and toPlainText() keeps it: the
// expected texts use it to say where each picture stands.
const QChar image = QChar::ObjectReplacementCharacter;

// DossierTest makes only data/, and ecrire() creates no folder, so the rest of the path is made
// here first.
void ecrireAide(const QByteArray& contenu)
{
    QDir().mkpath("data/assets/aide");
    DossierTest::ecrire("data/assets/aide/aide.txt", contenu);
}

// One plain colour all over, so that any pixel read back tells the picture was loaded, even once
// it is scaled. The folder must exist already: the tests call ecrireAide() before.
void ecrireImage(const QString& chemin, const QSize& taille)
{
    QImage dessin(taille, QImage::Format_ARGB32);
    dessin.fill(Qt::darkCyan);
    QVERIFY(dessin.save(chemin));
}

// The same relative path serves twice, under the source tree and under the working folder.
// QFile::copy() never overwrites, so a file can be copied only once per test.
void copierDepuisLesSources(const QString& relatif)
{
    QDir().mkpath(QFileInfo(relatif).path());
    QVERIFY(QFile::copy(QStringLiteral(ONDIVAR_SOURCE_DIR "/") + relatif, relatif));
}

QTextEdit* page(DialogAide* d)
{
    return d->findChild<QTextEdit*>("Aide");
}

QListWidget* sommaire(DialogAide* d)
{
    return d->findChild<QListWidget*>("Sommaire");
}

// Every picture of the page in order: its address and its size.
QStringList imagesDe(const QTextDocument* document)
{
    QStringList vues;
    // A document has no list of its pictures: each is a fragment of a block whose character format
    // is an image format, so blocks and then fragments are walked in reading order.
    for (QTextBlock b = document->begin(); b.isValid(); b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextImageFormat f = it.fragment().charFormat().toImageFormat();
            // Ordinary text converts to an invalid image format and is passed over. A picture
            // whose format carries no size reads as "0x0", which is what the tests look for when a
            // file is absent.
            if (f.isValid())
                vues << QStringLiteral("%1 %2x%3").arg(f.name()).arg(f.width()).arg(f.height());
        }
    return vues;
}

// The name may belong to a label or to a plain text field. The label is tried first; a name that
// is neither would dereference null.
QString texte(QWidget* fenetre, const char* nom)
{
    if (auto* l = fenetre->findChild<QLabel*>(nom))
        return l->text();
    return fenetre->findChild<QPlainTextEdit*>(nom)->toPlainText();
}

QPushButton* bouton(QWidget* fenetre, const char* nom)
{
    return fenetre->findChild<QPushButton*>(nom);
}

// Receives what the about box hands to the desktop's browser.
class Navigateur : public QObject
{
    Q_OBJECT
public:
    QList<QUrl> ouvertes;
public slots:
    // QDesktopServices calls this by its name, given as a string, so it must stay a slot taking a
    // single QUrl.
    void ouvrir(const QUrl& adresse) { ouvertes << adresse; }
};

} // namespace

// QtTest runs each private slot as a test, once per row when a slot of the same name ending in
// _data gives rows. init() and cleanup() surround every such run, so rows share no files.
class TestAide : public QObject
{
    Q_OBJECT

private slots:
    // The pointer must be empty here, which cleanup() sees to: reset() builds the new folder
    // before it destroys an old one, and the old one's destructor would then move the working
    // folder away from the new.
    void init() { m_dossier.reset(new DossierTest); }
    void cleanup() { m_dossier.reset(); }

    // ------------------------------------------------------------ help viewer

    void formeDeLAide()
    {
        // The scoped pointer deletes the dialog, so a test that holds one this way must not close
        // it: with WA_DeleteOnClose it would be deleted twice.
        QScopedPointer<DialogAide> d(new DialogAide);
        QCOMPARE(d->windowTitle(), QStringLiteral("Aide"));
        // Within a 1024 x 768 screen with the window's frame and title.
        QCOMPARE(d->size(), QSize(960, 634));
        QCOMPARE(sommaire(d.data())->maximumWidth(), 250);
        QVERIFY(page(d.data())->isReadOnly());
        QCOMPARE(page(d.data())->font().pointSize(), 12);
        QVERIFY(d->testAttribute(Qt::WA_DeleteOnClose));
        // No help file: an empty viewer.
        QCOMPARE(sommaire(d.data())->count(), 0);
        QCOMPARE(page(d.data())->toPlainText(), QString());
    }

    void deuxEntrees()
    {
        // Entries and titles are paired by their order: the second SOMMAIRE line opens the second
        // TITRE section. The page shows the title, an empty line, then the text, and the first
        // entry is open from the start.
        ecrireAide("SOMMAIRE:Premier\nSOMMAIRE:Second\nTITRE:Titre un\nligne un\nTITRE:Titre deux\nligne deux");
        QScopedPointer<DialogAide> d(new DialogAide);
        QCOMPARE(sommaire(d.data())->count(), 2);
        QCOMPARE(sommaire(d.data())->item(1)->text(), QStringLiteral("Second"));
        QCOMPARE(page(d.data())->toPlainText(), QStringLiteral("Titre un\n\nligne un"));

        // Emitting the list's signal stands for a click, without the dialog being shown or a mouse
        // position worked out.
        emit sommaire(d.data())->itemClicked(sommaire(d.data())->item(1));
        const QTextDocument* document = page(d.data())->document();
        QCOMPARE(page(d.data())->toPlainText(), QStringLiteral("Titre deux\n\nligne deux"));
        QCOMPARE(document->begin().blockFormat().headingLevel(), 1);
        QCOMPARE(document->begin().text(), QStringLiteral("Titre deux"));

        // An item that is not an entry of the table changes nothing.
        QListWidgetItem etranger(QStringLiteral("autre"));
        emit sommaire(d.data())->itemClicked(&etranger);
        QCOMPARE(page(d.data())->toPlainText(), QStringLiteral("Titre deux\n\nligne deux"));
    }

    void images_data()
    {
        // corps is the help text after its table, vu the page's plain text, and attendues the
        // pictures as imagesDe() writes them. The %1 left in attendues stands for the working
        // folder: QtTest collects the rows before init() makes the folder, so its path isn't known
        // yet.
        QTest::addColumn<QByteArray>("corps");
        QTest::addColumn<QString>("vu");
        QTest::addColumn<QStringList>("attendues");
        // The bytes c3 a8 are the UTF-8 form of è, as the file holds it; the expected text has the
        // decoded letter.
        QTest::newRow("suivie de lignes") << QByteArray("TITRE:T\navant\nIMG:becr\napr\xc3\xa8s\nfin")
                                          << QString("T\n\navant\n%1\naprès\nfin").arg(image)
                                          << QStringList{"file://%1/data/assets/aide/becr.png 30x20"};
        QTest::newRow("en fin de page") << QByteArray("TITRE:T\navant\nIMG:becr")
                                        << QString("T\n\navant\n%1").arg(image)
                                        << QStringList{"file://%1/data/assets/aide/becr.png 30x20"};
        // An absent picture still takes its character in the text and keeps its address; only its
        // size is nothing.
        QTest::newRow("fichier absent") << QByteArray("TITRE:T\nIMG:manq\nfin")
                                        << QString("T\n\n%1\nfin").arg(image)
                                        << QStringList{"file://%1/data/assets/aide/manq.png 0x0"};
        // A single arg() fills both %1, since it replaces every occurrence of the lowest marker.
        QTest::newRow("deux images") << QByteArray("TITRE:T\nIMG:becr\nIMG:burt\nfin")
                                     << QString("T\n\n%1\n%1\nfin").arg(image)
                                     << QStringList{"file://%1/data/assets/aide/becr.png 30x20",
                                                    "file://%1/data/assets/aide/burt.png 8x40"};
    }
    void images()
    {
        QFETCH(QByteArray, corps);
        ecrireAide("SOMMAIRE:Seule\n" + corps);
        ecrireImage("data/assets/aide/becr.png", QSize(30, 20));
        ecrireImage("data/assets/aide/burt.png", QSize(8, 40));
        QScopedPointer<DialogAide> d(new DialogAide);
        QTEST(page(d.data())->toPlainText(), "vu");
        // The pictures are named by their path, under the test's folder.
        QFETCH(QStringList, attendues);
        attendues.replaceInStrings(QStringLiteral("%1"), QDir::currentPath());
        QCOMPARE(imagesDe(page(d.data())->document()), attendues);
        // The document must also hold the picture itself under that address, not just its name and
        // size. Every row but the absent file has becr in it.
        const QImage ressource = page(d.data())->document()->resource(
            QTextDocument::ImageResource, QUrl("file://" + QDir::currentPath() + "/data/assets/aide/becr.png")).value<QImage>();
        if (corps.contains("becr"))
            QCOMPARE(ressource.pixelColor(3, 3), QColor(Qt::darkCyan));
    }

    void sommaireSeul()
    {
        // Entries without any TITRE section: there is no page to open, and choosing one must leave
        // the page empty.
        ecrireAide("SOMMAIRE:Un\nSOMMAIRE:Deux");
        QScopedPointer<DialogAide> d(new DialogAide);
        QCOMPARE(sommaire(d.data())->count(), 2);
        emit sommaire(d.data())->itemClicked(sommaire(d.data())->item(1));
        QCOMPARE(page(d.data())->toPlainText(), QString());
    }

    // A picture wider than the page shrinks to the page's width, keeping its
    // proportions, and grows back when the page widens: nothing is cut and
    // the page never scrolls sideways. A smaller picture keeps its size.
    void imagesALaLargeurDeLaPage_data()
    {
        QTest::addColumn<int>("largeur");
        // 0 leaves the dialog at the width it opens with.
        QTest::newRow("par défaut") << 0;
        QTest::newRow("étroite") << 500;
        QTest::newRow("large") << 1400;
    }
    void imagesALaLargeurDeLaPage()
    {
        QFETCH(int, largeur);
        ecrireAide("SOMMAIRE:Seule\nTITRE:T\navant\nIMG:labo\nmilieu\nIMG:becr\nfin");
        ecrireImage("data/assets/aide/labo.png", QSize(720, 580));
        ecrireImage("data/assets/aide/becr.png", QSize(30, 20));
        QScopedPointer<DialogAide> d(new DialogAide);
        d->show();
        // The page has its real width only once the window is laid out on screen, so the measures
        // below must wait for that.
        QVERIFY(QTest::qWaitForWindowExposed(d.data()));
        if (largeur > 0)
            d->resize(largeur, d->height());
        // Lets the resize reach the page, which has to fit its pictures again before they are
        // measured.
        QApplication::processEvents();
        QTextEdit* p = page(d.data());
        // The margin is taken off on both sides: what remains is the room a picture has on a line.
        const qreal largeurPage = p->viewport()->width() - 2 * p->document()->documentMargin();
        QVERIFY(largeurPage > 100);
        const QStringList vues = imagesDe(p->document());
        QCOMPARE(vues.size(), 2);
        // The size is the last word of "address 720x580", which splits into 720 and 580. Counting
        // from the end keeps this right when the folder's path has spaces.
        const QStringList grande = vues.at(0).section(QLatin1Char(' '), -1).split(QLatin1Char('x'));
        const double l = grande.at(0).toDouble();
        const double h = grande.at(1).toDouble();
        // Shrunk to about the page's width, not below it.
        const QString ou = vues.at(0) + QStringLiteral(" in %1").arg(largeurPage);
        // With 800 or more the picture, 720 wide, must keep its own width. Below that it must fill
        // at least 80 % of the page without passing it: on a page of 500, between 400 and 500.
        if (largeurPage >= 800)
            QCOMPARE(l, 720.0);
        else
            QVERIFY2(l < 720 && l <= largeurPage && l >= 0.8 * largeurPage, qPrintable(ou));
        // The height must follow the width to half a pixel: 360 wide calls for 290 high.
        QVERIFY2(qAbs(h - l * 580.0 / 720.0) <= 0.5, qPrintable(vues.at(0)));
        // A shrunk picture is drawn from a copy scaled smoothly to at least
        // the pixels it covers, not from the file's picture squeezed.
        const QString nom = vues.at(0).section(QLatin1Char(' '), 0, -2);
        const QImage montree = p->document()->resource(QTextDocument::ImageResource, QUrl(nom)).value<QImage>();
        QVERIFY2(!montree.isNull(), qPrintable(nom));
        if (l < 720) {
            // The upper bound counts the screen's pixel ratio: at a ratio of 2, a picture shown
            // 400 wide may come from a copy of 800, since 1440 is the limit.
            QVERIFY2(montree.width() >= l && montree.width() < 720 * d->devicePixelRatioF(), qPrintable(QStringLiteral("%1 %2").arg(nom).arg(montree.width())));
            QVERIFY(montree.pixelColor(montree.width() / 2, montree.height() / 2) == QColor(Qt::darkCyan));
        } else {
            QCOMPARE(montree.size(), QSize(720, 580));
        }
        QVERIFY(vues.at(1).endsWith(QStringLiteral(" 30x20")));
        // The scroll range may settle only after further events, so it is polled rather than read
        // once.
        QTRY_COMPARE(p->horizontalScrollBar()->maximum(), 0);
    }

    // Every page of the shipped manual shows with all its pictures.
    void aideLivree()
    {
        copierDepuisLesSources("data/assets/aide/aide.txt");
        for (const QString& f : QDir(QStringLiteral(ONDIVAR_SOURCE_DIR "/data/assets/aide")).entryList({"*.png"}))
            copierDepuisLesSources("data/assets/aide/" + f);
        QScopedPointer<DialogAide> d(new DialogAide);
        // Without this, an empty table would let the loop below pass having checked nothing.
        QVERIFY(sommaire(d.data())->count() > 10);
        for (int i = 0; i < sommaire(d.data())->count(); ++i) {
            emit sommaire(d.data())->itemClicked(sommaire(d.data())->item(i));
            const QTextDocument* document = page(d.data())->document();
            // A page that failed to open would be nearly empty; the entry's title is printed to
            // tell which one.
            QVERIFY2(document->characterCount() > 100, qPrintable(sommaire(d.data())->item(i)->text()));
            for (const QString& vue : imagesDe(document))
                QVERIFY2(!vue.endsWith(" 0x0"), qPrintable(vue));
        }
    }

    // ------------------------------------------------------------ tour

    void tour_data()
    {
        QTest::addColumn<QByteArray>("contenu");
        // A <NEXT> after the last page closes it and must not open a third, empty one: both rows
        // expect the same two pages.
        QTest::newRow("avec fin") << QByteArray("Bienvenue\nligne 1\nligne 2\n<NEXT>\nSuite\nligne 3\n<NEXT>");
        QTest::newRow("sans fin") << QByteArray("Bienvenue\nligne 1\nligne 2\n<NEXT>\nSuite\nligne 3");
    }
    void tour()
    {
        QFETCH(QByteArray, contenu);
        QDir().mkpath("data/assets/aide");
        DossierTest::ecrire("data/assets/aide/priseEnMain.txt", contenu);
        QScopedPointer<DialogPriseEnMain> t(new DialogPriseEnMain);
        QCOMPARE(t->windowTitle(), QStringLiteral("Aide à la prise en main"));
        QCOMPARE(t->size(), QSize(700, 500));
        QCOMPARE(texte(t.data(), "Titre"), QStringLiteral("Bienvenue"));
        // The first line of a page is its title; the others make the explanation, each with its
        // line feed, the last included.
        QCOMPARE(texte(t.data(), "Explication"), QStringLiteral("ligne 1\nligne 2\n"));
        QCOMPARE(texte(t.data(), "Pages"), QStringLiteral("1/2"));
        QVERIFY(!bouton(t.data(), "Precedent")->isEnabled());
        QVERIFY(bouton(t.data(), "Suivant")->isEnabled());

        bouton(t.data(), "Suivant")->click();
        QCOMPARE(texte(t.data(), "Titre"), QStringLiteral("Suite"));
        QCOMPARE(texte(t.data(), "Explication"), QStringLiteral("ligne 3\n"));
        QCOMPARE(texte(t.data(), "Pages"), QStringLiteral("2/2"));
        QVERIFY(bouton(t.data(), "Precedent")->isEnabled());
        QVERIFY(!bouton(t.data(), "Suivant")->isEnabled());

        bouton(t.data(), "Precedent")->click();
        QCOMPARE(texte(t.data(), "Pages"), QStringLiteral("1/2"));
    }

    void tourSansFichier()
    {
        // With no file there is no page: the texts stay at these generic words, and neither button
        // has anywhere to go.
        QScopedPointer<DialogPriseEnMain> t(new DialogPriseEnMain);
        QCOMPARE(texte(t.data(), "Titre"), QStringLiteral("Titre"));
        QCOMPARE(texte(t.data(), "Explication"), QStringLiteral("Explications"));
        QCOMPARE(texte(t.data(), "Pages"), QStringLiteral("0/0"));
        QVERIFY(!bouton(t.data(), "Precedent")->isEnabled());
        QVERIFY(!bouton(t.data(), "Suivant")->isEnabled());
    }

    // ------------------------------------------------------------ about box

    void aPropos_data()
    {
        QTest::addColumn<bool>("images");
        QTest::newRow("avec ses images") << true;
        QTest::newRow("images absentes") << false;
    }
    void aPropos()
    {
        QFETCH(bool, images);
        if (images) {
            // Copied before the dialog is built, since it is looked at as soon as it is
            // constructed.
            copierDepuisLesSources("data/assets/splash.png");
            copierDepuisLesSources("data/assets/qt.png");
        }
        Navigateur navigateur;
        // From here on an https address goes to navigateur instead of opening a real browser.
        QDesktopServices::setUrlHandler("https", &navigateur, "ouvrir");
        // A plain pointer, unlike the other dialogs here: this one is closed at the end and
        // deletes itself.
        auto* d = new DialogAPropos;
        QSignalSpy fin(d, &QDialog::finished);
        QCOMPARE(d->windowTitle(), QStringLiteral("A Propos"));
        QCOMPARE(texte(d, "label_2"), QStringLiteral("Ondivar a été réalisé par la"));
        // The version the program runs on, as the toolkit gives it at run time.
        QCOMPARE(texte(d, "label_5"), QStringLiteral("Basé sur une version non modifiée de Qt ")
                                          + QString::fromLatin1(qVersion())
                                          + QStringLiteral(" sous licence GPL/LGPL"));
        const QLabel* img = d->findChild<QLabel*>("Img");
        QCOMPARE(img->text(), QString());
        // The picture must be there exactly when its file is; the dialog must open either way.
        QCOMPARE(!img->pixmap(Qt::ReturnByValue).isNull(), images);
        if (images)
            QCOMPARE(img->pixmap(Qt::ReturnByValue).size(), QImage("data/assets/splash.png").size());
        QCOMPARE(bouton(d, "Qt")->icon().pixmap(64, 64).isNull(), !images);
        QCOMPARE(bouton(d, "Qt")->iconSize(), QSize(64, 64));

        bouton(d, "Qt")->click();
        // Taken back before navigateur goes out of scope, so that no later address is sent to a
        // destroyed object.
        QDesktopServices::unsetUrlHandler("https");
        QCOMPARE(navigateur.ouvertes, QList<QUrl>{QUrl(QString::fromLatin1(Adresses::siteQt))});

        // Turns null when the dialog is deleted. That may come only once events run, after click()
        // has returned, hence the QTRY below.
        QPointer<DialogAPropos> garde(d);
        d->show();
        bouton(d, "Fermer")->click();
        QTRY_VERIFY(garde.isNull());
        QCOMPARE(fin.count(), 1);
    }

    // ------------------------------------------------------------ main window

    // The help and the about box are read beside the running laboratory:
    // windows of their own, not modal, that pause nothing; asked for again,
    // the one open comes up rather than a second.
    void dialoguesDuMenu_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("titre");
        QTest::newRow("aide") << "actionAide" << "Aide";
        QTest::newRow("à propos") << "actionAPropos" << "A Propos";
    }
    void dialoguesDuMenu()
    {
        QFETCH(QString, action);
        MainWindow* fenetre = fenetreDejaLancee();
        fenetre->show();
        QVERIFY(QTest::qWaitForWindowExposed(fenetre));
        fenetre->findChild<QAction*>(action)->trigger();
        QVERIFY(!fenetre->paillasse()->horloge().enPause());
        // A dialog opened with exec() would be the active modal widget here, and trigger() would
        // not have returned.
        QCOMPARE(QApplication::activeModalWidget(), static_cast<QWidget*>(nullptr));
        const QList<QDialog*> ouverts = fenetre->findChildren<QDialog*>();
        QCOMPARE(ouverts.size(), 1);
        QDialog* d = ouverts.first();
        QVERIFY(d->isVisible());
        QVERIFY(d->isWindow());
        QTEST(d->windowTitle(), "titre");
        // The main window is the parent, so deleting it deletes a dialog still open; isWindow()
        // above tells that the dialog is nonetheless a window of its own.
        QCOMPARE(d->parentWidget(), fenetre);
        QCOMPARE(d->windowModality(), Qt::NonModal);
        // The laboratory goes on ticking while it is open.
        const int ticks = fenetre->paillasse()->horloge().ticksTotal();
        // Polling runs the event loop, which lets the laboratory's clock advance.
        QTRY_VERIFY(fenetre->paillasse()->horloge().ticksTotal() > ticks);

        fenetre->activateWindow();
        fenetre->findChild<QAction*>(action)->trigger();
        // The same list, pointer for pointer: neither a second dialog nor a new one in place of
        // the first.
        QCOMPARE(fenetre->findChildren<QDialog*>(), ouverts);
        QVERIFY(d->isVisible());

        QPointer<QDialog> garde(d);
        bouton(d, "Fermer")->click();
        QTRY_VERIFY(garde.isNull());
        QVERIFY(!fenetre->paillasse()->horloge().enPause());
        // Closed, it opens anew.
        fenetre->findChild<QAction*>(action)->trigger();
        QCOMPARE(fenetre->findChildren<QDialog*>().size(), 1);
        QVERIFY(fenetre->findChildren<QDialog*>().first()->isVisible());
        // Takes along the dialog just opened again, its child.
        delete fenetre;
    }

    // Two tours are independent windows; none of them pauses the laboratory,
    // and closing the main window takes the open ones with it.
    void tourDepuisLeMenu()
    {
        QDir().mkpath("data/assets/aide");
        DossierTest::ecrire("data/assets/aide/priseEnMain.txt", "A\na\n<NEXT>\nB\nb\n<NEXT>\nC\nc");
        MainWindow* fenetre = fenetreDejaLancee();
        fenetre->findChild<QAction*>("actionPriseEnMain")->trigger();
        // priseEnMain() gives the tour opened last, so each one is noted before the next trigger()
        // replaces it.
        QPointer<DialogPriseEnMain> premier = fenetre->priseEnMain();
        QVERIFY(premier && premier->isVisible());
        // Having no parent, the tour isn't deleted by Qt's ownership: the check at the end of this
        // test covers what the main window does itself.
        QVERIFY(!premier->parentWidget());
        QVERIFY(!fenetre->paillasse()->horloge().enPause());
        // Moves the first tour to page 2, so that the second one opening at 1/3 shows that they
        // share no position.
        bouton(premier, "Suivant")->click();

        fenetre->findChild<QAction*>("actionPriseEnMain")->trigger();
        QPointer<DialogPriseEnMain> second = fenetre->priseEnMain();
        QVERIFY(second && second != premier);
        QCOMPARE(texte(second, "Pages"), QStringLiteral("1/3"));
        QCOMPARE(texte(premier, "Pages"), QStringLiteral("2/3"));

        bouton(second, "Quitter")->click();
        QTRY_VERIFY(second.isNull());
        // Once the latest tour is closed the main window gives none, even though the first is
        // still open.
        QVERIFY(!fenetre->priseEnMain());
        QVERIFY(premier);
        delete fenetre;
        // Checked at once, without polling: the tour must be gone by the time the main window's
        // destructor returns.
        QVERIFY(premier.isNull());
    }

private:
    // The preferences are prepared before the main window is built, in the test's own folder. The
    // caller owns the window and must delete it before cleanup() removes that folder.
    MainWindow* fenetreDejaLancee()
    {
        Preferences::creerSiAbsent();
        Preferences p;
        p.charger();
        p.setDejaLance();
        return new MainWindow;
    }

    QScopedPointer<DossierTest> m_dossier;
};

// Gives the program its main(), with the application object the widgets need. The moc output is
// included below because classes with Q_OBJECT are defined in this source file rather than in a
// header.
QTEST_MAIN(TestAide)
#include "tst_aide.moc"
