/*
 * Drives the simulation widget through its public calls, on a description of numbered species with
 * default states. The constructor fills the description and the panel rows, seeds the generator,
 * then creates the widget from pointers to both. Tests then fill, tick, and read the tap and
 * tooltips, which are looked up by object name.
 */
#ifndef SIMULATIONTEST_H
#define SIMULATIONTEST_H

#include "DossierTest.h"
#include "editors/ParticuleListe.h"
#include "engine/Simulation.h"
#include "model/DonneeParticule.h"
#include "model/General.h"

#include <QLabel>
#include <QList>
#include <QSlider>

// The laboratory's widget over a seeded description, with one panel row
// per species.
class SimulationTest
{
public:
    explicit SimulationTest(int especes = 1)
    {
        for (int i = 0; i < especes; ++i) {
            DonneeParticule espece(i);
            espece.setFormule(QStringLiteral("E%1").arg(i));
            general.ajouterParticule(espece);
            lignes.append(new ParticuleListe(64 * i, &panneau));
        }
        general.generateur()->seed(20261215);
        simulation = new Simulation(&lignes, &general);
    }
    ~SimulationTest()
    {
        // The widget holds pointers from the constructor, so it goes before the description's
        // content.
        delete simulation;
        general.detruireContenu();
    }

    void remplir(bool becher, double volume, double concentration, double temperature = 25)
    {
        simulation->donneeRemplissageRecu(Remplissage(becher, 1, volume, temperature, {0}, {concentration}));
    }
    QSlider* robinet() const { return simulation->findChild<QSlider*>(QStringLiteral("robinet")); }
    // The name must be that of an existing label, since the result is dereferenced at once.
    QString infoBulle(const char* image) const { return simulation->findChild<QLabel*>(image)->toolTip(); }
    void ticks(int n, double f = 1.0)
    {
        for (int i = 0; i < n; ++i)
            simulation->avancer(f);
    }

    DossierTest dossier;
    General general;
    QWidget panneau;
    QList<ParticuleListe*> lignes;
    Simulation* simulation;
};

#endif
