/*
 * Samples the chosen quantities while an acquisition runs and hands each sample to the plot, the
 * export table and the list of runs, which must stay in step. New measures enter through
 * actualiser, which asks the schedule whether a sample is due and whether the run is over;
 * assimiler both starts and stops a run. Changes to the runs or to the analysis settings go
 * through actualiserAnalyse, which recomputes the curve, the right axis and the legend before a
 * repaint. Saving copies this state into an EnregistrementOrdinateur, from which restaurer
 * rebuilds the plot, the table and the runs.
 */
#include "instruments/Ordinateur.h"

#include "instruments/DialogAnalyseOrdinateur.h"
#include "instruments/OrdinateurWidgetMinMax.h"
#include "model/TexteNombre.h"
#include "ui_Ordinateur.h"

#include <QApplication>
#include <QBuffer>
#include <QCursor>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QKeyEvent>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QSaveFile>
#include <QSvgGenerator>
#include <QTimer>
#include <QToolTip>
#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QGraphicsView>

#include <algorithm>
#include <cmath>

namespace {

const int pollInfobulle = 100;
// A press and release closer than this are a click, not a drag.
const int glisseMin = 3;
// The derivative's curve keeps a margin from the right axis' ends.
const double margeDerivee = 0.05;

// From -1, which means no colour used yet, this gives 0; after the last index, 11, it wraps to 0.
int couleurSuivante(int couleur)
{
    return (couleur + 1) % GraphiqueOrdinateur::nombreCouleurs;
}

} // namespace

Ordinateur::Ordinateur(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::Ordinateur)
{
    // Creates the widgets used below and connects the on_..._clicked slots by name: renaming a
    // slot or its button without the other breaks the link.
    ui->setupUi(this);
    ui->DeltaT->setRange(EnregistrementOrdinateur::periodeMin, EnregistrementOrdinateur::periodeMax);
    ui->TotalT->setRange(EnregistrementOrdinateur::dureeMin, EnregistrementOrdinateur::dureeMax);
    // The list is the table of quantities, in its order: the indices are
    // the quantities'.
    ui->Grandeur->clear();
    // Index 0 stands for no quantity; assimiler and the tooltips refuse to work while the abscissa
    // holds it.
    ui->Grandeur->addItem(QStringLiteral("Aucune"));
    for (int i = 1; i < nombreGrandeurs; ++i)
        ui->Grandeur->addItem(nomGrandeur(i));
    m_minMax = new OrdinateurWidgetMinMax(this);
    m_minMax->move(width() / 2 - m_minMax->width() / 2, height() / 2 - m_minMax->height() / 2);
    m_minMax->hide();
    connect(m_minMax, &OrdinateurWidgetMinMax::changement, this, &Ordinateur::changementMinMax);
    actualiserExport();
    QTimer::singleShot(pollInfobulle, this, &Ordinateur::toolTipLoop);
}

Ordinateur::~Ordinateur()
{
    delete ui;
}

QString Ordinateur::nomGrandeur(int indice)
{
    return Grandeur::nom(indice);
}

QString Ordinateur::uniteGrandeur(int indice)
{
    return Grandeur::unite(indice);
}

// Copies the list's current row at the moment of the click; moving in the list afterwards does not
// change the axis. The two ordinate slots work the same way.
void Ordinateur::on_Abscisse_clicked()
{
    m_indiceAbscisse = ui->Grandeur->currentIndex();
}

void Ordinateur::on_OrdonneeG_clicked()
{
    m_indiceOrdonneeG = ui->Grandeur->currentIndex();
}

void Ordinateur::on_OrdonneeD_clicked()
{
    m_indiceOrdonneeD = ui->Grandeur->currentIndex();
}

void Ordinateur::on_Assimiler_clicked()
{
    assimiler();
}

// A toggle, called by the button and by actualiser at the end of the duration. Called outside a
// run it would start one, so actualiser checks m_enAssimilation before using it to stop.
void Ordinateur::assimiler()
{
    // A run needs an abscissa and at least one ordinate; otherwise the call does nothing.
    if (m_indiceAbscisse == 0 || (!gaucheChoisie() && !droiteChoisie()))
        return;
    m_enAssimilation = !m_enAssimilation;
    // The new run is appended here, before actualiserAnalyse below looks for the latest run.
    if (m_enAssimilation)
        commencer();
    ui->Assimiler->setText(m_enAssimilation ? QStringLiteral("Fin de l'[A]ssimilation")
                                            : QStringLiteral("[A]ssimiler"));
    actualiserAnalyse();
    const QList<QWidget*> commandes = {ui->Reset, ui->Assimilation, ui->MinMax};
    // A reset during a run would clear the list of runs that echantillonner is still appending to.
    for (QWidget* commande : commandes)
        commande->setEnabled(!m_enAssimilation);
    actualiserExport();
    // Emitted last, so that a receiver finds the new state already in place.
    emit assimilationClic(m_enAssimilation);
}

// Every acquisition of a graph records the same quantities, in new columns.
void Ordinateur::commencer()
{
    ui->Donnees->setEnabled(false);
    // The last measures received become the origin of the run, from which Grandeur::valeur
    // computes the elapsed time.
    m_debut = m_mesures;
    // Must come before the colours are copied into the acquisition below.
    avancerCouleurs();
    QString noms[EnregistrementOrdinateur::NombreAxes];
    nomsColonnes(noms);
    m_tableau.nouvelleAcquisition(noms, gaucheChoisie(), droiteChoisie());
    EnregistrementOrdinateur::Acquisition acquisition;
    // A colour of -1 marks an ordinate this run does not record; the legend skips it.
    acquisition.couleurG = gaucheChoisie() ? m_couleurG : -1;
    acquisition.couleurD = droiteChoisie() ? m_couleurD : -1;
    m_acquisitions.append(acquisition);
    actualiserNomsEtLegende();
}

// Pairs (red, cyan), (green, magenta)... with two ordinates; one colour
// after another with one.
void Ordinateur::avancerCouleurs()
{
    // With two ordinates the pairs run (0, 1), (2, 3) up to (10, 11), then (0, 1) again. The
    // restart test compares with the number of colours minus 2, so that number must stay even.
    if (gaucheChoisie() && droiteChoisie()) {
        const bool recommencer = m_couleurG == -1 || m_couleurG == GraphiqueOrdinateur::nombreCouleurs - 2;
        m_couleurG = recommencer ? 0 : m_couleurG + 2;
        m_couleurD = m_couleurG + 1;
    } else if (gaucheChoisie()) {
        m_couleurG = couleurSuivante(m_couleurG);
    } else {
        m_couleurD = couleurSuivante(m_couleurD);
    }
}

// A sample whose quantities cannot all be computed (the logarithm of
// zero, the inverse of a time at its start) is left out: a point at an
// infinite place would make the automatic limits infinite.
void Ordinateur::actualiser(const Mesures& mesures)
{
    // Stored before anything else, even outside a run, because commencer takes its origin from
    // here.
    m_mesures = mesures;
    const double t = Grandeur::valeur(Grandeur::Temps, mesures, m_debut);
    if (!m_enAssimilation) {
        // Outside a run only the time matters: the overload returns before it reads the three
        // zeros.
        actualiser(t, 0, 0, 0);
        return;
    }
    const double x = Grandeur::valeur(m_indiceAbscisse, mesures, m_debut, m_couleurColorimetre);
    const double g = Grandeur::valeur(m_indiceOrdonneeG, mesures, m_debut, m_couleurColorimetre);
    const double d = Grandeur::valeur(m_indiceOrdonneeD, mesures, m_debut, m_couleurColorimetre);
    // All three values are tested, even that of an ordinate without a quantity, so a sample is
    // kept only if Grandeur::valeur gives a finite number for index 0 too.
    if (std::isfinite(x) && std::isfinite(g) && std::isfinite(d)) {
        actualiser(t, x, g, d);
        return;
    }
    // The sampling clock still runs, and the duration still ends the run.
    const double periode = ui->DeltaT->value();
    m_echeancier.mesureDue(t, periode);
    if (m_echeancier.termine(t, ui->TotalT->value()))
        assimiler();
}

// The period and the duration are read from the form at each call, so an edit takes effect with
// the next measures.
void Ordinateur::actualiser(double t, double x, double g, double d)
{
    const double periode = ui->DeltaT->value();
    if (!m_enAssimilation) {
        m_echeancier.attendre(t, periode);
        return;
    }
    // Sampling comes before the test for the end: a sample due at the very moment the duration
    // runs out is still recorded.
    if (m_echeancier.mesureDue(t, periode))
        echantillonner(x, g, d);
    if (m_echeancier.termine(t, ui->TotalT->value()))
        assimiler();
}

void Ordinateur::echantillonner(double x, double yG, double yD)
{
    // Must precede ajouter: the first sample sets the limits around itself only while the plot is
    // still empty.
    m_graphique.adapterLimites(x, yG, yD, m_limitesManuelles, m_limitesFixes);
    const bool gauche = gaucheChoisie();
    const bool droite = droiteChoisie();
    // An ordinate without a quantity is stored as 0, which keeps the sample's shape the same; the
    // plot gets no point for it.
    const EnregistrementOrdinateur::Echantillon echantillon {x, gauche ? yG : 0, droite ? yD : 0};
    m_tableau.ajouterEchantillon(echantillon, gauche, droite);
    if (gauche)
        m_graphique.ajouter({x, yG, true, m_couleurG});
    if (droite)
        m_graphique.ajouter({x, yD, false, m_couleurD});
    if (!m_acquisitions.isEmpty())
        m_acquisitions.last().echantillons.append(echantillon);
    update();
}

// The limits, the chosen quantities and the settings stay.
void Ordinateur::on_Reset_clicked()
{
    m_graphique.vider();
    // Back to -1, so the next run starts again from the first colours.
    m_couleurG = -1;
    m_couleurD = -1;
    ui->Donnees->setEnabled(true);
    m_tableau.vider();
    m_acquisitions.clear();
    // -1 means that the analysis follows the latest run.
    m_acquisitionAnalysee = -1;
    // The reading cursor refers to a run and a sample by index, so it is dropped along with the
    // runs.
    m_lecture.effacer();
    m_analyse.effacerPlages();
    // Called once the runs are gone, so the analysis receives an empty curve.
    actualiserAnalyse();
    actualiserExport();
    update();
}

// An empty graph has nothing to export.
void Ordinateur::actualiserExport()
{
    ui->Export->setEnabled(!m_enAssimilation && m_tableau.echantillons());
}

void Ordinateur::on_MinMax_clicked()
{
    m_minMax->show();
}

void Ordinateur::changementMinMax()
{
    m_limitesManuelles = m_minMax->manuelles();
    // Fixed limits count only together with manual ones; restaurer applies the same rule.
    m_limitesFixes = m_limitesManuelles && m_minMax->fixes();
    // On a return to automatic limits the axes keep their present values until a sample or the
    // derivative moves them.
    if (m_limitesManuelles) {
        m_graphique.abscisse = m_minMax->abscisse();
        m_graphique.ordonneeG = m_minMax->ordonneeG();
        m_graphique.ordonneeD = m_minMax->ordonneeD();
    }
    m_minMax->hide();
    update();
}

// The decimal mark is chosen first, so that the separators offered can
// never be confused with it; cancelling a choice keeps its first item.
void Ordinateur::on_Export_clicked()
{
    if (!m_tableau.echantillons())
        return;
    const bool virgule =
        QInputDialog::getItem(this, QStringLiteral("Point décimal"), QStringLiteral("Quel point décimal ?"),
                              {QStringLiteral("Virgule"), QStringLiteral("Point")}, 0, false)
        == QLatin1String("Virgule");
    // With a decimal comma, a comma separator would cut 3,5 into two cells, so it is not offered.
    const QStringList separateurs = virgule
        ? QStringList{QStringLiteral("Point-virgule"), QStringLiteral("Tabulation")}
        : QStringList{QStringLiteral("Tabulation"), QStringLiteral("Virgule"), QStringLiteral("Point-virgule")};
    const QString choix = QInputDialog::getItem(this, QStringLiteral("Séparateur"),
                                                QStringLiteral("Quel séparateur de données ?"), separateurs, 0, false);
    // The tabulation is the default; the two tests below compare with the texts offered above, so
    // a label must be changed in both places.
    QString separateur = QStringLiteral("\t");
    if (choix == QLatin1String("Virgule"))
        separateur = QStringLiteral(",");
    else if (choix == QLatin1String("Point-virgule"))
        separateur = QStringLiteral(";");

    QFileDialog dialogue(this, QStringLiteral("Exporter en .csv"), QString(), QStringLiteral("csv (*.csv)"));
    dialogue.setAcceptMode(QFileDialog::AcceptSave);
    dialogue.setDefaultSuffix(QStringLiteral("csv"));
    if (dialogue.exec() != QDialog::Accepted || dialogue.selectedFiles().isEmpty())
        return;
    QString fichier = dialogue.selectedFiles().constFirst();
    // Catches a name that still has no suffix after the dialog's own default.
    if (QFileInfo(fichier).suffix().isEmpty())
        fichier += QStringLiteral(".csv");
    if (!exporter(fichier, separateur, virgule ? QStringLiteral(",") : QStringLiteral(".")))
        QMessageBox::critical(this, QStringLiteral("Erreur"),
                              QStringLiteral("Le graphique n'a pas pu être exporté dans %1").arg(fichier));
}

bool Ordinateur::exporter(const QString& fichier, const QString& separateur, const QString& pointDecimal) const
{
    return m_tableau.exporter(fichier, separateur, pointDecimal);
}

// The position is in this widget's pixels. Both ordinates are read at the same height, each
// through its own axis, so one pixel can give two different values.
QString Ordinateur::texteInfobulle(const QPoint& position) const
{
    const QString separateur = QStringLiteral(" ; ");
    QString texte = TexteNombre::reel(m_graphique.abscisse.valeurHorizontale(position.x()), 4)
        + uniteGrandeur(m_indiceAbscisse);
    if (gaucheChoisie())
        texte += separateur + TexteNombre::reel(m_graphique.ordonneeG.valeurVerticale(position.y()), 4)
            + uniteGrandeur(m_indiceOrdonneeG);
    if (droiteChoisie())
        texte += separateur + TexteNombre::reel(m_graphique.ordonneeD.valeurVerticale(position.y()), 4)
            + uniteGrandeur(m_indiceOrdonneeD);
    return texte;
}

// The widget under the global point, and the point in this widget. Shown
// in a scaled view (a graphics scene holding the laboratory through a
// proxy), the window system sees only the view's viewport there: the point
// goes through the view and the proxy to the laboratory's own widgets.
const QWidget* Ordinateur::widgetSous(const QPoint& global, QPoint& ici) const
{
    QWidget* sous = QApplication::widgetAt(global);
    // The answer for a plain window; it is replaced below when the pointer is over a view of the
    // scene.
    ici = mapFromGlobal(global);
    const QGraphicsProxyWidget* proxy = window()->graphicsProxyWidget();
    if (!proxy || !proxy->scene())
        return sous;
    for (QGraphicsView* vue : proxy->scene()->views()) {
        // A scene can have several views; only the one whose viewport lies under the pointer gives
        // the right scale and scroll.
        if (sous != vue->viewport())
            continue;
        // The point goes from the screen to the viewport, to the scene, to the window inside the
        // proxy, and lastly to this widget. Skipping a step would lose the zoom or the scroll.
        const QPointF dansLaScene = vue->mapToScene(vue->viewport()->mapFromGlobal(global));
        const QPoint dansLaFenetre = proxy->mapFromScene(dansLaScene).toPoint();
        ici = mapFrom(window(), dansLaFenetre);
        QWidget* enfant = window()->childAt(dansLaFenetre);
        // childAt gives null where the window has no child, and the window itself is then the
        // widget under the point.
        return enfant ? enfant : window();
    }
    return sous;
}

// Only where the pointer is on the logger itself: not over a dialog or
// another window above it, nor over the limits panel.
bool Ordinateur::infobulleAdmise(const QWidget* sous) const
{
    // An open popup or modal dialog suppresses the tip, unless the modal window is the one that
    // holds the logger.
    return isVisible() && m_indiceAbscisse != 0 && sous && (sous == this || sous == ui->Graphique)
        && !QApplication::activePopupWidget()
        && (!QApplication::activeModalWidget() || QApplication::activeModalWidget() == window());
}

void Ordinateur::toolTipLoop()
{
    if (isVisible() && m_indiceAbscisse != 0) {
        const QPoint curseur = QCursor::pos();
        QPoint position;
        const QWidget* sous = widgetSous(curseur, position);
        // (-1, -1) stands for a pointer that is elsewhere. It still goes to suivre, so the tracker
        // hears of each pass and not only of the admitted ones.
        if (!infobulleAdmise(sous))
            position = QPoint(-1, -1);
        if (m_curseur.suivre(position))
            QToolTip::showText(curseur, texteInfobulle(position), this);
    }
    // Armed again at the end of each pass, even while the logger is hidden, so the polling goes on
    // and two passes cannot overlap.
    QTimer::singleShot(pollInfobulle, this, &Ordinateur::toolTipLoop);
}

// The toolkit's own request for a tip, where the pointer rests: it carries
// its position, which a scaled view has already brought through its proxy
// into this widget, so the tip does not depend on where the window system
// puts the pointer (a view larger than the screen, a device pixel ratio).
bool Ordinateur::event(QEvent* event)
{
    if (event->type() != QEvent::ToolTip)
        return QWidget::event(event);
    const auto* aide = static_cast<QHelpEvent*>(event);
    const QWidget* enfant = childAt(aide->pos());
    // childAt gives null over a bare part of the logger, which then counts as the logger itself.
    if (!infobulleAdmise(enfant ? enfant : this) || !SuiviCurseur::zone().contains(aide->pos())) {
        // Left ignored, so that Qt can offer the request to the parent widget.
        event->ignore();
        return true;
    }
    QToolTip::showText(aide->globalPos(), texteInfobulle(aide->pos()), this);
    return true;
}

// No background: the computer's picture shows through.
void Ordinateur::paintEvent(QPaintEvent* event)
{
    QWidget::paintEvent(event);
    // Choosing a quantity only stores its index, so the names are brought up to date here, just
    // before they are drawn.
    actualiserNomsEtLegende();
    QPainter painter(this);
    // The order sets the layers: the plot, then the analysis over it, then the range being
    // dragged.
    m_graphique.peindre(painter);
    DessinAnalyse::dessiner(painter, m_graphique, m_analyse, resultatsAnalyse(), curseurDessine());
    if (m_glisse)
        DessinAnalyse::dessinerSelection(painter, m_debutGlisse, m_finGlisse);
}

// Draws straight through the painter for enregistrerImage, without peindre and without the drag
// selection. It uses the names and legend last set by actualiserNomsEtLegende, which it cannot
// refresh, being const.
void Ordinateur::dessinerGraphique(QPainter& painter) const
{
    m_graphique.dessinerFond(painter);
    m_graphique.dessinerPointsPeintre(painter);
    DessinAnalyse::dessiner(painter, m_graphique, m_analyse, resultatsAnalyse(), curseurDessine());
}

void Ordinateur::nomsColonnes(QString noms[EnregistrementOrdinateur::NombreAxes]) const
{
    noms[EnregistrementOrdinateur::Abscisse] = nomGrandeur(m_indiceAbscisse);
    noms[EnregistrementOrdinateur::Gauche] = nomGrandeur(m_indiceOrdonneeG);
    noms[EnregistrementOrdinateur::Droite] = nomGrandeur(m_indiceOrdonneeD);
}

void Ordinateur::actualiserNomsEtLegende()
{
    // The right axis is named after the derivative only when no quantity holds it.
    const bool deriveeADroite = m_analyse.deriveeAffichee() && !droiteChoisie();
    m_graphique.setNoms(nomGrandeur(m_indiceAbscisse), nomGrandeur(m_indiceOrdonneeG),
        deriveeADroite ? QStringLiteral("dérivée") : nomGrandeur(m_indiceOrdonneeD));
    QVector<GraphiqueOrdinateur::Legende> legende;
    for (int a = 0; a < m_acquisitions.size(); ++a) {
        // Runs are numbered from 1 for the reader: index 0 shows as (1).
        const QString numero = QStringLiteral(" (%1)").arg(a + 1);
        if (m_acquisitions[a].couleurG >= 0)
            legende.append({nomGrandeur(m_indiceOrdonneeG) + numero, m_acquisitions[a].couleurG});
        if (m_acquisitions[a].couleurD >= 0)
            legende.append({nomGrandeur(m_indiceOrdonneeD) + numero, m_acquisitions[a].couleurD});
    }
    m_graphique.setLegende(legende);
}

// The analysed run's left ordinate against the abscissa. Its derivative
// takes the right axis when no quantity holds it, with limits of its own.
void Ordinateur::actualiserAnalyse()
{
    QVector<QPointF> courbe;
    // With no run picked, three runs give index 2, the latest; without runs the index is -1 and
    // the curve stays empty. An index past the end also gives an empty curve.
    const int a = m_acquisitionAnalysee >= 0 ? m_acquisitionAnalysee : m_acquisitions.size() - 1;
    if (a >= 0 && a < m_acquisitions.size() && gaucheChoisie())
        for (const EnregistrementOrdinateur::Echantillon& e : m_acquisitions[a].echantillons)
            courbe.append(QPointF(e.x, e.g));
    // The curve is handed over before the derivative is read, so that the limits below match the
    // run now analysed.
    m_analyse.setCourbe(courbe);
    if (m_analyse.deriveeAffichee() && !m_analyse.derivee().isEmpty()) {
        double min = m_analyse.derivee().constFirst().y(), max = min;
        for (const QPointF& p : m_analyse.derivee()) {
            min = std::min(min, p.y());
            max = std::max(max, p.y());
        }
        // A derivative from 0 to 2 gets a margin of 0.1 and an axis from -0.1 to 2.1. A flat one
        // at 5 has no extent, and the second term gives it 5e-9, which keeps the two limits apart.
        const double marge = std::max((max - min) * margeDerivee, 1e-9 * std::max(1.0, std::abs(max)));
        // A quantity on the right axis keeps its readings: its limits only
        // grow to hold the derivative, as they do for a sample.
        if (!droiteChoisie()) {
            // Replaced outright, so this axis can shrink as well as grow when the run or the
            // smoothing changes.
            m_graphique.ordonneeD = {min - marge, max + marge};
        } else if (!m_limitesFixes) {
            m_graphique.ordonneeD.inclure(min - marge);
            m_graphique.ordonneeD.inclure(max + marge);
        }
    }
    actualiserNomsEtLegende();
    // The dialog exists only once it has been asked for.
    if (m_dialogue)
        m_dialogue->actualiser();
    update();
}

// A negative index makes the analysis follow the latest run.
void Ordinateur::setAcquisitionAnalysee(int indice)
{
    m_acquisitionAnalysee = indice;
    actualiserAnalyse();
}

void Ordinateur::setDeriveeAffichee(bool affichee)
{
    m_analyse.setDeriveeAffichee(affichee);
    actualiserAnalyse();
}

void Ordinateur::setVoisins(int voisins)
{
    m_analyse.setVoisins(voisins);
    actualiserAnalyse();
}

void Ordinateur::setEquivalenceDerivee(bool cherchee)
{
    m_analyse.setEquivalenceDerivee(cherchee);
    actualiserAnalyse();
}

// The bounds are values on the abscissa, not pixels; glisserGraphique converts them for a drag.
void Ordinateur::ajouterPlage(double debut, double fin)
{
    m_analyse.ajouterPlage(debut, fin);
    actualiserAnalyse();
}

void Ordinateur::effacerPlages()
{
    m_analyse.effacerPlages();
    actualiserAnalyse();
}

void Ordinateur::setGrille(bool grille)
{
    m_graphique.setGrille(grille);
    // The grid does not touch the analysis, so a repaint is enough.
    update();
}

QStringList Ordinateur::resultatsAnalyse() const
{
    return m_analyse.resultats(uniteGrandeur(m_indiceAbscisse));
}

void Ordinateur::cliquerGraphique(const QPoint& position)
{
    m_lecture.placer(position, m_acquisitions, m_graphique, gaucheChoisie(), droiteChoisie());
    if (m_dialogue)
        m_dialogue->actualiser();
    update();
}

void Ordinateur::glisserGraphique(int debut, int fin)
{
    // A drag may end outside the plot: the pixel is first brought back between the ends of the
    // axis, so the range stays within the limits shown.
    const auto valeur = [&](int pixel) {
        return m_graphique.abscisse.valeurHorizontale(std::clamp(pixel, AxeGraphique::gauche, AxeGraphique::droite));
    };
    // Passed in the order of the drag: one made from right to left gives a start greater than its
    // end.
    ajouterPlage(valeur(debut), valeur(fin));
}

QString Ordinateur::texteLecture() const
{
    // The cursor keeps indices, not a copy of the sample, so its run is checked against the list
    // before it is read. Without a valid reading the text is null.
    if (!m_lecture.actif() || m_lecture.acquisition() >= m_acquisitions.size())
        return QString();
    const EnregistrementOrdinateur::Echantillon& e
        = m_acquisitions[m_lecture.acquisition()].echantillons[m_lecture.echantillon()];
    QString texte = TexteNombre::reel(e.x, 4) + uniteGrandeur(m_indiceAbscisse);
    if (gaucheChoisie())
        texte += QStringLiteral(" ; ") + TexteNombre::reel(e.g, 4) + uniteGrandeur(m_indiceOrdonneeG);
    if (droiteChoisie())
        texte += QStringLiteral(" ; ") + TexteNombre::reel(e.d, 4) + uniteGrandeur(m_indiceOrdonneeD);
    return texte;
}

DessinAnalyse::Curseur Ordinateur::curseurDessine() const
{
    DessinAnalyse::Curseur c;
    // The default Curseur is returned, without the active mark set below.
    if (!m_lecture.actif() || m_lecture.acquisition() >= m_acquisitions.size())
        return c;
    const EnregistrementOrdinateur::Echantillon& e
        = m_acquisitions[m_lecture.acquisition()].echantillons[m_lecture.echantillon()];
    c.actif = true;
    c.x = e.x;
    c.gauche = gaucheChoisie();
    // The mark sits on the left ordinate when there is one, otherwise on the right one; gauche
    // tells the drawing which axis scales y.
    c.y = c.gauche ? e.g : e.d;
    c.texte = QStringLiteral("Curseur : ") + texteLecture();
    return c;
}

void Ordinateur::mousePressEvent(QMouseEvent* event)
{
    // A drag can begin only in the plotting area with the left button; other presses keep their
    // usual handling.
    if (event->button() != Qt::LeftButton || !GraphiqueOrdinateur::zoneTrace().contains(event->pos())) {
        QWidget::mousePressEvent(event);
        return;
    }
    // The arrow keys reach keyPressEvent only if the logger has the focus.
    setFocus(Qt::MouseFocusReason);
    m_glisse = true;
    // Only the horizontal position is kept, since a range is an interval of the abscissa. Both
    // ends start equal, so a press without a move has zero length.
    m_debutGlisse = m_finGlisse = event->pos().x();
}

void Ordinateur::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_glisse) {
        QWidget::mouseMoveEvent(event);
        return;
    }
    m_finGlisse = event->pos().x();
    update();
}

void Ordinateur::mouseReleaseEvent(QMouseEvent* event)
{
    if (!m_glisse) {
        QWidget::mouseReleaseEvent(event);
        return;
    }
    m_glisse = false;
    m_finGlisse = event->pos().x();
    // Pressed at 200 and released at 202, it is a click and places the cursor; released at 203, it
    // is a drag and adds a range.
    if (std::abs(m_finGlisse - m_debutGlisse) < glisseMin)
        cliquerGraphique(event->pos());
    else
        glisserGraphique(m_debutGlisse, m_finGlisse);
}

// Other keys go on to the laboratory (key A starts an acquisition).
void Ordinateur::keyPressEvent(QKeyEvent* event)
{
    // Left gives -1, right gives 1 and other keys 0. Without an active cursor the arrows too are
    // passed on.
    const int pas = event->key() == Qt::Key_Left ? -1 : event->key() == Qt::Key_Right ? 1 : 0;
    if (pas == 0 || !m_lecture.actif()) {
        QWidget::keyPressEvent(event);
        return;
    }
    m_lecture.avancer(pas, m_acquisitions);
    if (m_dialogue)
        m_dialogue->actualiser();
    update();
}

void Ordinateur::on_Analyse_clicked()
{
    // Made at the first request and used again while m_dialogue is set; the other methods refresh
    // it when the analysis or the cursor changes.
    if (!m_dialogue)
        m_dialogue = new DialogAnalyseOrdinateur(this);
    m_dialogue->actualiser();
    m_dialogue->show();
    m_dialogue->raise();
}

EnregistrementOrdinateur Ordinateur::enregistrement() const
{
    EnregistrementOrdinateur e;
    e.periode = ui->DeltaT->value();
    e.duree = ui->TotalT->value();
    const int indices[3] = {m_indiceAbscisse, m_indiceOrdonneeG, m_indiceOrdonneeD};
    for (int a = 0; a < EnregistrementOrdinateur::NombreAxes; ++a) {
        e.indices[a] = indices[a];
        // The name goes with the index so that restaurer can name a quantity whose index it does
        // not know.
        e.noms[a] = nomGrandeur(indices[a]);
    }
    e.limitesManuelles = m_limitesManuelles;
    e.limitesFixes = m_limitesFixes;
    const AxeGraphique axes[3] = {m_graphique.abscisse, m_graphique.ordonneeG, m_graphique.ordonneeD};
    for (int a = 0; a < 3; ++a) {
        // Limits are stored as pairs: the abscissa at 0 and 1, the left ordinate at 2 and 3, the
        // right one at 4 and 5. restaurer reads them in the same order.
        e.limites[2 * a] = axes[a].min;
        e.limites[2 * a + 1] = axes[a].max;
    }
    e.acquisitions = m_acquisitions;
    return e;
}

// The refusals come before the reset: a record turned down leaves the present runs and settings
// untouched.
bool Ordinateur::restaurer(const EnregistrementOrdinateur& e, QString& erreur)
{
    if (m_enAssimilation) {
        erreur = QStringLiteral("une acquisition est en cours");
        return false;
    }
    for (int a = 0; a < EnregistrementOrdinateur::NombreAxes; ++a)
        if (e.indices[a] < 0 || e.indices[a] >= nombreGrandeurs) {
            erreur = QStringLiteral("grandeur inconnue : %1").arg(e.noms[a]);
            return false;
        }
    // Empties the plot, the table, the runs and the cursor, to which the loops below only append.
    on_Reset_clicked();
    ui->DeltaT->setValue(e.periode);
    ui->TotalT->setValue(e.duree);
    m_indiceAbscisse = e.indices[EnregistrementOrdinateur::Abscisse];
    m_indiceOrdonneeG = e.indices[EnregistrementOrdinateur::Gauche];
    m_indiceOrdonneeD = e.indices[EnregistrementOrdinateur::Droite];
    m_limitesManuelles = e.limitesManuelles;
    m_limitesFixes = e.limitesManuelles && e.limitesFixes;
    AxeGraphique* axes[3] = {&m_graphique.abscisse, &m_graphique.ordonneeG, &m_graphique.ordonneeD};
    for (int a = 0; a < 3; ++a)
        *axes[a] = {e.limites[2 * a], e.limites[2 * a + 1]};
    // Read after the indices are restored, since they tell which ordinates the record uses.
    const bool gauche = gaucheChoisie(), droite = droiteChoisie();
    for (const EnregistrementOrdinateur::Acquisition& acquisition : e.acquisitions) {
        // After the loop these hold the last run's colours, from which avancerCouleurs goes on at
        // the next acquisition.
        m_couleurG = gauche ? acquisition.couleurG : -1;
        m_couleurD = droite ? acquisition.couleurD : -1;
        for (const EnregistrementOrdinateur::Echantillon& s : acquisition.echantillons) {
            if (gauche)
                m_graphique.ajouter({s.x, s.g, true, m_couleurG});
            if (droite)
                m_graphique.ajouter({s.x, s.d, false, m_couleurD});
        }
        m_acquisitions.append(acquisition);
    }
    QString noms[EnregistrementOrdinateur::NombreAxes];
    nomsColonnes(noms);
    // Rebuilt in one go, once the list of runs is complete.
    m_tableau.reconstruire(m_acquisitions, noms, gauche, droite);
    // As after commencer, the quantities stay locked while there are runs, because further runs
    // must record the same ones.
    ui->Donnees->setEnabled(m_acquisitions.isEmpty());
    actualiserExport();
    actualiserAnalyse();
    return true;
}

bool Ordinateur::sauvegarderAcquisitions(const QString& fichier, QString* raison) const
{
    return enregistrement().sauvegarder(fichier, raison);
}

bool Ordinateur::ouvrirAcquisitions(const QString& fichier, QString& erreur)
{
    EnregistrementOrdinateur e;
    // The file is read into a separate record, and restaurer is tried only if that succeeds, so a
    // failed reading leaves the logger as it was.
    return e.charger(fichier, erreur) && restaurer(e, erreur);
}

// The picture shows the part of the logger right of its commands, scaled
// to fit the size asked for, on white.
bool Ordinateur::enregistrerImage(const QString& fichier, const QSize& taille, QString* raison) const
{
    const QRect zone = GraphiqueOrdinateur::zone;
    const auto dessiner = [&](QPainter& painter) {
        // The smaller ratio keeps the proportions. For a zone of 400 by 300 drawn in 800 by 450,
        // the ratios are 2 and 1.5: at 1.5 the drawing is 600 by 450, with 100 left on each side.
        const double echelle = std::min(double(taille.width()) / zone.width(), double(taille.height()) / zone.height());
        painter.fillRect(QRect(QPoint(0, 0), taille), Qt::white);
        painter.translate(
            (taille.width() - echelle * zone.width()) / 2, (taille.height() - echelle * zone.height()) / 2);
        painter.scale(echelle, echelle);
        // Applied first to the points drawn: the zone's corner goes to the origin, and then come
        // the scale and the centring.
        painter.translate(-zone.topLeft());
        dessinerGraphique(painter);
    };
    // The picture is built in memory first, so a failed encoding does not touch the file.
    QBuffer tampon;
    tampon.open(QIODevice::WriteOnly);
    if (QFileInfo(fichier).suffix().compare(QLatin1String("svg"), Qt::CaseInsensitive) == 0) {
        QSvgGenerator svg;
        svg.setOutputDevice(&tampon);
        svg.setSize(taille);
        svg.setViewBox(QRect(QPoint(0, 0), taille));
        svg.setTitle(QStringLiteral("Graphique d'Ondivar"));
        // The painter is destroyed at the end of this branch, which completes the SVG before the
        // buffer is written out.
        QPainter painter(&svg);
        dessiner(painter);
    } else {
        QImage image(taille, QImage::Format_ARGB32_Premultiplied);
        {
            // The inner block ends the painting before the image is encoded.
            QPainter painter(&image);
            dessiner(painter);
        }
        if (!image.save(&tampon, "PNG")) {
            if (raison)
                *raison = QStringLiteral("l'image n'a pas pu être encodée");
            return false;
        }
    }
    // QSaveFile replaces the target only at commit, so an existing picture survives a failed or
    // partial write.
    QSaveFile sortie(fichier);
    if (!sortie.open(QIODevice::WriteOnly) || sortie.write(tampon.data()) != tampon.data().size() || !sortie.commit()) {
        if (raison)
            *raison = sortie.errorString();
        return false;
    }
    return true;
}
