#include "model/Experience.h"

#include "model/DonneeParticule.h"
#include "model/DonneeReaction.h"

#include <QDateTime>

Experience::Experience()
    : m_generateur(new QRandomGenerator(
          static_cast<quint32>(QDateTime::currentSecsSinceEpoch())))
{
}

void Experience::ajouterParticule(const DonneeParticule& espece)
{
    m_particules.append(new DonneeParticule(espece));
    m_particules.last()->setId(m_particules.size() - 1);
    noterIon(m_particules.size() - 1);
    m_modifie = true;
}

// The object stays in place, so the reactions pointing at position i keep
// designating it.
void Experience::remplacerParticule(int i, const DonneeParticule& espece)
{
    *m_particules[i] = espece;
    m_particules[i]->setId(i);
    noterIon(i);
    m_modifie = true;
}

void Experience::ajouterReaction(const DonneeReaction& reaction)
{
    m_reactions.append(new DonneeReaction(reaction));
    m_modifie = true;
}

void Experience::remplacerReaction(int i, const DonneeReaction& reaction)
{
    delete m_reactions.at(i);
    m_reactions[i] = new DonneeReaction(reaction);
    m_modifie = true;
}

Experience Experience::copier() const
{
    Experience copie;
    copie.m_sauvegardee = m_sauvegardee;
    copie.m_nomFichier = m_nomFichier;
    copie.m_nom = m_nom;
    copie.m_description = m_description;
    copie.m_modePH = m_modePH;
    for (const DonneeParticule* espece : m_particules)
        copie.ajouterParticule(*espece);
    for (const DonneeReaction* reaction : m_reactions) {
        copie.ajouterReaction(*reaction);
        copie.m_reactions.last()->relierEspeces(copie.m_particules);
    }
    copie.m_modifie = true;
    return copie;
}

// Objects that both descriptions hold (taking over a copy of oneself) are
// kept, not destroyed: the receiver goes on owning them.
void Experience::reprendre(const Experience& autre)
{
    m_sauvegardee = autre.m_sauvegardee;
    m_nomFichier = autre.m_nomFichier;
    m_nom = autre.m_nom;
    m_description = autre.m_description;
    m_modePH = autre.m_modePH;

    for (DonneeParticule* espece : qAsConst(m_particules))
        if (!autre.m_particules.contains(espece))
            delete espece;
    for (DonneeReaction* reaction : qAsConst(m_reactions))
        if (!autre.m_reactions.contains(reaction))
            delete reaction;
    m_particules = autre.m_particules;
    m_reactions = autre.m_reactions;
    for (DonneeReaction* reaction : qAsConst(m_reactions))
        reaction->relierEspeces(m_particules);

    m_modifie = true;
    m_indiceHydroxonium = autre.m_indiceHydroxonium;
    m_indiceHydroxyde = autre.m_indiceHydroxyde;
}

void Experience::detruireContenu()
{
    qDeleteAll(m_particules);
    qDeleteAll(m_reactions);
    m_particules.clear();
    m_reactions.clear();
}

void Experience::noterIon(int position)
{
    const int type = m_particules.at(position)->typeIon();
    if (type == -1)
        m_indiceHydroxonium = position;
    else if (type == 1)
        m_indiceHydroxyde = position;
}
