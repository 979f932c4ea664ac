#ifndef EXPERIENCE_H
#define EXPERIENCE_H

#include <QList>
#include <QRandomGenerator>
#include <QSharedPointer>
#include <QString>

class DonneeParticule;
class DonneeReaction;

// The description of a simulation: its texts, species, reactions, pH mode
// and the random generator every draw of the engine comes from.
//
// Copies share the species, the reactions and the generator. Exactly one
// Experience answers for destroying a set of species and reactions: its owner
// calls detruireContenu, or another Experience takes them over with reprendre.
// copier is the only operation that makes independent objects.
class Experience
{
public:
    Experience();

    DonneeParticule* particule(int i) const { return m_particules.at(i); }
    int nombreParticules() const { return m_particules.size(); }
    DonneeReaction* reaction(int i) const { return m_reactions.at(i); }
    int nombreReactions() const { return m_reactions.size(); }
    QList<DonneeParticule*> particules() const { return m_particules; }
    QList<DonneeReaction*> reactions() const { return m_reactions; }

    bool modePH() const { return m_modePH; }
    void setModePH(bool modePH) { m_modePH = modePH; }
    bool modifie() const { return m_modifie; }
    void setModifie(bool modifie) { m_modifie = modifie; }
    QString nomFichier() const { return m_nomFichier; }
    void setNomFichier(const QString& nomFichier) { m_nomFichier = nomFichier; }
    bool sauvegardee() const { return m_sauvegardee; }
    void setSauvegardee(bool sauvegardee) { m_sauvegardee = sauvegardee; }
    QString nom() const { return m_nom; }
    void setNom(const QString& nom) { m_nom = nom; }
    QString description() const { return m_description; }
    void setDescription(const QString& description) { m_description = description; }
    int indiceHydroxyde() const { return m_indiceHydroxyde; }
    int indiceHydroxonium() const { return m_indiceHydroxonium; }
    QRandomGenerator* generateur() const { return m_generateur.data(); }

    void ajouterParticule(const DonneeParticule& espece);
    void remplacerParticule(int i, const DonneeParticule& espece);
    void ajouterReaction(const DonneeReaction& reaction);
    void remplacerReaction(int i, const DonneeReaction& reaction);

    Experience copier() const;
    void reprendre(const Experience& autre);
    void detruireContenu();

private:
    void noterIon(int position);

    bool m_modePH = false;
    int m_indiceHydroxyde = -1;
    int m_indiceHydroxonium = -1;
    QList<DonneeParticule*> m_particules;
    QList<DonneeReaction*> m_reactions;
    bool m_modifie = true;
    QSharedPointer<QRandomGenerator> m_generateur;
    QString m_nomFichier;
    bool m_sauvegardee = false;
    QString m_nom;
    QString m_description;
};

#endif
