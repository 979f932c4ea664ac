#ifndef LABORATOIRETEST_H
#define LABORATOIRETEST_H

#include "DossierTest.h"
#include "engine/Laboratoire.h"
#include "model/DonneeParticule.h"
#include "model/Experience.h"
#include "model/Remplissage.h"

#include <QList>

// A laboratory over a seeded description of a few species, in a temporary
// folder, with its tap: no widget, as the tests of the engine need none.
class LaboratoireTest
{
public:
    explicit LaboratoireTest(const QList<int>& etats = {DonneeParticule::Aqueux})
    {
        for (int etat : etats) {
            DonneeParticule espece(experience.nombreParticules());
            espece.setFormule(QStringLiteral("E%1").arg(espece.id()));
            espece.setEtat(etat);
            experience.ajouterParticule(espece);
        }
        labo.setGraine(20261215);
    }

    void remplirBecher(double volume, double concentration, int espece = 0, int maximum = 1,
                       double temperature = 25)
    {
        labo.remplir(Remplissage(Remplissage::Becher, maximum, volume, temperature, {espece}, {concentration}));
    }
    void remplirBurette(double volume, double concentration, int espece = 0, int maximum = 1,
                        double temperature = 25)
    {
        labo.remplir(Remplissage(Remplissage::Burette, maximum, volume, temperature, {espece}, {concentration}));
    }
    // Species 0 and 1 as the two ions of water, then pH mode on, taken over
    // from a copy as the editors hand it.
    void passerEnModePH()
    {
        experience.particule(0)->setTypeIon(-1);
        experience.particule(1)->setTypeIon(1);
        Experience copie = experience;
        copie.setModePH(true);
        experience = copie;
        labo.relierEspeces();
    }
    void ticks(int n, double f = 1.0)
    {
        for (int i = 0; i < n; ++i)
            robinet = labo.avancer(f, robinet);
    }
    template<typename Critere>
    int compter(Critere critere) const
    {
        int n = 0;
        for (const ParticuleMobile& p : labo.particules())
            n += critere(p) ? 1 : 0;
        return n;
    }
    int compterEspece(int espece) const
    {
        return compter([espece](const ParticuleMobile& p) { return p.idEspece() == espece; });
    }

    DossierTest dossier;
    Experience experience;
    Laboratoire labo {&experience};
    int robinet = 100;
};

#endif
