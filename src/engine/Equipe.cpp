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

// A share's parts left, from debut to fin, in one word.
quint64 paquet(int debut, int fin)
{
    return (quint64(quint32(debut)) << 32) | quint32(fin);
}
int debutDe(quint64 reste)
{
    return static_cast<int>(reste >> 32);
}
int finDe(quint64 reste)
{
    return static_cast<int>(quint32(reste));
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
    m_restes = std::make_unique<Reste[]>(membres);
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

void Equipe::distribuer(int parts, const std::function<void(int, int)>& tache, int membres)
{
    membres = std::min(membres <= 0 || membres > m_actifs ? m_actifs : membres, std::max(1, parts));
    m_partages.resize(membres + 1);
    for (int m = 0; m <= membres; ++m)
        m_partages[m] = debutPart(parts, m, membres);
    distribuer(m_partages, tache);
}

// On this kind of machine a core that writes a line another core has read
// waits for the other's copy to go: writing a list another member last
// read took four times as long as writing one it read itself. Each member
// keeps to its share, the same from one hand-out to the next, and only the
// parts a slowed member leaves change hands. The shares' counters only hand
// out numbers: what a part reads and writes is ordered by the start and the
// end of the hand-out, as for repartir.
void Equipe::distribuer(const std::vector<int>& partages, const std::function<void(int, int)>& tache)
{
    const int membres = static_cast<int>(partages.size()) - 1;
    Q_ASSERT(membres >= 1 && membres <= taille());
    // Alone, the parts are taken in their order: a team of one costs what a
    // plain loop costs.
    if (membres == 1) {
        for (int part = partages.front(); part < partages.back(); ++part)
            tache(part, 0);
        return;
    }
    for (int m = 0; m < membres; ++m)
        m_restes[m].debutEtFin.store(paquet(partages[m], partages[m + 1]), std::memory_order_relaxed);
    repartir([&](int membre, int) {
        for (int part = prochainePart(membre, membres); part >= 0; part = prochainePart(membre, membres)) {
            tache(part, membre);
            if (membre == m_membreRalenti)
                std::this_thread::sleep_for(std::chrono::microseconds(m_ralentissement));
        }
    }, membres);
}

int Equipe::prochainePart(int membre, int membres)
{
    std::atomic<quint64>& propre = m_restes[membre].debutEtFin;
    quint64 reste = propre.load(std::memory_order_relaxed);
    while (debutDe(reste) < finDe(reste))
        if (propre.compare_exchange_weak(reste, paquet(debutDe(reste) + 1, finDe(reste)), std::memory_order_relaxed))
            return debutDe(reste);
    for (;;) {
        int plusLongue = -1, plus = 0;
        for (int m = 0; m < membres; ++m) {
            const quint64 r = m_restes[m].debutEtFin.load(std::memory_order_relaxed);
            if (finDe(r) - debutDe(r) > plus) {
                plus = finDe(r) - debutDe(r);
                plusLongue = m;
            }
        }
        if (plusLongue < 0)
            return -1;
        std::atomic<quint64>& autre = m_restes[plusLongue].debutEtFin;
        reste = autre.load(std::memory_order_relaxed);
        while (debutDe(reste) < finDe(reste))
            if (autre.compare_exchange_weak(reste, paquet(debutDe(reste), finDe(reste) - 1), std::memory_order_relaxed))
                return finDe(reste) - 1;
    }
}

// Each share is cut alone: a part takes a share of what is left of it,
// twice as many parts as members, so the parts shrink toward the share's
// end, where another member may come to take them, and the last ones are
// of one item.
void Equipe::decouper(const std::vector<int>& bornes, int tailleMax, std::vector<int>& debuts,
                      std::vector<int>& partages)
{
    const int membres = static_cast<int>(bornes.size()) - 1;
    debuts.clear();
    partages.clear();
    for (int m = 0; m < membres; ++m) {
        partages.push_back(static_cast<int>(debuts.size()));
        const int fin = bornes[m + 1];
        for (int debut = bornes[m]; debut < fin; debut += std::clamp((fin - debut) / (2 * membres), 1, tailleMax))
            debuts.push_back(debut);
    }
    partages.push_back(static_cast<int>(debuts.size()));
    debuts.push_back(bornes.back());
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
