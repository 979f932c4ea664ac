#ifndef LABORATOIRE_H
#define LABORATOIRE_H

#include "engine/Chronometrage.h"
#include "engine/Equipe.h"
#include "engine/Mesures.h"
#include "engine/Mouvement.h"
#include "engine/Occupation.h"
#include "engine/Partage.h"
#include "engine/ParticuleMobile.h"
#include "engine/Reactions.h"
#include "engine/TirageAleatoire.h"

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
    bool remplir(const Remplissage& remplir);
    // The particles a fill would lay, every row of it.
    qint64 particulesAjoutees(const Remplissage& remplir) const;
    // The particles the laboratory would hold after that fill.
    qint64 particulesApres(const Remplissage& remplir) const;
    bool remplissageAdmis(const Remplissage& remplir) const
    {
        return particulesApres(remplir) <= m_plafond;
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

    // pH from the excess of oxonium over hydroxide (mol/L), as after a
    // complete neutralisation; 7 outside pH mode.
    void calculerPH(double hydroxyde, double hydronium);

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
    bool zonesReactionPretes() const { return m_zonesReactionPretes; }
    int fils() const { return m_equipe.taille(); }
    // The team that shares a tick's work, for the tests' hooks.
    Equipe& equipe() { return m_equipe; }
    // The blocks of 4,096 particles each member counted and moved from at
    // the last tick: member m's from partage()[m] to partage()[m + 1].
    const std::vector<int>& partage() const { return m_partage.debuts(); }
    const Reactions& reactions() const { return m_reactions; }

    // Measures of the last tick, published once a tick for the instruments.
    const Mesures& mesures() const { return m_mesures; }
    // The stopwatch's reading, which the measures carry: Paillasse feeds it
    // the laboratory's clock before each tick, the stopwatch's buttons
    // start, stop and reset it.
    Chronometrage& chronometrage() { return m_chronometrage; }
    const Chronometrage& chronometrage() const { return m_chronometrage; }
    // The colour of light the colorimeter reads (0 red, 1 green, 2 blue).
    void setCouleurColorimetre(int couleur) { m_mesures.couleurColorimetre = couleur; }

    double pH() const { return m_pH; }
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
    QColor couleurBecher() const { return m_couleurBecher; }
    QColor couleurBurette() const { return m_couleurBurette; }
    double conductivite() const { return m_conductivite; }
    const std::array<double, 3>& absorbances() const { return m_absorbances; }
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

    void preparerEspeces();
    int ecoulerRobinet(double f, int robinet);
    Mouvement::Contexte contexteMouvement(double f, int niveauAvant) const;
    const std::vector<int>& couperEnBlocs();
    int deplacerParBlocs(const Mouvement::Contexte& c);
    void supprimerEtCompter(int ys);
    void supprimerParParts(int ys, int membres);
    void mesurer();
    void calculerPHDuBecher();
    void publierMesures();

    void remplirBurette(const Remplissage& remplir);
    void remplirBecher(const Remplissage& remplir);
    quint32 tirageEntier(quint32 k);
    DonneeParticule* especeDuRemplissage(const Remplissage& remplir, int entree) const;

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
    double m_temperatureBecher = 25;
    double m_temperatureBurette = 25;
    double m_pH = 7;
    int m_compteBecher = 0;
    bool m_zonesReactionPretes = false;
    std::vector<qint64> m_gazDegage;

    QColor m_couleurBecher = QColor(192, 192, 200, 128);
    QColor m_couleurBurette = QColor(192, 192, 200, 128);
    double m_conductivite = 0;
    std::array<double, 3> m_absorbances {};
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
    static constexpr int tailleBloc = 4096;
    TirageAleatoire m_alea;
    std::vector<quint64> m_grainesBlocs;
    static constexpr int blocsParPartMax = 4;
    // Each member's share of the list in blocks, which follows how much of
    // the list each moved.
    Partage m_partage;
    std::vector<int> m_blocsMembres;
    // The move's parts, their first particles, then the list's end; each
    // member's share of them: its first part, then the number of parts.
    std::vector<int> m_debutsParts;
    std::vector<int> m_partagesParts;
    std::vector<int> m_arriveesMembres;
    // The member that moved each part, the gases it left at the surface,
    // the particles it keeps, and by member its counts of the beaker's, the
    // burette's and the escaped particles of each species, while the tick's
    // removals are shared out; by part the particles the parts before it
    // lose, and where in the side list its kept particles that land before
    // its first place wait.
    std::vector<int> m_membreDesParts, m_enSurfaceParts, m_gardeesParts;
    std::vector<std::vector<int>> m_comptesMembres;
    std::vector<int> m_perduesAvant, m_debutsAttente;
    std::vector<ParticuleMobile> m_enAttente;
    Mouvement m_mouvement;
    Equipe m_equipe;
};

#endif
