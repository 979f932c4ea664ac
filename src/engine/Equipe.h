#ifndef EQUIPE_H
#define EQUIPE_H

#include <QtGlobal>
#include <atomic>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

// A fixed team of threads sharing out the work of a tick. repartir runs a
// task once for each member (the calling thread is member 0) and returns
// when all are done. distribuer hands out numbered parts of a work: each
// member takes the parts of its own share, one at a time and in order, then
// takes over the others' from the end of their shares, so that a member
// that loses its core for a while (another program runs beside) takes fewer
// parts instead of holding the others up. Which member does a part then
// depends on timing, so a part's result must depend on the part alone.
// Built on the standard library's threads, whose every synchronisation the
// thread sanitizer sees.
//
// A team built for the machine (0 members asked) takes one member per core
// the process may run on, then times its first rounds of real work with the
// whole team and with the calling thread alone, in turns, and keeps one
// thread when one was faster (see Tour).
class Equipe
{
public:
    // membres: 0 for one per core the process may run on, then a trial.
    explicit Equipe(int membres = 0);
    ~Equipe();
    Equipe(const Equipe&) = delete;
    Equipe& operator=(const Equipe&) = delete;

    // The cores the process may run on: its affinity, within what the
    // machine reports.
    static int coeursDisponibles();

    int taille() const { return static_cast<int>(m_fils.size()) + 1; }
    // The members the hand-outs use: the whole team, or one alone where it
    // was measured faster, or during the trial's rounds of one.
    int actifs() const { return m_actifs; }
    // How many members a work of that size is worth sharing among, at
    // parMembre items at least each (0: all of them), within the active
    // ones.
    int membresPour(int travail, int parMembre) const;
    // membres: how many members take part, 0 for all the active ones.
    void repartir(const std::function<void(int membre, int taille)>& tache, int membres = 0);
    // Runs tache(part, membre) for each part from 0 to parts - 1, each part
    // once. Member m's share is the parts from debutPart(parts, m, membres)
    // to the next member's: the same share of a list for each hand-out of a
    // tick, so that a member mostly writes what it read last, which the
    // other cores do not hold. membres: as for repartir.
    void distribuer(int parts, const std::function<void(int part, int membre)>& tache, int membres = 0);
    // The same with the shares given: member m's runs from part partages[m]
    // to partages[m + 1], one share a member.
    void distribuer(const std::vector<int>& partages, const std::function<void(int part, int membre)>& tache);

    // Cuts items into parts for distribuer, in order, a share a member:
    // member m's from item bornes[m] to bornes[m + 1]. Parts of at most
    // tailleMax items, smaller toward the end of each share down to one
    // item, so that a member taking over the end of another's share keeps
    // it waiting for little. debuts gets each part's first item, then the
    // last share's end; partages each share's first part, then the number
    // of parts.
    static void decouper(const std::vector<int>& bornes, int tailleMax, std::vector<int>& debuts,
                         std::vector<int>& partages);

    // Item i of n goes to member i * taille / n: contiguous shares, in order.
    static int debutPart(int n, int membre, int taille)
    {
        return static_cast<int>(static_cast<long long>(n) * membre / taille);
    }

    // One round of work (a tick, a paint). Between the hand-outs of a round
    // the members wait awake for the next; at its end they go to sleep.
    // While the trial is on a round is timed: a round with travail items,
    // worth the whole team at parMembre items each, counts; the trial runs
    // its rounds by turns with the whole team and with one member, and
    // after toursDEssai of each keeps the faster by their medians.
    class Tour
    {
    public:
        Tour(Equipe& equipe, int travail, int parMembre);
        ~Tour();
        Tour(const Tour&) = delete;
        Tour& operator=(const Tour&) = delete;

    private:
        Equipe& m_equipe;
        bool m_compte = false;
        qint64 m_debut = 0;
    };
    static constexpr int toursDEssai = 30;
    bool essaiEnCours() const { return m_essai; }
    // Starts the trial anew (a team built for the machine starts with one),
    // the whole team active until it decides; nothing for a team of one.
    void commencerEssai();

    // The clock the trial reads, in nanoseconds: a steady clock unless a
    // test set another.
    qint64 maintenant() const { return m_horloge(); }
    // For the tests: that clock; and a member made to sleep that long after
    // each part it takes, as if another program held its core. Set between
    // hand-outs.
    void setHorloge(std::function<qint64()> horloge) { m_horloge = std::move(horloge); }
    void setRalentissement(int membre, int microsecondes);

private:
    void travailler(int membre);
    void mesurerTour(bool seul, qint64 duree);
    // Member's next part: the next of its own share, or else the last left
    // of the share with most left; -1 when none is left.
    int prochainePart(int membre, int membres);

    // Each share's parts not yet taken, from debut to fin (fin - debut, never
    // below 0, is what is left), the two in one word so that the share's
    // owner, taking from the front, and another member, taking from the
    // end, never both take the last; a cache line each, since the owner
    // changes its own at every part.
    struct alignas(64) Reste {
        std::atomic<quint64> debutEtFin {0};
    };
    std::unique_ptr<Reste[]> m_restes;
    // The shares of the last distribuer given a number of parts.
    std::vector<int> m_partages;

    std::vector<std::thread> m_fils;
    std::mutex m_verrou;
    std::condition_variable m_depart, m_fin;
    const std::function<void(int, int)>* m_tache = nullptr;
    int m_membres = 0;
    std::atomic<unsigned> m_generation {0};
    std::atomic<int> m_restants {0};
    // One more at the end of each round: the waiting members stop watching.
    std::atomic<unsigned> m_repos {0};
    bool m_arret = false;

    int m_actifs = 1;
    bool m_essai = false;
    std::vector<qint64> m_dureesEquipe, m_dureesSeul;
    std::function<qint64()> m_horloge;
    int m_membreRalenti = -1;
    int m_ralentissement = 0;
};

#endif
