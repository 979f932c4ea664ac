#ifndef REACTIONS_H
#define REACTIONS_H

#include "engine/Geometrie.h"
#include "engine/MemoVitesse.h"

#include <QtGlobal>
#include <vector>

class DonneeReaction;
class Experience;
class Occupation;
class ParticuleMobile;
class TirageAleatoire;

// The reactions of the beaker: their extents, the attraction that steers
// reactants toward their partners, and the firing zone by zone.
class Reactions
{
public:
    // The firing law's gain: a trial in a zone succeeds with the chance
    // 1 - gainTirage x e^(-k f / 60), so nothing fires while k f / 60 stays
    // below ln(gainTirage); the attraction's weights scale by the same gain.
    static constexpr double gainTirage = 1.44;

    void redimensionner(int especes);
    void oublierAvancements() { m_avancementsPrecedents.clear(); }
    void remettreBilanAZero();

    // Extents from the beaker's totals; the attraction tables are rebuilt
    // when they change or when the description was edited.
    void calculerAvancements(const Experience& experience, const Occupation& occupation,
                             std::vector<ParticuleMobile>& particules, double temperature, double pH);
    // Which 12-pixel zones held a partner of each species in the lists of
    // the previous tick, consumed partners included.
    void construirePartenairePresent(const Occupation& occupation);
    // What a firing reads and changes: the description, the beaker's
    // tables and particles, the tick's draws, the beaker's temperature
    // (°C), pH and volume (mL), the tick factor, and the laboratory's
    // ceiling of particles.
    struct Contexte
    {
        const Experience& experience;
        Occupation& occupation;
        std::vector<ParticuleMobile>& particules;
        TirageAleatoire& alea;
        double temperature;
        double pH;
        double volume;
        double f;
        qint64 plafond;
    };
    // Fires the reactions zone by zone; returns the beaker's temperature change.
    // A firing that adds particles fires only while the particles, those it
    // consumes left out, stay within the ceiling; every particle in the list is
    // taken for alive when it starts (the previous tick swept the others).
    double reagir(const Contexte& c);
    // The last reagir held firings back at the ceiling.
    bool retenues() const { return m_retenues; }

    const std::vector<qint64>& avancements() const { return m_avancements; }
    const std::vector<int>& partenaires(int espece) const { return m_partenaires[espece]; }
    double poidsAttraction(int espece) const { return m_poidsAttraction[espece]; }
    double ralentir(int espece) const { return m_ralentir[espece]; }
    bool partenairePresent(int espece, int zone) const
    {
        return m_partenairePresent[espece * zones + zone] != 0;
    }

    // What the reactions did since the laboratory was last emptied:
    // particles made and consumed per species, firings per reaction. With
    // the fills and the escaped gases they account for every particle.
    qint64 crees(int espece) const { return lire(m_crees, espece); }
    qint64 consommees(int espece) const { return lire(m_consommees, espece); }
    qint64 declenchements(int reaction) const { return lire(m_declenchements, reaction); }
    // Where in the list the particles the last reagir consumed lie, each
    // once, in the order they were taken.
    const std::vector<int>& indicesConsommes() const { return m_indicesConsommes; }

private:
    static constexpr int zones = Geometrie::zonesReactionCote * Geometrie::zonesReactionCote;

    void construirePartenaires(const Experience& experience, double temperature, double pH);
    void marquerAttirees(const Experience& experience, std::vector<ParticuleMobile>& particules) const;
    int consommer(Occupation& occupation, std::vector<ParticuleMobile>& particules, int espece,
                  int zone, int nombre);
    static qint64 lire(const std::vector<qint64>& comptes, int i)
    {
        return i >= 0 && i < static_cast<int>(comptes.size()) ? comptes[i] : 0;
    }
    static void ajouter(std::vector<qint64>& comptes, int i, qint64 nombre)
    {
        if (i >= static_cast<int>(comptes.size()))
            comptes.resize(i + 1, 0);
        comptes[i] += nombre;
    }

    int m_especes = 0;
    // The description's revision the attraction tables, and the memos of
    // the rate constants (one per reaction), were made for.
    quint64 m_revisionSuivie = 0;
    quint64 m_revisionMemos = 0;
    std::vector<MemoVitesse> m_memos;
    std::vector<qint64> m_avancements;
    std::vector<qint64> m_avancementsPrecedents;
    std::vector<std::vector<int>> m_partenaires;
    std::vector<double> m_poidsAttraction;
    std::vector<double> m_ralentir;
    std::vector<char> m_partenairePresent;
    std::vector<int> m_ordre;
    std::vector<qint64> m_crees;
    std::vector<qint64> m_consommees;
    std::vector<qint64> m_declenchements;
    std::vector<int> m_indicesConsommes;
    bool m_retenues = false;
};

#endif
