#ifndef DIALOGANALYSEORDINATEUR_H
#define DIALOGANALYSEORDINATEUR_H

#include <QDialog>

namespace Ui {
class DialogAnalyseOrdinateur;
}
class DialogTableauMesures;
class PilotageAnalyse;

// The data logger's analysis window: which run is analysed, the derivative
// and its smoothing, the equivalence, the grid, the results, and the
// table, the picture and the runs' files. It shows the logger's state,
// again whenever the runs or the analysis change, and forwards the user's
// choices to it.
class DialogAnalyseOrdinateur : public QDialog
{
    Q_OBJECT

public:
    explicit DialogAnalyseOrdinateur(PilotageAnalyse* ordinateur);
    ~DialogAnalyseOrdinateur() override;

    DialogTableauMesures* tableau() const { return m_tableau; }

private slots:
    // Shows the logger's runs, choices and results again.
    void actualiser();
    void on_Acquisition_valueChanged(int valeur);
    void on_Derivee_toggled(bool coche);
    void on_Voisins_valueChanged(int valeur);
    void on_EquivalenceDerivee_toggled(bool coche);
    void on_EffacerPlages_clicked();
    void on_Grille_toggled(bool coche);
    void on_Tableau_clicked();
    void on_Image_clicked();
    void on_Sauvegarder_clicked();
    void on_Ouvrir_clicked();

private:
    Ui::DialogAnalyseOrdinateur* ui;
    PilotageAnalyse* m_ordinateur;
    DialogTableauMesures* m_tableau = nullptr;
};

#endif
