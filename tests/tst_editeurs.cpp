/*
 * Drives the simulation editor and the dialogs below it through their real buttons, from the
 * species and reaction lists down to the editors of a single entry. A level works on its own copy
 * of the description: OK hands that copy one level up, while Cancel or closing drops it. The tests
 * therefore look at both ends, the description held by the open dialog and the untouched source.
 * Since reactions point to species, several checks compare addresses to prove that the pointers
 * follow the copy. Dialogs delete themselves when finished, so pointers and references taken from
 * them must be read before the final button.
 */
#include "editors/DialogSimulation.h"
#include "DossierTest.h"
#include "EditeursTest.h"
#include "app/MainWindow.h"
#include "files/Preferences.h"
#include "editors/ConteneurLignes.h"
#include "editors/DialogEditionParticule.h"
#include "editors/DialogEditionReaction.h"
#include "editors/DialogParticules.h"
#include "editors/DialogReactions.h"
#include "editors/ListeDialogEdition.h"
#include "vue/ParticuleListe.h"
#include "engine/Paillasse.h"
#include "vue/PanneauEspeces.h"
#include "model/DonneeReaction.h"

#include <QAction>
#include <QLineEdit>
#include <QPointer>
#include <QScrollArea>

using namespace EditeursTest;

namespace {

// The dialog of the given kind that is open now, if any.
template<typename T>
T* ouvert(const QObject* parent)
{
    // A dialog that was just closed may still be waiting for its deletion. Without this it would
    // remain among the children and be reported as open.
    supprimerDifferes();
    // The search covers the whole subtree, so it also finds dialogs nested deeper. The last match
    // is taken.
    const QList<T*> dialogues = parent->findChildren<T*>();
    return dialogues.isEmpty() ? nullptr : dialogues.last();
}

// Clicks the edit button of the row whose id is the given number. Ids equal positions in the lists
// used here. If no row matches, nothing is clicked, and the caller sees it when ouvert returns
// null.
void editer(QDialog* liste, int ligne)
{
    const QList<ListeDialogEdition*> lignes = liste->findChildren<ListeDialogEdition*>();
    for (ListeDialogEdition* l : lignes)
        if (l->id() == ligne)
            enfant<QPushButton>(l, "Editer")->click();
}

// The simulation editor on a copy of a source description, as the main
// window opens it, with a receiver that takes over what OK returns.
struct Editeur
{
    explicit Editeur(const Experience& source)
        : d(new DialogSimulation(source))
    {
        // The lambdas capture this object without a context object to end the connection. That
        // holds because the destructor deletes the dialog, and with it the connections, before the
        // members they write to disappear.
        QObject::connect(d.data(), &DialogSimulation::sauvegarder, [this](const Experience& g) {
            // The description arrives by reference from a dialog that is about to close, so it is
            // copied in order to stay readable afterwards.
            recu = g;
            ++sauvegardes;
        });
        QObject::connect(d.data(), &DialogSimulation::annuler, [this] { ++annulations; });
        d->show();
    }
    ~Editeur()
    {
        // After Cancel or a close the dialog is already gone and the pointer is null; deleting
        // null does nothing. Otherwise this ends a dialog that a test left open or abandoned after
        // a failed check.
        delete d.data();
        supprimerDifferes();
    }

    void modePH(QMessageBox::StandardButton reponse)
    {
        // The question is opened and answered within the click, as callers check the outcome right
        // after it. The answer has to be registered first.
        repondreQuestion(reponse);
        enfant<QPushButton>(d.data(), "pH")->click();
    }
    QPushButton* boutonPH() const { return enfant<QPushButton>(d.data(), "pH"); }
    // Opens the species ("Particules") or reaction ("Interactions") list.
    QDialog* liste(const char* bouton)
    {
        enfant<QPushButton>(d.data(), bouton)->click();
        // Asking for a plain QDialog lets one helper serve both kinds of list. It relies on no
        // other dialog being open below the editor.
        return ouvert<QDialog>(d.data());
    }

    // Becomes null by itself when the dialog is destroyed, which is how the tests observe that it
    // is gone.
    QPointer<DialogSimulation> d;
    // Holds a result only once sauvegardes is above zero; until then it is an empty description.
    Experience recu;
    int sauvegardes = 0;
    int annulations = 0;
};

// Source descriptions: n species and m reactions, reaction j turning
// species j into species j + 1 with a catalyst.
Experience* source(int n, int m)
{
    // The caller owns the returned description; the tests hand it to m_source at once.
    Experience* g = description(n);
    // Reaction j needs species j + 1, so m must be smaller than n unless it is 0. For example,
    // source(3, 2) gives species 0 into 1 and species 1 into 2, both with product coefficient 2
    // and species 0 as catalyst.
    for (int j = 0; j < m; ++j) {
        DonneeReaction r(j);
        r.ajouterReactif(1, g->particule(j));
        r.ajouterProduit(2, g->particule(j + 1));
        r.ajouterCatalyseur(1000, g->particule(0));
        g->ajouterReaction(r);
    }
    return g;
}

// Counts what the list behind the given button edits, so one test body can cover both lists.
// Anything other than "Particules" counts reactions.
int nombre(const Experience& g, const QByteArray& bouton)
{
    return bouton == "Particules" ? g.nombreParticules() : g.nombreReactions();
}

} // namespace

class TestEditeurs : public QObject
{
    Q_OBJECT

private slots:
    // QtTest calls this before each test function and again before each data row, so no row sees
    // files left by the previous one.
    void init() { m_dossier.reset(new DossierTest); }
    void cleanup()
    {
        // A failed check returns from the test at once. Releasing the source here rather than in
        // the tests covers that path too.
        m_source.reset();
        m_dossier.reset();
    }

    // ------------------------------------------------ simulation editor

    void formulaire()
    {
        m_source.reset(source(0, 0));
        Editeur e(*m_source);
        QCOMPARE(e.d->windowTitle(), QStringLiteral("Editer la simulation"));
        QCOMPARE(e.boutonPH()->text(), QStringLiteral("Activer mode pH"));
        QCOMPARE(enfant<QPushButton>(e.d.data(), "Particules")->text(),
                 QStringLiteral("Editer les particules"));
        QCOMPARE(enfant<QPushButton>(e.d.data(), "Interactions")->text(),
                 QStringLiteral("Editer les réactions"));
        QVERIFY(e.boutonPH()->isEnabled());
    }

    void modePH_data()
    {
        QTest::addColumn<int>("n");
        QTest::addColumn<int>("m");
        QTest::newRow("vide") << 0 << 0;
        QTest::newRow("deux especes") << 2 << 0;
        // The expected positions follow from n and m. With 3 species and 2 reactions, the ions
        // land at 3 and 4 and the water reaction at 2.
        QTest::newRow("trois especes, deux reactions") << 3 << 2;
    }
    void modePH()
    {
        QFETCH(int, n);
        QFETCH(int, m);
        m_source.reset(source(n, m));
        Editeur e(*m_source);
        e.modePH(QMessageBox::Yes);
        QVERIFY(!e.boutonPH()->isEnabled());

        // This refers to the description inside the open dialog and is valid only while the dialog
        // lives. After OK the test switches to e.recu.
        const Experience& g = e.d->description();
        QVERIFY(g.modePH());
        QCOMPARE(g.nombreParticules(), n + 2);
        QCOMPARE(g.indiceHydroxonium(), n);
        QCOMPARE(g.indiceHydroxyde(), n + 1);
        const DonneeParticule* oxonium = g.particule(n);
        QCOMPARE(oxonium->id(), n);
        QCOMPARE(oxonium->nom(), QStringLiteral("Ion Hydroxonium"));
        QCOMPARE(oxonium->formule(), QStringLiteral("H3O+"));
        QCOMPARE(oxonium->couleur(), QColor(196, 98, 98));
        QCOMPARE(oxonium->conductiviteMolaire(), 34.97);
        // H3O+ has type -1 and HO- has type 1, so the value is not the sign of the charge.
        QCOMPARE(oxonium->typeIon(), -1);
        QCOMPARE(oxonium->etat(), 0);
        const DonneeParticule* hydroxyde = g.particule(n + 1);
        QCOMPARE(hydroxyde->id(), n + 1);
        QCOMPARE(hydroxyde->nom(), QStringLiteral("Ion Hydroxyde"));
        QCOMPARE(hydroxyde->formule(), QStringLiteral("HO-"));
        QCOMPARE(hydroxyde->couleur(), QColor(98, 98, 196));
        QCOMPARE(hydroxyde->conductiviteMolaire(), 19.85);
        QCOMPARE(hydroxyde->typeIon(), 1);

        QCOMPARE(g.nombreReactions(), m + 1);
        const DonneeReaction* eau = g.reaction(m);
        QCOMPARE(eau->id(), m);
        // Addresses are compared, not ids: the water reaction must use the species stored in this
        // same description.
        QCOMPARE(eau->reactifs(), (QList<DonneeParticule*>{g.particule(n), g.particule(n + 1)}));
        QCOMPARE(eau->coefficientsReactifs(), (QList<int>{1, 1}));
        QVERIFY(eau->produits().isEmpty());
        QVERIFY(eau->catalyseurs().isEmpty());

        // The reaction list shows it as the neutralisation, in grey.
        QDialog* liste = e.liste("Interactions");
        const QList<ListeDialogEdition*> lignes = liste->findChildren<ListeDialogEdition*>();
        QCOMPARE(lignes.size(), m + 1);
        // Rows are taken from the dialog's own ordered list, hence the cast. The children found
        // above serve only for the count.
        ListeDialogEdition* ligne = qobject_cast<DialogReactions*>(liste)->lignes().at(m);
        QCOMPARE(ligne->texte(), QStringLiteral("H3O+ + HO-   ->   cH2O"));
        // Grey is the colour of a reaction without products, which is how the water reaction is
        // stored even though its text shows cH2O.
        QCOMPARE(ligne->couleur(), QColor(128, 128, 128));
        bouton(liste, QDialogButtonBox::Cancel);

        bouton(e.d.data(), QDialogButtonBox::Ok);
        QCOMPARE(e.sauvegardes, 1);
        QVERIFY(e.recu.modePH());
        QCOMPARE(e.recu.nombreParticules(), n + 2);
        // The received copy must point to its own species. A pointer left on the dialog's species
        // would dangle once the dialog is deleted.
        QCOMPARE(e.recu.reaction(m)->reactifs().last(), e.recu.particule(n + 1));
        QVERIFY(!m_source->modePH());
        QCOMPARE(m_source->nombreParticules(), n);
    }

    void modePHRefuse_data()
    {
        QTest::addColumn<bool>("echap");
        QTest::newRow("Non") << false;
        QTest::newRow("fermer la question") << true;
    }
    void modePHRefuse()
    {
        QFETCH(bool, echap);
        m_source.reset(source(2, 1));
        Editeur e(*m_source);
        // The callback receives the question box while the click below is still running. Escape
        // and No are separate rows because leaving the question without choosing must count as a
        // refusal.
        repondre([echap](QWidget* w) {
            auto* boite = qobject_cast<QMessageBox*>(w);
            if (echap)
                QTest::keyClick(boite, Qt::Key_Escape);
            else
                boite->button(QMessageBox::No)->click();
        });
        e.boutonPH()->click();
        QVERIFY(e.boutonPH()->isEnabled());
        QVERIFY(!e.d->description().modePH());
        QCOMPARE(e.d->description().nombreParticules(), 2);
        QCOMPARE(e.d->description().nombreReactions(), 1);
        // An index of -1 means that the description has no such species.
        QCOMPARE(e.d->description().indiceHydroxonium(), -1);
    }

    void dejaEnModePH()
    {
        m_source.reset(source(1, 0));
        // The static function changes the given description directly and asks nothing. With one
        // species at 0, the ions take positions 1 and 2.
        DialogSimulation::activerModePH(*m_source);
        Editeur e(*m_source);
        QVERIFY(!e.boutonPH()->isEnabled());
        QCOMPARE(e.d->description().indiceHydroxyde(), 2);
    }

    // An oxonium imported before pH mode is the one the pH is read from:
    // switching the mode on adds only the hydroxide, and the water
    // reaction takes both.
    void modePHAvecUnIonDejaLa()
    {
        m_source.reset(source(1, 0));
        DonneeParticule oxonium(1);
        oxonium.setFormule("H3O+");
        oxonium.setTypeIon(-1);
        m_source->ajouterParticule(oxonium);
        DialogSimulation::activerModePH(*m_source);
        // One ordinary species, the imported oxonium and the added hydroxide make 3. A count of 4
        // would mean that a second oxonium was created.
        QCOMPARE(m_source->nombreParticules(), 3);
        QCOMPARE(m_source->indiceHydroxonium(), 1);
        QCOMPARE(m_source->indiceHydroxyde(), 2);
        QCOMPARE(m_source->particule(2)->formule(), QStringLiteral("HO-"));
        QCOMPARE(m_source->reaction(0)->idReactifs(), (QList<int> {1, 2}));
    }

    // Cancel, or closing the window, sends only annuler: nothing comes back.
    void annuler_data()
    {
        QTest::addColumn<bool>("fermer");
        QTest::newRow("Cancel") << false;
        QTest::newRow("fenetre") << true;
    }
    void annuler()
    {
        QFETCH(bool, fermer);
        m_source.reset(source(2, 1));
        Editeur e(*m_source);
        // Switching the mode on first gives the editor a change to lose; otherwise an unchanged
        // source would prove nothing.
        e.modePH(QMessageBox::Yes);
        if (fermer) {
            e.d->close();
            // close() may leave the deletion pending, so it is carried out here before the null
            // check on the pointer below.
            supprimerDifferes();
        } else {
            bouton(e.d.data(), QDialogButtonBox::Cancel);
        }
        QCOMPARE(e.annulations, 1);
        QCOMPARE(e.sauvegardes, 0);
        QVERIFY(!e.d);
        QVERIFY(!m_source->modePH());
        QCOMPARE(m_source->nombreParticules(), 2);
    }

    // A list editor works on a copy: cancelled, it changes nothing; accepted,
    // its changes are the starting point of the next opening.
    void listeSurUneCopie_data()
    {
        QTest::addColumn<QByteArray>("bouton");
        QTest::newRow("especes") << QByteArray("Particules");
        QTest::newRow("reactions") << QByteArray("Interactions");
    }
    void listeSurUneCopie()
    {
        // This local variable hides the helper function of the same name, which is why the calls
        // below are written EditeursTest::bouton.
        QFETCH(QByteArray, bouton);
        m_source.reset(source(2, 1));
        Editeur e(*m_source);
        // With this source the starting count is 2 for species and 1 for reactions. For species
        // the counts then run 2 after the cancelled additions, 3 after the accepted one, and still
        // 3 after the list is closed without OK.
        const int avant = nombre(e.d->description(), bouton);

        QDialog* liste = e.liste(bouton);
        QCOMPARE(liste->windowModality(), Qt::WindowModal);
        enfant<QPushButton>(liste, "Ajout")->click();
        enfant<QPushButton>(liste, "Ajout")->click();
        EditeursTest::bouton(liste, QDialogButtonBox::Cancel);
        QVERIFY(!ouvert<QDialog>(e.d.data()));
        QCOMPARE(nombre(e.d->description(), bouton), avant);

        // The previous list is gone, so it is opened again. Its rows show what the editor's
        // description holds now, not what the cancelled list contained.
        liste = e.liste(bouton);
        QCOMPARE(liste->findChildren<ListeDialogEdition*>().size(), avant);
        enfant<QPushButton>(liste, "Ajout")->click();
        EditeursTest::bouton(liste, QDialogButtonBox::Ok);
        QCOMPARE(nombre(e.d->description(), bouton), avant + 1);

        liste = e.liste(bouton);
        QCOMPARE(liste->findChildren<ListeDialogEdition*>().size(), avant + 1);
        liste->close();
        supprimerDifferes();
        QCOMPARE(nombre(e.d->description(), bouton), avant + 1);

        EditeursTest::bouton(e.d.data(), QDialogButtonBox::Ok);
        QCOMPARE(nombre(e.recu, bouton), avant + 1);
        QCOMPARE(nombre(*m_source, bouton), avant);
        // The reactions follow the species that came back.
        QCOMPARE(e.recu.reaction(0)->reactifs().first(), e.recu.particule(0));
    }

    // Closing everything from the top while editors are open below.
    void abandonDeLaChaine()
    {
        m_source.reset(source(2, 1));
        // Allocated on the heap so that the editor can be destroyed in the middle of the test,
        // while two dialogs are still open below it.
        auto* e = new Editeur(*m_source);
        QPointer<QDialog> liste = e->liste("Particules");
        enfant<QPushButton>(liste, "Ajout")->click();
        // The source has species 0 and 1, so id 2 is the one just added. It exists only in the
        // list's copy, which is lost with the chain.
        editer(liste, 2);
        QPointer<DialogEditionParticule> espece = ouvert<DialogEditionParticule>(liste);
        QVERIFY(espece);
        delete e;
        // Destroying the top must take the whole chain with it. A survivor would go on working for
        // an owner that no longer exists.
        QVERIFY(!liste);
        QVERIFY(!espece);
        QCOMPARE(m_source->nombreParticules(), 2);
    }

    // ------------------------------------------------ species list

    void listeDesEspeces()
    {
        m_source.reset(source(3, 0));
        auto* d = new DialogParticules(*m_source);
        d->show();
        QCOMPARE(d->windowTitle(), QStringLiteral("Liste de particules"));
        QCOMPARE(enfant<QPushButton>(d, "Ajout")->text(),
                 QStringLiteral("Ajouter une nouvelle particule"));
        QCOMPARE(d->lignes().size(), 3);
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(d->lignes().at(i)->id(), i);
            QCOMPARE(d->lignes().at(i)->texte(), m_source->particule(i)->nom());
            QCOMPARE(d->lignes().at(i)->couleur(), m_source->particule(i)->couleur());
            // Rows are 45 pixels high and stacked without gaps, so row 2 starts at 90.
            QCOMPARE(d->lignes().at(i)->y(), 45 * i);
        }
        bouton(d, QDialogButtonBox::Cancel);
    }

    void ajouterDesEspeces_data()
    {
        QTest::addColumn<int>("n");
        QTest::newRow("vide") << 0;
        QTest::newRow("deux") << 2;
    }
    void ajouterDesEspeces()
    {
        QFETCH(int, n);
        m_source.reset(source(n, 0));
        auto* d = new DialogParticules(*m_source);
        d->show();
        QCOMPARE(d->lignes().size(), n);
        for (int k = 0; k < 3; ++k)
            enfant<QPushButton>(d, "Ajout")->click();
        // Adding appends an entry with default values and does not open its editor; the edit
        // button is a separate step.
        QVERIFY(!ouvert<DialogEditionParticule>(d));
        QCOMPARE(d->description().nombreParticules(), n + 3);
        for (int i = n; i < n + 3; ++i) {
            const DonneeParticule* p = d->description().particule(i);
            // Ids continue from the existing species. Starting with 2, the three additions get 2,
            // 3 and 4, so id and position stay equal.
            QCOMPARE(p->id(), i);
            QCOMPARE(p->nom(), QStringLiteral("Nouvelle particule"));
            QCOMPARE(p->formule(), QStringLiteral("Formule"));
            QCOMPARE(p->couleur(), QColor(64, 64, 64));
            QCOMPARE(p->typeIon(), 0);
            QCOMPARE(d->lignes().at(i)->texte(), QStringLiteral("Nouvelle particule"));
            QCOMPARE(d->lignes().at(i)->couleur(), QColor(64, 64, 64));
        }
        bouton(d, QDialogButtonBox::Cancel);
    }

    // The rows leave room for the scroll bar once they overflow the area.
    void margeDesLignes_data()
    {
        QTest::addColumn<int>("n");
        QTest::addColumn<int>("marge");
        QTest::newRow("peu") << 3 << 2;
        // 30 rows need 30 * 45 = 1350 pixels, more than the area offers, so the wide margin of 19
        // applies. 3 rows need 135 and keep the narrow margin of 2.
        QTest::newRow("beaucoup") << 30 << 19;
    }
    void margeDesLignes()
    {
        QFETCH(int, n);
        QFETCH(int, marge);
        m_source.reset(source(n, 0));
        auto* d = new DialogParticules(*m_source);
        d->show();
        auto* zone = enfant<QScrollArea>(d, "Liste");
        // Confirms that the row really is the case it claims to be: the rows overflow exactly when
        // the wide margin is expected.
        QCOMPARE(zone->height() < 45 * n, marge == 19);
        const int largeur = zone->width() - marge;
        for (ListeDialogEdition* ligne : d->lignes())
            QCOMPARE(ligne->size(), QSize(largeur, 45));
        QCOMPARE(zone->widget()->size(), QSize(largeur, 45 * n));

        // A resize lays the rows out again for the new width.
        d->resize(900, 700);
        // largeur + marge is the old width of the area. Without a real widening, the next check
        // could pass with rows that were not laid out again.
        QCOMPARE(zone->width() > largeur + marge, true);
        // The margin is computed again from the new height, because a resize can also change
        // whether the rows overflow.
        QCOMPARE(d->lignes().first()->width(),
                 zone->width() - ConteneurLignes::marge(zone->height(), n));
        bouton(d, QDialogButtonBox::Cancel);
    }

    void editerUneEspece_data()
    {
        QTest::addColumn<bool>("accepter");
        QTest::newRow("OK") << true;
        QTest::newRow("Cancel") << false;
    }
    void editerUneEspece()
    {
        QFETCH(bool, accepter);
        m_source.reset(source(3, 1));
        auto* d = new DialogParticules(*m_source);
        d->show();
        // The address is kept because reactions point to the species object. Accepting an edit
        // must change that object's content, not put a new object in its place.
        DonneeParticule* avant = d->description().particule(1);
        editer(d, 1);
        DialogEditionParticule* espece = ouvert<DialogEditionParticule>(d);
        QCOMPARE(espece->windowModality(), Qt::WindowModal);
        QCOMPARE(enfant<QLineEdit>(espece, "Nom")->text(), QStringLiteral("Espece 1"));
        enfant<QLineEdit>(espece, "Nom")->setText(QStringLiteral("Ion sodium"));
        enfant<QLineEdit>(espece, "Formule")->setText(QStringLiteral("Na+"));
        bouton(espece, accepter ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel);

        const QString nom = accepter ? QStringLiteral("Ion sodium") : QStringLiteral("Espece 1");
        QCOMPARE(d->description().particule(1), avant); // replaced in place
        QCOMPARE(d->description().particule(1)->nom(), nom);
        QCOMPARE(d->description().particule(1)->id(), 1);
        QCOMPARE(d->description().particule(0)->nom(), QStringLiteral("Espece 0"));
        QCOMPARE(d->description().particule(2)->nom(), QStringLiteral("Espece 2"));
        QCOMPARE(d->lignes().at(1)->texte(), nom);
        QCOMPARE(d->lignes().at(1)->y(), 45);
        // Reaction 0 has species 1 as its product. Its equation shows the new formula without
        // being edited, since it reads the species through its pointer.
        QCOMPARE(d->description().reaction(0)->equation(),
                 accepter ? QStringLiteral("Es   ->   2Na+") : QStringLiteral("Es   ->   2Es"));
        bouton(d, QDialogButtonBox::Cancel);
    }

    // ------------------------------------------------ reaction list

    void listeDesReactions()
    {
        m_source.reset(source(3, 2));
        // Adds the water reaction after the two existing ones, so the list has 3 rows and the next
        // addition gets id 3.
        DialogSimulation::activerModePH(*m_source);
        auto* d = new DialogReactions(*m_source);
        d->show();
        QCOMPARE(d->windowTitle(), QStringLiteral("Liste de réactions"));
        QCOMPARE(enfant<QPushButton>(d, "Ajout")->text(),
                 QStringLiteral("Ajouter une nouvelle réaction"));
        QVERIFY(enfant<QPushButton>(d, "Ajout")->isEnabled());
        QCOMPARE(d->lignes().size(), 3);
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(d->lignes().at(i)->texte(), m_source->reaction(i)->equation());
            QCOMPARE(d->lignes().at(i)->couleur(), m_source->reaction(i)->couleurProduits());
        }
        QCOMPARE(d->lignes().at(1)->texte(), QStringLiteral("Es   ->   2Es"));
        QCOMPARE(d->lignes().at(1)->couleur(), QColor(40, 100, 200));

        enfant<QPushButton>(d, "Ajout")->click();
        QCOMPARE(d->description().nombreReactions(), 4);
        QCOMPARE(d->description().reaction(3)->id(), 3);
        // A new reaction has no participants yet. Without reactants its text is the invalid one,
        // and without products its colour is the default grey.
        QCOMPARE(d->lignes().at(3)->texte(), QStringLiteral("Réaction invalide"));
        QCOMPARE(d->lignes().at(3)->couleur(), QColor(128, 128, 128));
        bouton(d, QDialogButtonBox::Cancel);
    }

    // Without species no reaction can be added, but stored ones still open.
    void reactionsSansEspece()
    {
        m_source.reset(new Experience);
        // A stored reaction with no participants at all, so that there is a row to open although
        // no species exists.
        m_source->ajouterReaction(DonneeReaction(0));
        auto* d = new DialogReactions(*m_source);
        d->show();
        QVERIFY(!enfant<QPushButton>(d, "Ajout")->isEnabled());
        editer(d, 0);
        DialogEditionReaction* editeur = ouvert<DialogEditionReaction>(d);
        QVERIFY(editeur);
        // The editor has no species to offer for a new participant, so its own add button is
        // disabled too. OK must still keep the stored reaction.
        QVERIFY(!editeur->ajout()->isEnabled());
        bouton(editeur, QDialogButtonBox::Ok);
        QCOMPARE(d->description().nombreReactions(), 1);
        bouton(d, QDialogButtonBox::Cancel);
    }

    void copiePourLEditeur()
    {
        m_source.reset(source(3, 2));
        auto* d = new DialogReactions(*m_source);
        d->show();
        const DonneeReaction* stockee = d->description().reaction(1);
        editer(d, 1);
        DialogEditionReaction* editeur = ouvert<DialogEditionReaction>(d);
        // A reference into the editor, to be read before Cancel closes it.
        const DonneeReaction& copie = editeur->reaction();
        QCOMPARE(copie.id(), 1);
        // The comparison is between pointers: the editor's copy of the reaction refers to the
        // species of the list dialog's description, not to duplicates.
        QCOMPARE(copie.reactifs(), stockee->reactifs());
        QCOMPARE(copie.idProduits(), stockee->idProduits());
        QCOMPARE(copie.energiesActivationCatalyseurs(), stockee->energiesActivationCatalyseurs());
        bouton(editeur, QDialogButtonBox::Cancel);
        bouton(d, QDialogButtonBox::Cancel);
    }

    void editerUneReaction_data()
    {
        QTest::addColumn<bool>("accepter");
        QTest::newRow("OK") << true;
        QTest::newRow("Cancel") << false;
    }
    void editerUneReaction()
    {
        QFETCH(bool, accepter);
        m_source.reset(source(3, 2));
        auto* d = new DialogReactions(*m_source);
        d->show();
        // Kept to show that replacing reaction 1 leaves reaction 0 as the same object.
        DonneeReaction* premiere = d->description().reaction(0);
        editer(d, 1);
        DialogEditionReaction* editeur = ouvert<DialogEditionReaction>(d);
        QCOMPARE(editeur->windowModality(), Qt::WindowModal);
        // The add button acts on the current tab, and tab 1 holds the products. The source
        // reaction has one product, so an accepted edit gives two.
        editeur->onglets()->setCurrentIndex(1);
        editeur->ajout()->click();
        bouton(editeur, accepter ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel);

        QCOMPARE(d->description().reaction(0), premiere);
        QCOMPARE(d->description().reaction(1)->produits().size(), accepter ? 2 : 1);
        QCOMPARE(d->description().reaction(1)->id(), 1);
        QCOMPARE(d->lignes().at(1)->texte(),
                 accepter ? QStringLiteral("Es   ->   2Es + Es") : QStringLiteral("Es   ->   2Es"));
        QCOMPARE(d->lignes().size(), 2);
        bouton(d, QDialogButtonBox::Cancel);
    }

    // ------------------------------------------------ from the main window

    void depuisLaFenetre_data()
    {
        QTest::addColumn<bool>("accepter");
        QTest::newRow("OK") << true;
        QTest::newRow("Cancel") << false;
    }
    void depuisLaFenetre()
    {
        QFETCH(bool, accepter);
        // Done before the window is built, so that preferences exist in the test folder when it
        // starts.
        Preferences::creerSiAbsent();
        QScopedPointer<MainWindow> fenetre(new MainWindow);
        fenetre->show();
        fenetre->findChild<QAction*>(QStringLiteral("actionEditer"))->trigger();
        // The clock is held while the editor is open and must be released after OK and Cancel
        // alike, as checked further down.
        QVERIFY(fenetre->paillasse()->horloge().pauseDialogue());
        DialogSimulation* editeur = ouvert<DialogSimulation>(fenetre.data());
        QCOMPARE(editeur->windowModality(), Qt::WindowModal);

        enfant<QPushButton>(editeur, "Particules")->click();
        QDialog* liste = ouvert<DialogParticules>(editeur);
        enfant<QPushButton>(liste, "Ajout")->click();
        enfant<QPushButton>(liste, "Ajout")->click();
        bouton(liste, QDialogButtonBox::Ok);
        repondreQuestion(QMessageBox::Yes);
        enfant<QPushButton>(editeur, "pH")->click();
        // The list was accepted and pH mode switched on, but only within the editor. The window's
        // experiment stays empty until the editor itself is accepted.
        QCOMPARE(fenetre->experience()->nombreParticules(), 0);

        bouton(editeur, accepter ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel);
        QVERIFY(!ouvert<DialogSimulation>(fenetre.data()));
        QVERIFY(!fenetre->paillasse()->horloge().pauseDialogue());
        // Two species added in the list plus the two ions of pH mode make 4. The window started
        // empty, so Cancel leaves 0.
        const int especes = accepter ? 4 : 0;
        QCOMPARE(fenetre->experience()->nombreParticules(), especes);
        QCOMPARE(fenetre->experience()->modePH(), accepter);
        QCOMPARE(fenetre->panneau()->lignes().size(), especes);
        if (accepter) {
            // The added species hold positions 0 and 1, so position 2 is the oxonium, recognised
            // by its colour.
            QCOMPARE(fenetre->panneau()->lignes().at(2)->couleur(), QColor(196, 98, 98));
            // The reaction must point to the window's own species, since the editor and its copy
            // are gone by now.
            QCOMPARE(fenetre->experience()->reaction(0)->reactifs().first(),
                     fenetre->experience()->particule(2));
        }
    }

private:
    QScopedPointer<DossierTest> m_dossier;
    // The dialogs take their copy from this description, and the tests read it again at the end to
    // show that it did not change.
    QScopedPointer<Experience> m_source;
};

// Widgets need a full QApplication, so the variant without a graphical interface would not do
// here.
QTEST_MAIN(TestEditeurs)
#include "tst_editeurs.moc"
