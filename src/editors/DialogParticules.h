#ifndef DIALOGPARTICULES_H
#define DIALOGPARTICULES_H

#include "editors/DescriptionEditee.h"
#include "model/DonneeParticule.h"
#include "model/Experience.h"

#include <QDialog>
#include <QList>

class ConteneurLignes;
class ListeDialogEdition;

namespace Ui {
class DialogParticules;
}

// Lists the species of a working description, one row each, and opens the
// species editor on a copy of one of them. Species are added here but never
// removed or reordered. OK returns the description through sauvegarder;
// Cancel destroys it and returns nothing.
class DialogParticules : public QDialog
{
    Q_OBJECT

public:
    // Takes ownership of the description.
    DialogParticules(Experience* simulation, QWidget* parent = nullptr);
    ~DialogParticules() override;

    const Experience& description() const { return *m_description; }
    const QList<ListeDialogEdition*>& lignes() const;

    static DonneeParticule nouvelleParticule(int id);

signals:
    void sauvegarder(Experience simulation);

public slots:
    void boutonClic(int ID);
    void on_Ajout_clicked();
    void donneeParticuleRecu(DonneeParticule particule);
    void renvoyerDonnees();
    void envoyerAnnuler();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void refaireLignes();

    Ui::DialogParticules* ui;
    DescriptionEditee m_description;
    ConteneurLignes* m_conteneur = nullptr;
    int m_indiceEdite = -1;
};

#endif
