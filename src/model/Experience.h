#ifndef EXPERIENCE_H
#define EXPERIENCE_H

#include <QList>
#include <QString>
#include <QtGlobal>

#include <memory>
#include <vector>

class DonneeParticule;
class DonneeReaction;

// The description of a simulation: its texts, species, reactions and pH
// mode. The engine reads it and never changes it.
//
// It owns its species and reactions. A copy holds species and reactions of
// its own, its reactions designating the copy's species; a move hands the
// very objects over, so pointers into them stay good. The species and
// reactions keep their addresses while they stay in the description
// (remplacerParticule changes a species in place).
//
// Each change through its own operations (an addition, a replacement, an
// assignment) gives it a new revision, never given before to any
// description: whoever derived something from it (the engine's tables and
// memos) sees by the revision that it must derive it again. A change made
// through a pointer to a species or a reaction goes unseen.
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
    quint64 revision() const { return m_revision; }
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
    // The pH is read from one oxonium and one hydroxide: a second species of
    // either ion type would hold part of the ions unseen, so whoever adds a
    // species refuses it when this gives the position of the one already
    // there (-1 when espece is no ion of pH mode or none of its type is).
    // Should a second come in all the same, the first stays the one read.
    int ionDejaPresent(const DonneeParticule& espece) const;

    void ajouterParticule(const DonneeParticule& espece);
    void remplacerParticule(int i, const DonneeParticule& espece);
    void ajouterReaction(const DonneeReaction& reaction);
    void remplacerReaction(int i, const DonneeReaction& reaction);

private:
    void copierContenu(const Experience& autre);
    void reviser();
    void noterIon(int position);

    bool m_modePH = false;
    int m_indiceHydroxyde = -1;
    int m_indiceHydroxonium = -1;
    std::vector<std::unique_ptr<DonneeParticule>> m_particules;
    std::vector<std::unique_ptr<DonneeReaction>> m_reactions;
    quint64 m_revision = 0;
    QString m_nomFichier;
    bool m_sauvegardee = false;
    QString m_nom;
    QString m_description;
};

#endif
