/*
 * Loads the species and simulation files of the library from a temporary copy and checks what
 * comes out, what is written back and what is reported when something is missing. The _data
 * methods list the files and the test of the same name runs once a row, with init() giving each
 * row a new copy that it may damage. Experiments are compared as text: description() covers the
 * stored fields with their ids, signature() a reaction by the names of its species files. Messages
 * go through an ErreursLecture that the reader fills, compared in full or searched for the
 * marker's name.
 */
#include "BibliothequeTest.h"
#include "DossierTest.h"
#include "files/FichierParticule.h"
#include "files/ErreursLecture.h"
#include "files/FichierSimulation.h"
#include "files/FichierTexte.h"
#include "model/DonneeParticule.h"
#include "model/DonneeReaction.h"
#include "model/Experience.h"
#include "model/TexteNombre.h"

#include <QtTest>

namespace {

// Whole numbers go through the same real format as the others, so one helper serves coefficients,
// ids and energies.
template<typename T>
QStringList textes(const QList<T>& valeurs)
{
    QStringList t;
    for (const T& v : valeurs)
        t << TexteNombre::reel(v);
    return t;
}

// Everything a simulation file stores, numbers at six significant digits.
QStringList description(const Experience& g)
{
    // One entry for each header field and species and two for each reaction, in file order:
    // QCOMPARE on two such lists points to the first entry that differs.
    QStringList lignes{g.nom(), g.description(), TexteNombre::entier(g.modePH())};
    for (int i = 0; i < g.nombreParticules(); ++i) {
        const DonneeParticule& e = *g.particule(i);
        lignes << QStringList{e.nom(), e.formule(), e.couleur().name(), TexteNombre::entier(e.etat()),
                              TexteNombre::entier(e.typeIon()), TexteNombre::reel(e.absorbanceRouge()),
                              TexteNombre::reel(e.absorbanceVert()), TexteNombre::reel(e.absorbanceBleu()),
                              TexteNombre::reel(e.conductiviteMolaire())}
                      .join('|');
    }
    for (int i = 0; i < g.nombreReactions(); ++i) {
        const DonneeReaction& r = *g.reaction(i);
        // Participants appear by id here, so a species that changed place would show up even if
        // the equation read the same.
        lignes << r.equation()
               << QStringList{textes(r.coefficientsReactifs()).join(','), textes(r.idReactifs()).join(','),
                              textes(r.coefficientsProduits()).join(','), textes(r.idProduits()).join(','),
                              textes(r.energiesActivationCatalyseurs()).join(','),
                              textes(r.idCatalyseurs()).join(','), TexteNombre::reel(r.facteurPreExponentiel()),
                              TexteNombre::reel(r.energieActivation()), TexteNombre::reel(r.energieThermique()),
                              TexteNombre::reel(r.pHA()), TexteNombre::reel(r.pHB())}
                      .join('|');
    }
    return lignes;
}

// A reaction by the files of its participants: "1 H3O+ + 1 HO- > / ".
QString signature(const DonneeReaction& r)
{
    // Pairs species and numbers by index: the number list must be at least as long as the species
    // list, or at() asserts.
    auto termes = [](const QList<DonneeParticule*>& especes, const QStringList& nombres) {
        QStringList t;
        for (int i = 0; i < especes.size(); ++i)
            t << nombres.at(i) + " " + especes.at(i)->fichier();
        return t.join(" + ");
    };
    // Names species by file instead of by id, because ids shift when a species is left out; the
    // same reaction then keeps the same signature in a whole and in a partial experiment. For
    // catalysts, the number in front is their activation energy, not a coefficient.
    return termes(r.reactifs(), textes(r.coefficientsReactifs())) + " > "
        + termes(r.produits(), textes(r.coefficientsProduits())) + " / "
        + termes(r.catalyseurs(), textes(r.energiesActivationCatalyseurs())) + " | "
        + TexteNombre::reel(r.facteurPreExponentiel()) + " " + TexteNombre::reel(r.energieActivation());
}

// Catalysts count as well: a reaction whose catalyst is missing is left out just like one whose
// reactant is.
bool nomme(const DonneeReaction& r, const QString& fichier)
{
    for (const QList<DonneeParticule*>& liste : {r.reactifs(), r.produits(), r.catalyseurs()})
        for (const DonneeParticule* e : liste)
            if (e->fichier() == fichier)
                return true;
    return false;
}

} // namespace

// The library shipped with the program: every file loads whole, and saving
// a simulation and loading it back changes nothing.
class TestBibliotheque : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        // The folder object is in place before the copy is made. If the copy fails, QVERIFY fails
        // init() and Qt Test skips the test function for that row.
        m_dossier.reset(new DossierTest);
        QVERIFY(BibliothequeTest::copier());
    }
    // Frees the folder before the next init(). Otherwise reset(new DossierTest) would build the
    // new one while the old one still existed.
    void cleanup() { m_dossier.reset(); }

    void particules_data()
    {
        QTest::addColumn<QString>("fichier");
        for (const QString& f : BibliothequeTest::fichiers("particules"))
            QTest::newRow(qPrintable(f)) << f;
    }
    void particules()
    {
        QFETCH(QString, fichier);
        QVERIFY(fichier.endsWith(".ovpart"));
        QCOMPARE(FichierTexte(FichierParticule::dossier() + fichier).nombreLignes(), 11);
        DonneeParticule espece(0);
        // The reader takes the name without its extension: chopped(7) removes the seven characters
        // of ".ovpart".
        QCOMPARE(FichierParticule::lire(fichier.chopped(7), 0, espece), FichierParticule::Lu);
        QVERIFY(espece.conductiviteMolaire() >= 0);
        // Absorbing species stay readable at the concentrations a fill allows.
        QVERIFY(espece.absorbanceMax() * 0.1 >= 0.1 || espece.absorbanceMax() == 0);
    }

    void simulations_data()
    {
        QTest::addColumn<QString>("fichier");
        const QStringList fichiers = BibliothequeTest::fichiers("simulations");
        QVERIFY(fichiers.size() >= 6);
        for (const QString& f : fichiers)
            QTest::newRow(qPrintable(f)) << f;
    }
    // No error box: every species and every reaction loads, and the
    // description tells how to fill the beaker.
    void simulations()
    {
        QFETCH(QString, fichier);
        const QStringList lignes =
            QString::fromUtf8(DossierTest::lire(FichierSimulation::dossier() + fichier)).split('\n');
        // Species stand one a line between the two markers: with the first marker at index 4 and
        // the second at 8, that makes 8 - 4 - 1 = 3. The count comes from the raw text,
        // independent of the reader under test.
        const int especes = lignes.indexOf("ENDPARTICLES") - lignes.indexOf("ENDOFTHEDESCRIPTION") - 1;
        ErreursLecture erreurs;
        std::unique_ptr<Experience> g = FichierSimulation::lire(fichier, erreurs);
        QVERIFY(g);
        QCOMPARE(erreurs.texte(), QString());
        QCOMPARE(g->nombreParticules(), especes);
        // count() compares whole entries, so the closing "ENDREACTIONS" line isn't counted as a
        // reaction.
        QCOMPARE(g->nombreReactions(), lignes.count("ENDREACTION"));
        QVERIFY(g->description().contains("Remplir Becher"));
        // An equation can be this placeholder although the reaction was counted, so the number of
        // reactions alone wouldn't be enough.
        for (int i = 0; i < g->nombreReactions(); ++i)
            QVERIFY(g->reaction(i)->equation() != "Réaction invalide");
    }

    void allerRetour_data() { simulations_data(); }
    void allerRetour()
    {
        QFETCH(QString, fichier);
        ErreursLecture erreurs;
        std::unique_ptr<Experience> original = FichierSimulation::lire(fichier, erreurs);
        QVERIFY(original);
        const QStringList avant = description(*original);
        // Name and description are passed again unchanged, since the byte comparison at the end
        // covers them too.
        const auto resultat = FichierSimulation::ecrire(*original, "copie", original->nom(), original->description());
        QVERIFY(resultat.reussi);
        QCOMPARE(resultat.message, QStringLiteral("La simulation a bien été sauvegardée"));
        std::unique_ptr<Experience> relu = FichierSimulation::lire("copie.ovsim", erreurs);
        QVERIFY(relu);
        QCOMPARE(erreurs.texte(), QString());
        // Compares the content before the bytes, so that a failure names the field that changed.
        QCOMPARE(description(*relu), avant);
        // Written back byte for byte: the shipped files are in the program's own format.
        QCOMPARE(DossierTest::lire(FichierSimulation::chemin("copie")),
                 DossierTest::lire(FichierSimulation::dossier() + fichier));
    }

    // One species file of an experiment removed: every other reaction
    // loads on the species its file names, each one naming the missing
    // species is left out with its message, and a save writes back only
    // what loaded, as it loaded.
    void especeManquante_data()
    {
        QTest::addColumn<QString>("fichier");
        QTest::addColumn<QString>("espece");
        // Run before init: the rows come from a library of their own.
        DossierTest dossier;
        QVERIFY(BibliothequeTest::copier());
        for (const QString& f : BibliothequeTest::fichiers("simulations")) {
            ErreursLecture erreurs;
            std::unique_ptr<Experience> g = FichierSimulation::lire(f, erreurs);
            QVERIFY(g);
            // One row for each pair of experiment and species, the species being named by its
            // file, which is what the test will delete.
            for (int i = 0; i < g->nombreParticules(); ++i)
                QTest::newRow(qPrintable(f + " sans " + g->particule(i)->fichier())) << f << g->particule(i)->fichier();
        }
    }
    void especeManquante()
    {
        QFETCH(QString, fichier);
        QFETCH(QString, espece);
        ErreursLecture erreurs;
        std::unique_ptr<Experience> entier = FichierSimulation::lire(fichier, erreurs);
        QVERIFY(entier);
        // The species' own message is expected first, then those of the reactions in file order.
        QStringList attendues, messages{espece + ".ovpart n'a pas pu être chargé (fichier introuvable)"};
        for (int k = 0; k < entier->nombreReactions(); ++k) {
            // The number in the message is the reaction's index in the whole experiment, counted
            // from 0, not its place among those that loaded.
            if (nomme(*entier->reaction(k), espece))
                messages << QString("La réaction n°%1 n'a pas pu être chargée (%2.ovpart n'a pas été chargé)")
                                .arg(k)
                                .arg(espece);
            else
                attendues << signature(*entier->reaction(k));
        }

        // The whole experiment had to be read before this: the expected signatures and messages
        // come from it.
        QVERIFY(QFile::remove(FichierParticule::chemin(espece)));
        std::unique_ptr<Experience> partiel = FichierSimulation::lire(fichier, erreurs);
        QVERIFY(partiel);
        QCOMPARE(erreurs.gardes(), messages);
        QStringList lues;
        for (int k = 0; k < partiel->nombreReactions(); ++k) {
            QVERIFY(partiel->reaction(k)->participantsValides());
            lues << signature(*partiel->reaction(k));
        }
        QCOMPARE(lues, attendues);

        QVERIFY(FichierSimulation::ecrire(*partiel, "copie", "Copie", "d").reussi);
        std::unique_ptr<Experience> relu = FichierSimulation::lire("copie.ovsim", erreurs);
        QVERIFY(relu);
        // The same object held messages after the partial read, so this also requires that they
        // are gone by the end of a later read.
        QVERIFY(erreurs.estVide());
        lues.clear();
        for (int k = 0; k < relu->nombreReactions(); ++k)
            lues << signature(*relu->reaction(k));
        QCOMPARE(lues, attendues);
    }

    // A file cut short, here at each line of an experiment: never a
    // silent loss. Either the file is refused with its reason, or what
    // was read loads and a message names the missing end marker.
    void fichierCoupe_data() { simulations_data(); }
    void fichierCoupe()
    {
        QFETCH(QString, fichier);
        const QByteArray entier = DossierTest::lire(FichierSimulation::dossier() + fichier);
        const QList<QByteArray> lignes = entier.split('\n');
        // Keeps the first n lines, from 1 to all but the last piece of the split: a file of five
        // lines is cut after 1, 2, 3 and 4. The last line being the end marker, even the longest
        // cut lacks something that must be reported.
        for (int n = 1; n < lignes.size(); ++n) {
            QByteArray coupe;
            for (int i = 0; i < n; ++i)
                coupe += lignes.at(i) + "\n";
            DossierTest::ecrire(FichierSimulation::chemin("coupe"), coupe);
            ErreursLecture erreurs;
            std::unique_ptr<Experience> g = FichierSimulation::lire("coupe.ovsim", erreurs);
            // The result g is left unchecked on purpose, as it may be null or partly loaded; what
            // counts is that a message was given.
            QVERIFY2(!erreurs.estVide(), qPrintable(QString("coupé après %1 lignes").arg(n)));
            QVERIFY(erreurs.texte().contains(" manquant"));
        }
    }

private:
    QScopedPointer<DossierTest> m_dossier;
};

QTEST_GUILESS_MAIN(TestBibliotheque)
#include "tst_bibliotheque.moc"
