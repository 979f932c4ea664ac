#include "engine/Equipe.h"

#include <algorithm>

namespace {

// A tick hands out work a few times in a millisecond: a waiting member first
// watches for it a little while before it sleeps, since waking a sleeping
// thread takes longer than most shares of work.
const int toursDAttente = 20000;

template<typename Condition>
bool attendreUnPeu(Condition condition)
{
    for (int tour = 0; tour < toursDAttente; ++tour)
        if (condition())
            return true;
    return false;
}

} // namespace

Equipe::Equipe(int membres)
{
    if (membres <= 0)
        membres = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    for (int m = 1; m < membres; ++m)
        m_fils.emplace_back(&Equipe::travailler, this, m);
}

Equipe::~Equipe()
{
    {
        std::lock_guard<std::mutex> verrou(m_verrou);
        m_arret = true;
        ++m_generation;
    }
    m_depart.notify_all();
    for (std::thread& f : m_fils)
        f.join();
}

int Equipe::membresPour(int travail, int parMembre) const
{
    if (parMembre <= 0)
        return taille();
    return std::max(1, std::min(taille(), travail / parMembre));
}

void Equipe::repartir(const std::function<void(int, int)>& tache, int membres)
{
    if (membres <= 0 || membres > taille())
        membres = taille();
    if (membres == 1) {
        tache(0, 1);
        return;
    }
    {
        std::lock_guard<std::mutex> verrou(m_verrou);
        m_tache = &tache;
        m_membres = membres;
        m_restants = static_cast<int>(m_fils.size());
        ++m_generation;
    }
    m_depart.notify_all();
    tache(0, membres);
    if (attendreUnPeu([this] { return m_restants.load() == 0; }))
        return;
    std::unique_lock<std::mutex> verrou(m_verrou);
    m_fin.wait(verrou, [this] { return m_restants.load() == 0; });
}

void Equipe::travailler(int membre)
{
    unsigned vue = 0;
    for (;;) {
        attendreUnPeu([&] { return m_generation.load() != vue; });
        const std::function<void(int, int)>* tache;
        int membres;
        {
            std::unique_lock<std::mutex> verrou(m_verrou);
            m_depart.wait(verrou, [&] { return m_generation.load() != vue; });
            if (m_arret)
                return;
            vue = m_generation.load();
            tache = m_tache;
            membres = m_membres;
        }
        if (membre < membres)
            (*tache)(membre, membres);
        {
            std::lock_guard<std::mutex> verrou(m_verrou);
            --m_restants;
        }
        m_fin.notify_one();
    }
}
