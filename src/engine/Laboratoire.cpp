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

// The order of the steps is the order of a tick: the tap pours, the tables
// are taken, the particles move, the reactions fire, the consumed and
// escaped particles go and the measures follow.
int Laboratoire::avancer(double f, int robinet)
{
    const Equipe::Tour tour(m_equipe, static_cast<int>(m_particules.size()), 4 * tailleBloc);
    m_alea.semer(m_generateur.generate64());
    preparerEspeces();

    const int niveauAvant = Geometrie::niveauBurette(m_volumeBurette, m_facteurBurette);
    robinet = ecoulerRobinet(f, robinet);

    m_occupation.compterAvantMouvement(m_particules, m_etats, m_equipe, couperEnBlocs());
    m_occupation.choisirZonesDenses(m_alea);
    m_reactions.calculerAvancements(*m_experience, m_occupation, m_particules, m_temperatureBecher, m_pH);
    if (m_zonesReactionPretes)
        m_reactions.construirePartenairePresent(m_occupation);

    const Mouvement::Contexte c = contexteMouvement(f, niveauAvant);
    m_compteBecher += deplacerParBlocs(c);
    m_zonesReactionPretes = true;
    // However strong the cooling, nothing gets colder than absolute zero.
    m_temperatureBecher = std::max(zeroAbsolu, m_temperatureBecher
                                       + m_reactions.reagir(*m_experience, m_occupation, m_particules, m_alea,
                                                            m_temperatureBecher, m_pH, m_volumeBecher, f,
                                                            m_plafond));
    if (m_reactions.retenues())
        m_plafondAtteint = true;
    supprimerEtCompter(c.ys);
    mesurer();
    calculerPHDuBecher();
    publierMesures();
    return robinet;
}

void Laboratoire::publierMesures()
{
    m_mesures.temps = m_chronometrage.lecture();
    m_mesures.volumeVerse = m_volumeInitialBurette - m_volumeBurette;
    m_mesures.volumeBecher = m_volumeBecher;
    m_mesures.temperature = m_temperatureBecher;
    m_mesures.pH = m_pH;
    m_mesures.conductivite = m_conductivite;
    m_mesures.absorbances = m_absorbances;
}

namespace {

// A gas that reached the surface escapes at the end of the tick.
bool gazEnSurface(const ParticuleMobile& p, const int* etats, int ys)
{
    return etats[p.idEspece()] == DonneeParticule::Gazeux && p.yi() == ys + 3;
}

} // namespace

// Each member's share of the list, in blocks, the count's and the move's:
// a member counts what it then moves.
const std::vector<int>& Laboratoire::couperEnBlocs()
{
    static_assert(tailleBloc == Occupation::tailleMorceau, "the count's pieces are the move's blocks");
    const int n = static_cast<int>(m_particules.size());
    return m_partage.couper((n + tailleBloc - 1) / tailleBloc, m_equipe.membresPour(n, 4 * tailleBloc));
}

// Each block of particles draws from a stream of its own, seeded in block
// order: a particle's move depends on its block, not on the member of the
// team that moves it. The blocks are handed out in parts of a few, each
// member taking those of its share one at a time, then the others' left
// over; the reaction zones of a part are counted and its lists sorted as
// soon as it has moved, while it is still in the cache.
int Laboratoire::deplacerParBlocs(const Mouvement::Contexte& c)
{
    const int n = static_cast<int>(m_particules.size());
    const int blocs = (n + tailleBloc - 1) / tailleBloc;
    m_grainesBlocs.resize(blocs);
    for (quint64& graine : m_grainesBlocs)
        graine = m_generateur.generate64();
    // Several parts a member, so that a slowed one leaves more to the
    // others, down to one block at the end of each member's share; not one
    // block each throughout, since each part has its own table of
    // reaction-zone counts to clear and add up. Cut alike for one member: a
    // part's reaction-zone lists are sorted while the part is still in the
    // cache.
    const std::vector<int>& bornes = m_partage.debuts();
    Q_ASSERT(bornes.back() == blocs);
    const int membres = static_cast<int>(bornes.size()) - 1;
    Equipe::decouper(bornes, blocsParPartMax, m_debutsParts, m_partagesParts);
    const int parts = static_cast<int>(m_debutsParts.size()) - 1;
    for (int& debut : m_debutsParts)
        debut = std::min(n, debut * tailleBloc);
    m_arriveesMembres.assign(membres, 0);
    m_membreDesParts.resize(parts);
    m_enSurfaceParts.assign(parts, 0);
    // Only the shared removals need the gases at the surface by part.
    const bool gaz = membres > 1
        && std::find(m_etats.begin(), m_etats.end(), DonneeParticule::Gazeux) != m_etats.end();
    m_occupation.commencerZonesReaction(n, parts);
    m_equipe.distribuer(m_partagesParts, [&](int part, int membre) {
        m_membreDesParts[part] = membre;
        for (int debut = m_debutsParts[part]; debut < m_debutsParts[part + 1]; debut += tailleBloc) {
            ParticuleMobile* p = m_particules.data() + debut;
            const int nombre = std::min(tailleBloc, n - debut);
            m_arriveesMembres[membre] += m_mouvement.deplacer(p, p + nombre, m_etats, c, m_grainesBlocs[debut / tailleBloc]);
            m_occupation.compterZonesReaction(p, p + nombre, debut, part);
            if (gaz)
                m_enSurfaceParts[part] += static_cast<int>(std::count_if(p, p + nombre, [&](const ParticuleMobile& q) {
                    return gazEnSurface(q, m_etats.data(), c.ys);
                }));
        }
        m_occupation.placerZonesReaction(m_debutsParts[part], m_debutsParts[part + 1], part);
    });
    // The blocks each member moved, all in the same time, the hand-out's: a
    // member that woke late, lost its core for a while or had the costlier
    // stretch of the list left some of its share to the others, and gets
    // less of the list at the next tick.
    m_blocsMembres.assign(membres, 0);
    for (int part = 0; part < parts; ++part)
        m_blocsMembres[m_membreDesParts[part]]
            += (m_debutsParts[part + 1] - m_debutsParts[part] + tailleBloc - 1) / tailleBloc;
    m_partage.mesurer(m_blocsMembres);
    m_occupation.totaliserZonesReaction();
    int arrivees = 0;
    for (int a : m_arriveesMembres)
        arrivees += a;
    return arrivees;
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

// A fully open tap pours 2 mL a second; the beaker's temperature becomes the
// volume-weighted mean. The last pour may overshoot: the next tick corrects
// it and closes the tap.
int Laboratoire::ecoulerRobinet(double f, int robinet)
{
    const int ferme = 100;
    if (robinet == ferme)
        return robinet;
    const double capacite = Geometrie::capaciteBecher(m_facteurBecher);
    if (m_volumeBecher >= capacite) {
        m_volumeBecher = capacite;
        return ferme;
    }
    if (m_volumeBurette <= 0) {
        m_volumeBurette = 0;
        return ferme;
    }
    const double q = ((ferme - robinet) / double(ferme)) / Constantes::ticksParSeconde * debitRobinetOuvert * f;
    m_temperatureBecher = (m_volumeBecher * m_temperatureBecher + m_temperatureBurette * q)
        / (m_volumeBecher + q);
    m_volumeBecher += q;
    m_volumeBurette -= q;
    return robinet;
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

namespace {

// Gases that reached the surface escape, unless a reaction consumed them
// in this tick; consumed and escaped particles go (the test says true); the
// others are counted on their side. Through plain pointers: through the
// vectors, every count written would make the compiler read their
// addresses again. The escaped gases are added to the totals since the
// fill when the laboratory sorts alone, to a member's count of the tick
// when the team shares the sort.
template <typename CompteGaz> class Tri
{
public:
    Tri(int* becher, int* burette, CompteGaz* gaz, const int* etats, int ys)
        : m_becher(becher)
        , m_burette(burette)
        , m_gaz(gaz)
        , m_etats(etats)
        , m_ys(ys)
    {
    }
    bool operator()(ParticuleMobile& p) const
    {
        const int e = p.idEspece();
        if (!p.aSupprimer() && gazEnSurface(p, m_etats, m_ys)) {
            p.setASupprimer(true);
            ++m_gaz[e];
        }
        if (p.aSupprimer())
            return true;
        ++(Geometrie::compteCoteBecher(p.y()) ? m_becher : m_burette)[e];
        return false;
    }

private:
    int* m_becher;
    int* m_burette;
    CompteGaz* m_gaz;
    const int* m_etats;
    int m_ys;
};

} // namespace

// Alone, one pass that closes up the list in place. Shared out, each
// member closes up the parts it moved, in the same single pass
// (supprimerParParts): two passes, the second copying the whole list to
// another, cost more than one thread alone.
void Laboratoire::supprimerEtCompter(int ys)
{
    const int especes = m_experience->nombreParticules();
    if (static_cast<int>(m_gazDegage.size()) < especes)
        m_gazDegage.resize(especes, 0);
    m_nombreBecher.assign(especes, 0);
    m_nombreBurette.assign(especes, 0);
    // The members that shared this tick's move.
    const int membres = static_cast<int>(m_arriveesMembres.size());
    if (membres > 1) {
        supprimerParParts(ys, membres);
        return;
    }
    retirerParticules(
        Tri<qint64>(m_nombreBecher.data(), m_nombreBurette.data(), m_gazDegage.data(), m_etats.data(), ys));
}

// Each member sorts out the parts it moved, counting on its own, and
// writes each kept particle straight to its place in the list closed up;
// the particles the reactions added after the move make a last part, the
// first member's. A part's place depends on how many particles the parts
// before it lose, known before the pass: the gases the move left at the
// surface, counted part by part as they moved, and the particles the
// reactions consumed (a gas among them counted once). The kept particles
// of a part that land before the part's own first place, over particles
// another member may not have read yet, wait in a side list until every
// member is done; the others move down within their own part, to places
// already read. The list keeps its order, whoever took which part.
void Laboratoire::supprimerParParts(int ys, int membres)
{
    const int n = static_cast<int>(m_particules.size());
    const int especes = m_experience->nombreParticules();
    if (m_debutsParts.back() < n) {
        m_debutsParts.push_back(n);
        m_membreDesParts.push_back(0);
        m_enSurfaceParts.push_back(0);
    }
    const int parts = static_cast<int>(m_membreDesParts.size());
    m_perduesAvant.assign(parts + 1, 0);
    for (int part = 0; part < parts; ++part)
        m_perduesAvant[part + 1] = m_enSurfaceParts[part];
    for (int i : m_reactions.indicesConsommes())
        if (!gazEnSurface(m_particules[i], m_etats.data(), ys)) {
            const auto suivante = std::upper_bound(m_debutsParts.begin(), m_debutsParts.end(), i);
            ++m_perduesAvant[suivante - m_debutsParts.begin()];
        }
    // m_perduesAvant[part]: lost by the parts before; m_debutsAttente[part]:
    // where its particles that land before its first place wait.
    m_debutsAttente.assign(parts + 1, 0);
    for (int part = 0; part < parts; ++part) {
        m_perduesAvant[part + 1] += m_perduesAvant[part];
        const int taille = m_debutsParts[part + 1] - m_debutsParts[part];
        m_debutsAttente[part + 1] = m_debutsAttente[part] + std::min(taille, m_perduesAvant[part]);
    }
    if (m_enAttente.size() < static_cast<std::size_t>(m_debutsAttente.back()))
        m_enAttente.resize(m_debutsAttente.back(), m_particules.front());
    m_gardeesParts.assign(parts, 0);
    // Each member's counts a cache line away from any other's, which the
    // other member's every count would otherwise take from it.
    const int marge = 64 / sizeof(int);
    m_comptesMembres.resize(membres);
    for (std::vector<int>& comptes : m_comptesMembres)
        comptes.assign(3 * especes + 2 * marge, 0);
    m_equipe.repartir([&](int membre, int) {
        int* comptes = m_comptesMembres[membre].data() + marge;
        const Tri<int> tri(comptes, comptes + especes, comptes + 2 * especes, m_etats.data(), ys);
        ParticuleMobile* liste = m_particules.data();
        for (int part = 0; part < parts; ++part) {
            if (m_membreDesParts[part] != membre)
                continue;
            const int avant = m_perduesAvant[part];
            ParticuleMobile* place = liste + m_debutsParts[part] - avant;
            ParticuleMobile* attente = m_enAttente.data() + m_debutsAttente[part];
            int gardees = 0;
            for (int i = m_debutsParts[part]; i < m_debutsParts[part + 1]; ++i) {
                if (tri(liste[i]))
                    continue;
                (gardees < avant ? attente[gardees] : place[gardees]) = liste[i];
                ++gardees;
            }
            m_gardeesParts[part] = gardees;
        }
    }, membres);
    for (const std::vector<int>& comptesMembre : m_comptesMembres) {
        const int* comptes = comptesMembre.data() + marge;
        for (int e = 0; e < especes; ++e) {
            m_nombreBecher[e] += comptes[e];
            m_nombreBurette[e] += comptes[especes + e];
            m_gazDegage[e] += comptes[2 * especes + e];
        }
    }
    // Each part lost what was counted for it (the last one's losses, if
    // any, touch no other part): the sort and the counts above mark and
    // count the same particles.
    for (int part = 0; part + 1 < parts; ++part)
        Q_ASSERT(m_gardeesParts[part] + m_perduesAvant[part + 1] - m_perduesAvant[part]
                 == m_debutsParts[part + 1] - m_debutsParts[part]);
    m_equipe.repartir([&](int membre, int) {
        for (int part = 0; part < parts; ++part)
            if (m_membreDesParts[part] == membre) {
                const int enAttente = std::min(m_gardeesParts[part], m_perduesAvant[part]);
                std::copy_n(m_enAttente.begin() + m_debutsAttente[part], enAttente,
                            m_particules.begin() + m_debutsParts[part] - m_perduesAvant[part]);
            }
    }, membres);
    m_particules.erase(m_particules.begin() + m_debutsParts[parts - 1] - m_perduesAvant[parts - 1]
                           + m_gardeesParts[parts - 1],
                       m_particules.end());
}

namespace {

// The colour of a solution from its absorbances for red, green and blue.
QColor couleurSolution(const std::array<double, 3>& absorbance)
{
    // Capped before the conversion: a dark enough solution exceeds any int.
    const int alpha = static_cast<int>(std::min((absorbance[0] + absorbance[1] + absorbance[2]) * 42 + 128, 255.0));
    return QColor(static_cast<int>(Constantes::transmittancePourcent(absorbance[0]) * 1.92),
                  static_cast<int>(Constantes::transmittancePourcent(absorbance[1]) * 1.92),
                  static_cast<int>(Constantes::transmittancePourcent(absorbance[2]) * 2),
                  alpha);
}

std::array<double, 3> absorbancesDe(const DonneeParticule& espece)
{
    return {espece.absorbanceRouge(), espece.absorbanceVert(), espece.absorbanceBleu()};
}

} // namespace

// The colours of the two solutions and what the conductimeter and the
// colorimeter read. Only coloured species tint a solution; every species
// counts for the colorimeter.
void Laboratoire::mesurer()
{
    std::array<double, 3> becher {}, burette {};
    m_conductivite = 0;
    m_absorbances = {};
    for (int s = 0; s < m_experience->nombreParticules(); ++s) {
        const DonneeParticule& espece = *m_experience->particule(s);
        const std::array<double, 3> absorbance = absorbancesDe(espece);
        if (m_volumeBecher != 0) {
            const double c = (m_nombreBecher[s] / 1e6) / (m_volumeBecher / 1000);
            for (int k = 0; k < 3; ++k) {
                if (espece.absorbanceMax() != 0 && m_nombreBecher[s] != 0)
                    becher[k] += absorbance[k] * c;
                m_absorbances[k] += absorbance[k] * c;
            }
            m_conductivite += espece.conductiviteMolaire() * c;
        }
        if (m_volumeBurette != 0 && m_nombreBurette[s] != 0 && espece.absorbanceMax() != 0) {
            const double c = (m_nombreBurette[s] / 1e6) / (m_volumeBurette / 1000);
            for (int k = 0; k < 3; ++k)
                burette[k] += absorbance[k] * c;
        }
    }
    m_couleurBecher = couleurSolution(becher);
    m_couleurBurette = couleurSolution(burette);
}

QString Laboratoire::texteValeur(int espece, bool enConcentration) const
{
    if (m_volumeBecher == 0)
        return QStringLiteral("[Becher Vide]");
    const double quantite = nombreBecher(espece) / 1e6;
    QString texte = enConcentration
        ? TexteNombre::reel(quantite / (m_volumeBecher / 1000), 4) + QStringLiteral(" mol.L⁻¹")
        : TexteNombre::reel(quantite, 4) + QStringLiteral(" mol");
    if (m_experience->particule(espece)->etat() == DonneeParticule::Gazeux)
        texte += QStringLiteral(" (") + TexteNombre::reel(gazDegage(espece) / 1e6, 4) + QStringLiteral(" mol dégagée)");
    return texte;
}

void Laboratoire::calculerPH(double hydroxyde, double hydronium)
{
    if (!m_experience->modePH()) {
        m_pH = 7;
        return;
    }
    const double d = hydronium - hydroxyde;
    m_pH = d == 0 ? 7 : (d > 0 ? -std::log10(d) : Constantes::pKe + std::log10(-d));
}

void Laboratoire::calculerPHDuBecher()
{
    const int hydroxyde = m_experience->indiceHydroxyde();
    const int hydronium = m_experience->indiceHydroxonium();
    if (!m_experience->modePH() || m_volumeBecher == 0 || hydroxyde < 0 || hydronium < 0) {
        calculerPH(0, 0);
        return;
    }
    const double litres = m_volumeBecher / 1000;
    calculerPH(nombreBecher(hydroxyde) / 1e6 / litres, nombreBecher(hydronium) / 1e6 / litres);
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

bool Laboratoire::remplir(const Remplissage& remplir)
{
    if (!remplissageAdmis(remplir))
        return false;
    if (remplir.becher())
        remplirBecher(remplir);
    else
        remplirBurette(remplir);
    m_plafondAtteint = false;
    return true;
}

// What the fill keeps (the other vessel's particles) and what it lays.
qint64 Laboratoire::particulesApres(const Remplissage& remplir) const
{
    const bool becher = remplir.becher();
    const qint64 gardees = std::count_if(m_particules.begin(), m_particules.end(), [becher](const ParticuleMobile& p) {
        return becher ? !Geometrie::appartientAuBecher(p.y()) : !Geometrie::videParRemplissageBurette(p.y());
    });
    return gardees + particulesAjoutees(remplir);
}

// w scaled to k: an integer from 0 to k - 1.
quint32 Laboratoire::tirageEntier(quint32 k)
{
    return static_cast<quint32>((quint64(k) * m_generateur.generate()) >> 32);
}

// An entry naming no species of the description (an empty dialog row, or
// an index past the list) fills nothing.
DonneeParticule* Laboratoire::especeDuRemplissage(const Remplissage& remplir, int entree) const
{
    const int indice = remplir.indicesParticules().at(entree);
    if (indice < 0 || indice >= m_experience->nombreParticules())
        return nullptr;
    return m_experience->particule(indice);
}

namespace {

// One particle per micromole.
// Held within an int: a request beyond the ceiling is refused anyway.
int nombreDeParticules(double volume, double concentration)
{
    const double n = (volume / 1000) * 1e6 * concentration;
    return n > 0 ? static_cast<int>(std::min(n, 2147483647.0)) : 0;
}

int entrees(const Remplissage& remplir)
{
    return std::min(remplir.indicesParticules().size(), remplir.concentrations().size());
}

} // namespace

qint64 Laboratoire::particulesAjoutees(const Remplissage& remplir) const
{
    qint64 total = 0;
    for (int entree = 0; entree < entrees(remplir); ++entree) {
        const int n = nombreDeParticules(remplir.volume(), remplir.concentrations().at(entree));
        if (especeDuRemplissage(remplir, entree) && n > 0)
            total += n;
    }
    return total;
}

// Each species is spread evenly down the column from its liquid top to the
// tip, with a jitter of 8 pixels either way.
void Laboratoire::remplirBurette(const Remplissage& remplir)
{
    m_facteurBurette = std::max(1, remplir.maximum());
    m_volumeBurette = m_volumeInitialBurette = remplir.volume();
    m_temperatureBurette = remplir.temperature();
    retirerParticules([](const ParticuleMobile& p) { return Geometrie::videParRemplissageBurette(p.y()); });

    m_particules.reserve(m_particules.size() + particulesAjoutees(remplir));
    const int yl = Geometrie::niveauBurette(m_volumeBurette, m_facteurBurette);
    const double haut = yl + 71;
    for (int entree = 0; entree < entrees(remplir); ++entree) {
        DonneeParticule* espece = especeDuRemplissage(remplir, entree);
        const int n = nombreDeParticules(remplir.volume(), remplir.concentrations().at(entree));
        if (!espece || n <= 0)
            continue;
        const double ecart = (691.0 - yl) / (n + 1);
        double position = haut;
        for (int k = 0; k < n; ++k) {
            position += ecart;
            // Raised to the top, then lowered to the tip's last row: with a
            // few drops in the burette the top lies below that row, and the
            // second rule wins.
            double y = position + (16 * m_generateur.generateDouble() - 8);
            y = std::min(std::max(y, haut), double(Geometrie::finCone));
            m_particules.emplace_back(Geometrie::buretteGauche + double(tirageEntier(8)), y, espece);
        }
    }
}

void Laboratoire::remplirBecher(const Remplissage& remplir)
{
    m_facteurBecher = std::max(1, remplir.maximum());
    m_volumeBecher = remplir.volume();
    m_temperatureBecher = remplir.temperature();
    retirerParticules([](const ParticuleMobile& p) { return Geometrie::appartientAuBecher(p.y()); });

    const int haut = Geometrie::surfaceBecher(m_volumeBecher, m_facteurBecher) + 3;
    const quint32 hauteur = static_cast<quint32>(std::max(1, Geometrie::becherFond + 1 - haut));
    const quint32 largeur = Geometrie::becherDroite - Geometrie::becherGauche + 1;
    // One reservation for every row: reserving row by row moved the whole
    // list again with each row, a cost that grew with the square of the rows.
    m_particules.reserve(m_particules.size() + particulesAjoutees(remplir));
    int crees = 0;
    for (int entree = 0; entree < entrees(remplir); ++entree) {
        DonneeParticule* espece = especeDuRemplissage(remplir, entree);
        const int n = nombreDeParticules(remplir.volume(), remplir.concentrations().at(entree));
        if (!espece || n <= 0)
            continue;
        for (int k = 0; k < n; ++k) {
            const double x = Geometrie::becherGauche + double(tirageEntier(largeur));
            m_particules.emplace_back(x, double(haut) + tirageEntier(hauteur), espece);
        }
        crees += n;
    }
    m_compteBecher = crees;
    m_gazDegage.clear();
}
