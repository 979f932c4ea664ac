#ifndef DIALOGEDITIONREACTION_H
#define DIALOGEDITIONREACTION_H

#include "editors/RoleParticipant.h"
#include "model/DonneeReaction.h"

#include <QDialog>
#include <QList>

class DonneeParticule;
class ListeParticuleReaction;
class QPushButton;
class QTabWidget;

namespace Ui {
class DialogEditionReaction;
}

// Edits a copy of one reaction: its reactants, products and catalysts in
// three tabs of rows, its kinetics, its heat and its pH influence. Adding
// and removing participants changes the copy at once, the rows' numbers and
// species are read on OK, which sends the copy through sauvegarder. Cancel
// only closes. It deletes itself once closed.
class DialogEditionReaction : public QDialog
{
    Q_OBJECT

public:
    DialogEditionReaction(DonneeReaction reaction, const QList<DonneeParticule*>& especes,
                          QWidget* parent = nullptr);
    ~DialogEditionReaction() override;

    const DonneeReaction& reaction() const { return m_reaction; }
    const QList<ListeParticuleReaction*>& lignes(int role) const { return m_lignes[role]; }
    QTabWidget* onglets() const { return m_onglets; }
    QPushButton* ajout() const { return m_ajout; }
    // The reaction OK would send now.
    DonneeReaction reactionEditee() const;

    // Anything but A 200 and Ea 0 counts as chosen kinetics.
    static bool cinetiqueChoisie(const DonneeReaction& reaction);
    // Anything but a 1 and b -99 counts as a chosen pH influence.
    static bool influencePHChoisie(const DonneeReaction& reaction);

signals:
    void sauvegarder(DonneeReaction reaction);

public slots:
    void ajouterParticuleClic();
    void supprimerParticuleClic();
    void refaireListe();
    void on_Temperature_clicked();
    void on_pH_clicked();
    void renvoyerDonnees();

protected:
    void accept() override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void construireOnglets();
    ListeParticuleReaction* nouvelleLigne(int role);
    void disposer();

    Ui::DialogEditionReaction* ui;
    DonneeReaction m_reaction;
    QList<DonneeParticule*> m_especes;
    QList<ListeParticuleReaction*> m_lignes[RoleParticipant::nombreRoles];
    QWidget* m_conteneurs[RoleParticipant::nombreRoles] = {};
    QTabWidget* m_onglets = nullptr;
    QPushButton* m_ajout = nullptr;
    bool m_sansDisposition = false;
};

#endif
