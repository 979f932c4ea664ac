#include "engine/Reactions.h"

#include "model/Constantes.h"
#include "model/DonneeParticule.h"
#include "model/DonneeReaction.h"
#include "model/Experience.h"
#include "engine/Geometrie.h"
#include "engine/Occupation.h"
#include "engine/ParticuleMobile.h"
#include "engine/TirageAleatoire.h"

#include <algorithm>
#include <cmath>

namespace {

// Start value for the minimums taken over the reactants. A valid reaction with no positive
// coefficient keeps it as its extent, and reagir skips such a reaction.
const qint64 sansLimite = 1000000000;

// Room for n more products. Near the ceiling the list grows by no more than
// the ceiling allows in one tick (the consumed particles stay in it until
// the tick's end, so twice the ceiling), rather than doubling past it.
void reserverProduits(std::vector<ParticuleMobile>& particules, qint64 n, qint64 plafond)
{
    const std::size_t voulue = particules.size() + static_cast<std::size_t>(n);
    if (voulue <= particules.capacity())
        return;
    const std::size_t borne = static_cast<std::size_t>(2 * plafond);
    // With a ceiling of 1000, a capacity of 1500 and 1600 wanted, this reserves 2000 rather than
    // 3000. The outer max still grants what is wanted when that exceeds the bound.
    particules.reserve(std::max(voulue, std::min(2 * particules.capacity(), borne)));
}

} // namespace

void Reactions::redimensionner(int especes)
{
    m_especes = especes;
    m_partenaires.assign(especes, {});
    m_poidsAttraction.assign(especes, 0);
    m_ralentir.assign(especes, 0);
    // Flat table, one run of zones per species: the entry is s * zones + zone.
    m_partenairePresent.assign(especes * zones, 0);
}

void Reactions::remettreBilanAZero()
{
    m_crees.clear();
    m_consommees.clear();
    m_declenchements.clear();
}

void Reactions::calculerAvancements(const Experience& experience, const Occupation& occupation,
                                    std::vector<ParticuleMobile>& particules, double temperature,
                                    double pH)
{
    const int nombre = experience.nombreReactions();
    // The memos were computed from the reactions as they were.
    if (experience.revision() != m_revisionMemos || static_cast<int>(m_memos.size()) != nombre) {
        m_memos.assign(static_cast<size_t>(nombre), MemoVitesse());
        // Each memo is set up for its reaction's number of catalysts, since reagir later asks for
        // a rate constant by catalyst rank.
        for (int r = 0; r < nombre; ++r)
            m_memos[static_cast<size_t>(r)].reinitialiser(experience.reaction(r)->catalyseurs().size());
        m_revisionMemos = experience.revision();
    }
    m_avancements.assign(nombre, sansLimite);
    for (int r = 0; r < nombre; ++r) {
        const DonneeReaction& reaction = *experience.reaction(r);
        // A participant naming no species of the description: never fired.
        if (!reaction.participantsValides()) {
            // A zero extent also makes construirePartenaires pass over the reaction, and it can
            // never count as growth in marquerAttirees.
            m_avancements[r] = 0;
            continue;
        }
        const QList<int> ids = reaction.idReactifs();
        const QList<int> coefficients = reaction.coefficientsReactifs();
        // The scarcest reactant decides, in whole firings: 7 and 4 particles with coefficients 2
        // and 1 allow min(3, 4) = 3. Zero coefficients are left out, which also avoids dividing by
        // them.
        for (int k = 0; k < ids.size(); ++k)
            if (coefficients.at(k) > 0)
                m_avancements[r] = std::min<qint64>(m_avancements[r],
                                                    occupation.totalBecher(ids.at(k)) / coefficients.at(k));
    }
    if (m_avancements == m_avancementsPrecedents && experience.revision() == m_revisionSuivie)
        return;
    construirePartenaires(experience, temperature, pH);
    marquerAttirees(experience, particules);
    // Stored only after the marking, which compares the new extents with the previous ones.
    m_avancementsPrecedents = m_avancements;
    m_revisionSuivie = experience.revision();
}

// Each species is drawn toward the other reactants of the reactions it takes
// part in, with a weight that grows with their number and fades with slow
// reactions; a species missing from one possible reaction is not drawn.
void Reactions::construirePartenaires(const Experience& experience, double temperature, double pH)
{
    for (int s = 0; s < m_especes; ++s) {
        std::vector<int>& partenaires = m_partenaires[s];
        partenaires.clear();
        // poids, ralentir and pas carry over from one reaction to the next, and the truncation
        // below happens at each one, so the result depends on the order of the reactions.
        double poids = 1;
        double ralentir = 1;
        int pas = 1;
        for (int r = 0; r < experience.nombreReactions(); ++r) {
            if (m_avancements[r] <= 0)
                continue;
            const DonneeReaction& reaction = *experience.reaction(r);
            MemoVitesse& memo = m_memos[static_cast<size_t>(r)];
            double k = 0;
            bool trouvee = false;
            std::vector<int> autres;
            for (int id : reaction.idReactifs()) {
                // Only the first occurrence of s stands for the species itself. In a reaction that
                // lists it twice, the second goes to autres and s becomes its own partner.
                if (!trouvee && id == s) {
                    k += memo.constanteVitesse(reaction, temperature);
                    trouvee = true;
                } else {
                    autres.push_back(id);
                    poids += pas;
                    ++pas;
                }
            }
            // With one other reactant and a factor of 0.6, poids goes from 1 to 2, then to
            // trunc(1.2) = 1, while ralentir drops to trunc(0.6) = 0. When s is not a reactant, k
            // stays 0, the factor is 0 and both fall to 0; a later reaction can add to poids
            // again, but ralentir is only multiplied and stays at 0.
            const double facteur = (1 - std::exp(-k / Constantes::ticksParSeconde)) * gainTirage * memo.influencePH(reaction, pH);
            poids = std::trunc(poids * facteur);
            ralentir = std::trunc(ralentir * facteur);
            if (trouvee)
                for (int id : autres)
                    if (std::find(partenaires.begin(), partenaires.end(), id) == partenaires.end())
                        partenaires.push_back(id);
        }
        m_poidsAttraction[s] = poids;
        m_ralentir[s] = ralentir;
    }
}

// When a reaction's extent grows, as many of its reactants as it can now
// consume start drifting toward their partners: the first particles of the
// species on the beaker side, in list order, those drawn already counted.
// Each reactant of each grown reaction wants a first stretch of the same
// order, so together they mark the longest one a species is wanted for:
// that is found per species first, then one pass over the particles marks
// them all, however many reactions and reactants there are.
void Reactions::marquerAttirees(const Experience& experience, std::vector<ParticuleMobile>& particules) const
{
    std::vector<qint64> voulues(static_cast<std::size_t>(m_especes), 0);
    const int connues = std::min<int>(m_avancementsPrecedents.size(), m_avancements.size());
    for (int d = 0; d < connues; ++d) {
        if (m_avancements[d] <= m_avancementsPrecedents[d])
            continue;
        const DonneeReaction& reaction = *experience.reaction(d);
        const QList<int> ids = reaction.idReactifs();
        const QList<int> coefficients = reaction.coefficientsReactifs();
        for (int k = 0; k < ids.size(); ++k)
            if (ids.at(k) >= 0 && ids.at(k) < m_especes) {
                qint64& voulue = voulues[static_cast<std::size_t>(ids.at(k))];
                voulue = std::max(voulue, m_avancements[d] * coefficients.at(k));
            }
    }
    qint64 restantes = 0;
    for (qint64 voulue : voulues)
        restantes += voulue;
    for (ParticuleMobile& p : particules) {
        if (restantes == 0)
            break;
        const std::size_t e = static_cast<std::size_t>(p.idEspece());
        if (e < voulues.size() && voulues[e] > 0 && Geometrie::appartientAuBecher(p.y())) {
            p.setAttiree(true);
            --voulues[e];
            --restantes;
        }
    }
}

void Reactions::construirePartenairePresent(const Occupation& occupation)
{
    for (int zone = 0; zone < zones; ++zone)
        for (int s = 0; s < m_especes; ++s) {
            bool present = false;
            // The species itself is excluded, even when it is its own partner. The list lengths
            // are read rather than the remaining counts, so particles consumed since the lists
            // were built still make their species present.
            for (int p : m_partenaires[s])
                if (p != s && p < m_especes && occupation.tailleListeReaction(p, zone) > 0) {
                    present = true;
                    break;
                }
            m_partenairePresent[s * zones + zone] = present;
        }
}

double Reactions::reagir(const Contexte& contexte)
{
    const Experience& experience = contexte.experience;
    Occupation& occupation = contexte.occupation;
    std::vector<ParticuleMobile>& particules = contexte.particules;
    TirageAleatoire& alea = contexte.alea;
    const double temperature = contexte.temperature, pH = contexte.pH, volume = contexte.volume, f = contexte.f;
    const qint64 plafond = contexte.plafond;
    m_retenues = false;
    m_indicesConsommes.clear();
    // The particles alive: those in the list less those consumed so far.
    qint64 consommees = 0;

    // A random order: each index goes in at a random place of those before it.
    m_ordre.clear();
    for (int i = 0; i < experience.nombreReactions(); ++i)
        m_ordre.insert(m_ordre.begin() + (i == 0 ? 0 : static_cast<int>(alea.r() * (m_ordre.size() + 1))), i);

    double chaleur = 0;
    for (int r : m_ordre) {
        const DonneeReaction& reaction = *experience.reaction(r);
        MemoVitesse& memo = m_memos[static_cast<size_t>(r)];
        const QList<int> reactifs = reaction.idReactifs();
        const QList<int> coefficients = reaction.coefficientsReactifs();
        const bool consomme = std::any_of(coefficients.begin(), coefficients.end(),
                                          [](int c) { return c > 0; });
        const double influence = memo.influencePH(reaction, pH);
        if (!consomme || !reaction.participantsValides() || influence == 0 || temperature < 0)
            continue;
        const double kSansCatalyseur = memo.constanteVitesse(reaction, temperature);
        const QList<int> catalyseurs = reaction.idCatalyseurs();
        const QList<int> produits = reaction.idProduits();
        const QList<int> coefficientsProduits = reaction.coefficientsProduits();
        const QList<DonneeParticule*> especesProduits = reaction.produits();
        // What one firing adds to the laboratory, products less reactants.
        qint64 produitsParReaction = 0;
        qint64 ajoutParReaction = 0;
        for (int c : coefficientsProduits)
            produitsParReaction += c;
        ajoutParReaction = produitsParReaction;
        for (int c : coefficients)
            ajoutParReaction -= std::max(0, c);

        for (int i = 0; i < Occupation::zonesReactionCote; ++i)
            for (int j = 0; j < Occupation::zonesReactionCote; ++j) {
                const int zone = i * Occupation::zonesReactionCote + j;
                qint64 possibles = sansLimite;
                for (int k = 0; k < reactifs.size(); ++k)
                    if (coefficients.at(k) > 0)
                        possibles = std::min<qint64>(possibles, occupation.compteReaction(reactifs.at(k), zone)
                                                                    / coefficients.at(k));
                if (possibles == 0)
                    continue;
                double k = kSansCatalyseur;
                for (int u = 0; u < catalyseurs.size(); ++u)
                    if (occupation.compteReaction(catalyseurs.at(u), zone) > 0)
                        k = std::max(k, memo.constanteVitesse(reaction, temperature, u));
                const double q = std::exp(-k * f / Constantes::ticksParSeconde);
                const double chance = influence * (1 - gainTirage * q);
                if (chance <= 0)
                    continue;
                int m = 0;
                for (qint64 essai = 0; essai < possibles; ++essai)
                    m += alea.r() < chance;
                if (m == 0)
                    continue;
                if (ajoutParReaction > 0) {
                    const qint64 vivantes = static_cast<qint64>(particules.size()) - consommees;
                    const qint64 place = std::max<qint64>(0, plafond - vivantes) / ajoutParReaction;
                    if (m > place) {
                        m = static_cast<int>(place);
                        m_retenues = true;
                        if (m == 0)
                            continue;
                    }
                }
                ajouter(m_declenchements, r, m);
                for (int k2 = 0; k2 < reactifs.size(); ++k2)
                    consommees += consommer(occupation, particules, reactifs.at(k2), zone, coefficients.at(k2) * m);
                reserverProduits(particules, produitsParReaction * m, plafond);
                for (int p = 0; p < produits.size(); ++p) {
                    for (int n = 0; n < coefficientsProduits.at(p) * m; ++n)
                        particules.emplace_back(Geometrie::becherGauche + Geometrie::tailleZoneReaction * i,
                                                Geometrie::becherHaut + Geometrie::tailleZoneReaction * j,
                                                especesProduits.at(p));
                    ajouter(m_crees, produits.at(p), qint64(coefficientsProduits.at(p)) * m);
                }
                // The heat follows the amount that reacted.
                chaleur += m * reaction.variationTemperature(volume);
            }
    }
    return chaleur;
}

// The first particles of the zone's list not consumed yet.
int Reactions::consommer(Occupation& occupation, std::vector<ParticuleMobile>& particules,
                         int espece, int zone, int nombre)
{
    // Returning here also leaves the zone's count untouched for a reactant whose coefficient is
    // zero.
    if (nombre <= 0)
        return 0;
    int pris = 0;
    // Parts are read in order and each holds its indices in list order, so the lowest indices are
    // taken first.
    for (int part = 0; part < occupation.partsReaction() && pris < nombre; ++part) {
        const int* liste = occupation.particulesReaction(part, espece, zone);
        const int taille = occupation.tailleListeReaction(part, espece, zone);
        for (int n = 0; n < taille && pris < nombre; ++n) {
            ParticuleMobile& p = particules[liste[n]];
            // A reaction fired earlier in this call may have taken it already; the lists are not
            // shortened when that happens.
            if (!p.aSupprimer()) {
                // Marked rather than erased, because erasing would shift the indices held by the
                // zone lists.
                p.setASupprimer(true);
                m_indicesConsommes.push_back(liste[n]);
                ++pris;
            }
        }
    }
    // What was taken, so that a shortfall shows in the balance.
    ajouter(m_consommees, espece, pris);
    occupation.retirerReaction(espece, zone, nombre);
    return pris;
}
