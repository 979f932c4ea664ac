#ifndef PLANREMPLISSAGE_H
#define PLANREMPLISSAGE_H

#include "engine/ParticuleMobile.h"
#include "model/Remplissage.h"

#include <QRandomGenerator>
#include <vector>

class DonneeParticule;
class Experience;

// One fill worked out once, before anything changes: the particles it lays
// for each entry, those of the other vessel it keeps, and whether the total
// stays within the laboratory's ceiling. The fill dialog asks it whether
// the fill is admitted; the laboratory lays the particles it counted.
class PlanRemplissage
{
public:
    PlanRemplissage(const Remplissage& demande, const Experience& experience,
        const std::vector<ParticuleMobile>& particules, qint64 plafond);

    const Remplissage& demande() const { return m_demande; }
    // The particles the fill lays, every row of it.
    qint64 particulesAjoutees() const { return m_ajoutees; }
    // The particles the laboratory would hold after the fill.
    qint64 particulesApres() const { return m_gardees + m_ajoutees; }
    qint64 plafond() const { return m_plafond; }
    bool admis() const { return particulesApres() <= m_plafond; }

    // Empties the vessel and lays the fill's particles into the list, every
    // draw from generateur. The vessel's size factor is the fill's; returns
    // the particles laid.
    int poser(std::vector<ParticuleMobile>& particules, QRandomGenerator& generateur) const;

private:
    // An entry naming a species of the description, with its particles.
    struct Entree
    {
        DonneeParticule* espece;
        int nombre;
    };

    void poserBurette(std::vector<ParticuleMobile>& particules, QRandomGenerator& generateur) const;
    void poserBecher(std::vector<ParticuleMobile>& particules, QRandomGenerator& generateur) const;

    Remplissage m_demande;
    std::vector<Entree> m_entrees;
    qint64 m_ajoutees = 0;
    qint64 m_gardees = 0;
    qint64 m_plafond;
};

#endif
