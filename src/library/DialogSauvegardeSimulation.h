#ifndef DIALOGSAUVEGARDESIMULATION_H
#define DIALOGSAUVEGARDESIMULATION_H

#include <QDialog>

class Experience;

namespace Ui {
class DialogSauvegardeSimulation;
}

// Saves the current simulation in the library under the file name, name and
// description typed; a simulation already saved or loaded offers its own
// again. The dialog deletes itself when closed: accepted once the
// simulation is written, rejected when the user cancels.
class DialogSauvegardeSimulation : public QDialog
{
    Q_OBJECT

public:
    // experience stays the caller's; a successful save updates it.
    DialogSauvegardeSimulation(Experience* experience, QWidget* parent = nullptr);
    ~DialogSauvegardeSimulation() override;

public slots:
    void on_Sauvegarder_clicked();
    void on_Annuler_clicked();
    void on_NomFichier_textChanged();

private:
    Ui::DialogSauvegardeSimulation* ui;
    Experience* m_experience;
};

#endif
