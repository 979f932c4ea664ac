#ifndef ORDINATEUR_H
#define ORDINATEUR_H

#include "instruments/EcheancierMesures.h"
#include "instruments/GraphiqueOrdinateur.h"
#include "instruments/SuiviCurseur.h"
#include "instruments/TableauExport.h"

#include <QWidget>

namespace Ui {
class Ordinateur;
}
class OrdinateurWidgetMinMax;

// The data-logging computer. The user picks a quantity for the abscissa and
// one or two for the ordinates; an acquisition samples them at a period for
// a duration and plots them, each acquisition in its own colours, until the
// graph is cleared. Every sample also goes to a table exported as CSV.
class Ordinateur : public QWidget
{
    Q_OBJECT

public:
    explicit Ordinateur(QWidget* parent);
    ~Ordinateur() override;

    // The quantities the engine offers, by index (0: none).
    static const int nombreGrandeurs = 11;
    static QString nomGrandeur(int indice);
    static QString uniteGrandeur(int indice);

    bool enAssimilation() const { return m_enAssimilation; }
    int indiceAbscisse() const { return m_indiceAbscisse; }
    int indiceOrdonneeG() const { return m_indiceOrdonneeG; }
    int indiceOrdonneeD() const { return m_indiceOrdonneeD; }

    // One tick: t is the stopwatch's reading; x, g, d the chosen quantities
    // during an acquisition (0 otherwise).
    void actualiser(double t, double x, double g, double d);

    const GraphiqueOrdinateur& graphique() const { return m_graphique; }
    const TableauExport& tableau() const { return m_tableau; }
    // The coordinates under a point of the plot, as the tool tip shows them.
    QString texteInfobulle(const QPoint& position) const;
    // Writes the table to a CSV file; false when the file could not be
    // written whole (it is then left as it was).
    bool exporter(const QString& fichier, const QString& separateur, const QString& pointDecimal) const;

public slots:
    // Starts or stops an acquisition (button, key A, end of the duration).
    void assimiler();
    void changementMinMax();
    void toolTipLoop();

signals:
    void assimilationClic(bool enCours);

protected:
    void paintEvent(QPaintEvent* event) override;

private slots:
    void on_Abscisse_clicked();
    void on_OrdonneeG_clicked();
    void on_OrdonneeD_clicked();
    void on_Assimiler_clicked();
    void on_Reset_clicked();
    void on_MinMax_clicked();
    void on_Export_clicked();

private:
    const QWidget* widgetSous(const QPoint& global, QPoint& ici) const;
    bool gaucheChoisie() const { return m_indiceOrdonneeG != 0; }
    bool droiteChoisie() const { return m_indiceOrdonneeD != 0; }
    void commencer();
    void actualiserExport();
    void avancerCouleurs();
    void echantillonner(double x, double yG, double yD);
    void dessinerNoms(QPainter& painter) const;

    Ui::Ordinateur* ui;
    OrdinateurWidgetMinMax* m_minMax;
    GraphiqueOrdinateur m_graphique;
    TableauExport m_tableau;
    EcheancierMesures m_echeancier;
    SuiviCurseur m_curseur;
    bool m_enAssimilation = false;
    bool m_limitesManuelles = false;
    bool m_limitesFixes = false;
    int m_indiceAbscisse = 0;
    int m_indiceOrdonneeG = 0;
    int m_indiceOrdonneeD = 0;
    int m_couleurG = -1;
    int m_couleurD = -1;
};

#endif
