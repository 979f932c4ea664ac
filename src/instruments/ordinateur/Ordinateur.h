#ifndef ORDINATEUR_H
#define ORDINATEUR_H

#include "instruments/ordinateur/CurseurLecture.h"
#include "instruments/ordinateur/DessinAnalyse.h"
#include "instruments/ordinateur/GraphiqueOrdinateur.h"
#include "instruments/ordinateur/PilotageAnalyse.h"

#include <QPointer>

namespace Ui {
class Ordinateur;
}
class DialogAnalyseOrdinateur;
class OrdinateurWidgetMinMax;

// The data-logging computer's window. The user picks a quantity for the
// abscissa and one or two for the ordinates; an acquisition samples them
// at a period for a duration, each acquisition in its own colours, until
// the graph is cleared. The runs themselves are AcquisitionsOrdinateur's:
// this window sets them up, plots them, reads them with a cursor, exports
// them as CSV, analyses them (derivative, fitted lines, equivalence) and
// saves the graph as a picture.
class Ordinateur : public PilotageAnalyse
{
    Q_OBJECT

public:
    explicit Ordinateur(QWidget* parent);
    ~Ordinateur() override;

    AcquisitionsOrdinateur& modele() { return *m_modele; }
    const AcquisitionsOrdinateur& modele() const override { return *m_modele; }
    bool enAssimilation() const { return m_modele->enAssimilation(); }

    // One tick, handed to the runs.
    void actualiser(const Mesures& mesures) { m_modele->actualiser(mesures); }
    void actualiser(double t, double x, double g, double d) { m_modele->actualiser(t, x, g, d); }
    void setCouleurColorimetre(int couleur) { m_modele->setCouleurColorimetre(couleur); }

    const GraphiqueOrdinateur& graphique() const { return m_graphique; }
    TableauExport tableau() const { return m_modele->tableau(); }
    // The coordinates under a point of the plot, as the tool tip shows them.
    QString texteInfobulle(const QPoint& position) const;

    const QVector<EnregistrementOrdinateur::Acquisition>& acquisitions() const { return m_modele->acquisitions(); }
    // The runs with the settings and the plot's limits, as saved to a file.
    EnregistrementOrdinateur enregistrement() const;
    // Replaces the graph with saved runs; refused (nothing changed, erreur
    // says why) during an acquisition or when a quantity is unknown here.
    bool restaurer(const EnregistrementOrdinateur& enregistrement, QString& erreur);
    bool sauvegarderAcquisitions(const QString& fichier, QString* raison = nullptr) override;
    bool ouvrirAcquisitions(const QString& fichier, QString& erreur) override;

    // The analysis of one run's left ordinate against the abscissa.
    const AnalyseCourbe& analyse() const override { return m_analyse; }
    int acquisitionAnalysee() const override { return m_acquisitionAnalysee; }
    void setAcquisitionAnalysee(int indice) override;
    void setDeriveeAffichee(bool affichee) override;
    void setVoisins(int voisins) override;
    void setEquivalenceDerivee(bool cherchee) override;
    void ajouterPlage(double debut, double fin);
    void effacerPlages() override;
    QStringList resultatsAnalyse() const override;
    bool grille() const override { return m_graphique.grille(); }
    void setGrille(bool grille) override;

    // The reading cursor: a click on the plot (logger coordinates) takes
    // the nearest sample, an arrow steps from it.
    void cliquerGraphique(const QPoint& position);
    // A drag across the plot between two pixels adds a range to the analysis.
    void glisserGraphique(int debut, int fin);
    const CurseurLecture& lecture() const { return m_lecture; }
    // "x ; left ; right" of the cursor's sample, with their units.
    QString texteLecture() const override;

    // The plot, its texts and the analysis drawn as on screen, with every
    // dot drawn through the painter (for pictures saved to a file).
    void dessinerGraphique(QPainter& painter) const;
    // A PNG or SVG picture (by the file's suffix) of the given size.
    bool enregistrerImage(const QString& fichier, const QSize& taille, QString* raison = nullptr) const override;

public slots:
    // Starts or stops an acquisition (button, key A).
    void assimiler();
    void changementMinMax();

signals:
    void assimilationClic(bool enCours);

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private slots:
    void on_Abscisse_clicked();
    void on_OrdonneeG_clicked();
    void on_OrdonneeD_clicked();
    void on_Assimiler_clicked();
    void on_Reset_clicked();
    void on_MinMax_clicked();
    void on_Export_clicked();
    void on_Analyse_clicked();
    void assimilationChangee(bool enCours);
    void echantillonAjoute(double x, double g, double d);

private:
    // Whether a tip may show with the pointer over that widget.
    bool infobulleAdmise(const QWidget* sous) const;
    bool gaucheChoisie() const { return m_modele->gaucheChoisie(); }
    bool droiteChoisie() const { return m_modele->droiteChoisie(); }
    void actualiserExport();
    void actualiserAnalyse();
    void actualiserNomsEtLegende();
    DessinAnalyse::Curseur curseurDessine() const;

    Ui::Ordinateur* ui;
    AcquisitionsOrdinateur* m_modele;
    OrdinateurWidgetMinMax* m_minMax;
    GraphiqueOrdinateur m_graphique;
    bool m_limitesManuelles = false;
    bool m_limitesFixes = false;
    AnalyseCourbe m_analyse;
    int m_acquisitionAnalysee = -1; // -1: the latest
    CurseurLecture m_lecture;
    QPointer<DialogAnalyseOrdinateur> m_dialogue;
    bool m_glisse = false;
    int m_debutGlisse = 0;
    int m_finGlisse = 0;
};

#endif
