/*
 * Checks how FichierTexte loads, holds and saves a text file as lines. Most tests put raw bytes on
 * disk with DossierTest, run a load or a save, then compare the lines, the remembered path, the
 * reason given and the bytes left on disk. Two rules run through them: a load that fails leaves
 * the object as it was, and a save that fails leaves the old file whole. Some tests change process
 * or system state, such as folder rights, a resource limit or a signal, and put it back before
 * their first check.
 */
#include "DossierTest.h"
#include "EntreeEtrangere.h"
#include "files/FichierTexte.h"

#include <QFileDevice>
#include <QtTest>
#include <csignal>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

class TestFichierTexte : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls init() and cleanup() around each test function, and around each data row of
    // one. The tests use names relative to the current folder, and one expects to find only its
    // own file there, so each run has to start from an empty folder.
    void init() { m_dossier.reset(new DossierTest); }
    void cleanup() { m_dossier.reset(); }

    void constructionVide()
    {
        FichierTexte f;
        QCOMPARE(f.nombreLignes(), 0);
        // A new object has the word "null" as its path, whereas one whose constructor failed to
        // load has an empty path; see fichierAbsentGardeLEtat().
        QCOMPARE(f.chemin(), QStringLiteral("null"));
    }

    void chargementDecoupe_data()
    {
        QTest::addColumn<QByteArray>("octets");
        QTest::addColumn<QStringList>("lignes");
        QTest::newRow("CR LF") << QByteArray("a\r\nb\r\n") << QStringList{"a", "b", ""};
        QTest::newRow("LF") << QByteArray("a\nb") << QStringList{"a", "b"};
        // An empty file still gives one empty line, unlike a new object, which has none.
        QTest::newRow("vide") << QByteArray() << QStringList{""};
        // The length 7 is given because the literal would otherwise end at its NUL. Reading stops
        // at that byte: "b" is kept, and "c" and "d" are lost.
        QTest::newRow("NUL") << QByteArray("a\nb\0c\nd", 7) << QStringList{"a", "b"};
        // A carriage return is dropped wherever it stands, not only before a line feed, so "x\ry"
        // reads as "xy".
        QTest::newRow("CR seul dans la ligne") << QByteArray("x\ry\n") << QStringList{"xy", ""};
        QTest::newRow("UTF-8") << QByteArray("Déjà lancé : Oui\nμ·L⁻¹")
                               << QStringList{QString::fromUtf8("Déjà lancé : Oui"), QString::fromUtf8("μ·L⁻¹")};
        // A mark left by an editor at the very start is no part of the text.
        QTest::newRow("marque d'ordre") << QByteArray("\xef\xbb\xbf" "a\n\xef\xbb\xbf" "b")
                                        << QStringList{"a", QString(QChar(0xFEFF)) + "b"};
    }
    void chargementDecoupe()
    {
        QFETCH(QByteArray, octets);
        QFETCH(QStringList, lignes);
        DossierTest::ecrire("f.txt", octets);
        FichierTexte f;
        QVERIFY(f.charger("f.txt"));
        QCOMPARE(f.chemin(), QStringLiteral("f.txt"));
        // The count comes first: QCOMPARE leaves the function when it fails, so the loop below
        // never asks for a line that is not there.
        QCOMPARE(f.nombreLignes(), lignes.size());
        for (int i = 0; i < lignes.size(); ++i)
            QCOMPARE(f.ligne(i), lignes.at(i));
    }

    void crlfReecritEnLf()
    {
        DossierTest::ecrire("f.txt", "a\r\nb\r\n");
        FichierTexte f("f.txt");
        QVERIFY(f.sauvegarder());
        // The line ends are not remembered. The last line feed survives because the text was split
        // into "a", "b" and an empty third line.
        QCOMPARE(DossierTest::lire("f.txt"), QByteArray("a\nb\n"));
    }

    void sauvegardeSansLignesDonneFichierVide()
    {
        DossierTest::ecrire("f.txt", "ancien");
        FichierTexte f;
        QVERIFY(f.sauvegarder("f.txt"));
        // Zero lines save as zero bytes, and the old content goes.
        QCOMPARE(DossierTest::lire("f.txt"), QByteArray());
    }

    void sauvegardeAccentsEtSautsDeLigne()
    {
        FichierTexte f;
        f.ajouter(QString::fromUtf8("éèà"));
        f.ajouter(QStringList{"x\ny", "z"});
        // An added string is one entry even with a line feed inside it: "éèà", "x\ny" and "z" make
        // three. The file then holds three line feeds, so reading it back gives four lines.
        QCOMPARE(f.nombreLignes(), 3);
        QVERIFY(f.sauvegarder("g.txt"));
        QCOMPARE(DossierTest::lire("g.txt"), QString::fromUtf8("éèà\nx\ny\nz").toUtf8());
        FichierTexte relu("g.txt");
        QCOMPARE(relu.nombreLignes(), 4);
        QCOMPARE(relu.ligne(0), QString::fromUtf8("éèà"));
        QCOMPARE(relu.ligne(1), QStringLiteral("x"));
        QCOMPARE(relu.ligne(2), QStringLiteral("y"));
    }

    void fichierAbsentGardeLEtat()
    {
        DossierTest::ecrire("p.txt", "un\ndeux");
        FichierTexte f("p.txt");
        // The failed load must change neither the lines nor the path, otherwise a later save()
        // without a path could write to the wrong file.
        QVERIFY(!f.charger("absent.txt"));
        QCOMPARE(f.nombreLignes(), 2);
        QCOMPARE(f.ligne(1), QStringLiteral("deux"));
        QCOMPARE(f.chemin(), QStringLiteral("p.txt"));

        FichierTexte rate("absent.txt");
        QCOMPARE(rate.nombreLignes(), 0);
        // The constructor cannot return a failure; it shows as zero lines and an empty path, and a
        // save without a path then fails.
        QCOMPARE(rate.chemin(), QString());
        QVERIFY(!rate.sauvegarder());
    }

    // Only a regular file, links followed, of at most the limit is read;
    // anything else fails as a file that cannot be opened, and leaves the
    // object as it was.
    void entreesRefusees_data()
    {
        EntreeEtrangere::ajouterLignes(false);
    }
    void entreesRefusees()
    {
        QFETCH(QString, genre);
        const qint64 limite = 1000;
        // The limit also goes to the helper, so that the "trop" kind can be made too big for this
        // very value.
        QVERIFY(EntreeEtrangere::creer(genre, "e", limite));
        DossierTest::ecrire("p.txt", "un\ndeux");
        FichierTexte f("p.txt");
        QVERIFY(!f.charger("e", limite));
        QCOMPARE(f.nombreLignes(), 2);
        QCOMPARE(f.chemin(), QStringLiteral("p.txt"));
        // Not the program's, whatever the limit.
        if (genre != "trop") {
            // The constructor is given no limit here, so a file that is only too big for 1000
            // bytes could load; that kind is skipped.
            FichierTexte rate("e");
            QCOMPARE(rate.nombreLignes(), 0);
        }
    }

    void limiteDeTaille_data()
    {
        QTest::addColumn<qint64>("taille");
        QTest::addColumn<qint64>("limite");
        QTest::addColumn<bool>("lu");
        QTest::newRow("à la limite") << qint64(1000) << qint64(1000) << true;
        QTest::newRow("un octet de trop") << qint64(1001) << qint64(1000) << false;
        // A limit of -1 is a mark for the test below, which then calls charger() without a limit;
        // it is not passed on.
        QTest::newRow("défaut, à la limite") << FichierTexte::tailleMaxParDefaut << qint64(-1) << true;
        QTest::newRow("défaut, un octet de trop") << FichierTexte::tailleMaxParDefaut + 1 << qint64(-1) << false;
    }
    void limiteDeTaille()
    {
        QFETCH(qint64, taille);
        QFETCH(qint64, limite);
        const QByteArray octets = EntreeEtrangere::texteDeTaille(taille);
        DossierTest::ecrire("f.txt", octets);
        FichierTexte f;
        const bool lu = limite < 0 ? f.charger("f.txt") : f.charger("f.txt", limite);
        QTEST(lu, "lu");
        // The whole text has to be there, not a part cut at the limit: the number of lines is the
        // number of line feeds plus one.
        if (lu)
            QCOMPARE(f.nombreLignes(), octets.count('\n') + 1);
    }

    void lienVersUnFichier()
    {
        DossierTest::ecrire("cible.txt", "a\nb");
        QVERIFY(QFile::link("cible.txt", "lien.txt"));
        FichierTexte f;
        // The limit applies to the target, which holds 3 bytes, and not to the link, whose target
        // name alone has 9 characters. A limit of 3 therefore passes and 2 fails.
        QVERIFY(f.charger("lien.txt", 3));
        QCOMPARE(f.nombreLignes(), 2);
        QVERIFY(!f.charger("lien.txt", 2));
    }

    // Text is what the program writes; anything else still loads as the
    // line file always did, but says so.
    void texte_data()
    {
        QTest::addColumn<QByteArray>("octets");
        QTest::addColumn<bool>("texte");
        QTest::newRow("UTF-8") << QByteArray("D\xc3\xa9j\xc3\xa0\nx") << true;
        QTest::newRow("vide") << QByteArray() << true;
        // The literal is in two pieces because a hex escape takes in each hex digit that follows:
        // written together, \xbf and "a" would be read as one number.
        QTest::newRow("marque d'ordre") << QByteArray("\xef\xbb\xbf" "a") << true;
        QTest::newRow("NUL") << QByteArray("a\0b", 3) << false;
        QTest::newRow("Latin-1") << QByteArray("D\xe9" "j\xe0") << false;
        // 0xC3 opens a two-byte UTF-8 sequence, and the file ends before its second byte.
        QTest::newRow("séquence coupée") << QByteArray("a\xc3") << false;
        QTest::newRow("binaire") << EntreeEtrangere::binaire() << false;
    }
    void texte()
    {
        QFETCH(QByteArray, octets);
        DossierTest::ecrire("f.txt", octets);
        FichierTexte f;
        QVERIFY(f.charger("f.txt"));
        QTEST(f.estTexte(), "texte");
        // The answer belongs to the latest load: a good file read after a bad one must clear the
        // mark.
        DossierTest::ecrire("g.txt", "ok");
        QVERIFY(f.charger("g.txt"));
        QVERIFY(f.estTexte());
    }

    void cheminMemoriseEtSauvegardeAilleurs()
    {
        DossierTest::ecrire("p.txt", "a");
        FichierTexte f("p.txt");
        f.setLigne(0, "b");
        QVERIFY(f.sauvegarder("q.txt"));
        // Saving to a given path does not change the remembered one, so the next save without a
        // path goes to p.txt.
        QCOMPARE(f.chemin(), QStringLiteral("p.txt"));
        QCOMPARE(DossierTest::lire("p.txt"), QByteArray("a"));
        QVERIFY(f.sauvegarder());
        QCOMPARE(DossierTest::lire("p.txt"), QByteArray("b"));
        QCOMPARE(DossierTest::lire("q.txt"), QByteArray("b"));
    }

    // A folder the user cannot write to: no temporary file can be made
    // there, so the file stays as it was, even one the user may write (a
    // write in place would leave it cut short by a full disk or a kill),
    // and the reason says so. Root writes anywhere, so the save runs in a
    // child process that has become an ordinary user.
    void dossierNonInscriptible_data()
    {
        QTest::addColumn<bool>("fichierInscriptible");
        QTest::newRow("fichier en lecture seule") << false;
        QTest::newRow("fichier inscriptible") << true;
    }
    void dossierNonInscriptible()
    {
        QFETCH(bool, fichierInscriptible);
        QDir().mkdir("ro");
        DossierTest::ecrire("ro/p.txt", "ancien");
        // The execute right is needed on a folder to reach the files inside it; only the write
        // right is left out.
        const auto lecture = QFileDevice::ReadOwner | QFileDevice::ExeOwner | QFileDevice::ReadGroup
            | QFileDevice::ExeGroup | QFileDevice::ReadOther | QFileDevice::ExeOther;
        // The folder around "ro" is opened too, because the child becomes another user and must be
        // able to pass through it.
        QFile::setPermissions(m_dossier->chemin(""), lecture | QFileDevice::WriteOwner);
        if (fichierInscriptible)
            QFile::setPermissions("ro/p.txt", QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                      | QFileDevice::ReadOther | QFileDevice::WriteOther);
        // This comes after p.txt is written, since nothing can be created in the folder by an
        // ordinary user from here on.
        QFile::setPermissions("ro", lecture);
        FichierTexte f;
        f.ajouter("nouveau");

        // 0: refused with the reason, 1: saved, 3: refused without it.
        const pid_t enfant = fork();
        if (enfant == 0) {
            // The group is given up first: once the user is no longer root, the process may not
            // change its group.
            if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0))
                _exit(2);
            QString raison;
            // The child leaves through _exit(), so it does not run the test program's exit
            // handlers or flush its copied buffers. Its exit code is all the parent learns.
            if (f.sauvegarder("ro/p.txt", &raison))
                _exit(1);
            _exit(raison == QStringLiteral("le dossier n'accepte pas de fichier temporaire : "
                                           "l'ancien fichier est gardé") ? 0 : 3);
        }
        int statut = -1;
        waitpid(enfant, &statut, 0);
        // The write right comes back before any check, because a failing check returns at once and
        // the folder could then not be emptied.
        QFile::setPermissions("ro", lecture | QFileDevice::WriteOwner);
        QVERIFY(WIFEXITED(statut));
        QCOMPARE(WEXITSTATUS(statut), 0);
        QCOMPARE(DossierTest::lire("ro/p.txt"), QByteArray("ancien"));
        // Hidden files are listed as well, so a temporary file left behind under a dotted name
        // would show.
        QCOMPARE(QDir("ro").entryList(QDir::Files | QDir::Hidden), QStringList{"p.txt"});
    }

    // A name over the file system's 255 bytes (200 "é" are 400) fails
    // with its reason, whole.
    void nomTropLong()
    {
        FichierTexte f;
        f.ajouter("x");
        const QString nom = QString(200, QChar(0xe9)) + ".txt";
        QString raison;
        QVERIFY(!f.sauvegarder(nom, &raison));
        QCOMPARE(raison, QStringLiteral("nom de fichier trop long (plus de 255 octets)"));
        // 125 "é" take 250 bytes and ".txt" 4, so 254 in all, just under the limit. Little room is
        // left to lengthen the name for a temporary file.
        QVERIFY(f.sauvegarder(QString(125, QChar(0xe9)) + ".txt", &raison));
        // The variable still held the message of the refused save: a successful one empties it.
        QCOMPARE(raison, QString());
    }

    void dossierAbsentEchoue()
    {
        FichierTexte f;
        f.ajouter("x");
        QString raison;
        QVERIFY(!f.sauvegarder("pas/de/dossier.txt", &raison));
        // The save does not create the missing folders.
        QVERIFY(!QFile::exists("pas/de/dossier.txt"));
        QCOMPARE(raison, QStringLiteral("le dossier n'existe pas"));
    }

    // A write that fails after the file was opened (here the file-size
    // limit) is reported, and the previous file is left whole.
    void erreurDEcritureDetectee()
    {
        DossierTest::ecrire("p.txt", "ancien");
        FichierTexte f;
        f.ajouter(QString(4096, QLatin1Char('x')));

        rlimit avant;
        getrlimit(RLIMIT_FSIZE, &avant);
        rlimit limite = avant;
        // Only the soft limit is lowered, as a process without privileges may raise it again up to
        // the hard one. The 4096 characters go well past 100 bytes.
        limite.rlim_cur = 100;
        // By default this signal ends the process. Ignored, it lets the write return an error that
        // the save can report.
        signal(SIGXFSZ, SIG_IGN);
        setrlimit(RLIMIT_FSIZE, &limite);
        QString raison;
        const bool ok = f.sauvegarder("p.txt", &raison);
        // The limit is restored before the checks, which may leave the function early; otherwise
        // it would hold for the following tests and for any log file.
        setrlimit(RLIMIT_FSIZE, &avant);
        signal(SIGXFSZ, SIG_DFL);

        QVERIFY(!ok);
        QCOMPARE(raison, QStringLiteral("écriture interrompue (disque plein ?) : l'ancien fichier est gardé"));
        QCOMPARE(QDir(".").entryList(QDir::Files | QDir::Hidden), QStringList{"p.txt"});
        QCOMPARE(DossierTest::lire("p.txt"), QByteArray("ancien"));
    }

    // Lines the reader would not give back as they are: the save refuses
    // them with its reason and writes nothing, rather than report a file
    // that does not reopen.
    void texteIntenableRefuse_data()
    {
        QTest::addColumn<QString>("ligne");
        QTest::newRow("NUL") << QString("a") + QChar(0) + "b";
        // The reader drops the carriage return, so this line would come back as "ab".
        QTest::newRow("retour chariot") << QStringLiteral("a\rb");
        // 0xD83D is the first half of a surrogate pair; alone it has no valid UTF-8 form.
        QTest::newRow("moitié de paire") << QString("a") + QChar(0xD83D);
    }
    void texteIntenableRefuse()
    {
        QFETCH(QString, ligne);
        DossierTest::ecrire("p.txt", "ancien");
        FichierTexte f;
        f.ajouter(ligne);
        QString raison;
        QVERIFY(!f.sauvegarder("p.txt", &raison));
        QCOMPARE(raison,
            QStringLiteral("le texte contient un caractère qu'un fichier ne peut pas garder "
                           "(caractère nul, retour chariot ou caractère incomplet)"));
        QCOMPARE(DossierTest::lire("p.txt"), QByteArray("ancien"));
        QVERIFY(!f.sauvegarder("q.txt"));
        // A refused save does not leave an empty new file either.
        QVERIFY(!QFile::exists("q.txt"));
    }

    // Beyond the limit its reader takes, a text is not saved.
    void tropVolumineuxRefuse()
    {
        FichierTexte f;
        f.ajouter(QString(1024, 'x'));
        QString raison;
        // A single line is written without a closing line feed, so 1024 letters make 1024 bytes:
        // one too many for 1023, and just right for 1024.
        QVERIFY(!f.sauvegarder("p.txt", &raison, 1023));
        QCOMPARE(raison, FichierTexte::tropVolumineux(1023));
        QVERIFY(!QFile::exists("p.txt"));
        QVERIFY(f.sauvegarder("p.txt", &raison, 1024));
    }

    // What a file cannot hold goes; the rest stays, line feeds, tabs,
    // whole surrogate pairs and a mark inside the text included, and then
    // saves and loads back as it is.
    void tenable_data()
    {
        QTest::addColumn<QString>("texte");
        QTest::addColumn<QString>("tenu");
        const QString emoji = QString::fromUtf8("😀");
        QTest::newRow("NUL") << QString("a") + QChar(0) + "b" + QChar(0) << "ab";
        QTest::newRow("CR") << "a\r\nb\r"
                            << "a\nb";
        QTest::newRow("paire entière") << "x" + emoji << "x" + emoji;
        QTest::newRow("haute seule") << QString("x") + QChar(0xD83D) + "y"
                                     << "xy";
        QTest::newRow("basse seule") << QString(QChar(0xDE00)) + emoji << emoji;
        // The emoji is the pair D83D DE00. In D83D D83D DE00 the first half has no partner and
        // goes, and the second keeps its own.
        QTest::newRow("deux hautes") << QString(QChar(0xD83D)) + emoji << emoji;
        QTest::newRow("tabulation et accents") << QString::fromUtf8("é\tç") << QString::fromUtf8("é\tç");
        QTest::newRow("marque intérieure") << QString("a") + QChar(0xFEFF) << QString("a") + QChar(0xFEFF);
    }
    void tenable()
    {
        QFETCH(QString, texte);
        QFETCH(QString, tenu);
        QCOMPARE(FichierTexte::tenable(texte), tenu);
        FichierTexte f;
        f.ajouter(FichierTexte::tenable(texte));
        QVERIFY(f.sauvegarder("p.txt"));
        FichierTexte relu;
        QVERIFY(relu.charger("p.txt"));
        QVERIFY(relu.estTexte());
        // Only the first line is compared, as a text with a line feed, such as "a\nb", comes back
        // as two lines.
        QCOMPARE(relu.ligne(0), tenu.split('\n').first());
        // A first line also loses the marks at its start, which the reader would take for a byte
        // order mark. Two are put there, so that removing just one would fail.
        QCOMPARE(
            FichierTexte::premiereLigneTenable(QString(2, QChar(0xFEFF)) + texte), FichierTexte::ligneTenable(texte));
    }

private:
    QScopedPointer<DossierTest> m_dossier;
};

// Nothing here needs a window, so the tests run on a core application without a display.
QTEST_GUILESS_MAIN(TestFichierTexte)
#include "tst_fichiertexte.moc"
