/*
 * Drives the particle import dialog as a user would: it writes species files, opens the dialog on
 * an Experience, ticks rows, clicks a button, then checks the species added and the message shown.
 * The Importation helper owns the dialog and copes with its deleting itself on closing, while
 * Repondeur collects the message boxes. The tests cover what the list offers, when rows read their
 * files, the search, and which files or ions are refused. A Repondeur has to exist before a click
 * that brings up a message.
 */
#include "DossierTest.h"
#include "RepondeurTest.h"
#include "files/FichierParticule.h"
#include "library/DescriptionFichier.h"
#include "library/DialogImporterParticule.h"
#include "library/TexteCourt.h"
#include "model/DonneeParticule.h"
#include "model/Experience.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScreen>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QtTest>

namespace {

// Writes a valid species file under a base name without extension. An ion type of -1 marks
// hydroxonium, 1 hydroxide and 0 neither. QVERIFY returns from this helper only: a failed write is
// recorded, but the calling test goes on.
void ecrireParticule(const QString& fichier, const QString& nom, const QString& formule, int typeIon = 0)
{
    DonneeParticule espece(0);
    espece.setNom(nom);
    espece.setFormule(formule);
    espece.setTypeIon(typeIon);
    espece.setConductiviteMolaire(7.63);
    QVERIFY(FichierParticule::ecrire(espece, fichier));
}

// Writes the lines as they are, for files that FichierParticule::ecrire() would not produce, such
// as one with too few lines. The name is again the base name, to which chemin() adds the
// extension.
void ecrireLignes(const QString& fichier, const QStringList& lignes)
{
    QDir().mkpath(FichierParticule::dossier());
    DossierTest::ecrire(FichierParticule::chemin(fichier), lignes.join('\n').toUtf8());
}

// The dialog over a description the test owns, with the end codes it reported.
struct Importation
{
    explicit Importation(Experience* g)
        : d(new DialogImporterParticule(g))
    {
        // The lambda keeps a pointer to this object and has no context object to disconnect it, so
        // the dialog must not outlive the helper; the destructor deletes it first.
        QObject::connect(d.data(), &QDialog::finished, [this] { ++fins; });
    }
    ~Importation()
    {
        // If the dialog has already closed and deleted itself, the pointer is null and the delete
        // does nothing.
        delete d.data();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Finds a widget by its object name, and gives null if none of that type has it.
    template<typename T>
    T* enfant(const char* nom) const { return d->findChild<T*>(QLatin1String(nom)); }
    // Clicks the box of each row whose file name is in the list. The clicks follow the order of
    // the rows, not of the argument; a name without a row is passed over in silence, and a second
    // call would untick.
    void cocher(const QStringList& chemins)
    {
        for (DescriptionFichier* l : d->lignes())
            if (chemins.contains(l->chemin()))
                QTest::mouseClick(l->findChild<QCheckBox*>("Case"), Qt::LeftButton);
    }
    void cliquer(const char* bouton)
    {
        enfant<QPushButton>(bouton)->click();
        // A dialog with WA_DeleteOnClose is deleted by a deferred event, which would wait for the
        // event loop. Sending it here makes the pointer null at once, so after a click that closes
        // the dialog the tests must not reach through d.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    QStringList montres() const
    {
        QStringList vus;
        for (const DescriptionFichier* l : d->lignes())
            if (!l->isHidden())
                vus << l->chemin();
        return vus;
    }

    // Becomes null by itself when the dialog is deleted, which is how the tests see that it has
    // gone.
    QPointer<DialogImporterParticule> d;
    int fins = 0;
};

QStringList formules(const Experience& g)
{
    QStringList f;
    for (int i = 0; i < g.nombreParticules(); ++i)
        f << g.particule(i)->formule();
    return f;
}

} // namespace

class TestImportation : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        m_dossier.reset(new DossierTest);
        m_experience.reset(new Experience);
        // The mixed case of the file names matters: the list is expected as cl, Eau, Na+, whereas
        // a plain sort by character code would put "cl" last.
        ecrireParticule("Na+", "Ion sodium", "Na+");
        ecrireParticule("cl", "Ion chlorure", "Cl-");
        ecrireParticule("Eau", "Eau liquide", "H2O");
    }
    void cleanup()
    {
        m_experience.reset();
        m_dossier.reset();
    }

    void fenetre()
    {
        Importation i(m_experience.data());
        QCOMPARE(i.d->windowTitle(), QStringLiteral("Importer des particules"));
        // The row positions and the number of rows in view that other tests expect go with this
        // size.
        QCOMPARE(i.d->size(), QSize(572, 490));
        QVERIFY(i.d->testAttribute(Qt::WA_DeleteOnClose));
        QCOMPARE(i.enfant<QLineEdit>("Recherche")->placeholderText(), QStringLiteral("Rechercher une particule"));
        QCOMPARE(i.enfant<QPushButton>("Importer")->text(), QStringLiteral("Importer"));
        QCOMPARE(i.enfant<QPushButton>("Annuler")->text(), QStringLiteral("Annuler"));
        QVERIFY(i.enfant<QScrollArea>("Liste")->widgetResizable());
    }

    // A formula and a name as long as the editor lets them be: the row
    // shows their beginning, the imported species keeps them whole.
    void texteTresLong()
    {
        const QString formule(32767, QLatin1Char('F'));
        const QString nom(32767, QLatin1Char('n'));
        ecrireParticule("long", nom, formule);
        Importation i(m_experience.data());
        i.d->show();
        QVERIFY(QTest::qWaitForWindowExposed(i.d.data()));
        DescriptionFichier* ligne = nullptr;
        for (DescriptionFichier* l : i.d->lignes())
            if (l->chemin() == "long.ovpart")
                ligne = l;
        QVERIFY(ligne);
        // The widget named "Nom" shows the formula, and "Description" shows the species' name.
        // Each is cut to its own length and ends with an ellipsis.
        QCOMPARE(ligne->findChild<QPlainTextEdit*>("Nom")->toPlainText(),
                 formule.left(TexteCourt::longueurNom) + "…");
        QCOMPARE(ligne->findChild<QPlainTextEdit*>("Description")->toPlainText(),
                 nom.left(TexteCourt::longueurDescription) + "…");
        const QSize ecran = QGuiApplication::primaryScreen()->availableGeometry().size();
        // Without the cut, texts of 32767 characters could ask for a row larger than the screen.
        QVERIFY(ligne->sizeHint().height() <= ecran.height());
        QVERIFY(ligne->sizeHint().width() <= ecran.width());

        Repondeur repondeur;
        i.cocher({"long.ovpart"});
        i.cliquer("Importer");
        // The import must give back the full formula, not the shortened one of the row.
        QCOMPARE(formules(*m_experience), QStringList{formule});
    }

    // The list offers only what the import takes, with the same checks:
    // the extension as written, a name the save accepts, a file within
    // the reader's size.
    void listeCommeLImport_data()
    {
        QTest::addColumn<QString>("fichier");
        QTest::addColumn<bool>("montre");
        QTest::newRow("extension en majuscules") << "X.OVPART" << false;
        QTest::newRow("marqueur") << "ENDPARTICLES.ovpart" << false;
        // The base name here is "fin.", with a dot at its end.
        QTest::newRow("point final") << "fin..ovpart" << false;
        QTest::newRow("deux points") << "a:b.ovpart" << false;
        QTest::newRow("espace au début") << " sel.ovpart" << false;
        QTest::newRow("trop gros") << "gros.ovpart" << false;
        QTest::newRow("à la limite") << "limite.ovpart" << true;
        QTest::newRow("ordinaire") << "Sel.ovpart" << true;
    }
    void listeCommeLImport()
    {
        QFETCH(QString, fichier);
        QFETCH(bool, montre);
        // Eleven lines, the number a species file needs: the name, the formula, then nine values.
        // The text ends with a line feed, so the padding added below falls on a twelfth line and
        // leaves the values intact.
        QByteArray octets = "Sel\nNaCl\n1\n2\n3\n0\n0\n0\n0\n0\n5\n";
        // The comparison counts as 0 or 1, so "limite" is filled to exactly tailleMax bytes and
        // "gros" to one more.
        if (fichier == "gros.ovpart" || fichier == "limite.ovpart")
            octets += QByteArray(int(FichierParticule::tailleMax) - octets.size() + (fichier == "gros.ovpart"), 'x');
        // The path is put together by hand because these names carry their own extension, which is
        // part of what is tested.
        DossierTest::ecrire(FichierParticule::dossier() + fichier, octets);
        Importation i(m_experience.data());
        QStringList chemins;
        for (const DescriptionFichier* l : i.d->lignes())
            chemins << l->chemin();
        QCOMPARE(chemins.contains(fichier), montre);
        // The three species written by init() are listed in either case.
        QCOMPARE(chemins.size(), montre ? 4 : 3);
        if (!montre)
            return;
        // What it shows, it imports.
        Repondeur repondeur;
        i.cocher({fichier});
        i.cliquer("Importer");
        QCOMPARE(repondeur.textes, QStringList{"Toutes les particules ont été chargées"});
        QCOMPARE(formules(*m_experience), QStringList{"NaCl"});
    }

    // A library of thousands of species: only the rows in view (and a
    // screen below) are built and their files read; the others are read
    // when scrolled to or searched.
    void grandeBibliotheque()
    {
        // Numbers padded to three digits make the order of names that of the numbers. After cl,
        // Eau and Na+, p000 is row 3 and p499 the last of 503.
        for (int k = 0; k < 500; ++k)
            ecrireParticule(QString("p%1").arg(k, 3, 10, QLatin1Char('0')), QString("Nom %1").arg(k),
                            QString("F%1").arg(k));
        // Removed once listed: a row that read it would show its name.
        Importation i(m_experience.data());
        // The dialog has to be on screen, since what gets built depends on the rows in view.
        i.d->show();
        QVERIFY(QTest::qWaitForWindowExposed(i.d.data()));
        const QList<DescriptionFichier*> lignes = i.d->lignes();
        QCOMPARE(lignes.size(), 503);
        QVERIFY(lignes.first()->estConstruite());
        QVERIFY(!lignes.last()->estConstruite());
        // Removing the files shows when they were read: p499 has no built row yet and must later
        // come up without a name, while p000 was read at opening and must keep its own.
        QVERIFY(QFile::remove(FichierParticule::chemin("p499")));
        QVERIFY(QFile::remove(FichierParticule::chemin("p000")));
        int construites = 0;
        for (const DescriptionFichier* l : lignes)
            construites += l->estConstruite();
        // An upper bound, not an exact count: at 50 pixels a row, a dialog 490 high shows fewer
        // than ten, and some more are built below them.
        QVERIFY2(construites < 60, qPrintable(QString::number(construites)));

        auto* barre = i.enfant<QScrollArea>("Liste")->verticalScrollBar();
        barre->setValue(barre->maximum());
        // Checked with no return to the event loop, so moving the bar must build the rows
        // directly.
        QVERIFY(lignes.last()->estConstruite());
        QCOMPARE(lignes.last()->chemin(), QStringLiteral("p499.ovpart"));
        QCOMPARE(lignes.last()->nom(), QString());
        QCOMPARE(lignes.at(3)->chemin(), QStringLiteral("p000.ovpart"));
        QCOMPARE(lignes.at(3)->nom(), QStringLiteral("F0"));
        QCOMPARE(lignes.at(3)->findChild<QPlainTextEdit*>("Nom")->toPlainText(), QStringLiteral("F0"));

        // A search reads what it looks at.
        QLineEdit* recherche = i.enfant<QLineEdit>("Recherche");
        recherche->setFocus();
        QTest::keyClicks(recherche, "F250");
        // p250 is far from both ends of the list, which are the parts seen so far, so the search
        // itself has to read its file. "F250" occurs in no other formula or name.
        QCOMPARE(i.montres(), QStringList{"p250.ovpart"});
    }

    // Formula above, name below; files that are no particle file are left out.
    void liste()
    {
        // A file with a single line is still listed: it has a name but no formula.
        ecrireLignes("seul", {"Nom seul"});
        DossierTest::ecrire(FichierParticule::dossier() + "notes.txt", "Pas une particule");
        // A folder whose name ends in .ovpart, which must not be taken for a species.
        QDir().mkpath(FichierParticule::chemin("rangement"));

        Importation i(m_experience.data());
        QStringList chemins, noms, descriptions;
        for (const DescriptionFichier* l : i.d->lignes()) {
            chemins << l->chemin();
            // nom() gives the formula and description() the species' name, the same way round as
            // the widgets of the row.
            noms << l->nom();
            descriptions << l->description();
        }
        QCOMPARE(chemins, (QStringList{"cl.ovpart", "Eau.ovpart", "Na+.ovpart", "seul.ovpart"}));
        QCOMPARE(noms, (QStringList{"Cl-", "H2O", "Na+", ""}));
        QCOMPARE(descriptions, (QStringList{"Ion chlorure", "Eau liquide", "Ion sodium", "Nom seul"}));
        QWidget* conteneur = i.enfant<QWidget>("scrollAreaWidgetContents");
        // Four rows of 50 pixels. Rows are placed by position, one under the other, across the
        // full width of the container.
        QCOMPARE(conteneur->height(), 200);
        for (int k = 0; k < i.d->lignes().size(); ++k) {
            QCOMPARE(i.d->lignes().at(k)->pos(), QPoint(0, 50 * k));
            QCOMPARE(i.d->lignes().at(k)->size(), QSize(conteneur->width(), 50));
        }
    }

    void recherche_data()
    {
        QTest::addColumn<QString>("texte");
        QTest::addColumn<QStringList>("montres");
        QTest::newRow("vide") << "" << QStringList{"cl.ovpart", "Eau.ovpart", "Na+.ovpart"};
        QTest::newRow("formule en minuscules") << "na+" << QStringList{"Na+.ovpart"};
        // "ION" is found in "Ion chlorure" and "Ion sodium" whatever the case, but in neither text
        // of Eau.
        QTest::newRow("nom en majuscules") << "ION" << QStringList{"cl.ovpart", "Na+.ovpart"};
        QTest::newRow("rien") << "zzz" << QStringList();
    }
    void recherche()
    {
        QFETCH(QString, texte);
        QFETCH(QStringList, montres);
        Importation i(m_experience.data());
        QLineEdit* recherche = i.enfant<QLineEdit>("Recherche");
        recherche->setFocus();
        // The text is typed key by key, so the list is filtered again at each letter and must end
        // up right for the whole word.
        QTest::keyClicks(recherche, texte);
        QCOMPARE(i.montres(), montres);
        int place = 0;
        for (const DescriptionFichier* l : i.d->lignes())
            if (!l->isHidden())
                QCOMPARE(l->y(), 50 * place++);
        // The container keeps the height of all three rows, 3 times 50, even when the search hides
        // some.
        QCOMPARE(i.enfant<QWidget>("scrollAreaWidgetContents")->height(), 150);
    }

    // Opened twice, the dialog adds the same species twice, with the next
    // identifiers and the file's base name as library name.
    void importerDeuxFois()
    {
        // A species is there beforehand, so the imported ones must take the identifiers 1 and 2
        // rather than start from 0.
        m_experience->ajouterParticule(DonneeParticule(0));
        Repondeur repondeur;
        for (int fois = 0; fois < 2; ++fois) {
            Importation i(m_experience.data());
            i.cocher({"cl.ovpart"});
            i.cliquer("Importer");
            // The dialog is gone after the import, and finished was sent just once; the next turn
            // opens a new one.
            QVERIFY(i.d.isNull());
            QCOMPARE(i.fins, 1);
        }
        QCOMPARE(repondeur.titres, (QStringList{"Chargement", "Chargement"}));
        QCOMPARE(repondeur.textes.first(), QStringLiteral("Toutes les particules ont été chargées"));
        QCOMPARE(repondeur.icones.first(), QMessageBox::Information);
        QCOMPARE(m_experience->nombreParticules(), 3);
        for (int id : {1, 2}) {
            const DonneeParticule& e = *m_experience->particule(id);
            // The identifier has to match the place in the simulation.
            QCOMPARE(e.id(), id);
            QCOMPARE(e.nom(), QStringLiteral("Ion chlorure"));
            QCOMPARE(e.formule(), QStringLiteral("Cl-"));
            QCOMPARE(e.fichier(), QStringLiteral("cl"));
            QVERIFY(e.fichierDefini());
            QCOMPARE(e.conductiviteMolaire(), 7.63);
        }
    }

    void erreurs_data()
    {
        QTest::addColumn<QStringList>("coches");
        QTest::addColumn<QStringList>("importees");
        QTest::addColumn<QString>("titre");
        QTest::addColumn<QString>("texte");
        const QString incomplet = QStringLiteral(" n'a pas pu être chargé (Données incomplètes : 10 lignes sur 11)");
        const QString disparu = QStringLiteral(" n'a pas pu être chargé (fichier introuvable)");
        QTest::newRow("trois dont un incomplet")
            << QStringList{"Na+.ovpart", "court.ovpart", "Eau.ovpart"} << QStringList{"H2O", "Na+"}
            << "Erreur(s)" << "court.ovpart" + incomplet;
        QTest::newRow("un disparu et un incomplet")
            << QStringList{"court.ovpart", "disparu.ovpart", "cl.ovpart"} << QStringList{"Cl-"}
            << "Erreur(s)" << "court.ovpart" + incomplet + "\ndisparu.ovpart" + disparu;
        QTest::newRow("tous") << QStringList{"cl.ovpart", "Eau.ovpart", "Na+.ovpart"}
                              << QStringList{"Cl-", "H2O", "Na+"} << "Chargement"
                              << "Toutes les particules ont été chargées";
    }
    void erreurs()
    {
        QFETCH(QStringList, coches);
        QFETCH(QStringList, importees);
        QFETCH(QString, titre);
        QFETCH(QString, texte);
        // Ten lines, one short of the eleven required; the list still offers the file, and only
        // the import refuses it.
        ecrireLignes("court", QVector<QString>(10, "1").toList());
        ecrireParticule("disparu", "Disparu", "D");
        Repondeur repondeur;
        Importation i(m_experience.data());
        i.cocher(coches);
        // The file is removed once its row is listed and ticked, so that the import itself meets
        // the missing file.
        QVERIFY(QFile::remove(FichierParticule::chemin("disparu")));
        i.cliquer("Importer");
        QCOMPARE(repondeur.titres, QStringList{titre});
        QCOMPARE(repondeur.textes, QStringList{texte});
        QCOMPARE(repondeur.icones.first(), titre == "Chargement" ? QMessageBox::Information : QMessageBox::Critical);
        QCOMPARE(formules(*m_experience), importees);
        // The dialog closes even when some of the files failed.
        QVERIFY(i.d.isNull());
    }

    void fermerSansImporter_data()
    {
        QTest::addColumn<QString>("bouton");
        QTest::addColumn<bool>("cocher");
        // Importing with nothing ticked acts like cancelling: the dialog closes, nothing is added
        // and no message appears.
        QTest::newRow("importer sans choix") << "Importer" << false;
        QTest::newRow("annuler sans choix") << "Annuler" << false;
        QTest::newRow("annuler avec un choix") << "Annuler" << true;
    }
    void fermerSansImporter()
    {
        QFETCH(QString, bouton);
        QFETCH(bool, cocher);
        Repondeur repondeur;
        Importation i(m_experience.data());
        if (cocher)
            i.cocher({"Na+.ovpart"});
        i.cliquer(qPrintable(bouton));
        QVERIFY(i.d.isNull());
        // Both buttons must end the dialog through finished, and once only.
        QCOMPARE(i.fins, 1);
        QCOMPARE(m_experience->nombreParticules(), 0);
        QVERIFY(repondeur.titres.isEmpty());
    }

    // The ions of pH mode come in as plain species: the mode stays off.
    void ionSansModePH()
    {
        ecrireParticule("H3O+", "Ion oxonium", "H3O+", -1);
        m_experience->ajouterParticule(DonneeParticule(0));
        Repondeur repondeur;
        Importation i(m_experience.data());
        i.cocher({"H3O+.ovpart"});
        i.cliquer("Importer");
        QCOMPARE(m_experience->nombreParticules(), 2);
        // The ion comes after the species already present, so its index is 1. It is recognised by
        // its type although the pH mode stays off.
        QCOMPARE(m_experience->indiceHydroxonium(), 1);
        QVERIFY(!m_experience->modePH());
    }

    // One species of each ion type: the pH is read from it. A second one,
    // in the simulation already or ticked with the first, is refused and
    // the message names it and the one kept.
    void secondIonRefuse_data()
    {
        QTest::addColumn<QStringList>("coches");
        QTest::addColumn<QStringList>("importees");
        QTest::addColumn<QString>("texte");
        // The first place takes the kind of ion, the second the name and formula of the species
        // that is kept.
        const QString refus = QStringLiteral(".ovpart n'a pas été ajouté (un seul ion %1 par simulation pour le pH : "
                                             "c'est déjà %2)");
        QTest::newRow("oxonium en plus de celui de la simulation") << QStringList {
            "H3O+.ovpart"} << QStringList {"H3O+"} << "H3O+" + refus.arg("hydroxonium", "Ion Hydroxonium, H3O+");
        // Both are ticked and the simulation has no hydroxide yet: HO- comes first in the list and
        // is taken, then OH- is refused because of it.
        QTest::newRow("deux hydroxydes cochés")
            << QStringList {"HO-.ovpart", "OH-.ovpart"} << QStringList {"H3O+", "HO-"}
            << "OH-" + refus.arg("hydroxyde", "Ion hydroxyde, HO-");
    }
    void secondIonRefuse()
    {
        QFETCH(QStringList, coches);
        QFETCH(QStringList, importees);
        ecrireParticule("H3O+", "Ion oxonium", "H3O+", -1);
        ecrireParticule("HO-", "Ion hydroxyde", "HO-", 1);
        ecrireParticule("OH-", "Autre hydroxyde", "OH-", 1);
        DonneeParticule oxonium(0);
        // The name differs from the "Ion oxonium" of the file, so the check on particle 0 below
        // can tell the species kept from the one refused.
        oxonium.setNom("Ion Hydroxonium");
        oxonium.setFormule("H3O+");
        oxonium.setTypeIon(-1);
        m_experience->ajouterParticule(oxonium);
        Repondeur repondeur;
        Importation i(m_experience.data());
        i.cocher(coches);
        i.cliquer("Importer");
        QCOMPARE(repondeur.titres, QStringList {"Erreur(s)"});
        // value(0) gives an empty text when there was no message, so the check fails instead of
        // reading outside the list.
        QTEST(repondeur.textes.value(0), "texte");
        QCOMPARE(formules(*m_experience), importees);
        QCOMPARE(m_experience->indiceHydroxonium(), 0);
        QCOMPARE(m_experience->particule(0)->nom(), QStringLiteral("Ion Hydroxonium"));
        // The index is -1 while the simulation has no hydroxide; the imported HO- takes place 1,
        // behind the hydroxonium.
        QCOMPARE(m_experience->indiceHydroxyde(), importees.size() > 1 ? 1 : -1);
    }

private:
    QScopedPointer<DossierTest> m_dossier;
    // Made anew for each test and data row. The dialogs work on it through a plain pointer, so it
    // has to outlive them: each Importation is local to its test and ends before cleanup().
    QScopedPointer<Experience> m_experience;
};

// The dialog is made of widgets, so this needs the full application object, unlike a test of plain
// files.
QTEST_MAIN(TestImportation)
#include "tst_importation.moc"
