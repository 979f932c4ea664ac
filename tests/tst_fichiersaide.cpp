/*
 * Checks the two readers of shipped text, FichierAide for the manual and FichierPriseEnMain for
 * the tour. Small files written into a fresh test folder pin down the format line by line, and the
 * same readers then load the repository's own copies, whose raw lines are counted apart from the
 * reader to compare results. File names given without a folder land in the test folder, so each
 * row relies on init() having made it.
 */
#include "DossierTest.h"
#include "EntreeEtrangere.h"
#include "files/FichierAide.h"
#include "files/FichierPriseEnMain.h"

#include <QtTest>

namespace {

using Morceau = FichierAide::Morceau;

// A path of the test's folder (where the program's folders point), taken
// instead where the repository keeps the shipped file.
QString source(const QString& chemin)
{
    // The path is first made relative to the test folder, the current one, then put under the
    // repository root: a file at docs/x in the test folder becomes docs/x in the sources.
    return QStringLiteral(ONDIVAR_SOURCE_DIR "/") + QDir::current().relativeFilePath(chemin);
}

// Empty parts are kept, so a file ending in a line break yields a last empty line.
QStringList lignes(const QString& chemin)
{
    return QString::fromUtf8(DossierTest::lire(chemin)).split(QLatin1Char('\n'));
}

// Flattens the pieces into one string that a failed comparison can print, such as
// "T:a<br>|I:un__". The letter is picked from "TIP" by the numeric value of the kind, so
// reordering that enumeration changes the letters.
QString decrire(const QList<Morceau>& morceaux)
{
    QStringList texte;
    for (const Morceau& m : morceaux)
        texte << QStringLiteral("TIP").mid(int(m.genre), 1) + ":" + m.contenu;
    return texte.join(QLatin1Char('|'));
}

} // namespace

// The help and tour files read alone, from files made here and from the
// copies of the shipped ones.
class TestFichiersAide : public QObject
{
    Q_OBJECT

private slots:
    // QtTest calls init() and cleanup() around each data row, so a file written for one row is
    // gone before the next.
    void init() { m_dossier.reset(new DossierTest); }
    void cleanup() { m_dossier.reset(); }

    void aide_data()
    {
        QTest::addColumn<QByteArray>("contenu");
        QTest::addColumn<QStringList>("entrees");
        QTest::addColumn<QStringList>("pages");
        // A title line opens a page as a heading, and each line after it is added behind a <br>.
        QTest::newRow("deux pages") << QByteArray("SOMMAIRE:Un\nSOMMAIRE:Deux\nTITRE:Premier\nligne a\nTITRE:Second\nligne b")
                                    << QStringList{"Un", "Deux"}
                                    << QStringList{"<h1>Premier</h1><br>ligne a", "<h1>Second</h1><br>ligne b"};
        // Text between the summary and the first title belongs to no page and is dropped.
        QTest::newRow("lignes avant le premier titre")
            << QByteArray("SOMMAIRE:Un\ncach\xc3\xa9\nTITRE:T\nvu")
            << QStringList{"Un"} << QStringList{"<h1>T</h1><br>vu"};
        QTest::newRow("sommaire seul") << QByteArray("SOMMAIRE:Un\nSOMMAIRE:Deux")
                                       << QStringList{"Un", "Deux"} << QStringList{};
        // Once a title has been read, a summary prefix is plain text. The literal is cut before
        // its last "e" because that letter is a hexadecimal digit and would be taken into the \xa9
        // escape.
        QTest::newRow("sommaire après le corps")
            << QByteArray("TITRE:T\nSOMMAIRE:pas une entr\xc3\xa9" "e")
            << QStringList{} << QStringList{"<h1>T</h1><br>SOMMAIRE:pas une entrée"};
        // Prefixes match in capitals only: the first line is dropped as text before a title, the
        // last stays in the page as text.
        QTest::newRow("préfixe en minuscules") << QByteArray("sommaire:x\nTITRE:T\ntitre:y")
                                              << QStringList{} << QStringList{"<h1>T</h1><br>titre:y"};
        // An empty line still brings its own <br>, hence two in a row.
        QTest::newRow("ligne vide") << QByteArray("TITRE:T\n\nfin")
                                    << QStringList{} << QStringList{"<h1>T</h1><br><br>fin"};
    }
    void aide()
    {
        QFETCH(QByteArray, contenu);
        DossierTest::ecrire("aide.txt", contenu);
        FichierAide fichier;
        QVERIFY(fichier.charger("aide.txt"));
        QTEST(fichier.entrees(), "entrees");
        QTEST(fichier.pages(), "pages");
    }

    // Nothing is written first, so loading must return false and leave both lists empty.
    void aideAbsente()
    {
        FichierAide fichier;
        QVERIFY(!fichier.charger());
        QVERIFY(fichier.entrees().isEmpty());
        QVERIFY(fichier.pages().isEmpty());
    }

    void decoupage_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("morceaux");
        QTest::newRow("sans image") << "<h1>T</h1><br>a" << "T:<h1>T</h1><br>a";
        // The text before the image keeps its closing <br>, while the <br> just after the name is
        // consumed, so the last piece starts at "après".
        QTest::newRow("image puis lignes") << "<h1>T</h1><br>avant<br>IMG:becr<br>apr\xc3\xa8s<br>fin"
                                           << "T:<h1>T</h1><br>avant<br>|I:becr|P:après<br>fin";
        // Nothing follows the image, so no empty piece is added after it.
        QTest::newRow("image en fin de page") << "<h1>T</h1><br>avant<br>IMG:becr" << "T:<h1>T</h1><br>avant<br>|I:becr";
        // Two images in a row do have a piece between them, and it is empty. Names take four
        // characters, "un__" being filled up with underscores.
        QTest::newRow("deux images") << "a<br>IMG:un__<br>IMG:deux<br>b"
                                     << "T:a<br>|I:un__|P:|I:deux|P:b";
        // With no <br> behind the four characters, the image is still found and the text piece
        // begins at the name itself.
        QTest::newRow("texte collé au nom") << "a<br>IMG:becrxyz" << "T:a<br>|I:becr|P:becrxyz";
        QTest::newRow("marqueur en minuscules") << "a<br>img:becr" << "T:a<br>img:becr";
    }
    void decoupage()
    {
        QFETCH(QString, page);
        QTEST(decrire(FichierAide::decouper(page)), "morceaux");
    }

    void priseEnMain_data()
    {
        QTest::addColumn<QByteArray>("contenu");
        QTest::addColumn<QStringList>("titres");
        QTest::addColumn<QStringList>("explications");
        // The first line of a page is its title, the others its explanation, each ending in a line
        // break. A line <NEXT> closes the page.
        QTest::newRow("deux pages") << QByteArray("Un\na\nb\n<NEXT>\nDeux\nc\n<NEXT>")
                                    << QStringList{"Un", "Deux"} << QStringList{"a\nb\n", "c\n"};
        // The end of the file closes a page as <NEXT> does.
        QTest::newRow("dernière page sans fin") << QByteArray("Un\na\n<NEXT>\nDeux\nc\nd")
                                                << QStringList{"Un", "Deux"} << QStringList{"a\n", "c\nd\n"};
        // Empty lines are kept as text, and a title followed directly by the marker gives an empty
        // explanation.
        QTest::newRow("lignes vides") << QByteArray("Vide\n\n\n<NEXT>\nTitre seul\n<NEXT>")
                                      << QStringList{"Vide", "Titre seul"} << QStringList{"\n\n", ""};
        // The line break after the last marker leaves one empty line, which must not open a second
        // page.
        QTest::newRow("fin de ligne finale") << QByteArray("Un\na\n<NEXT>\n")
                                             << QStringList{"Un"} << QStringList{"a\n"};
        // Only a line that is exactly <NEXT> closes a page; other case or a leading space makes it
        // text.
        QTest::newRow("marqueur non exact") << QByteArray("Un\n<next>\n <NEXT>\n<NEXT>")
                                            << QStringList{"Un"} << QStringList{"<next>\n <NEXT>\n"};
        // An empty file loads with success and has no page, unlike an absent one.
        QTest::newRow("fichier vide") << QByteArray() << QStringList{} << QStringList{};
    }
    void priseEnMain()
    {
        QFETCH(QByteArray, contenu);
        DossierTest::ecrire("tour.txt", contenu);
        FichierPriseEnMain fichier;
        QVERIFY(fichier.charger("tour.txt"));
        QTEST(fichier.titres(), "titres");
        QTEST(fichier.explications(), "explications");
        QCOMPARE(fichier.nombrePages(), fichier.titres().size());
    }

    // Neither reader reads what is no regular file or is larger than its
    // limit: no entry, no page.
    void fichiersIllisibles_data()
    {
        EntreeEtrangere::ajouterLignes(false);
    }
    void fichiersIllisibles()
    {
        QFETCH(QString, genre);
        // The reader's own limit is passed on, so that the oversized entry is built against it.
        QVERIFY(EntreeEtrangere::creer(genre, "aide.txt", FichierAide::tailleMax));
        FichierAide aide;
        QVERIFY(!aide.charger("aide.txt"));
        QVERIFY(aide.entrees().isEmpty());
        QVERIFY(aide.pages().isEmpty());

        QVERIFY(EntreeEtrangere::creer(genre, "tour.txt", FichierPriseEnMain::tailleMax));
        FichierPriseEnMain tour;
        QVERIFY(!tour.charger("tour.txt"));
        QCOMPARE(tour.nombrePages(), 0);
    }

    void priseEnMainAbsente()
    {
        FichierPriseEnMain fichier;
        QVERIFY(!fichier.charger());
        QCOMPARE(fichier.nombrePages(), 0);
    }

    // Every title line of the shipped manual opens a page that its entry
    // names, and every line of the body reaches its page.
    void aideLivree()
    {
        const QString chemin = source(FichierAide::chemin());
        FichierAide fichier;
        QVERIFY(fichier.charger(chemin));
        const QStringList texte = lignes(chemin);
        const int titres = texte.filter(QRegularExpression("^TITRE:")).size();
        // A floor on the count, so that the comparisons below cannot pass on a nearly empty
        // manual.
        QVERIFY(titres >= 15);
        QCOMPARE(fichier.pages().size(), titres);
        QCOMPARE(fichier.entrees().size(), titres);
        const QString toutesLesPages = fichier.pages().join(QString());
        // The body starts after the summary and one more line: with 2 entries, at index 3. The 6
        // characters of "TITRE:" are cut off because the page shows the title without them.
        for (const QString& ligne : texte.mid(fichier.entrees().size() + 1))
            QVERIFY2(toutesLesPages.contains(ligne.startsWith("TITRE:") ? ligne.mid(6) : ligne), qPrintable(ligne));
        // A summary line placed after a title would be shown to the user as text, and is caught
        // here.
        for (const QString& page : fichier.pages())
            QVERIFY2(!page.contains("SOMMAIRE:"), qPrintable(page.left(60)));
    }

    void imagesDeLAide()
    {
        FichierAide fichier;
        QVERIFY(fichier.charger(source(FichierAide::chemin())));
        int images = 0;
        for (const QString& page : fichier.pages())
            for (const Morceau& m : FichierAide::decouper(page))
                if (m.genre == Morceau::Image) {
                    ++images;
                    // The image is null when its file is absent or cannot be decoded, so a
                    // misspelt name in the manual fails here.
                    const QImage image(source(FichierAide::cheminImage(m.contenu)));
                    QVERIFY2(!image.isNull(), qPrintable(m.contenu));
                    QVERIFY(image.width() <= 740);
                }
        // Without any image the loops above would have checked nothing.
        QVERIFY(images > 0);
    }

    void priseEnMainLivree()
    {
        const QString chemin = source(FichierPriseEnMain::chemin());
        FichierPriseEnMain fichier;
        QVERIFY(fichier.charger(chemin));
        const QStringList texte = lignes(chemin);
        const int fins = texte.count(QStringLiteral("<NEXT>"));
        // Two pages with a marker after each give 2 markers; without the last marker there is 1,
        // plus the open page. To count as closed, the file must end on the marker itself, with no
        // line break behind it.
        QCOMPARE(fichier.nombrePages(), texte.last() == "<NEXT>" ? fins : fins + 1);
        QVERIFY(fichier.nombrePages() >= 6 && fichier.nombrePages() <= 10);
        for (int i = 0; i < fichier.nombrePages(); ++i) {
            QVERIFY(!fichier.titres().at(i).trimmed().isEmpty());
            QVERIFY(!fichier.explications().at(i).trimmed().isEmpty());
        }
    }

    // The shipped texts keep none of the misspellings and wrong statements
    // they once had.
    void textesLivresCorriges_data()
    {
        // Rows hold a flag and not a path because QtTest fills them before init() has run.
        QTest::addColumn<bool>("manuel");
        QTest::newRow("manuel") << true;
        QTest::newRow("prise en main") << false;
    }
    void textesLivresCorriges()
    {
        // Taken here, where the program's folders point at the test's own.
        QFETCH(bool, manuel);
        const QString chemin = manuel ? FichierAide::chemin() : FichierPriseEnMain::chemin();
        const QString texte = QString::fromUtf8(DossierTest::lire(source(chemin)));
        // An empty text contains no phrase at all, so a file that could not be read would pass
        // every check below.
        QVERIFY(!texte.isEmpty());
        // Each phrase is searched exactly, case included, and in both texts: one added for the
        // manual is also barred from the tour.
        const QStringList fautes{
            "detectée", "seul quantité", "non-défini", "°K", "H30+", "Impossiblr", "license",
            "<b>Cancel</b>", "Yes (Oui)", "nombre d'images par seconde", "Le bouton <b>Pause</b>",
            "le montre en entier", "les particules ne bougent plus et les réactions s'arrêtent",
            "<b>Liquide</b> ou <b>Gazeux</b>", "Un fichier illisible est listé",
            "s'affiche sous son nom", "leurs lignes affichent", "le volume qu'ils contiennent",
            "Pour l'arrêter vous-même"};
        for (const QString& faute : fautes)
            QVERIFY2(!texte.contains(faute), qPrintable(faute));
    }

private:
    QScopedPointer<DossierTest> m_dossier;
};

// The generated code is included after the class because Q_OBJECT stands in a source file and not
// in a header.
QTEST_MAIN(TestFichiersAide)
#include "tst_fichiersaide.moc"
