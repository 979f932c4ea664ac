/*
 * Holds a simulation's species and reactions, copies and moves them, and stamps each change with a
 * fresh revision. A species' id always equals its position, set on addition and replacement, which
 * is what lets a copy relink its reactions by id. The positions of the two pH ions are noted as
 * species come in, the first of each type being kept. Operations that alter the content end by
 * calling reviser, so that a reader comparing revisions finds the finished state.
 */
#include "model/Experience.h"

#include "model/DonneeParticule.h"
#include "model/DonneeReaction.h"

#include <atomic>

namespace {

// Shared by every description, so that no two states of any two
// descriptions have the same revision.
std::atomic<quint64> derniereRevision{0};

} // namespace

Experience::Experience()
{
    reviser();
}

// Out of line, where the owned classes are complete.
Experience::~Experience() = default;

// Goes through copierContenu like the assignment, so the copy gets a revision of its own: tables
// derived from the original hold for other objects.
Experience::Experience(const Experience& autre)
{
    copierContenu(autre);
}

Experience::Experience(Experience&& autre) noexcept
    : m_modePH(autre.m_modePH)
    , m_indiceHydroxyde(autre.m_indiceHydroxyde)
    , m_indiceHydroxonium(autre.m_indiceHydroxonium)
    , m_particules(std::move(autre.m_particules))
    , m_reactions(std::move(autre.m_reactions))
    , m_nomFichier(std::move(autre.m_nomFichier))
    , m_sauvegardee(autre.m_sauvegardee)
    , m_nom(std::move(autre.m_nom))
    , m_description(std::move(autre.m_description))
{
    // The source is left empty but usable: its ion positions go back to -1, as they would name
    // species it no longer has, and it takes a new revision too, because its content changed.
    autre.m_particules.clear();
    autre.m_reactions.clear();
    autre.m_indiceHydroxyde = -1;
    autre.m_indiceHydroxonium = -1;
    reviser();
    autre.reviser();
}

Experience& Experience::operator=(const Experience& autre)
{
    if (this != &autre)
        copierContenu(autre);
    return *this;
}

Experience& Experience::operator=(Experience&& autre) noexcept
{
    // Without this return, moving an object onto itself would end with its own species and
    // reactions cleared below.
    if (this == &autre)
        return *this;
    m_modePH = autre.m_modePH;
    m_indiceHydroxyde = autre.m_indiceHydroxyde;
    m_indiceHydroxonium = autre.m_indiceHydroxonium;
    // The species and reactions held until now are destroyed here, so pointers into the former
    // content end with it, while those into the source's stay good.
    m_particules = std::move(autre.m_particules);
    m_reactions = std::move(autre.m_reactions);
    m_nomFichier = std::move(autre.m_nomFichier);
    m_sauvegardee = autre.m_sauvegardee;
    m_nom = std::move(autre.m_nom);
    m_description = std::move(autre.m_description);
    reviser();
    autre.m_particules.clear();
    autre.m_reactions.clear();
    autre.m_indiceHydroxyde = -1;
    autre.m_indiceHydroxonium = -1;
    autre.reviser();
    return *this;
}

// The copied reactions designate the copied species, found by their ids as
// the originals' are.
void Experience::copierContenu(const Experience& autre)
{
    // Both lists are built aside first: if an allocation throws, this description still has its
    // former content.
    std::vector<std::unique_ptr<DonneeParticule>> especes;
    especes.reserve(autre.m_particules.size());
    for (const auto& espece : autre.m_particules)
        especes.push_back(std::make_unique<DonneeParticule>(*espece));
    std::vector<std::unique_ptr<DonneeReaction>> reactions;
    reactions.reserve(autre.m_reactions.size());
    for (const auto& reaction : autre.m_reactions)
        reactions.push_back(std::make_unique<DonneeReaction>(*reaction));

    m_particules = std::move(especes);
    m_reactions = std::move(reactions);
    // Until relinked, the copied reactions still point at the other description's species.
    const QList<DonneeParticule*> vue = particules();
    for (const auto& reaction : m_reactions)
        reaction->relierEspeces(vue);

    // The ions are found again from the species' types, which may have
    // been changed in place since they were added.
    m_indiceHydroxyde = -1;
    // noterIon fills only a negative position, so both are cleared before the scan; going up from
    // 0 keeps the first ion of each type.
    m_indiceHydroxonium = -1;
    for (int i = 0; i < nombreParticules(); ++i)
        noterIon(i);

    m_modePH = autre.m_modePH;
    m_nomFichier = autre.m_nomFichier;
    m_sauvegardee = autre.m_sauvegardee;
    m_nom = autre.m_nom;
    m_description = autre.m_description;
    reviser();
}

void Experience::reviser()
{
    // The increment and the read are one atomic step, so two threads cannot draw the same number.
    // The first one given is 1, never the 0 a member starts from.
    m_revision = ++derniereRevision;
}

// The list is built at each call: species added later do not appear in one obtained earlier.
QList<DonneeParticule*> Experience::particules() const
{
    QList<DonneeParticule*> vue;
    vue.reserve(static_cast<int>(m_particules.size()));
    for (const auto& espece : m_particules)
        vue.append(espece.get());
    return vue;
}

QList<DonneeReaction*> Experience::reactions() const
{
    QList<DonneeReaction*> vue;
    vue.reserve(static_cast<int>(m_reactions.size()));
    for (const auto& reaction : m_reactions)
        vue.append(reaction.get());
    return vue;
}

void Experience::ajouterParticule(const DonneeParticule& espece)
{
    m_particules.push_back(std::make_unique<DonneeParticule>(espece));
    // The id the species came with is overwritten by its position: the third one added gets id 2.
    m_particules.back()->setId(nombreParticules() - 1);
    noterIon(nombreParticules() - 1);
    reviser();
}

// The object stays in place, so the reactions pointing at position i keep
// designating it.
void Experience::remplacerParticule(int i, const DonneeParticule& espece)
{
    DonneeParticule& place = *m_particules.at(static_cast<size_t>(i));
    place = espece;
    // The assignment above also copied the id of the species given, which may belong to another
    // position.
    place.setId(i);
    noterIon(i);
    reviser();
}

// The copy keeps the pointers of the reaction given and is not relinked here, so they must already
// designate this description's species.
void Experience::ajouterReaction(const DonneeReaction& reaction)
{
    m_reactions.push_back(std::make_unique<DonneeReaction>(reaction));
    reviser();
}

void Experience::remplacerReaction(int i, const DonneeReaction& reaction)
{
    *m_reactions.at(static_cast<size_t>(i)) = reaction;
    reviser();
}

// Type -1 is the oxonium and 1 the hydroxide. The answer may be the very species being edited:
// with the oxonium at position 3, asking about a copy of it gives 3.
int Experience::ionDejaPresent(const DonneeParticule& espece) const
{
    if (espece.typeIon() == -1)
        return m_indiceHydroxonium;
    if (espece.typeIon() == 1)
        return m_indiceHydroxyde;
    return -1;
}

void Experience::noterIon(int position)
{
    const int type = particule(position)->typeIon();
    if (type == -1 && m_indiceHydroxonium < 0)
        m_indiceHydroxonium = position;
    else if (type == 1 && m_indiceHydroxyde < 0)
        m_indiceHydroxyde = position;
}
