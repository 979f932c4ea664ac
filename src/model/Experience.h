#ifndef EXPERIENCE_H
#define EXPERIENCE_H

#include <QList>
#include <QRandomGenerator>
#include <QSharedPointer>
#include <QString>

#include <memory>
#include <vector>

class DonneeParticule;
class DonneeReaction;

// The description of a simulation: its texts, species, reactions, pH mode
// and the random generator every draw of the engine comes from.
//
// It owns its species and reactions. A copy holds species and reactions of
// its own, its reactions designating the copy's species; a move hands the
// very objects over, so pointers into them stay good. The species and
// reactions keep their addresses while they stay in the description
// (remplacerParticule changes a species in place).
//
// The generator is the one of the laboratory this description feeds: a copy
// shares it, and an assignment keeps the receiver's.
class Experience
{
public:
    Experience();
    ~Experience();
    Experience(const Experience& autre);
    Experience(Experience&& autre) noexcept;
    Experience& operator=(const Experience& autre);
    Experience& operator=(Experience&& autre) noexcept;

    DonneeParticule* particule(int i) const { return m_particules.at(static_cast<size_t>(i)).get(); }
    int nombreParticules() const { return static_cast<int>(m_particules.size()); }
    DonneeReaction* reaction(int i) const { return m_reactions.at(static_cast<size_t>(i)).get(); }
    int nombreReactions() const { return static_cast<int>(m_reactions.size()); }
    // Views on the owned objects, in order; the description keeps them.
    QList<DonneeParticule*> particules() const;
    QList<DonneeReaction*> reactions() const;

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

private:
    void copierContenu(const Experience& autre);
    void noterIon(int position);

    bool m_modePH = false;
    int m_indiceHydroxyde = -1;
    int m_indiceHydroxonium = -1;
    std::vector<std::unique_ptr<DonneeParticule>> m_particules;
    std::vector<std::unique_ptr<DonneeReaction>> m_reactions;
    bool m_modifie = true;
    QSharedPointer<QRandomGenerator> m_generateur;
    QString m_nomFichier;
    bool m_sauvegardee = false;
    QString m_nom;
    QString m_description;
};

#endif
