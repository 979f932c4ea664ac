/*
 * Joins the logger's controls, its runs, its plot and its curve analysis. Button slots change the
 * runs' model, whose signals come back here to lock the controls, widen the plot's limits and ask
 * for a repaint. The plot reads the runs by reference, while the analysis works on a curve copied
 * from one run, so whatever changes the runs, the analysed run or the analysis settings has to go
 * through actualiserAnalyse(). Mouse and key events drive either a reading cursor or the ranges to
 * analyse.
 */
#include "instruments/ordinateur/Ordinateur.h"

#include "engine/Grandeur.h"
#include "instruments/FenetreDialogue.h"
#include "instruments/ordinateur/DialogAnalyseOrdinateur.h"
#include "instruments/ordinateur/ExportCsvOrdinateur.h"
#include "instruments/ordinateur/ImageGraphique.h"
#include "instruments/ordinateur/OrdinateurWidgetMinMax.h"
#include "model/TexteNombre.h"
#include "ui_Ordinateur.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

#include <algorithm>
#include <cmath>

namespace {

// A press and release closer than this are a click, not a drag.
const int glisseMin = 3;
// The derivative's curve keeps a margin from the right axis' ends.
const double margeDerivee = 0.05;

using Axe = EnregistrementOrdinateur::Axe;
constexpr Axe abscisse = EnregistrementOrdinateur::Abscisse;
constexpr Axe gauche = EnregistrementOrdinateur::Gauche;
constexpr Axe droite = EnregistrementOrdinateur::Droite;

// The plot, where a tip is shown (logger coordinates).
QRect zoneInfobulle()
{
    // One pixel less each way than GraphiqueOrdinateur::zoneTrace(), which takes the clicks: the
    // last column and row of the plot can be clicked but show no tip.
    return QRect(AxeGraphique::gauche, AxeGraphique::haut, AxeGraphique::largeur, AxeGraphique::hauteur);
}

} // namespace

// The model must be built before the plot, which keeps a reference to its runs; the order of the
// members in the class ensures it. As a child object, the model is destroyed after the plot, a
// plain member.
Ordinateur::Ordinateur(QWidget* parent)
    : PilotageAnalyse(parent)
    , ui(new Ui::Ordinateur)
    , m_modele(new AcquisitionsOrdinateur(this))
    , m_graphique(m_modele->acquisitions())
{
    ui->setupUi(this);
    ui->DeltaT->setRange(EnregistrementOrdinateur::periodeMin, EnregistrementOrdinateur::periodeMax);
    ui->TotalT->setRange(EnregistrementOrdinateur::dureeMin, EnregistrementOrdinateur::dureeMax);
    // The list is the table of quantities, in its order: the indices are
    // the quantities'.
    ui->Grandeur->clear();
    // Index 0 stands for no quantity, which is why the table is read from 1 and why
    // infobulleAdmise() tests the abscissa against 0.
    ui->Grandeur->addItem(QStringLiteral("Aucune"));
    for (int i = 1; i < Grandeur::nombre; ++i)
        ui->Grandeur->addItem(Grandeur::nom(i));
    // The connections are made below, so the values the controls start with, already held to their
    // ranges, are handed over here by hand.
    m_modele->setPeriode(ui->DeltaT->value());
    m_modele->setDuree(ui->TotalT->value());
    const auto valeurChangee = QOverload<double>::of(&QDoubleSpinBox::valueChanged);
    connect(ui->DeltaT, valeurChangee, m_modele, &AcquisitionsOrdinateur::setPeriode);
    connect(ui->TotalT, valeurChangee, m_modele, &AcquisitionsOrdinateur::setDuree);
    connect(m_modele, &AcquisitionsOrdinateur::assimilationChangee, this, &Ordinateur::assimilationChangee);
    connect(m_modele, &AcquisitionsOrdinateur::echantillonAjoute, this, &Ordinateur::echantillonAjoute);
    // Runs cleared or replaced are drawn anew.
    connect(m_modele, &AcquisitionsOrdinateur::change, this, [this] {
        m_graphique.vider();
        update();
    });
    m_minMax = new OrdinateurWidgetMinMax(this);
    m_minMax->move(width() / 2 - m_minMax->width() / 2, height() / 2 - m_minMax->height() / 2);
    m_minMax->hide();
    connect(m_minMax, &OrdinateurWidgetMinMax::changement, this, &Ordinateur::changementMinMax);
    actualiserExport();
}

// The analysis window belongs to the main window, not to the logger: it
// goes with the logger all the same.
Ordinateur::~Ordinateur()
{
    // The pointer is a QPointer: it is null if the window was never opened or is already
    // destroyed, and deleting null does nothing.
    delete m_dialogue;
    delete ui;
}

void Ordinateur::on_Abscisse_clicked()
{
    m_modele->setIndice(abscisse, ui->Grandeur->currentIndex());
}

void Ordinateur::on_OrdonneeG_clicked()
{
    m_modele->setIndice(gauche, ui->Grandeur->currentIndex());
}

void Ordinateur::on_OrdonneeD_clicked()
{
    m_modele->setIndice(droite, ui->Grandeur->currentIndex());
}

void Ordinateur::on_Assimiler_clicked()
{
    assimiler();
}

void Ordinateur::assimiler()
{
    m_modele->assimiler();
}

// Follows the model's state rather than the button, so that a stop the model decides on updates
// the controls just as a click does.
void Ordinateur::assimilationChangee(bool enCours)
{
    if (enCours) {
        // Not enabled again when the acquisition ends: the choices stay locked while runs are on
        // the graph, until on_Reset_clicked() clears them or restaurer() brings in a record
        // without runs.
        ui->Donnees->setEnabled(false);
        actualiserNomsEtLegende();
    }
    ui->Assimiler->setText(enCours ? QStringLiteral("Fin de l'[A]ssimilation") : QStringLiteral("[A]ssimiler"));
    // With no run picked, the analysis follows the latest one, which changes when an acquisition
    // starts.
    actualiserAnalyse();
    const QList<QWidget*> commandes = {ui->Reset, ui->Assimilation, ui->MinMax};
    for (QWidget* commande : commandes)
        commande->setEnabled(!enCours);
    actualiserExport();
    emit assimilationClic(enCours);
}

void Ordinateur::echantillonAjoute(double x, double g, double d)
{
    // The sample is already counted when this signal arrives, so a count of 1 means it is the
    // first on the graph. The count covers all the runs: a second run's first sample widens the
    // limits instead of starting them afresh.
    m_graphique.adapterLimites(x, g, d, m_limitesManuelles, m_limitesFixes, m_modele->nombreEchantillons() == 1);
    update();
}

// The limits, the chosen quantities and the settings stay. Runs not saved
// would be lost: asked first.
void Ordinateur::on_Reset_clicked()
{
    // The question is asked only when there is something to lose, and No is the default button.
    // Any answer but Yes leaves the runs, the cursor and the analysis untouched.
    if (m_modele->nonEnregistrees()
        && QMessageBox::question(FenetreDialogue::de(this), QStringLiteral("Effacer le graphique"),
               QStringLiteral("Les acquisitions non enregistrées seront perdues. Continuer ?"),
               QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
            != QMessageBox::Yes)
        return;
    m_modele->vider();
    ui->Donnees->setEnabled(true);
    // The picked run, the cursor and the ranges refer to runs that are gone. They are reset before
    // actualiserAnalyse(), which then sets an empty curve.
    m_acquisitionAnalysee = -1;
    m_lecture.effacer();
    m_analyse.effacerPlages();
    actualiserAnalyse();
    actualiserExport();
    update();
}

// An empty graph has nothing to export.
void Ordinateur::actualiserExport()
{
    ui->Export->setEnabled(!enAssimilation() && m_modele->nombreEchantillons() > 0);
}

void Ordinateur::on_MinMax_clicked()
{
    m_minMax->show();
}

void Ordinateur::changementMinMax()
{
    m_limitesManuelles = m_minMax->manuelles();
    // Fixed limits count only with manual ones; restaurer() applies the same rule.
    m_limitesFixes = m_limitesManuelles && m_minMax->fixes();
    // Going back to automatic limits leaves the axes as they are; later samples adapt them.
    if (m_limitesManuelles) {
        m_graphique.abscisse = m_minMax->abscisse();
        m_graphique.ordonneeG = m_minMax->ordonneeG();
        m_graphique.ordonneeD = m_minMax->ordonneeD();
    }
    m_minMax->hide();
    update();
}

void Ordinateur::on_Export_clicked()
{
    if (m_modele->nombreEchantillons() > 0)
        ExportCsvOrdinateur::demander(FenetreDialogue::de(this), m_modele->tableau());
}

// Turns the pixel back into values through the axes' current limits, so the tip gives the
// pointer's coordinates and not those of a sample. One height gives two values when both ordinates
// are chosen, one for each scale.
QString Ordinateur::texteInfobulle(const QPoint& position) const
{
    const QString separateur = QStringLiteral(" ; ");
    QString texte = TexteNombre::reel(m_graphique.abscisse.valeurHorizontale(position.x()), 4)
        + m_modele->unite(abscisse);
    if (gaucheChoisie())
        texte += separateur + TexteNombre::reel(m_graphique.ordonneeG.valeurVerticale(position.y()), 4)
            + m_modele->unite(gauche);
    if (droiteChoisie())
        texte += separateur + TexteNombre::reel(m_graphique.ordonneeD.valeurVerticale(position.y()), 4)
            + m_modele->unite(droite);
    return texte;
}

// Only where the pointer is on the logger itself: not over a dialog or
// another window above it, nor over the limits panel.
bool Ordinateur::infobulleAdmise(const QWidget* sous) const
{
    // A null widget is refused. A modal window blocks the tip unless it is the very window that
    // holds the logger.
    return isVisible() && m_modele->indice(abscisse) != 0 && sous && (sous == this || sous == ui->Graphique)
        && !QApplication::activePopupWidget()
        && (!QApplication::activeModalWidget() || QApplication::activeModalWidget() == window());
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
    // childAt() gives null where no child covers the point: the pointer is then on the logger
    // itself.
    const QWidget* enfant = childAt(aide->pos());
    if (!infobulleAdmise(enfant ? enfant : this) || !zoneInfobulle().contains(aide->pos())) {
        // An ignored tip request is offered to the parent widget, which may have a tip of its own.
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
    // Refreshed at each paint, so a quantity just chosen shows without its slot having to update
    // the plot. This comes before peindre(), which redraws its cached picture if a name or the
    // legend changed.
    actualiserNomsEtLegende();
    QPainter painter(this);
    m_graphique.peindre(painter);
    DessinAnalyse::dessiner(painter, m_graphique, m_analyse, resultatsAnalyse(), curseurDessine());
    // The selection is drawn last, over the analysis, and only during a drag; dessinerGraphique()
    // leaves it out of saved pictures.
    if (m_glisse)
        DessinAnalyse::dessinerSelection(painter, m_debutGlisse, m_finGlisse);
}

// Being const, it draws the names and legend as last set by actualiserNomsEtLegende(). The dots go
// through the painter and not the screen's cache, so they follow the scale of the picture.
void Ordinateur::dessinerGraphique(QPainter& painter) const
{
    m_graphique.dessinerFond(painter);
    m_graphique.dessinerPointsPeintre(painter);
    DessinAnalyse::dessiner(painter, m_graphique, m_analyse, resultatsAnalyse(), curseurDessine());
}

void Ordinateur::actualiserNomsEtLegende()
{
    // The derivative gives its name to the right axis only when no quantity holds that axis.
    const bool deriveeADroite = m_analyse.deriveeAffichee() && !droiteChoisie();
    m_graphique.setNoms(m_modele->nom(abscisse), m_modele->nom(gauche),
        deriveeADroite ? QStringLiteral("dérivée") : m_modele->nom(droite));
    QVector<GraphiqueOrdinateur::Legende> legende;
    const QVector<EnregistrementOrdinateur::Acquisition>& runs = acquisitions();
    for (int a = 0; a < runs.size(); ++a) {
        const QString numero = QStringLiteral(" (%1)").arg(a + 1);
        // A negative colour means the run has no dots for that ordinate. A run with both gives two
        // entries of the same number: the first run's are both marked (1).
        if (runs[a].couleurG >= 0)
            legende.append({m_modele->nom(gauche) + numero, runs[a].couleurG});
        if (runs[a].couleurD >= 0)
            legende.append({m_modele->nom(droite) + numero, runs[a].couleurD});
    }
    m_graphique.setLegende(legende);
}

// The analysed run's left ordinate against the abscissa. Its derivative
// takes the right axis when no quantity holds it, with limits of its own.
void Ordinateur::actualiserAnalyse()
{
    QVector<QPointF> courbe;
    const QVector<EnregistrementOrdinateur::Acquisition>& runs = acquisitions();
    // With three runs and nothing picked, this is index 2. With no run it is -1, and the curve
    // stays empty, as it does for a picked index past the end or without a left ordinate.
    const int a = m_acquisitionAnalysee >= 0 ? m_acquisitionAnalysee : runs.size() - 1;
    if (a >= 0 && a < runs.size() && gaucheChoisie())
        for (const EnregistrementOrdinateur::Echantillon& e : runs[a].echantillons)
            courbe.append(QPointF(e.x, e.g));
    // An empty curve is set too, so that the analysis of earlier runs does not linger.
    m_analyse.setCourbe(courbe);
    if (m_analyse.deriveeAffichee() && !m_analyse.derivee().isEmpty()) {
        double min = m_analyse.derivee().constFirst().y(), max = min;
        for (const QPointF& p : m_analyse.derivee()) {
            min = std::min(min, p.y());
            max = std::max(max, p.y());
        }
        // A derivative from -1 to 3 gets a margin of 0.2, hence an axis from -1.2 to 3.2. The
        // second term serves a constant derivative: at 2 throughout the span is 0, and a margin of
        // 2e-9 keeps the axis from having equal limits.
        const double marge = std::max((max - min) * margeDerivee, 1e-9 * std::max(1.0, std::abs(max)));
        // A quantity on the right axis keeps its readings: its limits only
        // grow to hold the derivative, as they do for a sample.
        if (!droiteChoisie()) {
            m_graphique.ordonneeD = {min - marge, max + marge};
        } else if (!m_limitesFixes) {
            m_graphique.ordonneeD.inclure(min - marge);
            m_graphique.ordonneeD.inclure(max + marge);
        }
    }
    actualiserNomsEtLegende();
    // Sent once the curve, the limits and the names are up to date, so that listeners read the new
    // state.
    emit analyseChangee();
    update();
}

void Ordinateur::setAcquisitionAnalysee(int indice)
{
    // Not checked here: actualiserAnalyse() takes a negative index as the latest run and one past
    // the end as no curve.
    m_acquisitionAnalysee = indice;
    actualiserAnalyse();
}

void Ordinateur::setDeriveeAffichee(bool affichee)
{
    // The setting goes first, as actualiserAnalyse() takes the right axis' limits from the
    // derivative it yields. The setters below keep the same order.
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
    update();
}

QStringList Ordinateur::resultatsAnalyse() const
{
    return m_analyse.resultats(m_modele->unite(abscisse));
}

void Ordinateur::cliquerGraphique(const QPoint& position)
{
    m_lecture.placer(position, acquisitions(), m_graphique, gaucheChoisie(), droiteChoisie());
    emit analyseChangee();
    update();
}

void Ordinateur::glisserGraphique(int debut, int fin)
{
    // A drag starts inside the plot but may end outside it: such an end is brought back to the
    // nearest edge, so the range stays within the abscissa's limits.
    const auto valeur = [&](int pixel) {
        return m_graphique.abscisse.valeurHorizontale(std::clamp(pixel, AxeGraphique::gauche, AxeGraphique::droite));
    };
    ajouterPlage(valeur(debut), valeur(fin));
}

QString Ordinateur::texteLecture() const
{
    // The cursor keeps indices, not a sample, so its run must still exist before it is read.
    if (!m_lecture.actif() || m_lecture.acquisition() >= acquisitions().size())
        return QString();
    const EnregistrementOrdinateur::Echantillon& e
        = acquisitions()[m_lecture.acquisition()].echantillons[m_lecture.echantillon()];
    QString texte = TexteNombre::reel(e.x, 4) + m_modele->unite(abscisse);
    if (gaucheChoisie())
        texte += QStringLiteral(" ; ") + TexteNombre::reel(e.g, 4) + m_modele->unite(gauche);
    if (droiteChoisie())
        texte += QStringLiteral(" ; ") + TexteNombre::reel(e.d, 4) + m_modele->unite(droite);
    return texte;
}

DessinAnalyse::Curseur Ordinateur::curseurDessine() const
{
    DessinAnalyse::Curseur c;
    if (!m_lecture.actif() || m_lecture.acquisition() >= acquisitions().size())
        return c;
    const EnregistrementOrdinateur::Echantillon& e
        = acquisitions()[m_lecture.acquisition()].echantillons[m_lecture.echantillon()];
    c.actif = true;
    c.x = e.x;
    c.gauche = gaucheChoisie();
    // The mark sits on the left curve when there is one, otherwise on the right one; c.gauche
    // tells the drawing which scale y belongs to.
    c.y = c.gauche ? e.g : e.d;
    c.texte = QStringLiteral("Curseur : ") + texteLecture();
    return c;
}

void Ordinateur::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !GraphiqueOrdinateur::zoneTrace().contains(event->pos())) {
        QWidget::mousePressEvent(event);
        return;
    }
    // The arrow keys reach keyPressEvent() only when the logger has the focus.
    setFocus(Qt::MouseFocusReason);
    m_glisse = true;
    // Both ends start at the press, so a release without a move has length 0 and counts as a
    // click.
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
    // Cleared first, so that the repaint asked for below no longer draws the selection.
    m_glisse = false;
    m_finGlisse = event->pos().x();
    // Only the horizontal distance counts: 2 pixels make a click and 3 a drag, while a purely
    // vertical move is still a click, read where the button is released.
    if (std::abs(m_finGlisse - m_debutGlisse) < glisseMin)
        cliquerGraphique(event->pos());
    else
        glisserGraphique(m_debutGlisse, m_finGlisse);
}

// Other keys go on to the laboratory (key A starts an acquisition).
void Ordinateur::keyPressEvent(QKeyEvent* event)
{
    const int pas = event->key() == Qt::Key_Left ? -1 : event->key() == Qt::Key_Right ? 1 : 0;
    // Without an active cursor, the arrows are passed on like the other keys.
    if (pas == 0 || !m_lecture.actif()) {
        QWidget::keyPressEvent(event);
        return;
    }
    m_lecture.avancer(pas, acquisitions());
    emit analyseChangee();
    update();
}

void Ordinateur::on_Analyse_clicked()
{
    // Created at the first use and then kept; the QPointer turns null if the window is destroyed,
    // and the next click makes another.
    if (!m_dialogue)
        m_dialogue = new DialogAnalyseOrdinateur(this);
    m_dialogue->show();
    m_dialogue->raise();
}

EnregistrementOrdinateur Ordinateur::enregistrement() const
{
    EnregistrementOrdinateur e = m_modele->enregistrement();
    e.limitesManuelles = m_limitesManuelles;
    e.limitesFixes = m_limitesFixes;
    const AxeGraphique axes[3] = {m_graphique.abscisse, m_graphique.ordonneeG, m_graphique.ordonneeD};
    for (int a = 0; a < 3; ++a) {
        // The limits are stored as pairs of minimum and maximum: 0 and 1 for the abscissa, 2 and 3
        // for the left axis, 4 and 5 for the right one. restaurer() reads them back in this order.
        e.limites[2 * a] = axes[a].min;
        e.limites[2 * a + 1] = axes[a].max;
    }
    return e;
}

// The cursor and the analysed ranges belong to the runs they were taken on.
bool Ordinateur::restaurer(const EnregistrementOrdinateur& e, QString& erreur)
{
    // The model comes first because it may refuse the record: nothing in this window has changed
    // by then.
    if (!m_modele->restaurer(e, erreur))
        return false;
    m_acquisitionAnalysee = -1;
    m_lecture.effacer();
    m_analyse.effacerPlages();
    // The controls' precision is the settings': a value they round is
    // sampled and saved as they show it.
    ui->DeltaT->setValue(e.periode);
    ui->TotalT->setValue(e.duree);
    // setValue() emits nothing when the control already shows the rounded value, and the model
    // would then keep the unrounded one from the record. Hence these explicit calls.
    m_modele->setPeriode(ui->DeltaT->value());
    m_modele->setDuree(ui->TotalT->value());
    m_limitesManuelles = e.limitesManuelles;
    m_limitesFixes = e.limitesManuelles && e.limitesFixes;
    AxeGraphique* axes[3] = {&m_graphique.abscisse, &m_graphique.ordonneeG, &m_graphique.ordonneeD};
    for (int a = 0; a < 3; ++a)
        *axes[a] = {e.limites[2 * a], e.limites[2 * a + 1]};
    ui->Donnees->setEnabled(acquisitions().isEmpty());
    actualiserExport();
    // Comes after the limits are restored, since it may widen or replace those of the right axis
    // to hold the derivative.
    actualiserAnalyse();
    return true;
}

bool Ordinateur::sauvegarderAcquisitions(const QString& fichier, QString* raison)
{
    if (!enregistrement().sauvegarder(fichier, raison))
        return false;
    // Only after a successful save: following a failure, on_Reset_clicked() must still warn about
    // the loss.
    m_modele->marquerEnregistrees();
    return true;
}

bool Ordinateur::ouvrirAcquisitions(const QString& fichier, QString& erreur)
{
    EnregistrementOrdinateur e;
    // A file that can't be loaded never reaches restaurer(), so the current graph stays; erreur is
    // passed to both steps.
    return e.charger(fichier, erreur) && restaurer(e, erreur);
}

bool Ordinateur::enregistrerImage(const QString& fichier, const QSize& taille, QString* raison) const
{
    return ImageGraphique::enregistrer(
        fichier, taille, [this](QPainter& painter) { dessinerGraphique(painter); }, raison);
}
