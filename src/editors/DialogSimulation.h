#ifndef DIALOGSIMULATION_H
#define DIALOGSIMULATION_H

#include "model/Experience.h"

#include <QDialog>

namespace Ui {
class DialogSimulation;
}

// The hub from which the description is edited: its species, its
// reactions and the one-way switch to pH mode. It works on a description
// of its own (a copy of the one given) and returns it through sauvegarder
// on OK, or sends annuler on Cancel. It deletes
// itself once closed.
class DialogSimulation : public QDialog
{
    Q_OBJECT

public:
    DialogSimulation(const Experience& simulation, QWidget* parent = nullptr);
    ~DialogSimulation() override;

    const Experience& description() const { return m_description; }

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
    Experience m_description;
};

#endif
