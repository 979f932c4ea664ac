#include "instruments/Ordinateur.h"

#include "files/FichierTexte.h"
#include "instruments/OrdinateurWidgetMinMax.h"
#include "model/TexteNombre.h"
#include "ui_Ordinateur.h"

#include <QApplication>
#include <QCursor>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QMessageBox>
#include <QPainter>
#include <QTimer>
#include <QToolTip>
#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QGraphicsView>

namespace {

const char* const noms[Ordinateur::nombreGrandeurs] = {
    "", "t (en s)", "V (en mL)", "Θ (en °C)", "T (en K)", "pH", "[H3O+] (en mol.L⁻¹)",
    "[HO-] (en mol.L⁻¹)", "σ (en S.m⁻¹)", "A", "T (en %)"};
const char* const unites[Ordinateur::nombreGrandeurs] = {
    "", " s", " mL", "°C", " K", "", " mol.L⁻¹", " mol.L⁻¹", " S.m⁻¹", "", "%"};
const int pollInfobulle = 100;

int couleurSuivante(int couleur)
{
    return (couleur + 1) % GraphiqueOrdinateur::nombreCouleurs;
}

} // namespace

Ordinateur::Ordinateur(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::Ordinateur)
{
    ui->setupUi(this);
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
    return QString::fromUtf8(noms[indice]);
}

QString Ordinateur::uniteGrandeur(int indice)
{
    return QString::fromUtf8(unites[indice]);
}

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

void Ordinateur::assimiler()
{
    if (m_indiceAbscisse == 0 || (!gaucheChoisie() && !droiteChoisie()))
        return;
    m_enAssimilation = !m_enAssimilation;
    if (m_enAssimilation)
        commencer();
    ui->Assimiler->setText(m_enAssimilation ? QStringLiteral("Fin de l'[A]ssimilation")
                                            : QStringLiteral("[A]ssimiler"));
    const QList<QWidget*> commandes = {ui->Reset, ui->Assimilation, ui->MinMax};
    for (QWidget* commande : commandes)
        commande->setEnabled(!m_enAssimilation);
    actualiserExport();
    emit assimilationClic(m_enAssimilation);
}

// Every acquisition of a graph records the same quantities, in new columns.
void Ordinateur::commencer()
{
    ui->Donnees->setEnabled(false);
    avancerCouleurs();
    m_tableau.nouvelleColonne(nomGrandeur(m_indiceAbscisse));
    if (gaucheChoisie())
        m_tableau.nouvelleColonne(nomGrandeur(m_indiceOrdonneeG));
    if (droiteChoisie())
        m_tableau.nouvelleColonne(nomGrandeur(m_indiceOrdonneeD));
}

// Pairs (red, cyan), (green, magenta)... with two ordinates; one colour
// after another with one.
void Ordinateur::avancerCouleurs()
{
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

void Ordinateur::actualiser(double t, double x, double g, double d)
{
    const double periode = ui->DeltaT->value();
    if (!m_enAssimilation) {
        m_echeancier.attendre(t, periode);
        return;
    }
    if (m_echeancier.mesureDue(t, periode))
        echantillonner(x, g, d);
    if (m_echeancier.termine(t, ui->TotalT->value()))
        assimiler();
}

void Ordinateur::echantillonner(double x, double yG, double yD)
{
    m_graphique.adapterLimites(x, yG, yD, m_limitesManuelles, m_limitesFixes);
    const bool gauche = gaucheChoisie();
    const bool droite = droiteChoisie();
    m_tableau.ajouterValeur(TexteNombre::reel(x), TableauExport::X, gauche, droite);
    if (gauche) {
        m_graphique.ajouter({x, yG, true, m_couleurG});
        m_tableau.ajouterValeur(TexteNombre::reel(yG), TableauExport::G, gauche, droite);
    }
    if (droite) {
        m_graphique.ajouter({x, yD, false, m_couleurD});
        m_tableau.ajouterValeur(TexteNombre::reel(yD), TableauExport::D, gauche, droite);
    }
    update();
}

// The limits, the chosen quantities and the settings stay.
void Ordinateur::on_Reset_clicked()
{
    m_graphique.vider();
    m_couleurG = -1;
    m_couleurD = -1;
    ui->Donnees->setEnabled(true);
    m_tableau.vider();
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
    m_limitesFixes = m_limitesManuelles && m_minMax->fixes();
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
    const QStringList separateurs = virgule
        ? QStringList{QStringLiteral("Point-virgule"), QStringLiteral("Tabulation")}
        : QStringList{QStringLiteral("Tabulation"), QStringLiteral("Virgule"), QStringLiteral("Point-virgule")};
    const QString choix = QInputDialog::getItem(this, QStringLiteral("Séparateur"),
                                                QStringLiteral("Quel séparateur de données ?"), separateurs, 0, false);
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
    if (QFileInfo(fichier).suffix().isEmpty())
        fichier += QStringLiteral(".csv");
    if (!exporter(fichier, separateur, virgule ? QStringLiteral(",") : QStringLiteral(".")))
        QMessageBox::critical(this, QStringLiteral("Erreur"),
                              QStringLiteral("Le graphique n'a pas pu être exporté dans %1").arg(fichier));
}

bool Ordinateur::exporter(const QString& fichier, const QString& separateur, const QString& pointDecimal) const
{
    FichierTexte csv;
    csv.ajouter(m_tableau.lignes(separateur, pointDecimal));
    return csv.sauvegarder(fichier);
}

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
    ici = mapFromGlobal(global);
    const QGraphicsProxyWidget* proxy = window()->graphicsProxyWidget();
    if (!proxy || !proxy->scene())
        return sous;
    for (QGraphicsView* vue : proxy->scene()->views()) {
        if (sous != vue->viewport())
            continue;
        const QPointF dansLaScene = vue->mapToScene(vue->viewport()->mapFromGlobal(global));
        const QPoint dansLaFenetre = proxy->mapFromScene(dansLaScene).toPoint();
        ici = mapFrom(window(), dansLaFenetre);
        QWidget* enfant = window()->childAt(dansLaFenetre);
        return enfant ? enfant : window();
    }
    return sous;
}

// Only where the pointer is on the logger itself: not over a dialog or
// another window above it, nor over the limits panel.
void Ordinateur::toolTipLoop()
{
    if (isVisible() && m_indiceAbscisse != 0) {
        const QPoint curseur = QCursor::pos();
        QPoint position;
        const QWidget* sous = widgetSous(curseur, position);
        const bool dessus = sous && (sous == this || sous == ui->Graphique) && !QApplication::activePopupWidget()
            && (!QApplication::activeModalWidget() || QApplication::activeModalWidget() == window());
        if (!dessus)
            position = QPoint(-1, -1);
        if (m_curseur.suivre(position))
            QToolTip::showText(curseur, texteInfobulle(position), this);
    }
    QTimer::singleShot(pollInfobulle, this, &Ordinateur::toolTipLoop);
}

// No background: the computer's picture shows through.
void Ordinateur::paintEvent(QPaintEvent* event)
{
    QWidget::paintEvent(event);
    QPainter painter(this);
    m_graphique.peindre(painter);
    dessinerNoms(painter);
}

void Ordinateur::dessinerNoms(QPainter& painter) const
{
    painter.setPen(QColor(64, 64, 64, 128));
    const QString droite = nomGrandeur(m_indiceOrdonneeD);
    painter.drawText(216, 19, nomGrandeur(m_indiceOrdonneeG));
    painter.drawText(612 - 6 * droite.length(), 19, droite);
    painter.drawText(216, 404, nomGrandeur(m_indiceAbscisse));
}
