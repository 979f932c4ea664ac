#include "engine/Equipe.h"

#include <algorithm>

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
    }
    m_depart.notify_all();
    for (std::thread& f : m_fils)
        f.join();
}

void Equipe::repartir(const std::function<void(int, int)>& tache)
{
    if (m_fils.empty()) {
        tache(0, 1);
        return;
    }
    {
        std::lock_guard<std::mutex> verrou(m_verrou);
        m_tache = &tache;
        m_restants = static_cast<int>(m_fils.size());
        ++m_generation;
    }
    m_depart.notify_all();
    tache(0, taille());
    std::unique_lock<std::mutex> verrou(m_verrou);
    m_fin.wait(verrou, [this] { return m_restants == 0; });
    m_tache = nullptr;
}

void Equipe::travailler(int membre)
{
    unsigned vue = 0;
    for (;;) {
        const std::function<void(int, int)>* tache;
        {
            std::unique_lock<std::mutex> verrou(m_verrou);
            m_depart.wait(verrou, [&] { return m_arret || m_generation != vue; });
            if (m_arret)
                return;
            vue = m_generation;
            tache = m_tache;
        }
        (*tache)(membre, taille());
        {
            std::lock_guard<std::mutex> verrou(m_verrou);
            --m_restants;
        }
        m_fin.notify_one();
    }
}
