#ifndef DIALOGSIMULATION_H
#define DIALOGSIMULATION_H

#include "editors/DescriptionEditee.h"
#include "model/Experience.h"

#include <QDialog>

namespace Ui {
class DialogSimulation;
}

// The hub from which the description is edited: its species, its
// reactions and the one-way switch to pH mode. It works on a description
// of its own (a copy the main window made for it) and returns it through
// sauvegarder on OK, or destroys it and sends annuler on Cancel. It deletes
// itself once closed.
class DialogSimulation : public QDialog
{
    Q_OBJECT

public:
    // Takes ownership of the description.
    DialogSimulation(Experience* simulation, QWidget* parent = nullptr);
    ~DialogSimulation() override;

    const Experience& description() const { return *m_description; }

    // Switches pH mode on: appends the oxonium and hydroxide ions and the
    // reaction that neutralises them.
    static void activerModePH(Experience& simulation);

signals:
    void sauvegarder(Experience simulation);
    void annuler();

public slots:
    void on_pH_clicked();
    void on_Particules_clicked();
    void on_Interactions_clicked();
    void renvoyerDonnees();
    void envoyerAnnuler();
    void donneeRecu(Experience simulation);

private:
    Ui::DialogSimulation* ui;
    DescriptionEditee m_description;
};

#endif
