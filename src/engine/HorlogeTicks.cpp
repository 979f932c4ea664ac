#include "engine/HorlogeTicks.h"

#include "model/Constantes.h"

namespace {

// A tick is due once this many nanoseconds have passed since the previous one.
constexpr double nanosecondesParTick = (1000.0 / Constantes::ticksParSeconde) * 1e6;
// Below this many ticks in a second, the second counts as slow.
constexpr int ticksSecondeLente = Constantes::ticksParSeconde / 2;
// Slow seconds in a row beyond which the warning comes up.
constexpr int secondesLentesTolerees = 3;
// A tick over this many times as long as the previous one stalled...
constexpr double rapportCalage = 3;
// ... unless it is among the first ticks, one second's worth.
constexpr int ticksSansCalage = Constantes::ticksParSeconde;

} // namespace

HorlogeTicks::HorlogeTicks()
{
    m_monotone.start();
    m_source = [this] { return m_monotone.nsecsElapsed(); };
    m_debut = m_debutTick = m_debutSeconde = maintenant();
}

HorlogeTicks::HorlogeTicks(Source nanosecondes)
    : m_source(std::move(nanosecondes))
{
    m_debut = m_debutTick = m_debutSeconde = maintenant();
}

HorlogeTicks::Pas HorlogeTicks::boucle()
{
    Pas pas;
    pas.rapport = millisecondesDepuis(m_debutSeconde) > 999;
    const qint64 instant = maintenant();
    if (m_enPause) {
        m_debutTick = instant;
        return pas;
    }
    if (instant - m_debutTick < nanosecondesParTick)
        return pas;
    // Whole milliseconds, as the factor has always been computed.
    const qint64 millisecondes = (instant - m_debutTick) / 1000000;
    m_debutTick = instant;
    pas.tick = true;
    pas.facteur = millisecondes * double(Constantes::ticksParSeconde) / 1000.0;
    return pas;
}

bool HorlogeTicks::abandonner(double f)
{
    if (f > rapportCalage * m_facteurPrecedent && m_ticksTotal >= ticksSansCalage) {
        m_facteurPrecedent = f;
        return true;
    }
    return false;
}

void HorlogeTicks::compterTick(double f)
{
    ++m_ticksTotal;
    m_facteurPrecedent = f;
    ++m_ticksSeconde;
}

bool HorlogeTicks::rapporterSeconde()
{
    m_debutSeconde = maintenant();
    m_tps = m_ticksSeconde;
    m_ticksSeconde = 0;
    // While paused the counters stay as they are and a warning stays up.
    if (!m_enPause) {
        if (m_tps < ticksSecondeLente) {
            ++m_secondesLentes;
            m_chuteDetectee = m_secondesLentes > secondesLentesTolerees;
            return m_chuteDetectee;
        }
        m_secondesLentes = 0;
    }
    return m_chuteDetectee;
}

void HorlogeTicks::suspendre(bool actif, Pause pause)
{
    (pause == Pause::Utilisateur ? m_pauseUtilisateur : m_pauseDialogue) = actif;
    if (m_pauseUtilisateur || m_pauseDialogue) {
        if (!m_enPause)
            m_debutPause = maintenant();
        m_enPause = true;
    } else {
        if (m_enPause)
            m_tempsPause += millisecondesDepuis(m_debutPause);
        m_enPause = false;
    }
}

qint64 HorlogeTicks::tempsSimule() const
{
    return millisecondesDepuis(m_debut) - m_tempsPause;
}

double HorlogeTicks::dureeTick(double f)
{
    return f * 1000 / Constantes::ticksParSeconde;
}
