#include "DossierTest.h"
#include "editors/ListeParticuleReaction.h"
#include "editors/ParticuleAjout.h"
#include "files/FichierSimulation.h"
#include "help/DialogAide.h"
#include "help/DialogPriseEnMain.h"
#include "library/DialogSauvegardeParticule.h"
#include "library/DialogSauvegardeSimulation.h"
#include "library/TexteCourt.h"
#include "library/ZoneTexteBornee.h"
#include "model/DonneeParticule.h"
#include "model/Experience.h"
#include "vue/PanneauProtocole.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextBrowser>
#include <QTextEdit>
#include <QTimer>
#include <QtTest>

// Whatever its words, a text in a box lays out in linear time and within a
// bound: no more than TexteCourt::longueurPage characters, and wrapped
// anywhere when it holds a word the usual wrapping would chase to its end
// on every line. A one-word megabyte froze these dialogs for minutes.
namespace {

const int megaMot = 1040000;

// The page of the manual, the tour's text: a word of n characters, a text
// of ordinary words, or a word just past the usual wrapping's reach.
QString texteDe(const QString& genre)
{
    if (genre == "mot long")
        return QString(megaMot, QLatin1Char('a'));
    if (genre == "mot de 600")
        return QStringLiteral("Un ") + QString(600, QLatin1Char('b')) + QStringLiteral(" et la suite.");
    return QStringLiteral("Le titrage de l'acide chlorhydrique par la soude : ouvrez le robinet "
                          "et suivez le pH. ").repeated(20);
}

// What a box lays out: bounded, and never a word too long for its wrapping.
void verifierMiseEnPage(const QString& montre, QTextOption::WrapMode mode)
{
    QVERIFY2(montre.size() <= TexteCourt::longueurPage + 1, qPrintable(QString::number(montre.size())));
    if (mode != QTextOption::WrapAnywhere)
        QVERIFY(TexteCourt::plusLongMot(montre) <= TexteCourt::longueurMot);
}

void ajouterGenres()
{
    QTest::addColumn<QString>("genre");
    QTest::addColumn<bool>("partout");
    QTest::newRow("mot long") << "mot long" << true;
    QTest::newRow("mot de 600") << "mot de 600" << true;
    QTest::newRow("mots ordinaires") << "mots ordinaires" << false;
}

} // namespace

class TestTextes : public QObject
{
    Q_OBJECT

private slots:
    void init() { m_dossier.reset(new DossierTest); }
    void cleanup() { m_dossier.reset(); }

    void plusLongMot_data()
    {
        QTest::addColumn<QString>("texte");
        QTest::addColumn<int>("attendu");
        QTest::newRow("vide") << "" << 0;
        QTest::newRow("un mot") << "abcdef" << 6;
        QTest::newRow("espaces") << "ab abcd a" << 5;
        QTest::newRow("ligne") << "abc\nabcdefg" << 7;
    }
    void plusLongMot()
    {
        QFETCH(QString, texte);
        QFETCH(int, attendu);
        QCOMPARE(TexteCourt::plusLongMot(texte), attendu);
    }

    // A label cannot wrap within a word: one too long gets invisible break
    // points, and nothing else changes.
    void motsCoupables()
    {
        const QString ordinaire = QStringLiteral("Le titrage de l'acide chlorhydrique");
        QCOMPARE(TexteCourt::motsCoupables(ordinaire, 20), ordinaire);
        const QString coupe = TexteCourt::motsCoupables(QStringLiteral("ab ") + QString(50, 'x'), 20);
        QCOMPARE(coupe, QStringLiteral("ab ") + QString(20, 'x') + QChar(0x200B) + QString(20, 'x')
                            + QChar(0x200B) + QString(10, 'x'));
        // Each piece with the break point after it.
        QCOMPARE(TexteCourt::plusLongMot(coupe), 21);
    }

    // The save dialog shows a loaded description; one too long to edit is
    // shown cut and read-only, and saved whole.
    void sauvegarderSimulation_data() { ajouterGenres(); }
    void sauvegarderSimulation()
    {
        QFETCH(QString, genre);
        QFETCH(bool, partout);
        const QString description = texteDe(genre);
        Experience experience;
        experience.setSauvegardee(true);
        experience.setNom(QStringLiteral("Essai"));
        experience.setDescription(description);
        auto* dialogue = new DialogSauvegardeSimulation(&experience);
        auto* boite = dialogue->findChild<QPlainTextEdit*>("Description");
        dialogue->show();
        QApplication::processEvents();
        verifierMiseEnPage(boite->toPlainText(), boite->wordWrapMode());
        QCOMPARE(boite->wordWrapMode() == QTextOption::WrapAnywhere, partout);
        const bool tropLong = description.size() > TexteCourt::longueurPage;
        QCOMPARE(boite->isReadOnly(), tropLong);
        if (!tropLong)
            QCOMPARE(boite->toPlainText(), description);

        dialogue->findChild<QLineEdit*>("NomFichier")->setText(QStringLiteral("essai"));
        QTimer::singleShot(0, [] {
            if (auto* b = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
                b->button(QMessageBox::Ok)->click();
        });
        dialogue->findChild<QPushButton*>("Sauvegarder")->click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        const QString ecrit = QString::fromUtf8(DossierTest::lire(FichierSimulation::chemin("essai")));
        QVERIFY(ecrit.contains(QStringLiteral("Essai\n") + description + QStringLiteral("\nENDOFTHEDESCRIPTION")));
    }

    // A word pasted into the description is cut to the room left, and the
    // box wraps anywhere before the paste lays it out.
    void collerUnMotLong()
    {
        Experience experience;
        auto* dialogue = new DialogSauvegardeSimulation(&experience);
        auto* boite = dialogue->findChild<ZoneTexteBornee*>("Description");
        QVERIFY(boite);
        dialogue->show();
        boite->setTexte(QStringLiteral("Début "));
        boite->moveCursor(QTextCursor::End);
        QCOMPARE(boite->wordWrapMode(), QTextOption::WrapAtWordBoundaryOrAnywhere);
        QApplication::clipboard()->setText(QString(megaMot, QLatin1Char('c')));
        QString message;
        QTimer::singleShot(0, [&message] {
            if (auto* b = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                message = b->text();
                b->button(QMessageBox::Ok)->click();
            }
        });
        boite->paste();
        QCOMPARE(boite->toPlainText().size(), TexteCourt::longueurPage);
        QVERIFY(boite->toPlainText().startsWith(QStringLiteral("Début ccc")));
        QCOMPARE(boite->wordWrapMode(), QTextOption::WrapAnywhere);
        QCOMPARE(message, QStringLiteral("Ce texte est limité à 20000 caractères : le texte collé a été coupé "
                                         "après ses 19994 premiers."));
        // Typing the word away brings the usual wrapping back.
        boite->setPlainText(QStringLiteral("Court"));
        QCOMPARE(boite->wordWrapMode(), QTextOption::WrapAtWordBoundaryOrAnywhere);
        delete dialogue;
    }

    void aide_data() { ajouterGenres(); }
    void aide()
    {
        QFETCH(QString, genre);
        QFETCH(bool, partout);
        const QString page = texteDe(genre);
        QDir().mkpath("data/assets/aide");
        DossierTest::ecrire("data/assets/aide/aide.txt", "SOMMAIRE:Page\nTITRE:" + page.toUtf8() + "\n");
        DialogAide dialogue;
        dialogue.show();
        QApplication::processEvents();
        auto* boite = dialogue.findChild<QTextEdit*>("Aide");
        const QString montre = boite->toPlainText();
        verifierMiseEnPage(montre, boite->wordWrapMode());
        QCOMPARE(boite->wordWrapMode() == QTextOption::WrapAnywhere, partout);
        // The title line and the line feed after it.
        if (page.size() <= TexteCourt::longueurPage)
            QCOMPARE(montre.trimmed(), page.trimmed());
        else
            QVERIFY(montre.startsWith(page.left(TexteCourt::longueurPage - 10)));
    }

    void priseEnMain_data() { ajouterGenres(); }
    void priseEnMain()
    {
        QFETCH(QString, genre);
        QFETCH(bool, partout);
        // Title and text together within the tour's megabyte.
        const QString texte = texteDe(genre).left(500000);
        QDir().mkpath("data/assets/aide");
        DossierTest::ecrire("data/assets/aide/priseEnMain.txt",
                            texte.toUtf8() + "\n" + texte.toUtf8() + "\n<NEXT>\n");
        DialogPriseEnMain dialogue;
        dialogue.show();
        QApplication::processEvents();
        auto* boite = dialogue.findChild<QPlainTextEdit*>("Explication");
        verifierMiseEnPage(boite->toPlainText(), boite->wordWrapMode());
        QCOMPARE(boite->wordWrapMode() == QTextOption::WrapAnywhere, partout);
        auto* titre = dialogue.findChild<QLabel*>("Titre");
        QCOMPARE(titre->text().remove(QChar(0x200B)), TexteCourt::nom(texte));
        QVERIFY(titre->wordWrap());
        // However long the title, the window keeps to the screen.
        QVERIFY(dialogue.width() < 2000);
    }

    // The protocol panel beside the laboratory shows the loaded simulation's
    // name and description as the other views do: a word longer than a page
    // as its description, or as its name, lays out cut and broken.
    void protocole_data()
    {
        QTest::addColumn<QString>("texte");
        QTest::addColumn<bool>("partout");
        QTest::newRow("mot de deux pages") << QString(2 * TexteCourt::longueurPage, QLatin1Char('a')) << true;
        QTest::newRow("mot de 600") << texteDe("mot de 600") << true;
        QTest::newRow("mots ordinaires") << texteDe("mots ordinaires") << false;
    }
    void protocole()
    {
        QFETCH(QString, texte);
        QFETCH(bool, partout);
        PanneauProtocole panneau;
        panneau.resize(300, 600);
        panneau.setProtocole(texte, texte);
        panneau.show();
        QApplication::processEvents();
        auto* boite = panneau.findChild<QTextBrowser*>("protocoleTexte");
        verifierMiseEnPage(panneau.texte(), boite->wordWrapMode());
        QCOMPARE(boite->wordWrapMode() == QTextOption::WrapAnywhere, partout);
        QCOMPARE(panneau.texte(), TexteCourt::couper(texte, TexteCourt::longueurPage));
        const QString titre = panneau.titre();
        QCOMPARE(QString(titre).remove(QChar(0x200B)), QStringLiteral("Protocole : ") + TexteCourt::nom(texte));
        QVERIFY(TexteCourt::plusLongMot(titre) <= TexteCourt::longueurMotTitre + 1);
    }

    // A choice of species does not grow to the longest name a file holds:
    // the save-particle dialog, a fill row and a reaction row stay within
    // the smallest projector's 1024 pixels (the dialog was 2070 wide).
    void choixEspece_data()
    {
        QTest::addColumn<QString>("vue");
        QTest::newRow("sauvegarde d'une particule") << "sauvegarde";
        QTest::newRow("ligne de remplissage") << "remplissage";
        QTest::newRow("ligne de réaction") << "reaction";
    }
    void choixEspece()
    {
        QFETCH(QString, vue);
        Experience experience;
        DonneeParticule espece(0);
        espece.setNom(QString(TexteCourt::longueurNom, QChar(0xE9)));
        espece.setFormule(QStringLiteral("E"));
        experience.ajouterParticule(espece);
        std::unique_ptr<QWidget> w;
        if (vue == "sauvegarde")
            w.reset(new DialogSauvegardeParticule(&experience));
        else if (vue == "remplissage")
            w.reset(new ParticuleAjout(&experience, Remplissage::Becher));
        else
            w.reset(new ListeParticuleReaction(false, experience.particules(), nullptr));
        w->show();
        QVERIFY2(w->sizeHint().width() < 1024, qPrintable(QString::number(w->sizeHint().width())));
        QCOMPARE(w->findChild<QComboBox*>()->currentText(), espece.nom());
    }

private:
    QScopedPointer<DossierTest> m_dossier;
};

QTEST_MAIN(TestTextes)
#include "tst_textes.moc"
