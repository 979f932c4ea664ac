#include "engine/Equipe.h"

#include <algorithm>
#include <chrono>

#ifdef __linux__
#include <sched.h>
#endif
#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#endif

namespace {

qint64 horlogeStable()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch()).count();
}

// A tick hands out work four times, with up to a few tenths of a
// millisecond of work on one thread in between (the reactions, the sums of
// the counts), and waking a sleeping thread takes 50 to 200 microseconds
// here, as long as a share of work: a waiting member watches for the next
// share that long before it sleeps, and goes to sleep at once when the
// round of work ends (Equipe::Tour).
constexpr qint64 attenteActiveNs = 600000;
// Watches between two readings of the clock.
constexpr int regardsParLecture = 64;

// Tells the processor the thread only waits: the core's other work (the
// other hardware thread, or another virtual processor on the same core)
// runs the faster for it.
inline void patienter()
{
#if defined(__x86_64__) || defined(__i386__)
    _mm_pause();
#elif defined(__aarch64__)
    asm volatile("yield");
#endif
}

template<typename Condition>
bool attendreUnPeu(Condition condition)
{
    const qint64 fin = horlogeStable() + attenteActiveNs;
    do {
        for (int regard = 0; regard < regardsParLecture; ++regard) {
            if (condition())
                return true;
            patienter();
        }
    } while (horlogeStable() < fin);
    return false;
}

qint64 mediane(std::vector<qint64> durees)
{
    std::nth_element(durees.begin(), durees.begin() + durees.size() / 2, durees.end());
    return durees[durees.size() / 2];
}

} // namespace

// The machine may count cores the process is not allowed on (a container,
// taskset, a batch system): a member beyond them only shares a core with
// another and waits for it.
int Equipe::coeursDisponibles()
{
    int coeurs = static_cast<int>(std::thread::hardware_concurrency());
#ifdef __linux__
    cpu_set_t permis;
    CPU_ZERO(&permis);
    if (sched_getaffinity(0, sizeof(permis), &permis) == 0) {
        const int affinite = CPU_COUNT(&permis);
        if (affinite > 0)
            coeurs = coeurs > 0 ? std::min(coeurs, affinite) : affinite;
    }
#endif
    return std::max(1, coeurs);
}

Equipe::Equipe(int membres)
    : m_horloge(horlogeStable)
{
    const bool pourLaMachine = membres <= 0;
    if (pourLaMachine)
        membres = coeursDisponibles();
    for (int m = 1; m < membres; ++m)
        m_fils.emplace_back(&Equipe::travailler, this, m);
    m_actifs = membres;
    if (pourLaMachine)
        commencerEssai();
}

void Equipe::commencerEssai()
{
    m_actifs = taille();
    m_essai = taille() > 1;
    m_dureesSeul.clear();
    m_dureesEquipe.clear();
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
        return m_actifs;
    return std::max(1, std::min(m_actifs, travail / parMembre));
}

void Equipe::repartir(const std::function<void(int, int)>& tache, int membres)
{
    if (membres <= 0 || membres > m_actifs)
        membres = m_actifs;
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

// The counter only hands out numbers: what a part reads and writes is
// ordered by the start and the end of the hand-out, as for repartir.
void Equipe::distribuer(int parts, const std::function<void(int, int)>& tache, int membres)
{
    membres = std::min(membres <= 0 || membres > m_actifs ? m_actifs : membres, std::max(1, parts));
    // Alone, the parts are taken in their order without the counter: a team
    // of one costs what a plain loop costs.
    if (membres == 1) {
        for (int part = 0; part < parts; ++part)
            tache(part, 0);
        return;
    }
    std::atomic<int> suivante {0};
    repartir([&](int membre, int) {
        for (int part = suivante.fetch_add(1, std::memory_order_relaxed); part < parts;
             part = suivante.fetch_add(1, std::memory_order_relaxed)) {
            tache(part, membre);
            if (membre == m_membreRalenti)
                std::this_thread::sleep_for(std::chrono::microseconds(m_ralentissement));
        }
    }, membres);
}

// A part takes a share of what is left, twice as many parts as members:
// the parts shrink as the work runs out, each member has some to take
// until the end, and the last ones are of one item.
void Equipe::decouper(int n, int membres, int tailleMax, std::vector<int>& debuts)
{
    debuts.clear();
    for (int debut = 0; debut < n; debut += std::clamp((n - debut) / (2 * membres), 1, tailleMax))
        debuts.push_back(debut);
    debuts.push_back(n);
}

void Equipe::setRalentissement(int membre, int microsecondes)
{
    m_membreRalenti = microsecondes > 0 ? membre : -1;
    m_ralentissement = microsecondes;
}

void Equipe::travailler(int membre)
{
    unsigned vue = 0;
    unsigned reposVu = 0;
    for (;;) {
        attendreUnPeu([&] { return m_generation.load() != vue || m_repos.load() != reposVu; });
        const std::function<void(int, int)>* tache;
        int membres;
        {
            std::unique_lock<std::mutex> verrou(m_verrou);
            m_depart.wait(verrou, [&] { return m_generation.load() != vue; });
            if (m_arret)
                return;
            vue = m_generation.load();
            reposVu = m_repos.load();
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

// ---------------------------------------------------------------- trial

// The rounds of the trial alternate, the whole team first, so that both
// see the same stretch of the machine's load and of the laboratory's
// filling; the rounds in between (too little work) use the whole team.
Equipe::Tour::Tour(Equipe& equipe, int travail, int parMembre)
    : m_equipe(equipe)
{
    if (!equipe.m_essai || parMembre <= 0 || travail / parMembre < equipe.taille())
        return;
    m_compte = true;
    const bool seul = equipe.m_dureesSeul.size() < equipe.m_dureesEquipe.size();
    equipe.m_actifs = seul ? 1 : equipe.taille();
    m_debut = equipe.m_horloge();
}

Equipe::Tour::~Tour()
{
    ++m_equipe.m_repos;
    if (m_compte)
        m_equipe.mesurerTour(m_equipe.m_actifs == 1, m_equipe.m_horloge() - m_debut);
}

void Equipe::mesurerTour(bool seul, qint64 duree)
{
    (seul ? m_dureesSeul : m_dureesEquipe).push_back(duree);
    m_actifs = taille();
    if (static_cast<int>(m_dureesSeul.size()) < toursDEssai || static_cast<int>(m_dureesEquipe.size()) < toursDEssai)
        return;
    // Medians: a round the system interrupted for a while says nothing of
    // the team.
    if (mediane(m_dureesSeul) < mediane(m_dureesEquipe))
        m_actifs = 1;
    m_essai = false;
    m_dureesSeul = {};
    m_dureesEquipe = {};
}
