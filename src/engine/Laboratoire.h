#ifndef LABORATOIRE_H
#define LABORATOIRE_H

#include "engine/Balayage.h"
#include "engine/Chronometrage.h"
#include "engine/Equipe.h"
#include "engine/Mesurage.h"
#include "engine/Mesures.h"
#include "engine/Mouvement.h"
#include "engine/Occupation.h"
#include "engine/ParticuleMobile.h"
#include "engine/PartsDuTick.h"
#include "engine/PlanRemplissage.h"
#include "engine/Reactions.h"
#include "engine/TirageAleatoire.h"
#include "model/Constantes.h"

#include <QColor>
#include <QRandomGenerator>
#include <QString>
#include <algorithm>
#include <array>
#include <vector>

class Experience;
class Remplissage;

// The beaker, the burette and every particle, without any widget: what a
// tick changes and what it measures. The running laboratory (Paillasse)
// passes the tap's opening in and publishes the results after each tick.
class Laboratoire
{
public:
    // fils: the threads that share the work of a tick, 0 for one per core
    // the process may run on, then a trial that may keep one (Equipe).
    // Their number changes nothing in the results.
    // The description stays the caller's and outlives the laboratory; the
    // laboratory only reads it, and follows its changes (its revision).
    explicit Laboratoire(const Experience* experience, int fils = 0);

    // Every draw of the laboratory comes from its generator, seeded from the
    // clock at construction: the same seed, the same description and the
    // same commands give the same particles.
    void setGraine(quint32 graine) { m_generateur.seed(graine); }

    // One tick of factor f (its length in sixtieths of a second) with the
    // tap at robinet (100 closed, 0 wide open). Returns the tap's opening
    // afterwards: 100 when a full beaker or an empty burette closed it.
    int avancer(double f, int robinet);

    // The most particles the laboratory holds: ten million, ten moles. A
    // school computer often has no more than 4 GB of memory, of which the
    // system, the desktop and a browser leave about two; a particle costs
    // 32 bytes in the list and some 8 more in the tick's tables, and the list
    // may hold twice its particles for the length of a tick (those consumed
    // go at its end), so ten million keep the laboratory near a gigabyte at
    // worst. The fill dialog lays at most 40,000 particles a row in the
    // largest beaker: a class experiment stays far below. Beyond the ceiling
    // a fill is refused whole and a reaction that would add particles does
    // not fire; those that keep or lower the count still do.
    static constexpr int plafondParticulesDefaut = 10000000;
    int plafondParticules() const { return m_plafond; }
    // A lower ceiling, for the tests: the rule, without ten million particles.
    void setPlafondParticules(int plafond) { m_plafond = plafond; }
    // Reactions were held back at the ceiling since the last fill or emptying.
    bool plafondAtteint() const { return m_plafondAtteint; }

    // Commands. A fill replaces the content of its vessel; one that would
    // take the laboratory past its ceiling changes nothing and returns false.
    bool remplir(const Remplissage& demande);
    // That fill worked out against the laboratory as it stands: what it
    // lays, what the laboratory would hold after it, whether it is admitted.
    PlanRemplissage planifier(const Remplissage& demande) const
    {
        return PlanRemplissage(demande, *m_experience, m_particules, m_plafond);
    }
    void setVolumeBecher(double volume) { m_volumeBecher = volume; }
    void setTemperatureBecher(double temperature) { m_temperatureBecher = temperature; }
    void vider();
    void relierEspeces();
    // A particle placed by hand, unless the laboratory is full.
    void ajouterParticule(double x, double y, DonneeParticule* espece)
    {
        if (static_cast<qint64>(m_particules.size()) < m_plafond)
            m_particules.emplace_back(x, y, espece);
    }

    // The pH measured from the excess of oxonium over hydroxide (mol/L), as
    // after a complete neutralisation; 7 outside pH mode.
    void calculerPH(double hydroxyde, double hydronium)
    {
        m_mesures.pH = Mesurage::pH(*m_experience, hydroxyde, hydronium);
    }

    const Experience& experience() const { return *m_experience; }
    const std::vector<ParticuleMobile>& particules() const { return m_particules; }
    double volumeBecher() const { return m_volumeBecher; }
    double volumeBurette() const { return m_volumeBurette; }
    double volumeInitialBurette() const { return m_volumeInitialBurette; }
    int facteurBecher() const { return m_facteurBecher; }
    int facteurBurette() const { return m_facteurBurette; }
    double temperatureBecher() const { return m_temperatureBecher; }
    double temperatureBurette() const { return m_temperatureBurette; }
    int compteBecher() const { return m_compteBecher; }
    int fils() const { return m_equipe.taille(); }
    // The team that shares a tick's work, for the tests' hooks.
    Equipe& equipe() { return m_equipe; }
    // The blocks of 4,096 particles each member counted and moved from at
    // the last tick: member m's from partage()[m] to partage()[m + 1].
    const std::vector<int>& partage() const { return m_parts.debutsBlocs(); }
    // How the last tick's move was cut into parts, and what its sweep kept
    // of each, for the tests.
    const PartsDuTick& parts() const { return m_parts; }
    const Balayage& balayage() const { return m_balayage; }
    const Reactions& reactions() const { return m_reactions; }

    // Measures of the last tick, published once a tick for the instruments.
    const Mesures& mesures() const { return m_mesures; }
    // The stopwatch's reading, which the measures carry: Paillasse feeds it
    // the laboratory's clock before each tick, the stopwatch's buttons
    // start, stop and reset it.
    Chronometrage& chronometrage() { return m_chronometrage; }
    const Chronometrage& chronometrage() const { return m_chronometrage; }
    double pH() const { return m_mesures.pH; }
    // Particles of each species escaped as gas since the last beaker fill or
    // emptying: a runaway gas reaction passes the range of an int within
    // minutes, so they are counted in 64 bits.
    const std::vector<qint64>& gazDegage() const { return m_gazDegage; }
    qint64 gazDegage(int espece) const
    {
        return espece >= 0 && espece < static_cast<int>(m_gazDegage.size()) ? m_gazDegage[espece] : 0;
    }
    // For the tests: the escaped gas of hours of a runaway reaction, without
    // the hours (the next beaker fill forgets it like the rest).
    void ajouterGazDegage(int espece, qint64 n)
    {
        if (espece >= static_cast<int>(m_gazDegage.size()))
            m_gazDegage.resize(espece + 1, 0);
        m_gazDegage[espece] += n;
    }
    int nombreBecher(int espece) const { return compte(m_nombreBecher, espece); }
    int nombreBurette(int espece) const { return compte(m_nombreBurette, espece); }
    QColor couleurBecher() const { return m_mesurage.couleurBecher(); }
    QColor couleurBurette() const { return m_mesurage.couleurBurette(); }
    double conductivite() const { return m_mesures.conductivite; }
    const std::array<double, 3>& absorbances() const { return m_mesures.absorbances; }
    // The species' line in the side panel: its amount (or concentration)
    // in the beaker, and for a gas what escaped.
    QString texteValeur(int espece, bool enConcentration) const;

private:
    static int compte(const std::vector<int>& comptes, int espece)
    {
        return espece < static_cast<int>(comptes.size()) ? comptes[espece] : 0;
    }
    template<typename Test>
    void retirerParticules(Test test)
    {
        m_particules.erase(std::remove_if(m_particules.begin(), m_particules.end(), test),
                           m_particules.end());
    }

    // What the phases of a tick hand on to each other.
    struct Tick
    {
        double f;
        // The tap's opening, 100 closed.
        int robinet;
        // The burette's level before the tap poured.
        int niveauAvant;
        // What the move reads, taken once the tap has poured.
        Mouvement::Contexte mouvement;
    };
    // The phases of a tick, in their order; avancer runs them one after the
    // other over one Tick.
    void verser(Tick& tick);
    void compter(Tick& tick);
    void deplacer(Tick& tick);
    void reagir(Tick& tick);
    void balayer(Tick& tick);
    void mesurer(Tick& tick);

    void preparerEspeces();
    Mouvement::Contexte contexteMouvement(double f, int niveauAvant) const;

    const Experience* m_experience;
    QRandomGenerator m_generateur;
    // The description's revision the species' tables were made for.
    quint64 m_revisionEspeces = 0;
    std::vector<ParticuleMobile> m_particules;
    qint64 m_plafond = plafondParticulesDefaut;
    bool m_plafondAtteint = false;

    double m_volumeBecher = 0;
    double m_volumeBurette = 0;
    double m_volumeInitialBurette = 0;
    int m_facteurBecher = 1;
    int m_facteurBurette = 1;
    double m_temperatureBecher = Constantes::temperatureAmbiante;
    double m_temperatureBurette = Constantes::temperatureAmbiante;
    int m_compteBecher = 0;
    bool m_zonesReactionPretes = false;
    std::vector<qint64> m_gazDegage;

    Mesurage m_mesurage;
    Mesures m_mesures;
    Chronometrage m_chronometrage;

    // Per species, rebuilt when the description changes.
    std::vector<int> m_etats;
    // Particles of each species on the beaker side and the burette side.
    std::vector<int> m_nombreBecher, m_nombreBurette;

    Occupation m_occupation;
    Reactions m_reactions;
    // The tick's own draws (dense zones, reactions), then one stream per
    // block of particles for their moves.
    TirageAleatoire m_alea;
    std::vector<quint64> m_grainesBlocs;
    PartsDuTick m_parts;
    Balayage m_balayage;
    Mouvement m_mouvement;
    Equipe m_equipe;
};

#endif
