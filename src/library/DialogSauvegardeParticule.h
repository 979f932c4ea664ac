#ifndef DIALOGSAUVEGARDEPARTICULE_H
#define DIALOGSAUVEGARDEPARTICULE_H

#include <QDialog>

class Experience;

namespace Ui {
class DialogSauvegardeParticule;
}

// Files one species of the current simulation in the particle library under
// the name typed, which becomes the species' library name. The dialog
// deletes itself when closed: accepted once the file is written, rejected
// when the user cancels.
class DialogSauvegardeParticule : public QDialog
{
    Q_OBJECT

public:
    // experience stays the caller's and holds at least one species.
    DialogSauvegardeParticule(Experience* experience, QWidget* parent = nullptr);
    ~DialogSauvegardeParticule() override;

public slots:
    void on_Sauvegarder_clicked();
    void on_Annuler_clicked();
    void on_Choix_currentIndexChanged(int index);
    void on_Nom_textChanged();

private:
    Ui::DialogSauvegardeParticule* ui;
    Experience* m_experience;
};

#endif
