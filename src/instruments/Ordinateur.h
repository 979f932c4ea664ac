#ifndef ORDINATEUR_H
#define ORDINATEUR_H

#include "analyse/AnalyseCourbe.h"
#include "engine/Grandeur.h"
#include "engine/Mesures.h"
#include "files/EnregistrementOrdinateur.h"
#include "files/TableauExport.h"
#include "instruments/CurseurLecture.h"
#include "instruments/DessinAnalyse.h"
#include "instruments/EcheancierMesures.h"
#include "instruments/GraphiqueOrdinateur.h"
#include "instruments/SuiviCurseur.h"

#include <QWidget>

namespace Ui {
class Ordinateur;
}
class DialogAnalyseOrdinateur;
class OrdinateurWidgetMinMax;

// The data-logging computer. The user picks a quantity for the abscissa and
// one or two for the ordinates; an acquisition samples them at a period for
// a duration and plots them, each acquisition in its own colours, until the
// graph is cleared. Every sample also goes to a table exported as CSV.
// The recorded runs can be saved with their settings and reopened, read
// with a cursor, shown as a table, analysed (derivative, fitted lines,
// equivalence) and the graph saved as a picture.
class Ordinateur : public QWidget
{
    Q_OBJECT

public:
    explicit Ordinateur(QWidget* parent);
    ~Ordinateur() override;

    // The quantities the laboratory offers, by index (0: none): Grandeur's.
    static constexpr int nombreGrandeurs = Grandeur::nombre;
    static QString nomGrandeur(int indice);
    static QString uniteGrandeur(int indice);

    bool enAssimilation() const { return m_enAssimilation; }
    int indiceAbscisse() const { return m_indiceAbscisse; }
    int indiceOrdonneeG() const { return m_indiceOrdonneeG; }
    int indiceOrdonneeD() const { return m_indiceOrdonneeD; }

    // One tick: the laboratory's measures, from which the chosen quantities
    // are read during an acquisition.
    void actualiser(const Mesures& mesures);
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

    // The recorded runs, one per acquisition, in the order they were taken.
    const QVector<EnregistrementOrdinateur::Acquisition>& acquisitions() const { return m_acquisitions; }
    // The runs with the settings, as saved to a file.
    EnregistrementOrdinateur enregistrement() const;
    // Replaces the graph with saved runs; refused (nothing changed, erreur
    // says why) during an acquisition or when a quantity is unknown here.
    bool restaurer(const EnregistrementOrdinateur& enregistrement, QString& erreur);
    bool sauvegarderAcquisitions(const QString& fichier, QString* raison = nullptr) const;
    bool ouvrirAcquisitions(const QString& fichier, QString& erreur);

    // The analysis of one run's left ordinate against the abscissa.
    const AnalyseCourbe& analyse() const { return m_analyse; }
    int acquisitionAnalysee() const { return m_acquisitionAnalysee; }
    void setAcquisitionAnalysee(int indice);
    void setDeriveeAffichee(bool affichee);
    void setVoisins(int voisins);
    void setEquivalenceDerivee(bool cherchee);
    void ajouterPlage(double debut, double fin);
    void effacerPlages();
    QStringList resultatsAnalyse() const;
    void setGrille(bool grille);

    // The reading cursor: a click on the plot (logger coordinates) takes
    // the nearest sample, an arrow steps from it.
    void cliquerGraphique(const QPoint& position);
    // A drag across the plot between two pixels adds a range to the analysis.
    void glisserGraphique(int debut, int fin);
    const CurseurLecture& lecture() const { return m_lecture; }
    // "x ; left ; right" of the cursor's sample, with their units.
    QString texteLecture() const;

    // The plot, its texts and the analysis drawn as on screen, with every
    // dot drawn through the painter (for pictures saved to a file).
    void dessinerGraphique(QPainter& painter) const;
    // A PNG or SVG picture (by the file's suffix) of the given size.
    bool enregistrerImage(const QString& fichier, const QSize& taille, QString* raison = nullptr) const;

public slots:
    // Starts or stops an acquisition (button, key A, end of the duration).
    void assimiler();
    void changementMinMax();
    void toolTipLoop();
    // The colorimeter's colour (0 red, 1 green, 2 blue): the absorbance and
    // the transmittance sampled are those for it.
    void setCouleurColorimetre(int couleur) { m_couleurColorimetre = couleur; }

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

private:
    const QWidget* widgetSous(const QPoint& global, QPoint& ici) const;
    // Whether a tip may show with the pointer over that widget.
    bool infobulleAdmise(const QWidget* sous) const;
    bool gaucheChoisie() const { return m_indiceOrdonneeG != 0; }
    bool droiteChoisie() const { return m_indiceOrdonneeD != 0; }
    void commencer();
    void actualiserExport();
    void avancerCouleurs();
    void echantillonner(double x, double yG, double yD);
    void actualiserAnalyse();
    void actualiserNomsEtLegende();
    // The chosen quantities' names, abscissa first: the table's headers.
    void nomsColonnes(QString noms[EnregistrementOrdinateur::NombreAxes]) const;
    DessinAnalyse::Curseur curseurDessine() const;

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
    // The last tick's measures, and those of the tick the acquisition
    // started at (the volume of the beaker before any pouring).
    Mesures m_mesures;
    Mesures m_debut;
    // The colour the colorimeter is set to, whose absorbance the logger samples.
    int m_couleurColorimetre = 0;
    QVector<EnregistrementOrdinateur::Acquisition> m_acquisitions;
    AnalyseCourbe m_analyse;
    int m_acquisitionAnalysee = -1; // -1: the latest
    CurseurLecture m_lecture;
    DialogAnalyseOrdinateur* m_dialogue = nullptr;
    bool m_glisse = false;
    int m_debutGlisse = 0;
    int m_finGlisse = 0;
};

#endif
