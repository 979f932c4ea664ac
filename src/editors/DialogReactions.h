#ifndef DIALOGREACTIONS_H
#define DIALOGREACTIONS_H

#include "model/DonneeReaction.h"
#include "model/Experience.h"

#include <QDialog>
#include <QList>

class ConteneurLignes;
class ListeDialogEdition;

namespace Ui {
class DialogReactions;
}

// Lists the reactions of a working description (its own copy of the one
// given), each row labelled with its equation and painted in its products'
// colour, and opens the reaction editor on a copy of one of them. Reactions
// are added here but never removed or reordered; adding needs at least one
// species. OK returns the description through sauvegarder; Cancel returns
// nothing.
class DialogReactions : public QDialog
{
    Q_OBJECT

public:
    DialogReactions(const Experience& simulation, QWidget* parent = nullptr);
    ~DialogReactions() override;

    const Experience& description() const { return m_description; }
    const QList<ListeDialogEdition*>& lignes() const;

    // What the reaction editor gets: the reaction at position id.
    static DonneeReaction copiePourEditeur(const DonneeReaction& reaction, int id);

signals:
    void sauvegarder(Experience simulation);

public slots:
    void boutonClic(int ID);
    void on_Ajout_clicked();
    void donneeReactionRecu(DonneeReaction reaction);
    void renvoyerDonnees();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void refaireLignes();

    Ui::DialogReactions* ui;
    Experience m_description;
    ConteneurLignes* m_conteneur = nullptr;
    int m_indiceEdite = -1;
};

#endif
