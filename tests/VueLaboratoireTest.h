#ifndef VUELABORATOIRETEST_H
#define VUELABORATOIRETEST_H

#include "DossierTest.h"
#include "vue/ParticuleListe.h"
#include "vue/VueLaboratoire.h"
#include "model/DonneeParticule.h"
#include "model/Experience.h"

#include <QLabel>
#include <QList>
#include <QSlider>

// The laboratory's widget over a seeded description, with one panel row
// per species.
class VueLaboratoireTest
{
public:
    explicit VueLaboratoireTest(int especes = 1)
    {
        for (int i = 0; i < especes; ++i) {
            DonneeParticule espece(i);
            espece.setFormule(QStringLiteral("E%1").arg(i));
            experience.ajouterParticule(espece);
            lignes.append(new ParticuleListe(64 * i, &panneau));
        }
        vue = new VueLaboratoire(&lignes, &experience);
        vue->setGraine(20261215);
    }
    ~VueLaboratoireTest()
    {
        delete vue;
    }

    void remplir(bool becher, double volume, double concentration, double temperature = 25)
    {
        vue->donneeRemplissageRecu(Remplissage(
            becher ? Remplissage::Becher : Remplissage::Burette, 1, volume, temperature, {0}, {concentration}));
    }
    QSlider* robinet() const { return vue->findChild<QSlider*>(QStringLiteral("robinet")); }
    QString infoBulle(const char* image) const { return vue->findChild<QLabel*>(image)->toolTip(); }
    void ticks(int n, double f = 1.0)
    {
        for (int i = 0; i < n; ++i)
            vue->avancer(f);
    }

    DossierTest dossier;
    Experience experience;
    QWidget panneau;
    QList<ParticuleListe*> lignes;
    VueLaboratoire* vue;
};

#endif
