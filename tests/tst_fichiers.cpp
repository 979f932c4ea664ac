/*
 * Tests the text formats of particle files (.ovpart) and simulation files (.ovsim): how file names
 * are checked and derived, how records are written and read back, and what a load leaves out and
 * with which message. A typical test writes raw lines with the helpers at the top, or builds an
 * Experience and saves it, then loads it with FichierSimulation::lire and compares species,
 * reactions, messages or bytes. Paths are relative, so the tests rest on the working folder that
 * init prepares and cleanup drops. The tests near the end stop, kill or block a save at a numbered
 * step, through the callback that FichierSimulation::ecrire calls, and compare what then loads
 * with the two signatures built by reprise.
 */
#include "model/DonneeParticule.h"
#include "model/DonneeReaction.h"
#include "DossierTest.h"
#include "EntreeEtrangere.h"
#include "files/FichierParticule.h"
#include "files/ErreursLecture.h"
#include "files/FichierSimulation.h"
#include "model/Experience.h"
#include "files/NomFichier.h"
#include "engine/TirageAleatoire.h"
#include "files/FichierTexte.h"
#include "files/VerrouBibliotheque.h"

#include <QDirIterator>
#include <QScopedPointer>
#include <QtTest>
#include <QLockFile>
#include <QTextBoundaryFinder>
#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using ExperienceTenue = std::unique_ptr<Experience>;

// Relative to the working folder, and ended by a slash because the tests append a file name
// directly.
const QString dossierParticules = QStringLiteral("data/bibliotheque/particules/");
const QString dossierSimulations = QStringLiteral("data/bibliotheque/simulations/");
// Starts with a space because it follows the file name: "X.ovpart" + nonOuvert is the whole
// message for a species whose file does not exist.
const QString nonOuvert = QStringLiteral(" n'a pas pu être chargé (fichier introuvable)");
// Same use as nonOuvert, for a name turned down before any file is looked for, even when a file
// stands where the name leads.
const QString nomRefuse = QStringLiteral(" n'a pas pu être chargé (nom de fichier refusé)");
// Message for a reaction left out because one of its species did not load. The number k is the
// reaction's position in the file, counted from 0 and including the reactions left out before it.
QString reactionSans(int k, const QString& fichier)
{
    // The number goes in first, so %2 is the one marker left for the name: reactionSans(0, "X")
    // gives "La réaction n°0 n'a pas pu être chargée (X.ovpart n'a pas été chargé)".
    return QStringLiteral("La réaction n°%1 n'a pas pu être chargée (%2.ovpart n'a pas été chargé)").arg(k).arg(fichier);
}

// Ion type -1 is what the loader counts as the hydroxonium of a simulation; with a species of type
// 1 beside it, the experiment is in pH mode. Tests compare the bytes written for this species, so
// a value changed here must be changed in those byte strings too.
DonneeParticule oxonium(int id)
{
    DonneeParticule p(id);
    p.setNom("Ion Hydroxonium");
    p.setFormule("H3O+");
    p.setCouleur(QColor(196, 98, 98));
    p.setEtat(DonneeParticule::Aqueux);
    p.setTypeIon(-1);
    p.setConductiviteMolaire(34.97);
    return p;
}

// The counterpart of oxonium, of ion type 1. It sets no state, so the default of DonneeParticule
// applies.
DonneeParticule hydroxyde(int id)
{
    DonneeParticule p(id);
    p.setNom("Ion Hydroxyde");
    p.setFormule("HO-");
    p.setCouleur(QColor(98, 98, 196));
    p.setTypeIon(1);
    p.setConductiviteMolaire(19.8);
    return p;
}

// Sets no ion type: a simulation made of these species alone is not in pH mode, and several of
// them can stand together without one being refused as a second ion.
DonneeParticule neutre(int id, const QString& nom, const QString& formule)
{
    DonneeParticule p(id);
    p.setNom(nom);
    p.setFormule(formule);
    p.setCouleur(QColor(10, 20, 30));
    return p;
}

// Marks a species as already filed under a name, without writing any file. A save then writes that
// file without announcing it, whereas a species left unfiled gets a derived name and an "a été
// créée" line. The argument is a copy, so the caller's species is unchanged.
DonneeParticule rangee(DonneeParticule p, const QString& fichier)
{
    p.setFichier(fichier);
    p.setFichierDefini(true);
    return p;
}

// The simulation "Test": H3O+ + HO- with the default constants.
Experience* simulationTest()
{
    // The caller owns the result; the tests hand it at once to an ExperienceTenue. Both species
    // are filed, so saving this experiment announces no creation.
    Experience* g = new Experience;
    g->ajouterParticule(rangee(oxonium(0), "H3O+"));
    g->ajouterParticule(rangee(hydroxyde(1), "HO-"));
    // The reaction is built after the species are added because its participants are pointers to
    // the species held by the experiment, not to the temporaries passed in.
    DonneeReaction r(0);
    r.ajouterReactif(1, g->particule(0));
    r.ajouterReactif(1, g->particule(1));
    g->ajouterReaction(r);
    return g;
}

// Layout of a whole file: name, description (two lines here), its end marker, species file names,
// ENDPARTICLES, then one block per reaction. In the block, coefficients 1 and 1 are followed by
// positions 0 and 1 in the species list; the four ENDLIST in a row close the empty product and
// catalyst lists; five constants end it. The last marker has no line break after it.
const QByteArray octetsTest = "Test\nAcide\nbase\nENDOFTHEDESCRIPTION\nH3O+\nHO-\nENDPARTICLES\n"
                              "1\n1\nENDLIST\n0\n1\nENDLIST\nENDLIST\nENDLIST\nENDLIST\nENDLIST\n"
                              "200\n0\n0\n1\n-99\nENDREACTION\nENDREACTIONS";

// Writes the lines with a break between them and none at the end. A test that wants a final line
// break adds an empty last element: {"A", ""} gives "A\n".
void ecrireLignes(const QString& chemin, const QStringList& lignes)
{
    // Creates the parent folder first, which the tests with names such as "a/b" need.
    QDir().mkpath(QFileInfo(chemin).path());
    DossierTest::ecrire(chemin, lignes.join('\n').toUtf8());
}

// Eleven lines, the least a particle file may hold: name, formula, red, green, blue, state, ion
// type, three absorbances, molar conductivity. Tests change one by its index from 0, for instance
// index 6 to turn the species into an ion, or keep ten of them to get an incomplete file.
QStringList lignesParticule(const QString& nom, const QString& formule)
{
    return {nom, formule, "1", "2", "3", "0", "0", "0", "0", "0", "5"};
}

// Builds a complete file, with its three section markers. The tests of truncated files put their
// own lists together instead, since they need a marker left out.
QStringList fichierSimulation(const QStringList& especes, const QStringList& reactions)
{
    return QStringList{"Sim", "desc", "ENDOFTHEDESCRIPTION"} + especes + QStringList{"ENDPARTICLES"}
        + reactions + QStringList{"ENDREACTIONS"};
}

// One reaction block, its ENDREACTION included.
QStringList bloc(const QStringList& reactifs, const QStringList& posReactifs,
                 const QStringList& produits = {}, const QStringList& posProduits = {},
                 const QStringList& catalyseurs = {}, const QStringList& posCatalyseurs = {},
                 const QStringList& fin = {"200", "0", "0", "1", "-99"})
{
    // Six lists in a fixed order, each closed by ENDLIST even when empty, then the five constants:
    // pre-exponential factor, activation energy, heat, pHA and pHB. With no participant the block
    // is eleven lines before ENDREACTION. The caller may give lists of unequal lengths on purpose,
    // as nothing is checked here.
    const QStringList e{"ENDLIST"};
    return reactifs + e + posReactifs + e + produits + e + posProduits + e + catalyseurs + e
        + posCatalyseurs + e + fin + QStringList{"ENDREACTION"};
}

// A reaction as "2A+1B>1C/E@A", after checking that each participant is the
// loaded species its id names.
QString resume(const DonneeReaction* r, const Experience& g)
{
    // Shared by the three groups: valeurs holds the coefficients or the energies already turned
    // into text, one per species, in the same order as ids and especes.
    auto termes = [&g](const QList<DonneeParticule*>& especes, const QList<int>& ids,
                       const QStringList& valeurs, const char* separateur) {
        QStringList t;
        for (int i = 0; i < especes.size(); ++i) {
            // The id is checked against the range before it is used as an index, then the pointer
            // is compared with the species at that index. A reaction that kept a position of the
            // file instead of the position after loading would show here as an invalid participant
            // rather than as a wrong formula.
            if (ids.at(i) < 0 || ids.at(i) >= g.nombreParticules()
                || especes.at(i) != g.particule(ids.at(i)))
                return QStringLiteral("<participant invalide>");
            t << valeurs.at(i) + especes.at(i)->formule();
        }
        return t.join(separateur);
    };
    // Numbers are turned into text here, doubles with six significant digits, so 2e-9 reads
    // "2e-09" in the expected strings.
    QStringList coefR, coefP, energies;
    for (int n : r->coefficientsReactifs())
        coefR << QString::number(n);
    for (int n : r->coefficientsProduits())
        coefP << QString::number(n);
    for (double e : r->energiesActivationCatalyseurs())
        energies << QString::number(e) + "@";
    // Both separators are present even when a group is empty: H3O+ and HO- without product or
    // catalyst give "1H3O++1HO->/", and a reaction with no participant at all gives ">/".
    return termes(r->reactifs(), r->idReactifs(), coefR, "+") + ">"
        + termes(r->produits(), r->idProduits(), coefP, "+") + "/"
        + termes(r->catalyseurs(), r->idCatalyseurs(), energies, ",");
}

QStringList formules(const Experience& g)
{
    // In the order of the loaded list, so a comparison also checks that the remaining species kept
    // their relative order.
    QStringList f;
    for (int i = 0; i < g.nombreParticules(); ++i)
        f << g.particule(i)->formule();
    return f;
}

// Every file below the working folder, relative to it.
QStringList tousLesFichiers()
{
    QStringList fichiers;
    // Hidden files are included, so a lock or temporary file left behind by a save makes the
    // comparison fail.
    QDirIterator it(".", QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        fichiers << QDir(".").relativeFilePath(it.next());
    // QDirIterator promises no order; sorting makes the list comparable with a literal one.
    fichiers.sort();
    return fichiers;
}

// Leaves out id, file name and fichierDefini, which are not in the file: the reader sets them from
// its arguments. A failing QCOMPARE returns from this helper alone; the calling test goes on,
// though it is recorded as failed.
void comparerParticules(const DonneeParticule& lue, const DonneeParticule& source)
{
    QCOMPARE(lue.nom(), source.nom());
    QCOMPARE(lue.formule(), source.formule());
    QCOMPARE(lue.couleur(), source.couleur());
    // The file holds red, green and blue but no opacity, so a colour read back has to be opaque.
    QCOMPARE(lue.couleur().alpha(), 255);
    QCOMPARE(lue.etat(), source.etat());
    QCOMPARE(lue.typeIon(), source.typeIon());
    QCOMPARE(lue.absorbanceRouge(), source.absorbanceRouge());
    QCOMPARE(lue.absorbanceVert(), source.absorbanceVert());
    QCOMPARE(lue.absorbanceBleu(), source.absorbanceBleu());
    QCOMPARE(lue.absorbanceMax(), source.absorbanceMax());
    QCOMPARE(lue.conductiviteMolaire(), source.conductiviteMolaire());
}

// What a simulation shows once loaded: its name and description, each
// species as its file holds it, each reaction with its participants and
// constant.
QStringList signature(const Experience& g)
{
    // Starts with name and description, so a save that switched the species but kept the old title
    // gives another signature.
    QStringList s {g.nom(), g.description()};
    for (const DonneeParticule* p : g.particules())
        s << FichierParticule::lignes(*p);
    // Of the five constants the pre-exponential factor alone is included, to six significant
    // digits. A test that changes another constant would not see it here.
    for (const DonneeReaction* r : g.reactions())
        s << resume(r, g) + QLatin1Char(' ') + QString::number(r->facteurPreExponentiel());
    return s;
}

// The signature of the simulation file as it loads now, with its messages.
QStringList signatureLue(const QString& fichier)
{
    // Loads afresh from disk, so the result depends on the files and not on a record kept in
    // memory.
    ErreursLecture erreurs;
    ExperienceTenue lu(FichierSimulation::lire(fichier, erreurs));
    // A marker that no loaded simulation gives as its signature, so comparing it with an expected
    // one fails instead of crashing on a null pointer.
    if (!lu)
        return {QStringLiteral("<illisible>")};
    QStringList s = signature(*lu);
    // Messages are added to the list, so equality with signature() of a record also proves that
    // the load left nothing out and reported nothing.
    for (const QString& m : erreurs.gardes())
        s << QStringLiteral("<message> ") + m;
    return s;
}

// A simulation saved as s.ovsim, then loaded and edited: one species
// changed (its file holds the old one), one added, a reaction changed,
// the name and description too. avant is what s.ovsim loads as, apres what
// the edit must load as once saved.
struct Reprise
{
    // Null when the first save failed; each test checks it before use.
    ExperienceTenue nouvelle;
    QStringList avant;
    QStringList apres;
};

// Prepares the common start of the interrupted saves. On return, the disk holds the old simulation
// and its species files Acide, Base and Sel, while the edits exist in memory alone, in nouvelle.
Reprise reprise()
{
    Reprise r;
    ExperienceTenue ancienne(new Experience);
    ancienne->ajouterParticule(neutre(0, "Acide", "A"));
    ancienne->ajouterParticule(neutre(1, "Base", "B"));
    ancienne->ajouterParticule(neutre(2, "Sel", "S"));
    DonneeReaction reaction(0);
    reaction.ajouterReactif(1, ancienne->particule(0));
    reaction.ajouterReactif(1, ancienne->particule(1));
    reaction.ajouterProduit(1, ancienne->particule(2));
    ancienne->ajouterReaction(reaction);
    // These species are unfiled, so this save gives each a file named after it, which the later
    // steps count on (Base.ovpart above all). On failure the Reprise goes back with a null
    // nouvelle.
    if (!FichierSimulation::ecrire(*ancienne, "s", "Ancienne", "avant").reussi)
        return r;
    // Taken from disk before any edit: this is what must still load when a later save stops before
    // the simulation file is switched.
    r.avant = signatureLue("s.ovsim");
    ErreursLecture erreurs;
    // Loading again, rather than going on with ancienne, gives a record whose species are filed
    // and identical to their files, so the edits below are the single differences.
    r.nouvelle = FichierSimulation::lire("s.ovsim", erreurs);
    // Makes the record of Base differ from Base.ovpart. The save then has to file it beside the
    // old one or replace it, as its remplacer argument says.
    r.nouvelle->particule(1)->setCouleur(QColor(1, 2, 3));
    r.nouvelle->ajouterParticule(neutre(3, "Eau", "E"));
    r.nouvelle->reaction(0)->setFacteurPreExponentiel(5);
    // The tests pass this same name and description to the save; with others, the saved file would
    // not match apres.
    r.nouvelle->setNom("Nouvelle");
    r.nouvelle->setDescription(QString::fromUtf8("après"));
    // Computed from the record in memory, without saving: if the save loses something, the loaded
    // signature differs from this one.
    r.apres = signature(*r.nouvelle);
    return r;
}

// The steps of the save of a reprise: the four species files, the
// simulation file; when the changed species' file is replaced, that file,
// the simulation file again and the removal of the provisional file.
int etapesReprise(bool remplacer)
{
    // Counted from 0, the species files are steps 0 to 3 and the simulation file is step 4, which
    // makes 5. A replacement adds step 5 (the species' own file), step 6 (the simulation file
    // again) and step 7 (removal of the provisional file), which makes 8.
    return remplacer ? 8 : 5;
}
// The step that replaces the simulation file, first or only.
const int etapeBascule = 4;

const auto sansInterruption = std::function<bool(int)>();

} // namespace

// Qt Test runs each private slot as a test, once per row of the slot of the same name ending in
// _data when there is one. The rows are independent because each one starts from an empty library.
class TestFichiers : public QObject
{
    Q_OBJECT

private slots:
    // Called by Qt Test before every row, not just once per test function. The library folders
    // must exist because many tests write into them directly.
    void init()
    {
        m_dossier.reset(new DossierTest);
        QDir().mkpath(dossierParticules);
        QDir().mkpath(dossierSimulations);
    }
    // Also called after a row that failed. Clearing the pointer here means the next init builds
    // its DossierTest when no other one exists; reset alone would build the new one before
    // destroying the old.
    void cleanup() { m_dossier.reset(); }

    void nomValide_data()
    {
        QTest::addColumn<QString>("nom");
        QTest::addColumn<bool>("valide");
        QTest::newRow("simple") << "Sel" << true;
        QTest::newRow("formule") << "H3O+" << true;
        QTest::newRow("espaces et point intérieurs") << "Ion Na.Cl" << true;
        QTest::newRow("accents") << QString::fromUtf8("Éthanoate de sodium") << true;
        QTest::newRow("vide") << "" << false;
        QTest::newRow("point au début") << ".cache" << false;
        QTest::newRow("point à la fin") << "fin." << false;
        QTest::newRow("espace au début") << " a" << false;
        QTest::newRow("espace à la fin") << "a " << false;
        QTest::newRow("remontée") << "../../secret" << false;
        QTest::newRow("barre oblique") << "a/b" << false;
        QTest::newRow("barre inverse") << "a\\b" << false;
        QTest::newRow("deux-points") << "a:b" << false;
        QTest::newRow("étoile") << "a*b" << false;
        QTest::newRow("point d'interrogation") << "a?b" << false;
        QTest::newRow("guillemet") << "a\"b" << false;
        QTest::newRow("inférieur") << "a<b" << false;
        QTest::newRow("supérieur") << "a>b" << false;
        QTest::newRow("barre verticale") << "a|b" << false;
        QTest::newRow("saut de ligne") << "a\nb" << false;
        QTest::newRow("tabulation") << "a\tb" << false;
    }
    void nomValide()
    {
        QFETCH(QString, nom);
        // QTEST compares with the column of that name in the current row, so no QFETCH is needed
        // for the expected value.
        QTEST(NomFichier::valide(nom), "valide");
    }

    void nomDerive_data()
    {
        // A derived name is made by replacing forbidden and control characters with underscores,
        // cutting to 200 UTF-16 units and trimming dots and spaces at both ends, with a fixed word
        // when nothing is left.
        QTest::addColumn<QString>("nom");
        QTest::addColumn<QString>("derive");
        // The leading spaces and dot and the trailing dots and space go, and the colon becomes an
        // underscore; the space after it is inside the name and stays.
        QTest::newRow("exemple") << "  .Sel: NaCl.. " << "Sel_ NaCl";
        QTest::newRow("déjà valide") << "Ion Hydroxonium" << "Ion Hydroxonium";
        QTest::newRow("tous les interdits") << "a\\/:*?\"<>|b" << "a_________b";
        // The carriage return and the line feed are replaced one by one, hence two underscores.
        QTest::newRow("sur deux lignes") << "Sel\r\nNaCl" << "Sel__NaCl";
        // The leading dots are trimmed and the slash becomes an underscore, so what is left cannot
        // lead out of the folder.
        QTest::newRow("remontée") << "../evil" << "_evil";
        QTest::newRow("long") << QString(250, 'a') << QString(200, 'a');
        // Cut first, then trimmed: the space at position 200 ends the name.
        QTest::newRow("coupé sur un espace") << QString(199, 'a') + " bbb" << QString(199, 'a');
        // The emoji takes two UTF-16 units, at positions 200 and 201. A cut at 200 would keep half
        // of it, so the whole character is dropped and 199 letters remain.
        QTest::newRow("coupé dans un caractère") << QString(199, 'a') + QString::fromUtf8("😀b") << QString(199, 'a');
        QTest::newRow("rien ne reste") << " . . " << "particule";
        QTest::newRow("vide") << "" << "particule";
    }
    void nomDerive()
    {
        QFETCH(QString, nom);
        QFETCH(QString, derive);
        const QString obtenu = NomFichier::deriver(nom);
        QCOMPARE(obtenu, derive);
        // Whatever the input, the derived name must pass the check that saves apply, otherwise the
        // species could not be written under it.
        QVERIFY(NomFichier::valide(obtenu));
    }

    void particuleExemple()
    {
        // The id 7 and the name "autre" are there to be ignored: the file is named by the argument
        // of ecrire, and neither value is among its lines.
        DonneeParticule source = oxonium(7);
        source.setFichier("autre");
        QVERIFY(FichierParticule::ecrire(source, "H3O+"));
        QCOMPARE(DossierTest::lire(dossierParticules + "H3O+.ovpart"),
                 QByteArray("Ion Hydroxonium\nH3O+\n196\n98\n98\n0\n-1\n0\n0\n0\n34.97"));

        DonneeParticule lue(0);
        // The id comes from the caller (4), as a particle file holds none; a simulation load uses
        // this to number its species in sequence.
        QCOMPARE(FichierParticule::lire("H3O+", 4, lue), FichierParticule::Lu);
        comparerParticules(lue, source);
        QCOMPARE(lue.id(), 4);
        // Reading files the species: its file name is the one asked for and fichierDefini becomes
        // true, so a later save knows where it belongs.
        QCOMPARE(lue.fichier(), QStringLiteral("H3O+"));
        QVERIFY(lue.fichierDefini());
    }

    void particuleAllerRetour_data()
    {
        // The rows cover text beyond ASCII, small numbers written with an exponent, and zeros,
        // which must all come back with equal values.
        QTest::addColumn<QString>("nom");
        QTest::addColumn<QColor>("couleur");
        QTest::addColumn<int>("etat");
        QTest::addColumn<int>("typeIon");
        QTest::addColumn<double>("rouge");
        QTest::addColumn<double>("vert");
        QTest::addColumn<double>("bleu");
        QTest::addColumn<double>("conductivite");
        QTest::newRow("accents") << QString::fromUtf8("Ion éthanoate (aqueux)") << QColor(10, 200, 30)
                                 << 0 << 0 << 0.25 << 1.5 << 0.0 << 34.97;
        QTest::newRow("gaz, exposants") << "Dioxyde de carbone" << QColor(255, 0, 128) << 3 << 1
                                        << 2e-7 << 0.0 << 3.5 << 1.5e-5;
        QTest::newRow("solide") << "Chlorure d'argent" << QColor(0, 0, 0) << 1 << 0
                                << 0.0 << 0.0 << 0.0 << 0.0;
    }
    void particuleAllerRetour()
    {
        QFETCH(QString, nom);
        QFETCH(QColor, couleur);
        QFETCH(int, etat);
        QFETCH(int, typeIon);
        QFETCH(double, rouge);
        QFETCH(double, vert);
        QFETCH(double, bleu);
        QFETCH(double, conductivite);
        DonneeParticule source(2);
        source.setNom(nom);
        source.setFormule("X");
        source.setCouleur(couleur);
        source.setEtat(etat);
        source.setTypeIon(typeIon);
        source.setAbsorbanceRouge(rouge);
        source.setAbsorbanceVert(vert);
        source.setAbsorbanceBleu(bleu);
        source.setConductiviteMolaire(conductivite);

        // The file is replaced, not appended to.
        QVERIFY(FichierParticule::ecrire(oxonium(0), "x"));
        // Second write to the same name, over the file of another species. Leftover lines of the
        // first would show as wrong values or extra lines.
        QVERIFY(FichierParticule::ecrire(source, "x"));
        DonneeParticule lue(0);
        QCOMPARE(FichierParticule::lire("x", 1, lue), FichierParticule::Lu);
        comparerParticules(lue, source);
        // The maximum has no line of its own in the file, so it has to follow from the three
        // absorbances read: 0.25, 1.5 and 0 give 1.5 in the first row.
        QCOMPARE(lue.absorbanceMax(), std::max({rouge, vert, bleu}));
        QCOMPARE(lue.id(), 1);
    }

    void particuleLignes_data()
    {
        // Columns nom, rouge and conductivite count for the rows that read; for an incomplete file
        // the test returns before using them.
        QTest::addColumn<QStringList>("lignes");
        QTest::addColumn<int>("resultat");
        QTest::addColumn<QString>("nom");
        QTest::addColumn<int>("rouge");
        QTest::addColumn<double>("conductivite");
        // Eleven lines are required. A twelfth is ignored, while ten make the file incomplete.
        const QStringList onze{"Nom", "F", "10", "20", "30", "2", "1", "0.5", "0", "0", "12.5"};
        QTest::newRow("onze") << onze << int(FichierParticule::Lu) << "Nom" << 10 << 12.5;
        QTest::newRow("douze, la dernière ignorée")
            << onze + QStringList{"99"} << int(FichierParticule::Lu) << "Nom" << 10 << 12.5;
        QTest::newRow("dix") << QStringList(onze.mid(0, 10)) << int(FichierParticule::Incomplet) << "" << 0 << 0.0;
        QTest::newRow("vide") << QStringList{""} << int(FichierParticule::Incomplet) << "" << 0 << 0.0;
        // Two lines are unreadable at once: a word for the red component and a decimal comma in
        // the conductivity. Numbers in these files take a dot.
        QStringList illisible = onze;
        illisible[2] = "rouge";
        illisible[10] = "12,5";
        QTest::newRow("nombres illisibles") << illisible << int(FichierParticule::Incomplet) << "" << 0 << 0.0;
        // Unlike the other numbers, a colour component out of range does not refuse the file: 300
        // is brought back to 255.
        QStringList horsBornes = onze;
        horsBornes[2] = "300";
        QTest::newRow("couleur hors bornes") << horsBornes << int(FichierParticule::Lu) << "Nom" << 255 << 12.5;
    }
    void particuleLignes()
    {
        QFETCH(QStringList, lignes);
        QFETCH(int, resultat);
        ecrireLignes(dossierParticules + "p.ovpart", lignes);
        DonneeParticule lue(9);
        // Compared as int because the expected result travels through an int column.
        QCOMPARE(int(FichierParticule::lire("p", 3, lue)), resultat);
        // A failed read must not half fill the caller's species. The object keeps id 9, the name
        // it had when built ("Erreur") and its unfiled state, so a caller can go on using it.
        if (resultat != FichierParticule::Lu) {
            // Left as it was.
            QCOMPARE(lue.id(), 9);
            QCOMPARE(lue.nom(), QStringLiteral("Erreur"));
            QVERIFY(!lue.fichierDefini());
            return;
        }
        QTEST(lue.nom(), "nom");
        QTEST(lue.couleur().red(), "rouge");
        // The row with 300 reaches this line too, so the colour is valid after being brought into
        // range.
        QVERIFY(lue.couleur().isValid());
        QTEST(lue.conductiviteMolaire(), "conductivite");
        QCOMPARE(lue.id(), 3);
        QCOMPARE(lue.fichier(), QStringLiteral("p"));
    }

    void particuleAbsente()
    {
        DonneeParticule lue(0);
        QCOMPARE(FichierParticule::lire("absente", 0, lue), FichierParticule::Absent);
        // A folder bearing the name of the file counts as absent, like a name with nothing behind
        // it, instead of being opened and read as empty.
        QDir().mkpath(dossierParticules + "dossier.ovpart");
        QCOMPARE(FichierParticule::lire("dossier", 0, lue), FichierParticule::Absent);
    }

    // Every number of a particle file within what the particle editor
    // allows, and finite; else the file is incomplete and nothing changes.
    void particuleNombres_data()
    {
        // The column ligne is the index, from 0, of the line replaced in an otherwise valid file,
        // so a refusal comes from that single number.
        QTest::addColumn<int>("ligne");
        QTest::addColumn<QString>("texte");
        QTest::addColumn<bool>("lu");
        // The state goes up to 3 and the ion type from -1 to 1; a number too large for an int is
        // refused rather than wrapped to some other value.
        QTest::newRow("état 3") << 5 << "3" << true;
        QTest::newRow("état -5") << 5 << "-5" << false;
        QTest::newRow("état 4") << 5 << "4" << false;
        QTest::newRow("état trop grand pour un entier") << 5 << "99999999999" << false;
        QTest::newRow("ion -1") << 6 << "-1" << true;
        QTest::newRow("ion 7") << 6 << "7" << false;
        QTest::newRow("ion -2") << 6 << "-2" << false;
        const char* absorbances[] = {"rouge", "vert", "bleu"};
        // Seven rows for each of the three absorbances: 1e+06 is read, while a value that is not
        // finite, negative, as large as 1e308 or beyond what a double holds (1e400) is refused.
        for (int k = 0; k < 3; ++k) {
            const QString nom = QString("absorbance ") + absorbances[k] + " ";
            QTest::newRow(qPrintable(nom + "1e+06")) << 7 + k << "1e+06" << true;
            for (const char* t : {"nan", "inf", "-inf", "1e308", "1e400", "-0.5"})
                QTest::newRow(qPrintable(nom + t)) << 7 + k << QString(t) << false;
        }
        // The limit lies between 99.99 and 100, and zero is the other end: -1 is refused.
        QTest::newRow("conductivité 99.99") << 10 << "99.99" << true;
        for (const char* t : {"nan", "inf", "100", "-1", "1e400"})
            QTest::newRow(qPrintable(QString("conductivité ") + t)) << 10 << QString(t) << false;
    }
    void particuleNombres()
    {
        QFETCH(int, ligne);
        QFETCH(QString, texte);
        QFETCH(bool, lu);
        QStringList lignes{"Nom", "F", "10", "20", "30", "2", "1", "0.5", "0", "0", "12.5"};
        // One line changes and the ten others keep valid values.
        lignes[ligne] = texte;
        ecrireLignes(dossierParticules + "p.ovpart", lignes);
        DonneeParticule espece(9);
        QCOMPARE(FichierParticule::lire("p", 3, espece), lu ? FichierParticule::Lu : FichierParticule::Incomplet);
        if (!lu) {
            QCOMPARE(espece.id(), 9);
            QCOMPARE(espece.nom(), QStringLiteral("Erreur"));
            return;
        }
        // For each field, the expected value is the replaced text when its line was the one
        // changed, otherwise the value of the base list.
        QCOMPARE(espece.etat(), ligne == 5 ? texte.toInt() : 2);
        QCOMPARE(espece.typeIon(), ligne == 6 ? texte.toInt() : 1);
        // The maximum works for all three absorbance lines: 1e+06 exceeds the 0.5 of the base list
        // whether it takes the place of that value or of one of the zeros.
        QCOMPARE(espece.absorbanceMax(), ligne >= 7 && ligne <= 9 ? texte.toDouble() : 0.5);
        QCOMPARE(espece.conductiviteMolaire(), ligne == 10 ? texte.toDouble() : 12.5);
    }

    // The numbers of a reaction within what the reaction editor allows
    // (the pre-exponential factor further, as the library's experiments
    // need), finite, and at most a hundred participants of each kind; else
    // the reaction is left out with its message.
    void reactionNombres_data()
    {
        QTest::addColumn<QStringList>("lignes");
        QTest::addColumn<bool>("lu");
        const QStringList fin{"200", "0", "0", "1", "-99"};
        // Replaces one of the five constants by index: 0 pre-exponential factor, 1 activation
        // energy, 2 heat, 3 pHA, 4 pHB. It works on a copy, so the default list stays the same
        // from one row to the next.
        auto finAvec = [&fin](int i, const QString& t) {
            QStringList f = fin;
            f[i] = t;
            return f;
        };
        // Both ends of the accepted range of a coefficient; the next rows step just outside it, at
        // 0 and 1001.
        QTest::newRow("coefficients 1 et 1000") << bloc({"1"}, {"0"}, {"1000"}, {"1"}) << true;
        QTest::newRow("coefficient 0") << bloc({"0"}, {"0"}) << false;
        QTest::newRow("coefficient 1001") << bloc({"1"}, {"0"}, {"1001"}, {"1"}) << false;
        QTest::newRow("coefficient illisible") << bloc({"un"}, {"0"}) << false;
        QTest::newRow("coefficient trop grand pour un entier") << bloc({"99999999999"}, {"0"}) << false;
        // 4294967296 is 2 to the power 32. Cut to 32 bits it would become 0, a valid position, and
        // the reaction would load with a species the file does not name.
        QTest::newRow("position trop grande pour un entier") << bloc({"1"}, {"4294967296"}) << false;
        // Energies may be negative and reach 1e18 in size; 1e19 is refused. The activation energy
        // further down accepts the same -1e18.
        QTest::newRow("énergie de catalyse -1e18") << bloc({"1"}, {"0"}, {}, {}, {"-1e+18"}, {"1"}) << true;
        QTest::newRow("énergie de catalyse nan") << bloc({"1"}, {"0"}, {}, {}, {"nan"}, {"1"}) << false;
        QTest::newRow("énergie de catalyse 1e19") << bloc({"1"}, {"0"}, {}, {}, {"1e19"}, {"1"}) << false;
        // The factor may be as large as 1.48e+12 and cannot be negative.
        QTest::newRow("facteur de la bibliothèque") << bloc({"1"}, {"0"}, {}, {}, {}, {}, finAvec(0, "1.48e+12")) << true;
        QTest::newRow("facteur négatif") << bloc({"1"}, {"0"}, {}, {}, {}, {}, finAvec(0, "-1")) << false;
        QTest::newRow("facteur 1e19") << bloc({"1"}, {"0"}, {}, {}, {}, {}, finAvec(0, "1e19")) << false;
        QTest::newRow("facteur inf") << bloc({"1"}, {"0"}, {}, {}, {}, {}, finAvec(0, "inf")) << false;
        QTest::newRow("activation -1e18") << bloc({"1"}, {"0"}, {}, {}, {}, {}, finAvec(1, "-1e+18")) << true;
        QTest::newRow("activation nan") << bloc({"1"}, {"0"}, {}, {}, {}, {}, finAvec(1, "nan")) << false;
        // The heat is accepted at 1e9 and refused at 1e10, on both sides of zero; 1e400, too large
        // for a double, is refused as well.
        QTest::newRow("chaleur 1e9") << bloc({"1"}, {"0"}, {}, {}, {}, {}, finAvec(2, "1e+09")) << true;
        QTest::newRow("chaleur 1e10") << bloc({"1"}, {"0"}, {}, {}, {}, {}, finAvec(2, "1e10")) << false;
        QTest::newRow("chaleur -1e10") << bloc({"1"}, {"0"}, {}, {}, {}, {}, finAvec(2, "-1e10")) << false;
        QTest::newRow("chaleur inf") << bloc({"1"}, {"0"}, {}, {}, {}, {}, finAvec(2, "inf")) << false;
        QTest::newRow("chaleur 1e400") << bloc({"1"}, {"0"}, {}, {}, {}, {}, finAvec(2, "1e400")) << false;
        // The two pH constants stay within 99: 100 is refused for the first and -100 for the
        // second, whose default of -99 is thus at the edge.
        QTest::newRow("pente 99") << bloc({"1"}, {"0"}, {}, {}, {}, {}, finAvec(3, "99")) << true;
        QTest::newRow("pente 100") << bloc({"1"}, {"0"}, {}, {}, {}, {}, finAvec(3, "100")) << false;
        QTest::newRow("décalage -100") << bloc({"1"}, {"0"}, {}, {}, {}, {}, finAvec(4, "-100")) << false;
        QTest::newRow("décalage nan") << bloc({"1"}, {"0"}, {}, {}, {}, {}, finAvec(4, "nan")) << false;
        // One hundred entries of coefficient 1, used both as reactant coefficients and as catalyst
        // energies. There are 101 positions because a surplus position is accepted, so the same
        // list serves 100 and 101 entries.
        const QStringList cent = QVector<QString>(100, "1").toList();
        const QStringList positions = QVector<QString>(101, "0").toList();
        // All entries name species 0 and are merged into one participant of coefficient 100. The
        // row with 101 is refused all the same, so the limit counts the entries of the file and
        // not the merged participants.
        QTest::newRow("cent réactifs") << bloc(cent, positions) << true;
        QTest::newRow("cent un réactifs") << bloc(cent + QStringList{"1"}, positions) << false;
        QTest::newRow("cent un catalyseurs")
            << bloc({"1"}, {"0"}, {}, {}, cent + QStringList{"1"}, positions) << false;
    }
    void reactionNombres()
    {
        QFETCH(QStringList, lignes);
        QFETCH(bool, lu);
        // A and B are neutral species at positions 0 and 1, the two positions the rows use.
        for (const char* f : {"A", "B"})
            ecrireLignes(dossierParticules + f + ".ovpart", lignesParticule(f, f));
        ecrireLignes(dossierSimulations + "s.ovsim", fichierSimulation({"A", "B"}, lignes));
        ErreursLecture erreurs;
        ExperienceTenue experience(FichierSimulation::lire("s.ovsim", erreurs));
        // A bad number costs the reaction alone: the simulation and its two species still load.
        QVERIFY(experience);
        QCOMPARE(experience->nombreParticules(), 2);
        QCOMPARE(experience->nombreReactions(), lu ? 1 : 0);
        QCOMPARE(erreurs.texte(), lu ? QString() : QStringLiteral("La réaction n°0 n'a pas pu être chargée"));
        if (lu) {
            // An accepted number must also stay finite in what is shown to the user, so the text
            // of the equation is searched for both words.
            const QString equation = experience->reaction(0)->equation();
            QVERIFY2(!equation.contains("inf") && !equation.contains("nan"), qPrintable(equation));
        }
    }

    // What a library folder may hold besides the program's files: each is
    // refused as a file that cannot be opened (binary data as incomplete),
    // read or not, never blocking nor filling the memory.
    void entreesEtrangeres_data()
    {
        // The rows come from a helper that names each kind of entry in a column called genre; the
        // test passes that name back to create the entry and to get the reason expected for it.
        EntreeEtrangere::ajouterLignes();
    }
    void entreesEtrangeres()
    {
        QFETCH(QString, genre);
        // The entry takes the place of a simulation file first; the size limit is passed along
        // because some entries are judged against it.
        QVERIFY(EntreeEtrangere::creer(genre, dossierSimulations + "x.ovsim", FichierSimulation::tailleMax));
        ErreursLecture erreurs;
        ExperienceTenue simulation(FichierSimulation::lire("x.ovsim", erreurs));
        QVERIFY(!simulation);
        QCOMPARE(erreurs.texte(), FichierSimulation::messageIllisible(
                                      EntreeEtrangere::raison(genre, FichierSimulation::tailleMax)));
        // The refusal is reported once, with no further message about species or reactions.
        QCOMPARE(erreurs.nombre(), 1);

        // The Cyrillic name checks at the same time that a message carries a name of another
        // script unchanged.
        const QString nom = QString::fromUtf8("Хлорид натрия ") + genre;
        QVERIFY(EntreeEtrangere::creer(genre, dossierParticules + nom + ".ovpart", FichierParticule::tailleMax));
        DonneeParticule espece(0);
        // Binary data can be opened, so it fails later, as an incomplete file; the other kinds
        // count as absent.
        const FichierParticule::Resultat attendu = genre == "binaire" ? FichierParticule::Incomplet
                                                                       : FichierParticule::Absent;
        // Filled by the reader with the text between brackets in the message, and reused below to
        // build the message expected from the simulation load.
        QString raison;
        QCOMPARE(FichierParticule::lire(nom, 0, espece, Dossiers::Installee, &raison), attendu);
        QCOMPARE(raison, EntreeEtrangere::raison(genre, FichierParticule::tailleMax));
        QCOMPARE(espece.nom(), QStringLiteral("Erreur"));

        // Named in a simulation among species of the library.
        ecrireLignes(dossierParticules + "A.ovpart", lignesParticule("A", "A"));
        // The reaction names position 1 of the file's list, which is A. As the first entry does
        // not load, A ends up at index 0, and the reaction has to follow it there.
        ecrireLignes(dossierSimulations + "s.ovsim", fichierSimulation({nom, "A"}, bloc({"1"}, {"1"})));
        // The same ErreursLecture is passed again although it holds a message from the first load:
        // lire starts by emptying it, so the text compared below is that of this load alone.
        ExperienceTenue lu(FichierSimulation::lire("s.ovsim", erreurs));
        QVERIFY(lu);
        QCOMPARE(formules(*lu), QStringList{"A"});
        QCOMPARE(erreurs.texte(), FichierParticule::messageEchec(nom, attendu, raison));
        QCOMPARE(lu->nombreReactions(), 1);
        QCOMPARE(resume(lu->reaction(0), *lu), QStringLiteral("1A>/"));
    }

    // A name in another script is a name like any other.
    void nomsNonLatins()
    {
        // The name serves as species name, file name and entry of the simulation's list, so all
        // three paths through the encoding are covered.
        const QString nom = QString::fromUtf8("Хлорид натрия");
        ecrireLignes(dossierParticules + nom + ".ovpart", lignesParticule(nom, "NaCl"));
        ecrireLignes(dossierSimulations + QString::fromUtf8("Опыт.ovsim"), fichierSimulation({nom}, {}));
        ErreursLecture erreurs;
        ExperienceTenue lu(FichierSimulation::lire(QString::fromUtf8("Опыт.ovsim"), erreurs));
        QVERIFY(lu);
        QVERIFY(erreurs.estVide());
        QCOMPARE(lu->particule(0)->nom(), nom);
        QCOMPARE(lu->particule(0)->fichier(), nom);
        // The file name kept in the record has no extension.
        QCOMPARE(lu->nomFichier(), QString::fromUtf8("Опыт"));
    }

    // Up to the size, species and reactions no experiment comes near, a
    // file reads; one more and it is refused before any particle file is.
    void limitesDeLaSimulation_data()
    {
        QTest::addColumn<QByteArray>("contenu");
        QTest::addColumn<bool>("lu");
        QTest::addColumn<int>("especes");
        QTest::addColumn<int>("reactions");
        const QByteArray debut = "Sim\n";
        const QByteArray fin = "\nENDOFTHEDESCRIPTION\nA\nENDPARTICLES\nENDREACTIONS";
        // What remains for the description once the fixed text around it is counted: debut, milieu
        // and fin add up to exactly tailleMax bytes, so one more byte passes the limit.
        const qint64 milieu = FichierSimulation::tailleMax - debut.size() - fin.size();
        QTest::newRow("à la limite") << debut + EntreeEtrangere::texteDeTaille(milieu) + fin << true << 1 << 0;
        QTest::newRow("un octet de trop") << debut + EntreeEtrangere::texteDeTaille(milieu + 1) + fin << false << 0 << 0;
        // Each species entry is the same file A. Repeated entries are separate species, not merged
        // as the duplicates within a reaction are, which is how one small file can give a
        // simulation of 1000 species.
        auto simulation = [](int especes, int reactions) {
            QStringList blocs;
            for (int i = 0; i < reactions; ++i)
                blocs << bloc({"1"}, {"0"});
            return fichierSimulation(QVector<QString>(especes, "A").toList(), blocs).join('\n').toUtf8();
        };
        QTest::newRow("1000 espèces") << simulation(1000, 1) << true << 1000 << 1;
        QTest::newRow("1001 espèces") << simulation(1001, 1) << false << 0 << 0;
        QTest::newRow("1000 réactions") << simulation(1, 1000) << true << 1 << 1000;
        QTest::newRow("1001 réactions") << simulation(1, 1001) << false << 0 << 0;
    }
    void limitesDeLaSimulation()
    {
        QFETCH(QByteArray, contenu);
        QFETCH(bool, lu);
        ecrireLignes(dossierParticules + "A.ovpart", lignesParticule("A", "A"));
        DossierTest::ecrire(dossierSimulations + "s.ovsim", contenu);
        ErreursLecture erreurs;
        ExperienceTenue experience(FichierSimulation::lire("s.ovsim", erreurs));
        QCOMPARE(bool(experience), lu);
        if (!lu) {
            // The start of the message alone is compared, as the reason between brackets depends
            // on which limit was passed.
            QVERIFY(erreurs.texte().startsWith(QStringLiteral("La simulation n'a pas pu être chargée (")));
            QCOMPARE(erreurs.nombre(), 1);
            return;
        }
        QVERIFY(erreurs.estVide());
        QTEST(experience->nombreParticules(), "especes");
        QTEST(experience->nombreReactions(), "reactions");
    }

    // However many things are left out, the first twenty messages are kept
    // in order and every one is counted.
    void erreursGardeesEtComptees()
    {
        QStringList especes, blocs, attendus;
        // None of these files exists, so each entry yields one message.
        for (int i = 0; i < 1000; ++i)
            especes << QString("X%1").arg(i);
        // The thirty reactions name species 0, which did not load, so each one is left out with
        // its own message.
        for (int k = 0; k < 30; ++k)
            blocs << bloc({"1"}, {"0"});
        ecrireLignes(dossierSimulations + "s.ovsim", fichierSimulation(especes, blocs));
        ErreursLecture erreurs;
        ExperienceTenue lu(FichierSimulation::lire("s.ovsim", erreurs));
        QVERIFY(lu);
        QCOMPARE(lu->nombreParticules(), 0);
        // 1000 species and 30 reactions make 1030 messages; twenty are kept and 1010 are counted
        // as omitted.
        QCOMPARE(erreurs.nombre(), 1030);
        QCOMPARE(erreurs.nombreOmis(), 1010);
        QCOMPARE(erreurs.gardes().size(), ErreursLecture::nombreGardes);
        // Species are read before reactions, so the twenty kept messages are those of X0 to X19.
        for (int i = 0; i < ErreursLecture::nombreGardes; ++i)
            attendus << especes.at(i) + ".ovpart" + nonOuvert;
        QCOMPARE(erreurs.gardes(), attendus);
        // The text joins the kept messages alone and says nothing of the omitted ones, whose count
        // has to be asked for separately.
        QCOMPARE(erreurs.texte(), attendus.join('\n'));
    }

    void simulationExemple()
    {
        ExperienceTenue source(simulationTest());
        // Both species are filed under names whose files do not exist yet. The save writes them,
        // but the message stays at its first line because these names are not new to the user.
        const FichierSimulation::ResultatSauvegarde r =
            FichierSimulation::ecrire(*source, "test", "Test", "Acide\nbase");
        QVERIFY(r.reussi);
        QCOMPARE(r.message, QStringLiteral("La simulation a bien été sauvegardée"));
        QCOMPARE(DossierTest::lire(dossierSimulations + "test.ovsim"), octetsTest);
        QCOMPARE(DossierTest::lire(dossierParticules + "H3O+.ovpart"),
                 QByteArray("Ion Hydroxonium\nH3O+\n196\n98\n98\n0\n-1\n0\n0\n0\n34.97"));
        QVERIFY(QFile::exists(dossierParticules + "HO-.ovpart"));
        // A successful save also updates the record: file name, name and description are those
        // passed to ecrire, and the experiment counts as saved.
        QCOMPARE(source->nomFichier(), QStringLiteral("test"));
        QCOMPARE(source->nom(), QStringLiteral("Test"));
        QCOMPARE(source->description(), QStringLiteral("Acide\nbase"));
        QVERIFY(source->sauvegardee());

        ErreursLecture erreurs;
        // An old message put there on purpose; the load has to clear it, as the empty text below
        // shows.
        erreurs.ajouter("ancien");
        ExperienceTenue lu(FichierSimulation::lire("test.ovsim", erreurs));
        QVERIFY(lu);
        QCOMPARE(erreurs.texte(), QString());
        QCOMPARE(lu->nom(), QStringLiteral("Test"));
        QCOMPARE(lu->description(), QStringLiteral("Acide\nbase"));
        QCOMPARE(lu->nomFichier(), QStringLiteral("test"));
        QVERIFY(lu->sauvegardee());
        // The pH mode is not written in the file; it follows from the presence of the two ions
        // among the species.
        QVERIFY(lu->modePH());
        QCOMPARE(lu->nombreParticules(), 2);
        for (int i = 0; i < 2; ++i) {
            comparerParticules(*lu->particule(i), *source->particule(i));
            // Species are numbered by their place in the loaded list, whatever id they had when
            // saved.
            QCOMPARE(lu->particule(i)->id(), i);
            QCOMPARE(lu->particule(i)->fichier(), source->particule(i)->fichier());
            QVERIFY(lu->particule(i)->fichierDefini());
        }
        QCOMPARE(lu->indiceHydroxonium(), 0);
        QCOMPARE(lu->indiceHydroxyde(), 1);
        QCOMPARE(lu->nombreReactions(), 1);
        const DonneeReaction* reaction = lu->reaction(0);
        QCOMPARE(resume(reaction, *lu), QStringLiteral("1H3O++1HO->/"));
        QCOMPARE(reaction->facteurPreExponentiel(), 200.0);
        QCOMPARE(reaction->energieActivation(), 0.0);
        QCOMPARE(reaction->energieThermique(), 0.0);
        QCOMPARE(reaction->pHA(), 1.0);
        QCOMPARE(reaction->pHB(), -99.0);

        // What was read writes the same bytes again.
        QVERIFY(FichierSimulation::ecrire(*lu, "copie", lu->nom(), lu->description()).reussi);
        // Byte equality catches what a field by field comparison may miss, such as a number
        // formatted in another way or an extra line break.
        QCOMPARE(DossierTest::lire(dossierSimulations + "copie.ovsim"), octetsTest);
    }

    void reactionsAllerRetour()
    {
        ExperienceTenue source(new Experience);
        source->ajouterParticule(rangee(neutre(0, "Acide", "A"), "A"));
        source->ajouterParticule(rangee(neutre(1, "Base", "B"), "B"));
        source->ajouterParticule(rangee(neutre(2, "Sel", "C"), "C"));
        DonneeReaction r0(0);
        // The reactants are added in the reverse order of the species list, so a writer that
        // sorted them, or mixed up coefficients and positions, would be noticed.
        r0.ajouterReactif(2, source->particule(1));
        r0.ajouterReactif(3, source->particule(0));
        r0.ajouterProduit(1, source->particule(2));
        r0.ajouterCatalyseur(1500.5, source->particule(0));
        // This catalyst is also the product: a species may be in several groups of one reaction,
        // and it is not merged across them.
        r0.ajouterCatalyseur(2e-9, source->particule(2));
        // Numbers are written with six significant digits, so this one becomes 12345.7 in the file
        // and that is the value read back further down.
        r0.setFacteurPreExponentiel(12345.678);
        r0.setEnergieActivation(3.25e4);
        r0.setEnergieThermique(-5e4);
        r0.setPH(0.5, -7);
        source->ajouterReaction(r0);
        DonneeReaction r1(1);
        r1.ajouterReactif(1, source->particule(2));
        r1.ajouterProduit(4, source->particule(1));
        r1.ajouterProduit(1, source->particule(0));
        source->ajouterReaction(r1);

        QVERIFY(FichierSimulation::ecrire(*source, "r", "R", "d").reussi);
        const QStringList lignes = QString::fromUtf8(DossierTest::lire(dossierSimulations + "r.ovsim")).split('\n');
        // Seven lines come first (name, description, its marker, three species, ENDPARTICLES), so
        // the first block starts at index 7. It takes 22 lines: 6 for the reactants, 4 for the
        // product, 6 for the catalysts, 5 constants and ENDREACTION.
        QCOMPARE(lignes.mid(7, 22), (QStringList{
            "2", "3", "ENDLIST", "1", "0", "ENDLIST", "1", "ENDLIST", "2", "ENDLIST",
            "1500.5", "2e-09", "ENDLIST", "0", "2", "ENDLIST",
            "12345.7", "32500", "-50000", "0.5", "-7", "ENDREACTION"}));

        ErreursLecture erreurs;
        ExperienceTenue lu(FichierSimulation::lire("r.ovsim", erreurs));
        QVERIFY(lu);
        QCOMPARE(erreurs.texte(), QString());
        QVERIFY(!lu->modePH());
        QCOMPARE(lu->nombreReactions(), 2);
        QCOMPARE(resume(lu->reaction(0), *lu), QStringLiteral("2B+3A>1C/1500.5@A,2e-09@C"));
        QCOMPARE(resume(lu->reaction(1), *lu), QStringLiteral("1C>4B+1A/"));
        // Ids are given anew, in the order of the loaded reactions.
        QCOMPARE(lu->reaction(0)->id(), 0);
        QCOMPARE(lu->reaction(1)->id(), 1);
        QCOMPARE(lu->reaction(0)->facteurPreExponentiel(), 12345.7);
        QCOMPARE(lu->reaction(0)->energieActivation(), 32500.0);
        QCOMPARE(lu->reaction(0)->energieThermique(), -50000.0);
        QCOMPARE(lu->reaction(0)->pHA(), 0.5);
        QCOMPARE(lu->reaction(0)->pHB(), -7.0);
        // The second reaction was given no constant, so this is the default factor, written out
        // and read back like a value that was set.
        QCOMPARE(lu->reaction(1)->facteurPreExponentiel(), 200.0);
    }

    void simulationSansEspece_data()
    {
        QTest::addColumn<QString>("description");
        QTest::addColumn<QByteArray>("octets");
        QTest::newRow("vide") << "" << QByteArray("Vide\n\nENDOFTHEDESCRIPTION\nENDPARTICLES\nENDREACTIONS");
        QTest::newRow("une ligne") << "Rien" << QByteArray("Vide\nRien\nENDOFTHEDESCRIPTION\nENDPARTICLES\nENDREACTIONS");
        // The line break before the marker belongs to the format and is not part of the
        // description. A description that ends with its own break therefore gives two in a row,
        // and reading removes one of them.
        QTest::newRow("saut de ligne final")
            << "Rien\n" << QByteArray("Vide\nRien\n\nENDOFTHEDESCRIPTION\nENDPARTICLES\nENDREACTIONS");
        QTest::newRow("lignes vides intérieures")
            << QString::fromUtf8("é\n\n\nà") << QString::fromUtf8("Vide\né\n\n\nà\nENDOFTHEDESCRIPTION\nENDPARTICLES\nENDREACTIONS").toUtf8();
    }
    void simulationSansEspece()
    {
        QFETCH(QString, description);
        QFETCH(QByteArray, octets);
        ExperienceTenue source(new Experience);
        QVERIFY(FichierSimulation::ecrire(*source, "vide", "Vide", description).reussi);
        QCOMPARE(DossierTest::lire(dossierSimulations + "vide.ovsim"), octets);

        ErreursLecture erreurs;
        ExperienceTenue lu(FichierSimulation::lire("vide.ovsim", erreurs));
        QVERIFY(lu);
        QCOMPARE(erreurs.texte(), QString());
        QCOMPARE(lu->nom(), QStringLiteral("Vide"));
        // The description must come back to the character, including a final line break and empty
        // lines inside.
        QCOMPARE(lu->description(), description);
        QCOMPARE(lu->nombreParticules(), 0);
        QCOMPARE(lu->nombreReactions(), 0);
        QVERIFY(!lu->modePH());
    }

    void nomDeriveALaSauvegarde()
    {
        ExperienceTenue g(new Experience);
        // An unfiled species whose name cannot serve as a file name. The second one is filed, to
        // show that the message names the first alone.
        g->ajouterParticule(neutre(0, "  .Sel: NaCl.. ", "NaCl"));
        g->ajouterParticule(rangee(oxonium(1), "H3O+"));
        const auto premiere = FichierSimulation::ecrire(*g, "sel", "Sel", "");
        QVERIFY(premiere.reussi);
        QCOMPARE(premiere.message, QStringLiteral("La simulation a bien été sauvegardée"
                                                  "\nSel_ NaCl a été créée dans le dossier particule"));
        // The save files the species in the record itself, so the caller's object knows its file
        // without loading again.
        QCOMPARE(g->particule(0)->fichier(), QStringLiteral("Sel_ NaCl"));
        QVERIFY(g->particule(0)->fichierDefini());
        QCOMPARE(g->particule(1)->fichier(), QStringLiteral("H3O+"));
        QVERIFY(QFile::exists(dossierParticules + "Sel_ NaCl.ovpart"));
        // The simulation lists species by file name, in their order; the name as typed is kept
        // inside the particle file.
        QVERIFY(DossierTest::lire(dossierSimulations + "sel.ovsim").contains("\nSel_ NaCl\nH3O+\nENDPARTICLES\n"));

        // Same experiment again: the species is now filed and its file holds the same data, so
        // nothing is created or announced.
        const auto seconde = FichierSimulation::ecrire(*g, "sel", "Sel", "");
        QVERIFY(seconde.reussi);
        QCOMPARE(seconde.message, QStringLiteral("La simulation a bien été sauvegardée"));

        ErreursLecture erreurs;
        ExperienceTenue lu(FichierSimulation::lire("sel.ovsim", erreurs));
        QVERIFY(lu);
        QCOMPARE(erreurs.texte(), QString());
        // The name shown to the user keeps its dots, colon and spaces; the derived form is for the
        // disk alone.
        QCOMPARE(lu->particule(0)->nom(), QStringLiteral("  .Sel: NaCl.. "));
        QCOMPARE(lu->particule(0)->fichier(), QStringLiteral("Sel_ NaCl"));
    }

    void chargementPartiel_data()
    {
        // Each row gives the raw lines, the exact text of the messages, the formulas of the
        // species loaded and the reactions as written by resume. The files A and B are complete,
        // Court has ten lines and X does not exist.
        QTest::addColumn<QStringList>("lignes");
        QTest::addColumn<QString>("erreurs");
        QTest::addColumn<QStringList>("especes");
        QTest::addColumn<QStringList>("reactions");

        const QString reactionRatee = QStringLiteral("La réaction n°%1 n'a pas pu être chargée");
        const QStringList ab{"A", "B"};
        // A reaction names the entries of the file's list: one on a species
        // that did not load is left out, never moved onto another one.
        QTest::newRow("particule absente")
            << fichierSimulation({"A", "X", "B"}, bloc({"1"}, {"1"}))
            << "X.ovpart" + nonOuvert + "\n" + reactionSans(0, "X") << ab << QStringList{};
        // A particle file that is too short gives its own message, with the number of lines found;
        // the species around it load.
        QTest::newRow("particule incomplète")
            << fichierSimulation({"A", "Court", "B"}, {})
            << QString::fromUtf8("Court.ovpart n'a pas pu être chargé (Données incomplètes : 10 lignes sur 11)") << ab
            << QStringList{};
        // Position 1 is A, which loads at index 0, so the first reaction survives as "1A>/".
        // Position 2 is Court, so the second is left out under number 1, its place in the file.
        QTest::newRow("particules manquantes, réaction sur celle chargée")
            << fichierSimulation({"X", "A", "Court"}, bloc({"1"}, {"1"}) + bloc({"1"}, {"2"}))
            << "X.ovpart" + nonOuvert + QString::fromUtf8("\nCourt.ovpart n'a pas pu être chargé (Données incomplètes : 10 lignes sur 11)\n")
                   + reactionSans(1, "Court")
            << QStringList{"A"} << QStringList{"1A>/"};
        // Six empty lists and five numbers: what the program writes for a
        // reaction left without any participant reads back.
        const QStringList onzeLignes = bloc({}, {});
        QTest::newRow("bloc de onze lignes")
            << fichierSimulation({"A", "B"}, onzeLignes) << "" << ab << QStringList{">/"};
        // Six empty lists and four numbers: one constant short, so the block is refused.
        QTest::newRow("bloc de dix lignes")
            << fichierSimulation({"A", "B"}, QStringList(onzeLignes.mid(0, 10)) + QStringList{"ENDREACTION"})
            << reactionRatee.arg(0) << ab << QStringList{};
        // As in a particle file, a surplus line at the end of a block does not matter.
        QTest::newRow("bloc de douze lignes, la dernière ignorée")
            << fichierSimulation({"A", "B"}, QStringList(onzeLignes.mid(0, 11)) + QStringList{"9", "ENDREACTION"})
            << "" << ab << QStringList{">/"};
        // With ENDREACTIONS present, stray lines after the last complete block are passed over
        // without a message. Without that marker, the same kind of lines counts as a reaction cut
        // short.
        QTest::newRow("lignes après le dernier ENDREACTION")
            << fichierSimulation({"A", "B"}, bloc({"1"}, {"0"}) + QStringList{"1", "ENDLIST", "0"})
            << "" << ab << QStringList{"1A>/"};
        // Blocks 0 and 2 name positions 5 and -1, outside the list, and are reported under these
        // numbers. Blocks 1 and 3 load and become reactions 0 and 1, so numbers in messages and
        // ids in the record differ.
        QTest::newRow("réactions numérotées dans le fichier")
            << fichierSimulation({"A", "B"}, bloc({"1"}, {"5"}) + bloc({"2"}, {"1"}, {"1"}, {"0"})
                                                 + bloc({"1"}, {"-1"}) + bloc({"3"}, {"0"}))
            << reactionRatee.arg(0) + "\n" + reactionRatee.arg(2) << ab
            << QStringList{"2B>1A/", "3A>/"};
        // The list is A, X, B and X does not load, so position 2 has to become index 1. Block 0
        // gives "1A>1B/" and block 3 "2B>/5@A", while blocks 1 and 2 name X, as a product and as a
        // catalyst, and are left out.
        QTest::newRow("espèces décalées")
            << fichierSimulation({"A", "X", "B"}, bloc({"1"}, {"0"}, {"1"}, {"2"}) + bloc({"1"}, {"0"}, {"1"}, {"1"})
                                 + bloc({"1"}, {"2"}, {}, {}, {"5"}, {"1"}) + bloc({"2"}, {"2"}, {}, {}, {"5"}, {"0"}))
            << "X.ovpart" + nonOuvert + "\n" + reactionSans(1, "X") + "\n" + reactionSans(2, "X") << ab
            << QStringList{"1A>1B/", "2B>/5@A"};

        // A species listed twice in a group is one participant.
        QTest::newRow("réactif en double") << fichierSimulation({"A", "B"}, bloc({"1", "2", "1"}, {"0", "1", "0"}))
                                           << "" << ab << QStringList {"2A+2B>/"};
        // Coefficients of one species add up: 2 and 3 of B give 5B.
        QTest::newRow("produit en double") << fichierSimulation({"A", "B"}, bloc({"1"}, {"0"}, {"2", "3"}, {"1", "1"}))
                                           << "" << ab << QStringList {"1A>5B/"};
        // Energies do not add up. B is listed with 30 and 10 and keeps the lower one, which makes
        // the faster reaction; A keeps its 20.
        QTest::newRow("catalyseur en double, le plus rapide gardé")
            << fichierSimulation({"A", "B"}, bloc({"1"}, {"0"}, {}, {}, {"30", "10", "20"}, {"1", "1", "0"})) << ""
            << ab << QStringList {"1A>/10@B,20@A"};
        // Each 600 is a valid coefficient but their sum, 1200, is not, so the limit is checked
        // again after merging. Twice 500 reaches exactly 1000 and passes.
        QTest::newRow("réactif en double au-delà de 1000")
            << fichierSimulation({"A", "B"}, bloc({"600", "600"}, {"0", "0"}) + bloc({"500", "500"}, {"0", "0"}))
            << reactionRatee.arg(0)
                + QString::fromUtf8(" (coefficient de plus de 1000 une fois réunies les entrées d'une même espèce)")
            << ab << QStringList {"1000A>/"};

        // Blocks of at least twelve lines, damaged.
        QTest::newRow("ENDLIST manquant")
            << fichierSimulation({"A", "B"}, QStringList{"1", "1", "ENDLIST", "0", "1", "ENDLIST", "ENDLIST",
                                                         "ENDLIST", "ENDLIST", "200", "0", "0", "1", "-99",
                                                         "ENDREACTION"})
            << reactionRatee.arg(0) + " (ENDLIST manquant)" << ab << QStringList{};
        // Three coefficients and two positions: the third coefficient has no species, so the whole
        // reaction is refused rather than loaded without it.
        QTest::newRow("positions moins nombreuses")
            << fichierSimulation({"A", "B"}, bloc({"1", "1", "1"}, {"0", "1"}))
            << reactionRatee.arg(0) << ab << QStringList{};
        // One position per coefficient, from the start of the list.
        QTest::newRow("positions plus nombreuses")
            << fichierSimulation({"A", "B"}, bloc({"1"}, {"1", "0"}, {"2"}, {"0", "7"}))
            << "" << ab << QStringList{"1B>2A/"};
        // Two species have positions 0 and 1, so 2 is the first position outside. The check covers
        // products as well as reactants.
        QTest::newRow("produit hors liste")
            << fichierSimulation({"A", "B"}, bloc({"1"}, {"0"}, {"1"}, {"2"}))
            << reactionRatee.arg(0) << ab << QStringList{};
        QTest::newRow("catalyseur négatif")
            << fichierSimulation({"A", "B"}, bloc({"1"}, {"0"}, {}, {}, {"10"}, {"-1"}))
            << reactionRatee.arg(0) << ab << QStringList{};
        // The rule that each value needs a position holds for catalysts too.
        QTest::newRow("catalyseurs moins nombreux")
            << fichierSimulation({"A", "B"}, bloc({"1"}, {"0"}, {}, {}, {"10", "20"}, {"1"}))
            << reactionRatee.arg(0) << ab << QStringList{};
        // The block has sixteen lines before its end, more than the minimum of eleven, but only
        // four constants. Counting lines is not enough: the fifth number would be read past the
        // end of the block.
        QTest::newRow("nombres finaux au-delà du bloc")
            << fichierSimulation({"A", "B"}, bloc({"1", "1", "1"}, {"0", "1", "0"}, {}, {}, {}, {},
                                                  {"200", "0", "0", "1"}))
            << reactionRatee.arg(0) << ab << QStringList{};

        // Missing markers: a file cut short loads what came before the cut
        // and says which marker is missing and what was read.
        const QString tronque = QStringLiteral("Fichier incomplet (%1 manquant) : seuls %2 ont pu être lus");
        // A file up to ENDPARTICLES. The next rows cut it or add to it, so each one lacks exactly
        // the marker its message names.
        const QStringList debut{"Sim", "d", "ENDOFTHEDESCRIPTION", "A", "B", "ENDPARTICLES"};
        // Two complete blocks without ENDREACTIONS, giving "1A>/" and "2B>1A/" when they load.
        const QStringList deux = bloc({"1"}, {"0"}) + bloc({"2"}, {"1"}, {"1"}, {"0"});
        QTest::newRow("sans ENDREACTIONS")
            << debut + deux
            << tronque.arg("ENDREACTIONS", "le nom, la description, 2 espèces et 2 réactions") << ab
            << QStringList{"1A>/", "2B>1A/"};
        // The empty line after a final line break must not be taken for the start of a third
        // reaction, so the message is the same as in the row before.
        QTest::newRow("sans ENDREACTIONS, saut de ligne final")
            << debut + deux + QStringList{""}
            << tronque.arg("ENDREACTIONS", "le nom, la description, 2 espèces et 2 réactions") << ab
            << QStringList{"1A>/", "2B>1A/"};
        // Without its last three lines the second block has no ENDREACTION. The first one is kept,
        // the second is named as incomplete, and the marker reported is that of the block.
        QTest::newRow("coupé dans une réaction")
            << debut + deux.mid(0, deux.size() - 3)
            << tronque.arg("ENDREACTION", "le nom, la description, 2 espèces et 1 réaction")
                   + " ; la réaction n°1 est incomplète"
            << ab << QStringList{"1A>/"};
        // A line after the last complete block, with no ENDREACTIONS to close the section, is
        // taken as the start of reaction 1.
        QTest::newRow("lignes après le dernier ENDREACTION, sans ENDREACTIONS")
            << debut + bloc({"1"}, {"0"}) + QStringList{"fin"}
            << tronque.arg("ENDREACTION", "le nom, la description, 2 espèces et 1 réaction")
                   + " ; la réaction n°1 est incomplète"
            << ab << QStringList{"1A>/"};
        QTest::newRow("coupé après ENDPARTICLES")
            << debut << tronque.arg("ENDREACTIONS", "le nom, la description, 2 espèces et aucune réaction")
            << ab << QStringList{};
        QTest::newRow("coupé après ENDPARTICLES, saut de ligne final")
            << debut + QStringList{""}
            << tronque.arg("ENDREACTIONS", "le nom, la description, 2 espèces et aucune réaction")
            << ab << QStringList{};
        // The names read before the cut are still loaded. The message counts names and not
        // species, since some of them may fail to load.
        QTest::newRow("coupé dans la liste des espèces")
            << QStringList(debut.mid(0, 5))
            << tronque.arg("ENDPARTICLES", "le nom, la description et 2 noms d'espèce") << ab << QStringList{};
        // The final empty line is not counted as a second name and gives no refused-name message.
        QTest::newRow("coupé après une espèce, saut de ligne final")
            << QStringList(debut.mid(0, 4)) + QStringList{""}
            << tronque.arg("ENDPARTICLES", "le nom, la description et 1 nom d'espèce") << QStringList{"A"}
            << QStringList{};
        QTest::newRow("coupé après la description")
            << QStringList(debut.mid(0, 3))
            << tronque.arg("ENDPARTICLES", "le nom, la description et aucun nom d'espèce") << QStringList{}
            << QStringList{};
        // ENDREACTIONS ends the reading of the list here; it is not tried as a species name, so
        // there is one message and no complaint about such a file.
        QTest::newRow("sans ENDPARTICLES, ENDREACTIONS à sa place")
            << QStringList{"Sim", "d", "ENDOFTHEDESCRIPTION", "A", "B", "ENDREACTIONS"}
            << tronque.arg("ENDPARTICLES", "le nom, la description et 2 noms d'espèce") << ab << QStringList{};
        // Markers are compared with their case: the lowercase word is a species name like another,
        // here without a file.
        QTest::newRow("marqueurs en minuscules")
            << QStringList{"Sim", "d", "ENDOFTHEDESCRIPTION", "A", "endparticles", "ENDPARTICLES", "ENDREACTIONS"}
            << "endparticles.ovpart" + nonOuvert << QStringList{"A"} << QStringList{};
    }
    void chargementPartiel()
    {
        QFETCH(QStringList, lignes);
        for (const char* f : {"A", "B"})
            ecrireLignes(dossierParticules + f + ".ovpart", lignesParticule(QString("nom ") + f, f));
        // Ten lines of eleven, for the rows that need an incomplete species.
        ecrireLignes(dossierParticules + "Court.ovpart", lignesParticule("c", "C").mid(0, 10));
        ecrireLignes(dossierSimulations + "sim.ovsim", lignes);

        ErreursLecture erreurs;
        ExperienceTenue lu(FichierSimulation::lire("sim.ovsim", erreurs));
        // Every row loads something: damage past the description never refuses the whole file.
        QVERIFY(lu);
        QTEST(erreurs.texte(), "erreurs");
        QTEST(formules(*lu), "especes");
        // Ids stay consecutive although entries of the file were left out.
        for (int i = 0; i < lu->nombreParticules(); ++i)
            QCOMPARE(lu->particule(i)->id(), i);
        QStringList reactions;
        for (int i = 0; i < lu->nombreReactions(); ++i) {
            QCOMPARE(lu->reaction(i)->id(), i);
            QVERIFY(lu->reaction(i)->participantsValides());
            // The reaction is described against the loaded experiment, so a participant that moved
            // to another species shows as a wrong or invalid text.
            reactions << resume(lu->reaction(i), *lu);
        }
        QTEST(reactions, "reactions");
        QCOMPARE(lu->nom(), QStringLiteral("Sim"));
    }

    // One species of each ion type, which the pH is read from: a second one
    // in the file is refused with a message naming it and the one kept, and
    // the reactions naming it are left out as those of a file that did not
    // load. The first keeps its place.
    void secondIonRefuse_data()
    {
        // The last two columns are the indices of the ions in the loaded list, after the refused
        // species is dropped.
        QTest::addColumn<QStringList>("especes");
        QTest::addColumn<QString>("erreurs");
        QTest::addColumn<QStringList>("lues");
        QTest::addColumn<int>("hydroxonium");
        QTest::addColumn<int>("hydroxyde");
        const QString refus
            = QStringLiteral("%1.ovpart n'a pas été ajouté (un seul ion %2 par simulation pour le pH : c'est déjà %3)");
        // Ox2 comes last and is refused, so hydroxonium stays at index 1 and hydroxide at 2.
        // Reaction 0 names Ox2 and goes with it.
        QTest::newRow("deux oxoniums") << QStringList {"A", "Ox", "Hy", "Ox2"}
                                       << refus.arg("Ox2", "hydroxonium", "nom Ox, Ox") + "\n" + reactionSans(0, "Ox2")
                                       << QStringList {"A", "Ox", "Hy"} << 1 << 2;
        QTest::newRow("deux hydroxydes") << QStringList {"Hy", "A", "Ox", "Hy2"}
                                         << refus.arg("Hy2", "hydroxyde", "nom Hy, Hy") + "\n" + reactionSans(0, "Hy2")
                                         << QStringList {"Hy", "A", "Ox"} << 2 << 0;
        // One ion of each type is the normal case, which gives no message and keeps both
        // reactions.
        QTest::newRow("un de chaque") << QStringList {"Ox", "A", "Hy"} << "" << QStringList {"Ox", "A", "Hy"} << 0 << 2;
    }
    void secondIonRefuse()
    {
        QFETCH(QStringList, especes);
        QFETCH(QStringList, lues);
        for (const char* f : {"A", "Ox", "Ox2", "Hy", "Hy2"}) {
            QStringList lignes = lignesParticule(QString("nom ") + f, f);
            lignes[6] = QString(f).startsWith("Ox") ? "-1" : QString(f).startsWith("Hy") ? "1" : "0";
            ecrireLignes(dossierParticules + f + ".ovpart", lignes);
        }
        // A reaction on the last species (the second ion, if any), then one on the first.
        const QString derniere = QString::number(especes.size() - 1);
        // When the last species is refused the first reaction is left out and the second becomes
        // reaction 0, which the last two checks rely on.
        ecrireLignes(
            dossierSimulations + "sim.ovsim", fichierSimulation(especes, bloc({"1"}, {derniere}) + bloc({"1"}, {"0"})));
        ErreursLecture erreurs;
        ExperienceTenue lu(FichierSimulation::lire("sim.ovsim", erreurs));
        QVERIFY(lu);
        QTEST(erreurs.texte(), "erreurs");
        QCOMPARE(formules(*lu), lues);
        QTEST(lu->indiceHydroxonium(), "hydroxonium");
        QTEST(lu->indiceHydroxyde(), "hydroxyde");
        QVERIFY(lu->modePH());
        QCOMPARE(lu->nombreReactions(), erreurs.estVide() ? 2 : 1);
        // Compares pointers: the surviving reaction must refer to the species kept by the
        // experiment.
        QCOMPARE(lu->reaction(lu->nombreReactions() - 1)->reactifs().first(), lu->particule(0));
    }

    // Without its end, the description may hold the rest of the file:
    // nothing of the laboratory is taken from it, and the message says why.
    void descriptionSansMarqueur_data()
    {
        QTest::addColumn<QStringList>("lignes");
        QTest::newRow("description seule") << QStringList{"Sim", "un", "deux", "trois"};
        // Later markers are present, but without the first one there is no telling where the
        // description stops, so they do not help.
        QTest::newRow("espèces et réactions") << QStringList{"Sim", "d", "A", "ENDPARTICLES", "ENDREACTIONS"};
    }
    void descriptionSansMarqueur()
    {
        QFETCH(QStringList, lignes);
        ecrireLignes(dossierParticules + "A.ovpart", lignesParticule("A", "A"));
        ecrireLignes(dossierSimulations + "s.ovsim", lignes);
        ErreursLecture erreurs;
        ExperienceTenue lu(FichierSimulation::lire("s.ovsim", erreurs));
        // A null result, unlike other truncated files, which load up to the cut.
        QVERIFY(!lu);
        QCOMPARE(erreurs.texte(), QStringLiteral("La simulation n'a pas pu être chargée "
                                                 "(fichier incomplet : ENDOFTHEDESCRIPTION manquant)"));
    }

    void simulationIntrouvable_data()
    {
        QTest::addColumn<QString>("nom");
        // The file put where the name would lead. It is a valid simulation, so a refusal comes
        // from the name and not from the absence or the content of the file.
        QTest::addColumn<QString>("fichierPresent");
        QTest::addColumn<QString>("message");
        const QString refuse = FichierSimulation::messageIllisible("nom de fichier refusé");
        QTest::newRow("absente") << "absente.ovsim" << ""
                                 << FichierSimulation::messageIllisible("fichier introuvable");
        // Seen from the simulations folder, "../secret.ovsim" is the file created one level up.
        QTest::newRow("remontée") << "../secret.ovsim" << "data/bibliotheque/secret.ovsim" << refuse;
        QTest::newRow("sous-dossier") << "a/b.ovsim" << "data/bibliotheque/simulations/a/b.ovsim" << refuse;
        QTest::newRow("cachée") << ".b.ovsim" << "data/bibliotheque/simulations/.b.ovsim" << refuse;
        QTest::newRow("vide") << "" << "" << refuse;
    }
    void simulationIntrouvable()
    {
        QFETCH(QString, nom);
        QFETCH(QString, fichierPresent);
        // A row without a path creates nothing.
        if (!fichierPresent.isEmpty())
            ecrireLignes(fichierPresent, {"Sim", "", "ENDOFTHEDESCRIPTION", "ENDPARTICLES", "ENDREACTIONS"});
        ErreursLecture erreurs;
        ExperienceTenue lu(FichierSimulation::lire(nom, erreurs));
        QVERIFY(!lu);
        QTEST(erreurs.texte(), "message");
    }

    // The list of the library names the files as they are on disk: a name
    // the save dialogs would refuse still loads.
    void nomDeFichierDeLaListe()
    {
        ecrireLignes(dossierSimulations + "a:b.ovsim", {"Deux points", "", "ENDOFTHEDESCRIPTION", "ENDPARTICLES",
                                                        "ENDREACTIONS"});
        ErreursLecture erreurs;
        // NomFichier::valide turns a colon down, as another test shows, but loading is less
        // strict: it refuses names that leave the folder or start with a dot.
        ExperienceTenue lu(FichierSimulation::lire("a:b.ovsim", erreurs));
        QVERIFY(lu);
        QCOMPARE(erreurs.texte(), QString());
        QCOMPARE(lu->nom(), QStringLiteral("Deux points"));
        QCOMPARE(lu->nomFichier(), QStringLiteral("a:b"));
    }

    void especeHorsBibliotheque_data()
    {
        // Names as they could be written by hand in the list of a simulation, given without
        // extension.
        QTest::addColumn<QString>("nom");
        QTest::newRow("remontée") << "../../secret";
        QTest::newRow("sous-dossier") << "a/b";
        QTest::newRow("vide") << "";
        QTest::newRow("cachée") << ".cache";
        QTest::newRow("point final") << "fin.";
    }
    void especeHorsBibliotheque()
    {
        QFETCH(QString, nom);
        // A readable particle file where the name would lead.
        ecrireLignes(dossierParticules + nom + ".ovpart", lignesParticule("Secret", "S"));
        // Makes sure the bait is really there; without it, the refusal could be taken for a plain
        // missing file.
        QVERIFY(QFile::exists(dossierParticules + nom + ".ovpart"));
        for (const char* f : {"A", "B"})
            ecrireLignes(dossierParticules + f + ".ovpart", lignesParticule(f, f));
        ecrireLignes(dossierSimulations + "s.ovsim", fichierSimulation({"A", nom, "B"}, bloc({"1"}, {"1"})));

        DonneeParticule p(0);
        // Read alone, a refused name gives the same result as a missing file.
        QCOMPARE(FichierParticule::lire(nom, 0, p), FichierParticule::Absent);
        ErreursLecture erreurs;
        ExperienceTenue lu(FichierSimulation::lire("s.ovsim", erreurs));
        QVERIFY(lu);
        // The simulation load does tell the two apart, with the text for a refused name, and the
        // reaction on that position is left out as for any species not loaded.
        QCOMPARE(erreurs.texte(), nom + ".ovpart" + nomRefuse + "\n" + reactionSans(0, nom));
        QCOMPARE(formules(*lu), (QStringList{"A", "B"}));
        QCOMPARE(lu->nombreReactions(), 0);
    }

    void sauvegardeHorsBibliotheque_data()
    {
        QTest::addColumn<QString>("fichier");
        QTest::newRow("remontée") << "../evil";
        QTest::newRow("sous-dossier") << "a/b";
        QTest::newRow("vide") << "";
        QTest::newRow("cachée") << ".x";
    }
    void sauvegardeHorsBibliotheque()
    {
        QFETCH(QString, fichier);
        ExperienceTenue g(new Experience);
        g->ajouterParticule(rangee(neutre(0, "Mal", "M"), fichier));
        // The particle writer refuses such a name outright. The simulation save, tested next, does
        // not fail for it: it files the species under a name derived from its own.
        QVERIFY(!FichierParticule::ecrire(*g->particule(0), fichier));
        const auto r = FichierSimulation::ecrire(*g, "s", "S", "");
        QVERIFY(r.reussi);
        QCOMPARE(r.message, QStringLiteral("La simulation a bien été sauvegardée"
                                           "\nMal a été créée dans le dossier particule"));
        QCOMPARE(g->particule(0)->fichier(), QStringLiteral("Mal"));
        QVERIFY(g->particule(0)->fichierDefini());
        // The complete list of files shows both that nothing was written outside the two folders
        // and that no temporary or lock file remains.
        QCOMPARE(tousLesFichiers(), (QStringList{"data/bibliotheque/particules/Mal.ovpart",
                                                 "data/bibliotheque/simulations/s.ovsim"}));
    }

    void sauvegardeRefusee_data()
    {
        QTest::addColumn<QString>("nomBase");
        QTest::addColumn<QString>("description");
        QTest::newRow("vide") << "" << "d";
        QTest::newRow("remontée") << "../s" << "d";
        QTest::newRow("sous-dossier") << "a/s" << "d";
        QTest::newRow("point final") << "s." << "d";
        // It would end the description early and lose the species.
        QTest::newRow("marqueur dans la description") << "s" << "avant\nENDOFTHEDESCRIPTION\naprès";
        // The marker is searched anywhere in the description, not just as a line of its own.
        QTest::newRow("marqueur dans une phrase") << "s" << "leENDOFTHEDESCRIPTIONici";
    }
    void sauvegardeRefusee()
    {
        QFETCH(QString, nomBase);
        QFETCH(QString, description);
        // The same check is available on its own; "d" is the one valid description among the rows.
        QCOMPARE(FichierSimulation::descriptionValide(description), description == "d");
        ExperienceTenue g(new Experience);
        g->ajouterParticule(neutre(0, "Nouvelle", "N"));
        const auto r = FichierSimulation::ecrire(*g, nomBase, "S", description);
        QVERIFY(!r.reussi);
        QCOMPARE(r.message, QStringLiteral("La simulation n'a pas pu être sauvegardée"));
        // The refusal comes before any species is written, so a save that cannot succeed leaves
        // the disk as it was.
        QCOMPARE(tousLesFichiers(), QStringList{});
        // The record is unchanged as well: the species is still unfiled and the experiment has
        // neither its new name nor the saved state.
        QVERIFY(!g->particule(0)->fichierDefini());
        QVERIFY(!g->sauvegardee());
        QCOMPARE(g->nom(), QString());
    }

    void nomSurUneLigne()
    {
        ExperienceTenue g(new Experience);
        // The name takes one line of the file, so its breaks have to go. The marker inside it does
        // no harm because the first line is read as the name whatever it holds.
        QVERIFY(FichierSimulation::ecrire(*g, "s", "Deux\r\nlignes\nENDOFTHEDESCRIPTION", "d").reussi);
        // Each break character becomes one space, so the pair "\r\n" gives two spaces and "\n"
        // one.
        QCOMPARE(g->nom(), QStringLiteral("Deux  lignes ENDOFTHEDESCRIPTION"));
        ErreursLecture erreurs;
        ExperienceTenue relu(FichierSimulation::lire("s.ovsim", erreurs));
        QCOMPARE(relu->nom(), g->nom());
        QCOMPARE(relu->description(), QStringLiteral("d"));
    }

    // A library folder removed by hand comes back with the next save.
    void dossiersRecrees()
    {
        // Removes the folders made by init too, so the save has to create the whole path.
        QVERIFY(QDir("data/bibliotheque").removeRecursively());
        ExperienceTenue g(new Experience);
        g->ajouterParticule(neutre(0, "Acide", "A"));
        QVERIFY(FichierSimulation::ecrire(*g, "s", "S", "d").reussi);
        QCOMPARE(tousLesFichiers(), (QStringList{"data/bibliotheque/particules/Acide.ovpart",
                                                 "data/bibliotheque/simulations/s.ovsim"}));
    }

    // Two species of a simulation never share a file, and a new species
    // never replaces a file holding other data: each gets the first free
    // name derived from its own. A name the format reserves is never a
    // species file.
    void fichiersDistincts_data()
    {
        QTest::addColumn<QStringList>("noms");
        QTest::addColumn<QStringList>("fichiers");
        // The number goes after the derived name and starts at 2, the first file bearing no
        // number.
        QTest::newRow("même nom") << QStringList{"Nouvelle particule", "Nouvelle particule"}
                                  << QStringList{"Nouvelle particule", "Nouvelle particule (2)"};
        QTest::newRow("trois fois") << QStringList{"N", "N", "N"} << QStringList{"N", "N (2)", "N (3)"};
        // Different names can derive to the same word: both of these lose all their dots and
        // become "particule".
        QTest::newRow("points") << QStringList{"..", "."} << QStringList{"particule", "particule (2)"};
        // A reserved word would be read as the end of a section in the species list. The number is
        // enough to make it an ordinary name.
        QTest::newRow("marqueurs") << QStringList{"ENDPARTICLES", "ENDLIST", "ENDREACTIONS"}
                                   << QStringList{"ENDPARTICLES (2)", "ENDLIST (2)", "ENDREACTIONS (2)"};
        // Names that differ by case alone are treated as one, as they would be the same file on a
        // file system that ignores case.
        QTest::newRow("casse") << QStringList{"Acide", "acide"} << QStringList{"Acide", "acide (2)"};
        // The file exists and holds a hydroxonium ion, while the new species of that name has
        // other data, so it goes to a second file.
        QTest::newRow("fichier de la bibliothèque") << QStringList{"H3O+"} << QStringList{"H3O+ (2)"};
    }
    void fichiersDistincts()
    {
        QFETCH(QStringList, noms);
        QFETCH(QStringList, fichiers);
        // The content of the file already in the library, compared again after the save to show
        // that it was not touched.
        const QByteArray livre = "Ion Hydroxonium\nH3O+\n196\n98\n98\n0\n-1\n0\n0\n0\n34.97";
        QDir().mkpath(dossierParticules);
        DossierTest::ecrire(dossierParticules + "H3O+.ovpart", livre);
        ExperienceTenue g(new Experience);
        for (int i = 0; i < noms.size(); ++i)
            g->ajouterParticule(neutre(i, noms.at(i), QString("F%1").arg(i)));
        // No replacement is asked for, so a species whose name is taken has to find a free one.
        const auto r = FichierSimulation::ecrire(*g, "s", "S", "d");
        QVERIFY(r.reussi);
        QStringList attendu{"La simulation a bien été sauvegardée"};
        for (int i = 0; i < noms.size(); ++i) {
            QCOMPARE(g->particule(i)->fichier(), fichiers.at(i));
            attendu << fichiers.at(i) + " a été créée dans le dossier particule";
        }
        QCOMPARE(r.message, attendu.join('\n'));
        QCOMPARE(DossierTest::lire(dossierParticules + "H3O+.ovpart"), livre);

        ErreursLecture erreurs;
        ExperienceTenue relu(FichierSimulation::lire("s.ovsim", erreurs));
        QVERIFY(relu);
        QVERIFY(erreurs.estVide());
        QCOMPARE(relu->nombreParticules(), noms.size());
        for (int i = 0; i < noms.size(); ++i) {
            // Formulas are distinct (F0, F1 and so on) even when the names are equal, so a species
            // read from the wrong file is detected.
            QCOMPARE(relu->particule(i)->formule(), QString("F%1").arg(i));
            QCOMPARE(relu->particule(i)->nom(), noms.at(i));
        }
    }

    // A new species identical to a file of the library is filed there; it
    // replaces nothing and creates nothing.
    void especeIdentiqueReprise()
    {
        ExperienceTenue premier(simulationTest());
        QVERIFY(FichierSimulation::ecrire(*premier, "a", "A", "d").reussi);
        ExperienceTenue g(new Experience);
        g->ajouterParticule(oxonium(0));
        // Differs from H3O+.ovpart by its name line alone. That is enough to count as other data,
        // so it gets "H3O+ (2)" instead of sharing the file.
        DonneeParticule proche = oxonium(1);
        proche.setNom("H3O+");
        g->ajouterParticule(proche);
        const auto r = FichierSimulation::ecrire(*g, "s", "S", "d");
        QVERIFY(r.reussi);
        QCOMPARE(g->particule(0)->fichier(), QStringLiteral("Ion Hydroxonium"));
        QCOMPARE(g->particule(1)->fichier(), QStringLiteral("H3O+ (2)"));
        // The files of the first experiment still hold its species: nothing saved by the second
        // one changed them.
        QVERIFY(FichierSimulation::fichiersRemplaces(*premier).isEmpty());
    }

    // Two species filed under one name (imported twice, one of them edited
    // since): the second gets a file of its own.
    void memeFichierDeuxFois()
    {
        ExperienceTenue g(new Experience);
        // The file belongs to the first species of the list that claims it, and the later one is
        // moved to a free name.
        g->ajouterParticule(rangee(neutre(0, "Un", "U"), "A"));
        g->ajouterParticule(rangee(neutre(1, "Deux", "D"), "A"));
        QVERIFY(FichierSimulation::ecrire(*g, "s", "S", "d").reussi);
        QCOMPARE(g->particule(0)->fichier(), QStringLiteral("A"));
        QCOMPARE(g->particule(1)->fichier(), QStringLiteral("A (2)"));
        ErreursLecture erreurs;
        ExperienceTenue relu(FichierSimulation::lire("s.ovsim", erreurs));
        // Two distinct formulas prove that the simulation lists two files, not the same one twice.
        QCOMPARE(formules(*relu), (QStringList{"U", "D"}));
    }

    // A species edited since it was loaded holds other data than its file:
    // the save names the file for the user to be asked, and replaces it
    // only when told to, else files the species under a new name.
    void especeModifiee_data()
    {
        QTest::addColumn<bool>("remplacer");
        QTest::newRow("nouveau fichier") << false;
        QTest::newRow("remplacé") << true;
    }
    void especeModifiee()
    {
        QFETCH(bool, remplacer);
        ExperienceTenue premier(simulationTest());
        QVERIFY(FichierSimulation::ecrire(*premier, "test", "Test", "d").reussi);
        // The bytes before the edit, compared afterwards to tell a replaced file from an untouched
        // one.
        const QByteArray avant = DossierTest::lire(dossierParticules + "H3O+.ovpart");
        ErreursLecture erreurs;
        ExperienceTenue g(FichierSimulation::lire("test.ovsim", erreurs));
        // Just loaded, every species equals its file, so there is nothing to ask the user about.
        QVERIFY(FichierSimulation::fichiersRemplaces(*g).isEmpty());
        g->particule(0)->setCouleur(QColor(1, 2, 3));
        // Names are given without extension. The call reports and writes nothing, so it can come
        // before the question put to the user.
        QCOMPARE(FichierSimulation::fichiersRemplaces(*g), QStringList{"H3O+"});

        const auto r = FichierSimulation::ecrire(*g, "test", "Test", "d", remplacer);
        QVERIFY(r.reussi);
        const QString fichier = remplacer ? "H3O+" : "H3O+ (2)";
        QCOMPARE(g->particule(0)->fichier(), fichier);
        QCOMPARE(r.message, remplacer ? QStringLiteral("La simulation a bien été sauvegardée")
                                      : QStringLiteral("La simulation a bien été sauvegardée"
                                                       "\nH3O+ (2) a été créée dans le dossier particule"));
        // The file is unchanged exactly when replacement was not allowed.
        QCOMPARE(DossierTest::lire(dossierParticules + "H3O+.ovpart") == avant, !remplacer);
        // Either way the species now equals the file it is filed under, so the question is not
        // asked again.
        QVERIFY(FichierSimulation::fichiersRemplaces(*g).isEmpty());
        ExperienceTenue relu(FichierSimulation::lire("test.ovsim", erreurs));
        QCOMPARE(relu->particule(0)->couleur(), QColor(1, 2, 3));
        QCOMPARE(relu->particule(0)->fichier(), fichier);
    }

    void nomsReserves_data()
    {
        QTest::addColumn<QString>("nom");
        QTest::addColumn<bool>("valide");
        // The five words that end a section or a list in a simulation file. They are reserved in
        // this exact form: in lowercase or with more text around them they are ordinary names.
        for (const char* m : {"ENDOFTHEDESCRIPTION", "ENDPARTICLES", "ENDLIST", "ENDREACTION", "ENDREACTIONS"})
            QTest::newRow(m) << QString(m) << false;
        QTest::newRow("minuscules") << "endparticles" << true;
        QTest::newRow("dans un nom") << "ENDPARTICLES 2" << true;
    }
    void nomsReserves()
    {
        QFETCH(QString, nom);
        QFETCH(bool, valide);
        QCOMPARE(FichierParticule::nomValide(nom), valide);
        // The check, the writer and the disk must agree: a reserved name is refused and leaves no
        // file.
        QCOMPARE(FichierParticule::ecrire(neutre(0, "N", "F"), nom), valide);
        QCOMPARE(QFile::exists(FichierParticule::chemin(nom)), valide);
        // Filed under it by hand: the save files it elsewhere.
        ExperienceTenue g(new Experience);
        g->ajouterParticule(rangee(neutre(0, "N", "F"), nom));
        QVERIFY(FichierSimulation::ecrire(*g, "s", "S", "d").reussi);
        // A species already filed under a valid name keeps it; under a reserved one, the save
        // moves it.
        QCOMPARE(g->particule(0)->fichier() == nom, valide);
    }

    // A line break typed or pasted into a species' name or formula becomes
    // a space, as in the simulation's name: the file keeps its eleven lines.
    void especeSurUneLigne()
    {
        ExperienceTenue g(new Experience);
        g->ajouterParticule(neutre(0, "Deux\r\nlignes\n", "A\nB"));
        const auto r = FichierSimulation::ecrire(*g, "s", "S", "d");
        QVERIFY(r.reussi);
        // The record is changed along with the file, so what is in memory equals what a load
        // gives. The pair "\r\n" leaves two spaces and the final break one.
        QCOMPARE(g->particule(0)->nom(), QStringLiteral("Deux  lignes "));
        QCOMPARE(g->particule(0)->formule(), QStringLiteral("A B"));
        const QString fichier = g->particule(0)->fichier();
        // Ten breaks separate eleven lines; one more would shift all the numbers when the file is
        // read.
        QCOMPARE(DossierTest::lire(FichierParticule::chemin(fichier)).count('\n'), 10);
        ErreursLecture erreurs;
        ExperienceTenue relu(FichierSimulation::lire("s.ovsim", erreurs));
        QVERIFY(erreurs.estVide());
        QCOMPARE(formules(*relu), QStringList{"A B"});
        QCOMPARE(relu->particule(0)->nom(), QStringLiteral("Deux  lignes "));
        // The particle file alone too.
        QVERIFY(FichierParticule::ecrire(neutre(0, "X\nY", "Z\rW"), "p"));
        // Eight bytes cover both lines with their breaks, so the carriage return of the formula is
        // checked as well.
        QCOMPARE(DossierTest::lire(FichierParticule::chemin("p")).left(8), QByteArray("X Y\nZ W\n"));
    }

    // The reason of a failed save is given whole, whatever the file name.
    void raisonDeLEchec()
    {
        ExperienceTenue g(new Experience);
        // Two hundred accented letters take 400 bytes in UTF-8, and the extension adds seven, well
        // over 255. Counted in characters the name would pass.
        const QString long200 = QString(200, QChar(0xe9));
        // Filed by hand: a name derived by the save would have been cut to fit.
        g->ajouterParticule(rangee(neutre(0, "N", "F"), long200));
        const auto r = FichierSimulation::ecrire(*g, "s", "S", "d");
        QVERIFY(!r.reussi);
        QCOMPARE(r.entete, QStringLiteral("La simulation n'a pas pu être sauvegardée"));
        // One line per file that failed, with the name and the reason in separate fields, so a
        // long name cannot hide the reason.
        QCOMPARE(r.lignes.size(), 1);
        QCOMPARE(r.lignes.at(0).fichier, long200);
        QCOMPARE(r.lignes.at(0).texte, QStringLiteral(" n'a pas pu être sauvegardé "
                                                      "(nom de fichier trop long (plus de 255 octets))"));
    }

    void sauvegardeEchouee_data()
    {
        // A folder is created under the name of a file to be written, which makes that one write
        // fail while the others can succeed.
        QTest::addColumn<QString>("dossierBloquant");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("bloqueEcrite");
        // When a species cannot be written, the simulation file is not written either, as it would
        // name a species that cannot be read. The other species is still created and announced.
        QTest::newRow("particule") << "data/bibliotheque/particules/Bloque.ovpart"
                                   << QStringLiteral("La simulation n'a pas pu être sauvegardée"
                                                     "\n« %1 » est un dossier."
                                                     "\nBloque n'a pas pu être sauvegardé (un dossier porte ce nom)"
                                                     "\nAcide a été créée dans le dossier particule")
                                   << false;
        // Here both species are written and the simulation file is the one that fails, so its
        // reason follows the first line of the message.
        QTest::newRow("simulation") << "data/bibliotheque/simulations/s.ovsim"
                                    << QStringLiteral("La simulation n'a pas pu être sauvegardée (un dossier porte ce nom)"
                                                      "\n« %1 » est un dossier."
                                                      "\nAcide a été créée dans le dossier particule")
                                    << true;
    }
    void sauvegardeEchouee()
    {
        QFETCH(QString, dossierBloquant);
        QDir().mkpath(dossierBloquant);
        ExperienceTenue g(new Experience);
        // Filed under a name without accent, so the path of the blocking folder is plain ASCII.
        g->ajouterParticule(rangee(neutre(0, "Bloqué", "X"), "Bloque"));
        g->ajouterParticule(neutre(1, "Acide", "A"));
        g->setNom("avant");

        const auto r = FichierSimulation::ecrire(*g, "s", "S", "d");
        QVERIFY(!r.reussi);
        QFETCH(QString, message);
        // The message gives the absolute path of the folder, for the user to find it, hence the %1
        // filled in at run time.
        QCOMPARE(r.message, message.arg(QDir::current().absoluteFilePath(dossierBloquant)));
        QVERIFY(!QFileInfo(dossierSimulations + "s.ovsim").isFile());
        QTEST(QFileInfo(dossierParticules + "Bloque.ovpart").isFile(), "bloqueEcrite");
        QVERIFY(QFile::exists(dossierParticules + "Acide.ovpart"));
        // Filed anyway: the next save does not announce it again.
        QCOMPARE(g->particule(1)->fichier(), QStringLiteral("Acide"));
        // The species file was written although the save failed, and the record remembers it.
        QVERIFY(g->particule(1)->fichierDefini());
        // Name, file name and saved state change only with a successful save, so the experiment
        // still counts as having work to save.
        QCOMPARE(g->nom(), QStringLiteral("avant"));
        QCOMPARE(g->nomFichier(), QString());
        QVERIFY(!g->sauvegardee());
    }

    // A species name of any script is cut to a file name the file system
    // takes, with room for a number: the save never fails on its length.
    // The cut falls between two characters as shown (never inside a UTF-8
    // sequence, a surrogate pair or a letter with its accent), and two
    // species of that name get two files.
    void nomDeriveLong_data()
    {
        QTest::addColumn<QString>("motif");
        // The motifs differ in size: 1, 2, 3 and 4 bytes in UTF-8, the emoji taking two UTF-16
        // units, then a letter with two combining accents that makes one visible character out of
        // three units and five bytes.
        QTest::newRow("ascii") << "a";
        QTest::newRow("é") << QString::fromUtf8("é");
        QTest::newRow("CJK") << QString::fromUtf8("中");
        QTest::newRow("emoji") << QString::fromUtf8("😀");
        QTest::newRow("accents combinés") << QString::fromUtf8("e\u0301\u0323");
        QTest::newRow("mélange") << QString::fromUtf8("aé中😀e\u0301");
    }
    void nomDeriveLong()
    {
        QFETCH(QString, motif);
        // At least 300 units, over the limit of 200, and up to several thousand bytes, so both the
        // length and the byte limit come into play.
        const QString nom = motif.repeated(300);
        ExperienceTenue g(new Experience);
        g->ajouterParticule(neutre(0, nom, "A"));
        g->ajouterParticule(neutre(1, nom, "B"));
        const auto r = FichierSimulation::ecrire(*g, "s", "S", "d");
        QVERIFY2(r.reussi, qPrintable(r.message));
        const QString premier = g->particule(0)->fichier();
        // The number is added to the same base without cutting it again: the derivation already
        // left room for these four bytes.
        QCOMPARE(g->particule(1)->fichier(), premier + " (2)");
        // The derived name is a plain prefix, since none of the motifs holds a character to
        // replace.
        QVERIFY(nom.startsWith(premier));
        QVERIFY(premier.size() <= NomFichier::longueurMax);
        // Finds the limits of visible characters in the full name; the cut must fall on one of
        // them, so no accent is separated from its letter.
        QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, nom);
        graphemes.setPosition(premier.size());
        QVERIFY(graphemes.isAtBoundary());
        // Measured in bytes and with the extension, which is what the file system limits.
        for (const DonneeParticule* p : g->particules())
            QVERIFY(QFileInfo(FichierParticule::chemin(p->fichier())).fileName().toUtf8().size()
                <= NomFichier::octetsNomMax);
        ErreursLecture erreurs;
        ExperienceTenue relu(FichierSimulation::lire("s.ovsim", erreurs));
        QVERIFY(erreurs.estVide());
        QCOMPARE(formules(*relu), (QStringList {"A", "B"}));
        QCOMPARE(relu->particule(1)->nom(), nom);
    }

    // A number past " (2)" still fits: the name is cut further for it.
    void nomNumeroteLong()
    {
        const QString base = NomFichier::deriver(QString::fromUtf8("é").repeated(300));
        // The suffixes take 4, 5 and 7 bytes. The total is held to the base plus 4, so " (10)" and
        // " (1000)" have to take bytes from the name.
        for (int k : {2, 10, 1000}) {
            const QString numerote = NomFichier::numeroter(base, k);
            QVERIFY(numerote.endsWith(QStringLiteral(" (%1)").arg(k)));
            QVERIFY(NomFichier::valide(numerote));
            QVERIFY(numerote.toUtf8().size() <= NomFichier::octetsBaseMax + 4);
        }
        // Number 1 means the first file of that name and adds nothing.
        QCOMPARE(NomFichier::numeroter("Sel", 1), QStringLiteral("Sel"));
        QCOMPARE(NomFichier::numeroter("Sel", 3), QStringLiteral("Sel (3)"));
    }

    // Text a file cannot hold (pasted into a name, or a record built in
    // code) is left out of what the save writes and of the record: the save
    // reports success only for files that load back as the record is.
    void controlesRetires_data()
    {
        QTest::addColumn<QString>("nom");
        QTest::addColumn<QString>("description");
        QTest::addColumn<QString>("espece");
        QTest::addColumn<QString>("formule");
        QTest::addColumn<bool>("sauvee");
        // Built from a QChar because a NUL written inside a string literal would end it.
        const QString nul(QChar(0));
        // The first half of a surrogate pair alone. It is not a character and UTF-8 has no form
        // for it, so it could not be read back as it was.
        const QString moitie(QChar(0xD83D));
        QTest::newRow("NUL dans le nom") << "a" + nul + "b"
                                         << "d"
                                         << "E"
                                         << "F" << true;
        QTest::newRow("NUL dans la description") << "S"
                                                 << "un" + nul + "\ndeux"
                                                 << "E"
                                                 << "F" << true;
        QTest::newRow("NUL dans l'espèce") << "S"
                                           << "d"
                                           << "E" + nul << nul + "F" << true;
        QTest::newRow("retour chariot") << "S"
                                        << "un\r\ndeux\r"
                                        << "E"
                                        << "F" << true;
        QTest::newRow("moitié de paire") << "S" + moitie << "d" + moitie << moitie + "E"
                                         << "F" + moitie << true;
        // At the start of a file this character is taken for a byte order mark and disappears on
        // reading. Two of them in the species name check that more than the first is removed.
        QTest::newRow("marque d'ordre en tête") << QString(QChar(0xFEFF)) + "S"
                                                << "d" << QString(2, QChar(0xFEFF)) + "E"
                                                << "F" << true;
        // Taking the NUL out joins the two parts into the end marker, so the description has to be
        // checked after cleaning and not before.
        QTest::newRow("marqueur recomposé") << "S"
                                            << "ENDOFTHE" + nul + "DESCRIPTION"
                                            << "E"
                                            << "F" << false;
    }
    void controlesRetires()
    {
        QFETCH(QString, nom);
        QFETCH(QString, description);
        QFETCH(QString, espece);
        QFETCH(QString, formule);
        ExperienceTenue g(new Experience);
        g->ajouterParticule(neutre(0, espece, formule));
        const auto r = FichierSimulation::ecrire(*g, "s", nom, description);
        // A description that becomes the marker once cleaned is refused.
        QTEST(r.reussi, "sauvee");
        if (!r.reussi) {
            // Refused before anything was written, as for a description that held the marker from
            // the start.
            QCOMPARE(tousLesFichiers(), QStringList {});
            return;
        }
        // The record is compared as it stands after the save, already cleaned: file and memory
        // must hold the same text.
        QCOMPARE(signatureLue("s.ovsim"), signature(*g));
        // Cleaning these texts once more changes nothing, so nothing unholdable is left in the
        // record.
        for (const QString& texte : {g->nom(), g->description(), g->particule(0)->nom(), g->particule(0)->formule()})
            QCOMPARE(FichierTexte::tenable(texte), texte);
    }

    // A species whose file would pass the reader's limit is not reported
    // saved: that file would never load.
    void especeTropVolumineuse()
    {
        ExperienceTenue g(new Experience);
        // Each text takes 200000 bytes in UTF-8, 400000 together. The file name is no obstacle, as
        // it is cut when derived.
        g->ajouterParticule(neutre(0, QString(100000, QChar(0xe9)), QString(100000, QChar(0xe9))));
        const auto r = FichierSimulation::ecrire(*g, "s", "S", "d");
        QVERIFY(!r.reussi);
        QVERIFY2(r.message.contains(FichierTexte::tropVolumineux(FichierParticule::tailleMax)), qPrintable(r.message));
        // The simulation is not written when one of its species could not be, so it never points
        // to a file that will not load.
        QVERIFY(!QFile::exists(dossierSimulations + "s.ovsim"));
    }

    // A save stopped before any of its steps (killed, the machine stopped)
    // leaves a simulation that loads whole, as it was or as saved; the next
    // save completes it.
    void sauvegardeInterrompue_data()
    {
        QTest::addColumn<bool>("remplacer");
        QTest::addColumn<int>("etape");
        // Goes up to and including the number of steps: the last row of each series stops nowhere
        // and stands for a complete save. That makes 6 rows for a new file and 9 for a
        // replacement.
        for (bool remplacer : {false, true})
            for (int etape = 0; etape <= etapesReprise(remplacer); ++etape)
                QTest::addRow("%s, avant l'étape %d", remplacer ? "remplacée" : "nouveau fichier", etape)
                    << remplacer << etape;
    }
    void sauvegardeInterrompue()
    {
        QFETCH(bool, remplacer);
        QFETCH(int, etape);
        Reprise r = reprise();
        QVERIFY(r.nouvelle);
        // The old content of Base, to tell at the end whether that file was replaced.
        const QByteArray base = DossierTest::lire(dossierParticules + "Base.ovpart");
        int etapes = 0;
        // The callback gets the number of the step about to run, and returning false stops the
        // save there. The result is ignored here because it depends on where the stop falls.
        FichierSimulation::ecrire(*r.nouvelle, "s", "Nouvelle", QString::fromUtf8("après"), remplacer, [&](int k) {
            etapes = k + 1;
            return k < etape;
        });
        // Stopped before step 2, the callback has been called for steps 0, 1 and 2, so it counted
        // 3. In the row without a stop the count is the total, which shows that etapesReprise
        // matches the real number of steps.
        QCOMPARE(etapes, qMin(etape + 1, etapesReprise(remplacer)));
        // Stopping before step 4 leaves the old simulation file; from 5 on the new one is in
        // place. A stop between them is not possible, so the load gives one state or the other and
        // never a mixture.
        QCOMPARE(signatureLue("s.ovsim"), etape <= etapeBascule ? r.avant : r.apres);

        // Same record, saved again without a callback. It has to cope with whatever the first
        // attempt left, such as species files already written or a provisional file.
        const auto fin = FichierSimulation::ecrire(*r.nouvelle, "s", "Nouvelle", QString::fromUtf8("après"), remplacer);
        QVERIFY2(fin.reussi, qPrintable(fin.message));
        QCOMPARE(signatureLue("s.ovsim"), r.apres);
        // When replacing, the species comes back to its own file even if the first attempt left it
        // in the provisional one. Otherwise it stays in "Base (2)", and no third file is started.
        QCOMPARE(r.nouvelle->particule(1)->fichier(), remplacer ? QStringLiteral("Base") : QStringLiteral("Base (2)"));
        QCOMPARE(DossierTest::lire(dossierParticules + "Base.ovpart") == base, !remplacer);
    }

    // Once the simulation file switched, the save has succeeded: a species
    // whose own file cannot be replaced then, or a simulation file that
    // cannot list it there, stays in its provisional file, and says so.
    void finApresBascule_data()
    {
        QTest::addColumn<int>("etape");
        QTest::addColumn<QString>("bloque");
        QTest::addColumn<QString>("ligne");
        // Step 5 replaces Base.ovpart by the new data. The line expected is added to the one about
        // "Base (2)", and says why the species stays there.
        QTest::newRow("particule") << 5 << dossierParticules + "Base.ovpart"
                                   << " (Base.ovpart n'a pas pu être remplacé : un dossier porte ce nom)";
        // Step 6 writes the simulation file a second time, to list Base again. If that fails
        // nothing more is said: "Base (2)" being announced as created already tells where the
        // species is.
        QTest::newRow("simulation") << 6 << dossierSimulations + "s.ovsim"
                                    << "";
    }
    void finApresBascule()
    {
        QFETCH(int, etape);
        QFETCH(QString, bloque);
        QFETCH(QString, ligne);
        Reprise r = reprise();
        QVERIFY(r.nouvelle);
        const auto fin
            = FichierSimulation::ecrire(*r.nouvelle, "s", "Nouvelle", QString::fromUtf8("après"), true, [&](int k) {
                  // Just before the chosen step, the file is swapped for a folder of the same
                  // name, so the step itself fails. The save is not stopped, unless the swap did
                  // not work.
                  if (k == etape)
                      return QFile::remove(bloque) && QDir().mkpath(bloque);
                  return true;
              });
        // Success in spite of the failed step, because the simulation file switched at step 4
        // already lists readable files.
        QVERIFY(fin.reussi);
        QCOMPARE(fin.message,
            "La simulation a bien été sauvegardée\nEau a été créée dans le dossier particule"
            "\nBase (2) a été créée dans le dossier particule"
                + ligne);
        // The record must name the file that the simulation really lists, or the next save would
        // compare the species with the wrong one.
        QCOMPARE(r.nouvelle->particule(1)->fichier(), QStringLiteral("Base (2)"));
        DonneeParticule provisoire(1);
        QCOMPARE(FichierParticule::lire("Base (2)", 1, provisoire), FichierParticule::Lu);
        // The provisional file holds the edited species in full, so nothing is lost.
        QCOMPARE(FichierParticule::lignes(provisoire), FichierParticule::lignes(*r.nouvelle->particule(1)));
        // In the other row s.ovsim has just been turned into a folder, so there is nothing to
        // load.
        if (etape == 5)
            QCOMPARE(signatureLue("s.ovsim"), r.apres);
    }

    // The same with the process killed at a step drawn at random: the lock
    // it held does not outlive it.
    void sauvegardeTueeAuHasard()
    {
        TirageAleatoire tirage;
        // A fixed seed, so the steps drawn are the same in every run and a failure can be
        // repeated.
        tirage.semer(20270104);
        for (int essai = 0; essai < 12; ++essai) {
            // Each trial starts from an empty library; files of the trial before would change the
            // names and the steps.
            QVERIFY(QDir("data/bibliotheque").removeRecursively());
            Reprise r = reprise();
            QVERIFY(r.nouvelle);
            // Has to fall in 0 to 7. With 8 the child would finish its save, and the check that it
            // died by a signal would fail.
            const int etape = int(tirage.r() * etapesReprise(true));
            // The child works on its own copy of the record. In the parent, nouvelle stays as
            // before the save, as for a user who starts the program again with the same edits.
            const pid_t enfant = fork();
            if (enfant == 0) {
                FichierSimulation::ecrire(
                    *r.nouvelle, "s", "Nouvelle", QString::fromUtf8("après"), true, [etape](int k) {
                        // SIGKILL cannot be caught, so no destructor runs and the lock is not
                        // released in an orderly way.
                        if (k == etape)
                            raise(SIGKILL);
                        return true;
                    });
                // Leaves at once, without going back into the test runner or running the
                // destructors of the parent's objects copied by the fork, which could touch the
                // shared working folder.
                _exit(0);
            }
            int statut = 0;
            // Also collects the child. Until then its process id would still exist, and the owner
            // of the lock would look alive.
            QCOMPARE(waitpid(enfant, &statut, 0), enfant);
            QVERIFY(WIFSIGNALED(statut));
            QCOMPARE(signatureLue("s.ovsim"), etape <= etapeBascule ? r.avant : r.apres);
            // Succeeds only if the lock left by the dead process is recognised as abandoned.
            const auto fin = FichierSimulation::ecrire(*r.nouvelle, "s", "Nouvelle", QString::fromUtf8("après"), true);
            QVERIFY2(fin.reussi, qPrintable(fin.message));
            QCOMPARE(signatureLue("s.ovsim"), r.apres);
        }
    }

    // Two processes save the same simulation at once: the second is told
    // and writes nothing, the first saves whole.
    void sauvegardesSimultanees()
    {
        Reprise r = reprise();
        QVERIFY(r.nouvelle);
        // Two pipes, one for each direction, opened before the fork so that both processes hold
        // them. They order the steps without any delay or guess about timing.
        int versParent[2], versEnfant[2];
        QVERIFY(pipe(versParent) == 0 && pipe(versEnfant) == 0);
        const pid_t enfant = fork();
        if (enfant == 0) {
            const auto fin
                = FichierSimulation::ecrire(*r.nouvelle, "s", "Nouvelle", QString::fromUtf8("après"), true, [&](int k) {
                      char c = 'x';
                      // At step 2 two species files are done and the save holds the lock. The
                      // child says so with one byte, then waits for a byte from the parent. Code 3
                      // sets a pipe failure apart from a failed save, which gives 1.
                      if (k == 2 && (write(versParent[1], &c, 1) != 1 || read(versEnfant[0], &c, 1) != 1))
                          _exit(3);
                      return true;
                  });
            _exit(fin.reussi ? 0 : 1);
        }
        char c = 0;
        // Waits until the child is in the middle of its save; before this byte the lock might not
        // be taken yet.
        QCOMPARE(read(versParent[0], &c, 1), ssize_t(1));
        ErreursLecture erreurs;
        // Loading goes through while the other process holds the lock, and gives the old
        // simulation, as its file has not been switched.
        ExperienceTenue autre(FichierSimulation::lire("s.ovsim", erreurs));
        // Makes Acide differ from its file. With replacement allowed, a save that ignored the lock
        // would overwrite Acide.ovpart.
        autre->particule(0)->setCouleur(QColor(9, 9, 9));
        const QByteArray acide = DossierTest::lire(dossierParticules + "Acide.ovpart");
        const auto refusee = FichierSimulation::ecrire(*autre, "s", "Autre", "d", true);
        // The child is released before the refused save is examined, so that a failed check below
        // cannot leave it waiting.
        QVERIFY(write(versEnfant[1], &c, 1) == 1);
        int statut = 0;
        QCOMPARE(waitpid(enfant, &statut, 0), enfant);
        QVERIFY(WIFEXITED(statut));
        QCOMPARE(WEXITSTATUS(statut), 0);
        for (int fd : {versParent[0], versParent[1], versEnfant[0], versEnfant[1]})
            close(fd);

        QVERIFY(!refusee.reussi);
        // The reason has a line of its own, under the usual first line of a failed save.
        QCOMPARE(refusee.message,
            QStringLiteral("La simulation n'a pas pu être sauvegardée\n") + VerrouBibliotheque::message());
        QCOMPARE(DossierTest::lire(dossierParticules + "Acide.ovpart"), acide);
        // The first process finished its save whole, as if nothing had happened beside it.
        QCOMPARE(signatureLue("s.ovsim"), r.apres);
    }

    // A lock held here as another window would: nothing is written.
    void verrouTenu()
    {
        Reprise r = reprise();
        QVERIFY(r.nouvelle);
        // Listed before the lock is taken, so the lock file is not part of it.
        const QStringList avant = tousLesFichiers();
        QLockFile verrou(VerrouBibliotheque::chemin());
        // A timeout of 0 tries once and returns, as nothing else should be holding the lock here.
        QVERIFY(verrou.tryLock(0));
        const auto refusee = FichierSimulation::ecrire(*r.nouvelle, "s", "Nouvelle", "d", true);
        QVERIFY(!refusee.reussi);
        QVERIFY(refusee.message.endsWith(VerrouBibliotheque::message()));
        QCOMPARE(signatureLue("s.ovsim"), r.avant);
        // Unlocking removes the lock file, which is why the folder is listed after this line: the
        // refused save must have left nothing of its own.
        verrou.unlock();
        QCOMPARE(tousLesFichiers(), avant);
        // The refusal is not lasting: the same record saves as soon as the lock is free.
        QVERIFY(FichierSimulation::ecrire(*r.nouvelle, "s", "Nouvelle", QString::fromUtf8("après"), true).reussi);
        QCOMPARE(signatureLue("s.ovsim"), r.apres);
    }

private:
    // Holds the folder of the current row and is null between two rows.
    QScopedPointer<DossierTest> m_dossier;
};

// A main without graphical application, so the tests run without a display; QColor is a plain
// value and needs none. The generated file is included below because the class with Q_OBJECT is
// declared in this source file.
QTEST_GUILESS_MAIN(TestFichiers)

#include "tst_fichiers.moc"
