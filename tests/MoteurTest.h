/*
 * Builds a small engine around generated species, so that a test can fill a vessel, run ticks and
 * count the particles left. The constructor adds each species to the description and a row to the
 * panel, seeds the random generator, then creates the simulation from pointers to both. Fills
 * travel as a Remplissage to donneeRemplissageRecu, ticks call avancer, and the counters read the
 * particle list back. The simulation leans on the other members, so it is created last and deleted
 * first.
 */
#ifndef MOTEURTEST_H
#define MOTEURTEST_H

#include "model/DonneeParticule.h"
#include "DossierTest.h"
#include "model/General.h"
#include "editors/ParticuleListe.h"
#include "model/Remplissage.h"
#include "engine/Simulation.h"

#include <QList>
#include <QSlider>

// The engine with its particle list open to the tests, to place particles
// exactly where a case needs them.
class SimulationOuverte : public Simulation
{
public:
    using Simulation::Simulation;
    // Adding may reallocate the vector, so references into liste() taken before this call must not
    // be used after it.
    void placer(double x, double y, DonneeParticule* espece) { particules().emplace_back(x, y, espece); }
    std::vector<ParticuleMobile>& liste() { return particules(); }
};

// An engine over a seeded description of a few species, in a temporary
// folder, with one panel row per species.
class MoteurTest
{
public:
    explicit MoteurTest(const QList<int>& etats = {DonneeParticule::Aqueux})
    {
        for (int etat : etats) {
            // The id is the count before the addition: two states give species E0 and E1.
            DonneeParticule espece(general.nombreParticules());
            espece.setFormule(QStringLiteral("E%1").arg(espece.id()));
            espece.setEtat(etat);
            general.ajouterParticule(espece);
            lignes.append(new ParticuleListe(64 * lignes.size(), &panneau));
        }
        general.generateur()->seed(20261215);
        simulation = new SimulationOuverte(&lignes, &general);
    }
    ~MoteurTest()
    {
        // Goes before the description's content, since the simulation was built on a pointer to
        // it.
        delete simulation;
        general.detruireContenu();
    }

    static Remplissage requete(bool becher, int maximum, double volume, double temperature,
                               const QList<int>& indices, const QList<double>& concentrations)
    {
        Remplissage r;
        r.setBecher(becher);
        r.setMaximum(maximum);
        r.setVolume(volume);
        r.setTemperature(temperature);
        r.setIndicesParticules(indices);
        r.setConcentrations(concentrations);
        return r;
    }
    void remplirBecher(double volume, double concentration, int espece = 0, int maximum = 1,
                       double temperature = 25)
    {
        simulation->donneeRemplissageRecu(requete(true, maximum, volume, temperature, {espece}, {concentration}));
    }
    void remplirBurette(double volume, double concentration, int espece = 0, int maximum = 1,
                        double temperature = 25)
    {
        simulation->donneeRemplissageRecu(requete(false, maximum, volume, temperature, {espece}, {concentration}));
    }
    QSlider* robinet() const { return simulation->findChild<QSlider*>(QStringLiteral("robinet")); }
    void ticks(int n, double f = 1.0)
    {
        for (int i = 0; i < n; ++i)
            simulation->avancer(f);
    }
    int compterEspece(int espece) const
    {
        int n = 0;
        for (const ParticuleMobile& p : simulation->listeParticules())
            n += p.idEspece() == espece;
        return n;
    }
    // A plain function pointer: a lambda passed here cannot capture anything.
    int compter(bool (*critere)(const ParticuleMobile&)) const
    {
        int n = 0;
        for (const ParticuleMobile& p : simulation->listeParticules())
            n += critere(p) ? 1 : 0;
        return n;
    }

    DossierTest dossier;
    General general;
    QWidget panneau;
    QList<ParticuleListe*> lignes;
    SimulationOuverte* simulation;
};

#endif
