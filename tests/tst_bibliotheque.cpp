#include "BibliothequeTest.h"
#include "DossierTest.h"
#include "files/FichierParticule.h"
#include "files/ErreursLecture.h"
#include "files/FichierSimulation.h"
#include "files/FileText.h"
#include "model/DonneeParticule.h"
#include "model/DonneeReaction.h"
#include "model/General.h"
#include "model/TexteNombre.h"

#include <QtTest>

namespace {

void liberer(General* g)
{
    if (g) {
        g->detruireContenu();
        delete g;
    }
}

template<typename T>
QStringList textes(const QList<T>& valeurs)
{
    QStringList t;
    for (const T& v : valeurs)
        t << TexteNombre::reel(v);
    return t;
}

// Everything a simulation file stores, numbers at six significant digits.
QStringList description(const General& g)
{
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

} // namespace

// The library shipped with the program: every file loads whole, and saving
// a simulation and loading it back changes nothing.
class TestBibliotheque : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        m_dossier.reset(new DossierTest);
        QVERIFY(BibliothequeTest::copier());
    }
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
        QCOMPARE(FileText(FichierParticule::dossier() + fichier).count(), 11);
        DonneeParticule espece(0);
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
        const int especes = lignes.indexOf("ENDPARTICLES") - lignes.indexOf("ENDOFTHEDESCRIPTION") - 1;
        ErreursLecture erreurs;
        General* g = FichierSimulation::lire(fichier, erreurs);
        QVERIFY(g);
        QCOMPARE(erreurs.texte(), QString());
        QCOMPARE(g->nombreParticules(), especes);
        QCOMPARE(g->nombreReactions(), lignes.count("ENDREACTION"));
        QVERIFY(g->description().contains("Remplir Becher"));
        for (int i = 0; i < g->nombreReactions(); ++i)
            QVERIFY(g->reaction(i)->equation() != "Réaction invalide");
        liberer(g);
    }

    void allerRetour_data() { simulations_data(); }
    void allerRetour()
    {
        QFETCH(QString, fichier);
        ErreursLecture erreurs;
        General* original = FichierSimulation::lire(fichier, erreurs);
        QVERIFY(original);
        const QStringList avant = description(*original);
        const auto resultat = FichierSimulation::ecrire(*original, "copie", original->nom(), original->description());
        QVERIFY(resultat.reussi);
        QCOMPARE(resultat.message, QStringLiteral("La simulation a bien été sauvegardée"));
        General* relu = FichierSimulation::lire("copie.ovsim", erreurs);
        QVERIFY(relu);
        QCOMPARE(erreurs.texte(), QString());
        QCOMPARE(description(*relu), avant);
        // Written back byte for byte: the shipped files are in the program's own format.
        QCOMPARE(DossierTest::lire(FichierSimulation::chemin("copie")),
                 DossierTest::lire(FichierSimulation::dossier() + fichier));
        liberer(original);
        liberer(relu);
    }

private:
    QScopedPointer<DossierTest> m_dossier;
};

QTEST_GUILESS_MAIN(TestBibliotheque)
#include "tst_bibliotheque.moc"
