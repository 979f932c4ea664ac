#include "engine/Laboratoire.h"

#include "engine/Geometrie.h"
#include "model/Constantes.h"
#include "model/DonneeParticule.h"
#include "model/Experience.h"
#include "model/Remplissage.h"
#include "model/TexteNombre.h"

#include <QDateTime>

#include <algorithm>
#include <cmath>

namespace {

using Constantes::zeroAbsolu;

// A fully open tap pours this many mL a second.
constexpr double debitRobinetOuvert = 2;

// Solids pile one more deep on a pixel each time the beaker's particles
// outnumber half the cells of the solid grid once more.
constexpr double demiGrilleSolides = Geometrie::cellulesX * Geometrie::cellulesY / 2.0;
static_assert(demiGrilleSolides == 14018, "half of the 172 x 163 cells");

} // namespace

Laboratoire::Laboratoire(const Experience* experience, int fils)
    : m_experience(experience)
    , m_generateur(static_cast<quint32>(QDateTime::currentSecsSinceEpoch()))
    , m_mouvement(m_occupation, m_reactions)
    , m_equipe(fils)
{
}

// The phases of a tick, in their order: the tap pours, the tables are
// taken, the particles move, the reactions fire, the consumed and escaped
// particles go and the measures follow. Each hands on to the next through
// the tick's context; a new phase is a member over that context, put in its
// place here.
int Laboratoire::avancer(double f, int robinet)
{
    using Phase = void (Laboratoire::*)(Tick&);
    static constexpr Phase phases[] = {&Laboratoire::verser, &Laboratoire::compter, &Laboratoire::deplacer,
        &Laboratoire::reagir, &Laboratoire::balayer, &Laboratoire::mesurer};

    const Equipe::Tour tour(m_equipe, static_cast<int>(m_particules.size()), 4 * PartsDuTick::tailleBloc);
    m_alea.semer(m_generateur.generate64());
    preparerEspeces();
    Tick tick {f, robinet, 0, {}};
    for (const Phase phase : phases)
        (this->*phase)(tick);
    return tick.robinet;
}

// A fully open tap pours 2 mL a second; the beaker's temperature becomes the
// volume-weighted mean. The last pour may overshoot: the next tick corrects
// it and closes the tap.
void Laboratoire::verser(Tick& tick)
{
    tick.niveauAvant = Geometrie::niveauBurette(m_volumeBurette, m_facteurBurette);
    const int ferme = 100;
    if (tick.robinet == ferme)
        return;
    const double capacite = Geometrie::capaciteBecher(m_facteurBecher);
    if (m_volumeBecher >= capacite) {
        m_volumeBecher = capacite;
        tick.robinet = ferme;
        return;
    }
    if (m_volumeBurette <= 0) {
        m_volumeBurette = 0;
        tick.robinet = ferme;
        return;
    }
    const double q
        = ((ferme - tick.robinet) / double(ferme)) / Constantes::ticksParSeconde * debitRobinetOuvert * tick.f;
    m_temperatureBecher = (m_volumeBecher * m_temperatureBecher + m_temperatureBurette * q) / (m_volumeBecher + q);
    m_volumeBecher += q;
    m_volumeBurette -= q;
}

// The beaker's tables before the move, the count shared out in the blocks
// the move then shares (a member counts what it then moves), the dense
// zones drawn; then the reactions' extents from the beaker's totals and the
// partners present at the previous tick, which steer the move.
void Laboratoire::compter(Tick&)
{
    static_assert(PartsDuTick::tailleBloc == Occupation::tailleMorceau, "the count's pieces are the move's blocks");
    const int n = static_cast<int>(m_particules.size());
    m_occupation.compterAvantMouvement(m_particules, m_etats, m_equipe,
        m_parts.couperEnBlocs(n, m_equipe.membresPour(n, 4 * PartsDuTick::tailleBloc)));
    m_occupation.choisirZonesDenses(m_alea);
    m_reactions.calculerAvancements(*m_experience, m_occupation, m_particules, m_temperatureBecher, m_mesures.pH);
    if (m_zonesReactionPretes)
        m_reactions.construirePartenairePresent(m_occupation);
}

// Each block of particles draws from a stream of its own, seeded in block
// order: a particle's move depends on its block, not on the member of the
// team that moves it. The blocks are handed out in parts of a few, each
// member taking those of its share one at a time, then the others' left
// over; the reaction zones of a part are counted and its lists sorted as
// soon as it has moved, while it is still in the cache.
void Laboratoire::deplacer(Tick& tick)
{
    tick.mouvement = contexteMouvement(tick.f, tick.niveauAvant);
    const Mouvement::Contexte& c = tick.mouvement;
    constexpr int tailleBloc = PartsDuTick::tailleBloc;
    const int n = static_cast<int>(m_particules.size());
    m_grainesBlocs.resize(PartsDuTick::blocs(n));
    for (quint64& graine : m_grainesBlocs)
        graine = m_generateur.generate64();
    m_parts.decouper(n);
    // Only the shared sweep needs the gases at the surface by part.
    const bool gaz
        = m_parts.membres() > 1 && std::find(m_etats.begin(), m_etats.end(), DonneeParticule::Gazeux) != m_etats.end();
    m_occupation.commencerZonesReaction(n, m_parts.parts());
    m_equipe.distribuer(m_parts.partages(), [&](int part, int membre) {
        int arrivees = 0, enSurface = 0;
        for (int debut = m_parts.debut(part); debut < m_parts.debut(part + 1); debut += tailleBloc) {
            ParticuleMobile* p = m_particules.data() + debut;
            const int nombre = std::min(tailleBloc, n - debut);
            arrivees += m_mouvement.deplacer(p, p + nombre, m_etats, c, m_grainesBlocs[debut / tailleBloc]);
            m_occupation.compterZonesReaction(p, p + nombre, debut, part);
            if (gaz)
                enSurface += static_cast<int>(std::count_if(p, p + nombre,
                    [&](const ParticuleMobile& q) { return Balayage::gazEnSurface(q, m_etats.data(), c.ys); }));
        }
        m_parts.noter(part, membre, arrivees, enSurface);
        m_occupation.placerZonesReaction(m_parts.debut(part), m_parts.debut(part + 1), part);
    });
    m_compteBecher += m_parts.terminerMouvement();
    m_occupation.totaliserZonesReaction();
    m_zonesReactionPretes = true;
}

void Laboratoire::reagir(Tick& tick)
{
    const Reactions::Contexte c {*m_experience, m_occupation, m_particules, m_alea, m_temperatureBecher, m_mesures.pH,
        m_volumeBecher, tick.f, m_plafond};
    // However strong the cooling, nothing gets colder than absolute zero.
    m_temperatureBecher = std::max(zeroAbsolu, m_temperatureBecher + m_reactions.reagir(c));
    if (m_reactions.retenues())
        m_plafondAtteint = true;
}

void Laboratoire::balayer(Tick& tick)
{
    m_balayage.balayer({m_particules, m_etats, m_reactions.indicesConsommes(), tick.mouvement.ys, m_nombreBecher,
                           m_nombreBurette, m_gazDegage},
        m_parts, m_equipe);
}

void Laboratoire::mesurer(Tick&)
{
    m_mesures = m_mesurage.mesurer({*m_experience, m_nombreBecher, m_nombreBurette, m_volumeBecher, m_volumeBurette,
        m_temperatureBecher, m_volumeInitialBurette - m_volumeBurette, m_chronometrage.lecture()});
}

// The tables derived from the description follow it when it changes.
void Laboratoire::preparerEspeces()
{
    // The reactions follow the description's revision on their own.
    const int especes = m_experience->nombreParticules();
    if (m_experience->revision() == m_revisionEspeces && especes == m_occupation.especes())
        return;
    m_revisionEspeces = m_experience->revision();
    m_etats.resize(especes);
    for (int e = 0; e < especes; ++e)
        m_etats[e] = m_experience->particule(e)->etat();
    if (especes != m_occupation.especes()) {
        m_occupation.redimensionner(especes);
        m_reactions.redimensionner(especes);
        m_zonesReactionPretes = false;
    }
}

Mouvement::Contexte Laboratoire::contexteMouvement(double f, int niveauAvant) const
{
    Mouvement::Contexte c;
    c.f = f;
    c.ys = Geometrie::surfaceBecher(m_volumeBecher, m_facteurBecher);
    c.dyBurette = Geometrie::niveauBurette(m_volumeBurette, m_facteurBurette) - niveauAvant;
    c.p = static_cast<int>(m_compteBecher / demiGrilleSolides + 1);
    c.tau = m_temperatureBecher > 0 ? std::log10((m_temperatureBecher + 2.5) / 2.75) : 0;
    c.zonesReactionPretes = m_zonesReactionPretes;
    return c;
}

QString Laboratoire::texteValeur(int espece, bool enConcentration) const
{
    if (m_volumeBecher == 0)
        return QStringLiteral("[Becher Vide]");
    const double quantite = nombreBecher(espece) / Constantes::particulesParMole;
    QString texte = enConcentration
        ? TexteNombre::reel(quantite / (m_volumeBecher / 1000), 4) + QStringLiteral(" mol.L⁻¹")
        : TexteNombre::reel(quantite, 4) + QStringLiteral(" mol");
    if (m_experience->particule(espece)->etat() == DonneeParticule::Gazeux)
        texte += QStringLiteral(" (") + TexteNombre::reel(gazDegage(espece) / Constantes::particulesParMole, 4)
            + QStringLiteral(" mol dégagée)");
    return texte;
}

void Laboratoire::vider()
{
    m_particules.clear();
    m_volumeBecher = m_volumeBurette = 0;
    m_temperatureBecher = m_temperatureBurette = 0;
    m_reactions.oublierAvancements();
    m_reactions.remettreBilanAZero();
    m_gazDegage.clear();
    m_zonesReactionPretes = false;
    m_plafondAtteint = false;
}

// A particle whose species no longer exists cannot be drawn or moved: it goes.
void Laboratoire::relierEspeces()
{
    const int especes = m_experience->nombreParticules();
    retirerParticules([especes](const ParticuleMobile& p) { return p.idEspece() >= especes; });
    for (ParticuleMobile& p : m_particules)
        p.setEspece(m_experience->particule(p.idEspece()));
}

// ---------------------------------------------------------------- filling

// The fill worked out once: admitted, it lays what it counted.
bool Laboratoire::remplir(const Remplissage& demande)
{
    const PlanRemplissage plan = planifier(demande);
    if (!plan.admis())
        return false;
    if (demande.recipient() == Remplissage::Becher) {
        m_facteurBecher = std::max(1, demande.maximum());
        m_volumeBecher = demande.volume();
        m_temperatureBecher = demande.temperature();
        m_compteBecher = plan.poser(m_particules, m_generateur);
        m_gazDegage.clear();
    } else {
        m_facteurBurette = std::max(1, demande.maximum());
        m_volumeBurette = m_volumeInitialBurette = demande.volume();
        m_temperatureBurette = demande.temperature();
        plan.poser(m_particules, m_generateur);
    }
    m_plafondAtteint = false;
    return true;
}
