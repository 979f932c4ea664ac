#include "instruments/Ordinateur.h"

#include "files/FileText.h"
#include "instruments/OrdinateurWidgetMinMax.h"
#include "model/TexteNombre.h"
#include "ui_Ordinateur.h"

#include <QCursor>
#include <QFileDialog>
#include <QInputDialog>
#include <QPainter>
#include <QTimer>
#include <QToolTip>

namespace {

const char* const noms[Ordinateur::nombreGrandeurs] = {
    "", "t (en s)", "V (en mL)", "Θ (en °C)", "T (en K)", "pH", "[H3O+] (en mol.L⁻¹)",
    "[HO-] (en mol.L⁻¹)", "σ (en S.cm⁻¹)", "A", "T (en %)"};
const char* const unites[Ordinateur::nombreGrandeurs] = {
    "", " s", " mL", "°C", " K", "", " mol.L⁻¹", " mol.L⁻¹", " S.cm⁻¹", "", "%"};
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
    const QList<QWidget*> commandes = {ui->Reset, ui->Assimilation, ui->MinMax, ui->Export};
    for (QWidget* commande : commandes)
        commande->setEnabled(!m_enAssimilation);
    emit assimiliationClic(m_enAssimilation);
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
    update();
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

void Ordinateur::on_Export_clicked()
{
    // Cancelling a choice keeps its first item.
    const QString separateur =
        QInputDialog::getItem(this, QStringLiteral("Séparateur"), QStringLiteral("Quel séparateur de données ?"),
                              {QStringLiteral("Tabulation"), QStringLiteral("Virgule")}, 0, false)
            == QLatin1String("Tabulation")
        ? QStringLiteral("\t")
        : QStringLiteral(",");
    const QString pointDecimal =
        QInputDialog::getItem(this, QStringLiteral("Point décimal"), QStringLiteral("Quel point décimal ?"),
                              {QStringLiteral("Virgule"), QStringLiteral("Point")}, 0, false)
            == QLatin1String("Virgule")
        ? QStringLiteral(",")
        : QStringLiteral(".");
    const QString fichier = QFileDialog::getSaveFileName(this, QStringLiteral("Exporter en .csv"), QString(),
                                                         QStringLiteral("csv *.csv"));
    if (!fichier.isEmpty())
        exporter(fichier, separateur, pointDecimal);
}

void Ordinateur::exporter(const QString& fichier, const QString& separateur, const QString& pointDecimal) const
{
    FileText csv;
    csv.append(m_tableau.lignes(separateur, pointDecimal));
    csv.save(fichier);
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

void Ordinateur::toolTipLoop()
{
    if (isVisible() && m_indiceAbscisse != 0) {
        const QPoint curseur = QCursor::pos();
        const QPoint position = mapFromGlobal(curseur);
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
