/*
 * Checks how Experience owns its species and reactions when they are added, replaced, copied and
 * moved. Reactions point at species, so the tests compare addresses as well as values: a copy must
 * point to its own species, a move must hand over the same objects, and a replacement must keep
 * the species object in place. They also follow the two ion indexes, which are -1 without such an
 * ion, and the revision number, which grows with each change tested here.
 */
#include "model/DonneeParticule.h"
#include "model/DonneeReaction.h"
#include "model/Experience.h"

#include <QtTest>

namespace {

// The id is expected to equal the species' position in its Experience, so callers pass the current
// count. A typeIon of -1 marks the ion found by indiceHydroxonium(), 1 the one found by
// indiceHydroxyde(), and 0 neither.
DonneeParticule espece(int id, const QString& formule, int typeIon = 0)
{
    DonneeParticule p(id);
    p.setFormule(formule);
    p.setNom(QStringLiteral("nom ") + formule);
    p.setTypeIon(typeIon);
    return p;
}

// Three species A, B, C and the reaction A + B -> C catalysed by A.
Experience exemple()
{
    Experience g;
    g.setNom("Exemple");
    g.setDescription("Ligne 1\nLigne 2");
    g.setNomFichier("exemple");
    // Species and a reaction are still added after this, yet copierEstIndependant expects a copy
    // to report itself as saved.
    g.setSauvegardee(true);
    for (const char* f : {"A", "B", "C"})
        g.ajouterParticule(espece(g.nombreParticules(), f));
    // The reaction built here is B + 2C -> A, with A also as catalyst at 5e3; the tests rely on
    // these positions, reactant 0 being species 1 and reactant 1 species 2.
    DonneeReaction r(0);
    r.ajouterReactif(1, g.particule(1));
    r.ajouterReactif(2, g.particule(2));
    r.ajouterProduit(1, g.particule(0));
    r.ajouterCatalyseur(5e3, g.particule(0));
    g.ajouterReaction(r);
    return g;
}

} // namespace

class TestExperience : public QObject
{
    Q_OBJECT

private slots:
    void nouveau()
    {
        Experience g;
        QCOMPARE(g.nombreParticules(), 0);
        QCOMPARE(g.nombreReactions(), 0);
        QCOMPARE(g.indiceHydroxyde(), -1);
        QCOMPARE(g.indiceHydroxonium(), -1);
        // Even two empty objects have different revisions, so a revision number also tells one
        // Experience from another.
        QVERIFY(g.revision() != Experience().revision());
        QVERIFY(!g.sauvegardee());
        QVERIFY(!g.modePH());
        QVERIFY(g.nom().isEmpty());
        QVERIFY(g.description().isEmpty());
        QVERIFY(g.nomFichier().isEmpty());
    }

    void ionsEtModifie()
    {
        Experience g;
        for (const char* f : {"A", "B", "C"})
            g.ajouterParticule(espece(g.nombreParticules(), f));
        quint64 revision = g.revision();
        g.ajouterParticule(espece(3, "H3O+", -1));
        QVERIFY(g.revision() > revision);
        QCOMPARE(g.indiceHydroxonium(), 3);
        QCOMPARE(g.indiceHydroxyde(), -1);
        revision = g.revision();
        // Replacing a species has to refresh the ion indexes just as adding one does: species 1
        // becomes the hydroxide, and its id stays equal to its position.
        g.remplacerParticule(1, espece(1, "HO-", 1));
        QVERIFY(g.revision() > revision);
        QCOMPARE(g.indiceHydroxyde(), 1);
        for (int i = 0; i < g.nombreParticules(); ++i)
            QCOMPARE(g.particule(i)->id(), i);
    }

    // The pH is read from the first species of each ion type, which a second
    // one does not displace (the readers refuse it, ionDejaPresent says why),
    // nor in a copy.
    void premierIonGarde()
    {
        Experience g;
        g.ajouterParticule(espece(0, "A"));
        // ionDejaPresent returns the index of the species that already holds the same ion type, or
        // -1. A species of type 0 gets -1 whatever the list holds.
        QCOMPARE(g.ionDejaPresent(espece(1, "H3O+", -1)), -1);
        g.ajouterParticule(espece(1, "H3O+", -1));
        g.ajouterParticule(espece(2, "HO-", 1));
        QCOMPARE(g.ionDejaPresent(espece(3, "H3O+ bis", -1)), 1);
        QCOMPARE(g.ionDejaPresent(espece(3, "HO- bis", 1)), 2);
        QCOMPARE(g.ionDejaPresent(espece(3, "B")), -1);
        // ajouterParticule itself accepts a second ion of a type; the indexes must stay at 1 and
        // 2, not move to 3 and 4.
        g.ajouterParticule(espece(3, "H3O+ bis", -1));
        g.ajouterParticule(espece(4, "HO- bis", 1));
        QCOMPARE(g.indiceHydroxonium(), 1);
        QCOMPARE(g.indiceHydroxyde(), 2);
        const Experience copie = g;
        QCOMPARE(copie.indiceHydroxonium(), 1);
        QCOMPARE(copie.indiceHydroxyde(), 2);
    }

    void remplacerGardeLObjet()
    {
        Experience g = exemple();
        DonneeParticule* avant = g.particule(1);
        DonneeParticule nouvelle = espece(1, "B2");
        // The new values go into the existing object. Its address must not change, because
        // reaction 0 points to it and would otherwise be left with a dangling pointer.
        g.remplacerParticule(1, nouvelle);
        QCOMPARE(g.particule(1), avant);
        QCOMPARE(g.reaction(0)->reactifs().at(0)->formule(), QStringLiteral("B2"));

        DonneeReaction r(0);
        r.ajouterReactif(1, g.particule(2));
        const quint64 revision = g.revision();
        g.remplacerReaction(0, r);
        QVERIFY(g.revision() > revision);
        QCOMPARE(g.nombreReactions(), 1);
        QCOMPARE(g.reaction(0)->idReactifs(), QList<int>{2});
    }

    void copierEstIndependant()
    {
        Experience source = exemple();
        const Experience copie = source;

        // Copying counts as a change: the copy takes a later revision than its source, even though
        // the contents are equal.
        QVERIFY(copie.revision() > source.revision());
        QVERIFY(copie.sauvegardee());
        QCOMPARE(copie.nom(), source.nom());
        QCOMPARE(copie.description(), source.description());
        QCOMPARE(copie.nomFichier(), source.nomFichier());
        QCOMPARE(copie.nombreParticules(), 3);
        for (int i = 0; i < 3; ++i) {
            QVERIFY(copie.particule(i) != source.particule(i));
            QCOMPARE(copie.particule(i)->formule(), source.particule(i)->formule());
            QCOMPARE(copie.particule(i)->id(), i);
        }
        DonneeReaction* r = copie.reaction(0);
        QVERIFY(r != source.reaction(0));
        // The copied reaction must point to the copy's species, position for position, not to the
        // source's.
        QCOMPARE(r->reactifs(), (QList<DonneeParticule*>{copie.particule(1), copie.particule(2)}));
        QCOMPARE(r->produits(), QList<DonneeParticule*>{copie.particule(0)});
        QCOMPARE(r->catalyseurs(), QList<DonneeParticule*>{copie.particule(0)});

        // A const Experience still hands out pointers to modifiable objects, so the copy can be
        // edited here; the source has to keep B and the coefficient 1.
        copie.particule(1)->setFormule("changée");
        QCOMPARE(source.particule(1)->formule(), QStringLiteral("B"));
        copie.reaction(0)->setCoefficientReactif(0, 7);
        QCOMPARE(source.reaction(0)->coefficientsReactifs().at(0), 1);
    }

    // The copy outlives its source: nothing of it points into the source.
    void copieSurvitALaSource()
    {
        Experience copie;
        // The target already holds a species, so the assignment must also discard old contents: 3
        // species remain, not 4.
        copie.ajouterParticule(espece(0, "X"));
        {
            const Experience source = exemple();
            copie = source;
        }
        QCOMPARE(copie.nombreParticules(), 3);
        QCOMPARE(copie.particule(2)->formule(), QStringLiteral("C"));
        QCOMPARE(copie.reaction(0)->reactifs().at(1), copie.particule(2));
        QCOMPARE(copie.reaction(0)->equation(), QStringLiteral("B + 2C   ->   A"));
    }

    // A participant whose id names no species of the copy is not bound to
    // the source's species.
    void copieSansEspeceDesignee()
    {
        Experience source;
        source.ajouterParticule(espece(0, "A"));
        // This species belongs to no Experience, and its id 4 lies outside a list of one species.
        // The copy keeps the participant with a null pointer, which makes participantsValides()
        // false.
        DonneeParticule ailleurs = espece(4, "Z");
        DonneeReaction r(0);
        r.ajouterReactif(1, source.particule(0));
        r.ajouterProduit(1, &ailleurs);
        source.ajouterReaction(r);
        const Experience copie = source;
        QCOMPARE(copie.reaction(0)->reactifs(), QList<DonneeParticule*>{copie.particule(0)});
        QCOMPARE(copie.reaction(0)->produits(), QList<DonneeParticule*>{nullptr});
        QVERIFY(!copie.reaction(0)->participantsValides());
    }

    // A species made an ion in place (through its pointer) is found as one
    // by a copy, as by the editors' round trip.
    void copieRetrouveLesIons()
    {
        Experience g = exemple();
        g.particule(0)->setTypeIon(1);
        g.particule(2)->setTypeIon(-1);
        // The index is stored, and a change made through the pointer does not refresh it. Copying
        // works it out again from the species, which gives 0 and 2.
        QCOMPARE(g.indiceHydroxyde(), -1);
        const Experience copie = g;
        QCOMPARE(copie.indiceHydroxyde(), 0);
        QCOMPARE(copie.indiceHydroxonium(), 2);
        g = copie;
        QCOMPARE(g.indiceHydroxyde(), 0);
        QCOMPARE(g.indiceHydroxonium(), 2);
    }

    // A move hands the very objects over; the source is left empty.
    void deplacerPrendLesObjets()
    {
        Experience courant = exemple();
        Experience ph;
        ph.setModePH(true);
        ph.ajouterParticule(espece(0, "H3O+", -1));
        ph.ajouterParticule(espece(1, "HO-", 1));
        DonneeReaction eau(0);
        eau.ajouterReactif(1, ph.particule(0));
        eau.ajouterReactif(1, ph.particule(1));
        ph.ajouterReaction(eau);
        ph.setNom("pH");
        ph.setSauvegardee(false);

        // The addresses are noted before the move, since ph is empty afterwards. The two species
        // stand in the same order as the reactants, so one list serves for both comparisons.
        const QList<DonneeParticule*> objets = ph.particules();
        DonneeReaction* reaction = ph.reaction(0);
        const quint64 revision = courant.revision();
        courant = std::move(ph);
        QVERIFY(courant.revision() > revision);
        // The emptied source changes too and takes a revision later than the target's. Reading ph
        // after the move is intended: the tests require it to be empty, with its ion indexes back
        // at -1.
        QVERIFY(ph.revision() > courant.revision());

        QCOMPARE(courant.particules(), objets);
        QCOMPARE(courant.reaction(0), reaction);
        QCOMPARE(courant.reaction(0)->reactifs(), objets);
        QVERIFY(courant.modePH());
        QVERIFY(!courant.sauvegardee());
        QCOMPARE(courant.nom(), QStringLiteral("pH"));
        QCOMPARE(courant.indiceHydroxonium(), 0);
        QCOMPARE(courant.indiceHydroxyde(), 1);
        QCOMPARE(ph.nombreParticules(), 0);
        QCOMPARE(ph.nombreReactions(), 0);
        QCOMPARE(ph.indiceHydroxonium(), -1);

        // The move constructor must keep the same promise as the move assignment: same objects,
        // source emptied.
        const Experience construite(std::move(courant));
        QCOMPARE(construite.particules(), objets);
        QCOMPARE(construite.reaction(0), reaction);
        QCOMPARE(courant.nombreParticules(), 0);
    }

    // The editors' round trip: a copy is edited, then taken back.
    void copierPuisReprendre()
    {
        Experience courant = exemple();
        Experience travail = courant;
        travail.ajouterParticule(espece(3, "D"));
        // The working copy's first reactant becomes D while the original keeps B. After the
        // assignment back, that reactant must be the D owned by courant, not the one in travail.
        travail.reaction(0)->setReactif(0, travail.particule(3));
        QCOMPARE(courant.nombreParticules(), 3);
        QCOMPARE(courant.reaction(0)->reactifs().at(0), courant.particule(1));
        courant = travail;
        QCOMPARE(courant.nombreParticules(), 4);
        QCOMPARE(courant.reaction(0)->reactifs().at(0), courant.particule(3));
        QCOMPARE(courant.reaction(0)->reactifs().at(1), courant.particule(2));
        QVERIFY(courant.particule(3) != travail.particule(3));
    }

    void affecterASoiMeme()
    {
        Experience g = exemple();
        DonneeParticule* a = g.particule(0);
        // The reference names the same object, so both assignments are to itself. One that emptied
        // its target before reading the source would lose the species and the reaction.
        Experience& meme = g;
        g = meme;
        QCOMPARE(g.particule(0), a);
        QCOMPARE(g.particule(0)->formule(), QStringLiteral("A"));
        QCOMPARE(g.reaction(0)->produits().at(0), a);
        g = std::move(meme);
        QCOMPARE(g.particule(0), a);
        QCOMPARE(g.nombreReactions(), 1);
    }
};

// The guiless main creates a QCoreApplication, which is enough because nothing here uses widgets.
QTEST_GUILESS_MAIN(TestExperience)
#include "tst_experience.moc"
