#ifndef DIALOGTABLEAUMESURES_H
#define DIALOGTABLEAUMESURES_H

#include <QDialog>

namespace Ui {
class DialogTableauMesures;
}
class AcquisitionsOrdinateur;
class ModeleTableauMesures;

// The data logger's samples in a table, one row per sample and a column
// per quantity of each run, which copies to the clipboard for a
// spreadsheet. The view reads the cells it shows from the logger's runs.
class DialogTableauMesures : public QDialog
{
    Q_OBJECT

public:
    DialogTableauMesures(const AcquisitionsOrdinateur& acquisitions, QWidget* parent);
    ~DialogTableauMesures() override;

    // The table shown again, as it now is.
    void actualiser();

private slots:
    void on_Copier_clicked();

private:
    Ui::DialogTableauMesures* ui;
    const AcquisitionsOrdinateur& m_acquisitions;
    ModeleTableauMesures* m_modele;
};

#endif
