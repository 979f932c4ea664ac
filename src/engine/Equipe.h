#ifndef EQUIPE_H
#define EQUIPE_H

#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

// A fixed team of threads sharing out the work of a tick. repartir runs a
// task once for each member (the calling thread is member 0) and returns
// when all are done; a task learns its member's number and the team's size
// and takes its own share of the work by that alone, so which share a
// member does never depends on timing. Built on the standard library's
// threads, whose every synchronisation the thread sanitizer sees.
class Equipe
{
public:
    // membres: 0 for one per core.
    explicit Equipe(int membres = 0);
    ~Equipe();
    Equipe(const Equipe&) = delete;
    Equipe& operator=(const Equipe&) = delete;

    int taille() const { return static_cast<int>(m_fils.size()) + 1; }
    // How many members a work of that size is worth sharing among, at
    // parMembre items at least each (0: all of them).
    int membresPour(int travail, int parMembre) const;
    // membres: how many members take part, 0 for all.
    void repartir(const std::function<void(int membre, int taille)>& tache, int membres = 0);

    // Item i of n goes to member i * taille / n: contiguous shares, in order.
    static int debutPart(int n, int membre, int taille)
    {
        return static_cast<int>(static_cast<long long>(n) * membre / taille);
    }

private:
    void travailler(int membre);

    std::vector<std::thread> m_fils;
    std::mutex m_verrou;
    std::condition_variable m_depart, m_fin;
    const std::function<void(int, int)>* m_tache = nullptr;
    int m_membres = 0;
    std::atomic<unsigned> m_generation {0};
    std::atomic<int> m_restants {0};
    bool m_arret = false;
};

#endif
