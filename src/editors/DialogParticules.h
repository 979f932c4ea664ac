#ifndef DIALOGPARTICULES_H
#define DIALOGPARTICULES_H

#include "model/DonneeParticule.h"
#include "model/Experience.h"

#include <QDialog>
#include <QList>

class ConteneurLignes;
class ListeDialogEdition;

namespace Ui {
class DialogParticules;
}

// Lists the species of a working description (its own copy of the one given), one row each, and opens the
// species editor on a copy of one of them. Species are added here but never
// removed or reordered. OK returns the description through sauvegarder;
// Cancel returns nothing.
class DialogParticules : public QDialog
{
    Q_OBJECT

public:
    DialogParticules(const Experience& simulation, QWidget* parent = nullptr);
    ~DialogParticules() override;

    const Experience& description() const { return m_description; }
    const QList<ListeDialogEdition*>& lignes() const;

    static DonneeParticule nouvelleParticule(int id);

signals:
    void sauvegarder(Experience simulation);

public slots:
    void boutonClic(int ID);
    void on_Ajout_clicked();
    void donneeParticuleRecu(DonneeParticule particule);
    void renvoyerDonnees();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void refaireLignes();

    Ui::DialogParticules* ui;
    Experience m_description;
    ConteneurLignes* m_conteneur = nullptr;
    int m_indiceEdite = -1;
};

#endif
