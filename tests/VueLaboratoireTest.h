/*
 * Keeps a whole laboratory, its view and its species panel alive for one test, so that the test
 * can fill, tick and then read the widgets. The species are made in the constructor, with formulas
 * E0, E1 and so on. The temporary folder is the first member, so it is in place before the
 * description and goes after it.
 */
#ifndef VUELABORATOIRETEST_H
#define VUELABORATOIRETEST_H

#include "DossierTest.h"
#include "engine/Paillasse.h"
#include "model/DonneeParticule.h"
#include "model/Experience.h"
#include "vue/PanneauEspeces.h"
#include "vue/ParticuleListe.h"
#include "vue/VueLaboratoire.h"

#include <QLabel>
#include <QSlider>

// The running laboratory over a seeded description, its widget and the
// side panel with one row per species, wired as the main window wires them.
class VueLaboratoireTest
{
public:
    explicit VueLaboratoireTest(int especes = 1)
    {
        for (int i = 0; i < especes; ++i) {
            DonneeParticule espece(i);
            espece.setFormule(QStringLiteral("E%1").arg(i));
            experience.ajouterParticule(espece);
        }
        paillasse = new Paillasse(&experience);
        paillasse->setGraine(20261215);
        panneau = new PanneauEspeces(&experience);
        panneau->refaireLignes(Geometrie::hauteurLigneEspece * especes);
        QObject::connect(paillasse, &Paillasse::valeursEspeces, panneau, &PanneauEspeces::afficherValeurs);
        vue = new VueLaboratoire(paillasse, &experience);
        // The view asks the panel through this callback, so the panel must exist by now.
        vue->setEspecesVisibles([p = panneau] { return p->especesVisibles(); });
    }
    ~VueLaboratoireTest()
    {
        // The view goes first: it was built on the laboratory, and its callback reads the panel.
        delete vue;
        delete panneau;
        delete paillasse;
    }

    void remplir(bool becher, double volume, double concentration, double temperature = 25)
    {
        // Species 0 alone is poured, so the test needs at least one species.
        paillasse->remplir(Remplissage(
            becher ? Remplissage::Becher : Remplissage::Burette, 1, volume, temperature, {0}, {concentration}));
    }
    QSlider* robinet() const { return vue->findChild<QSlider*>(QStringLiteral("robinet")); }
    QString infoBulle(const char* image) const { return vue->findChild<QLabel*>(image)->toolTip(); }
    void ticks(int n, double f = 1.0)
    {
        for (int i = 0; i < n; ++i)
            paillasse->avancer(f);
    }

    DossierTest dossier;
    Experience experience;
    Paillasse* paillasse;
    PanneauEspeces* panneau;
    VueLaboratoire* vue;
};

#endif
