#include "editors/DialogRemplissage.h"
#include "ui_DialogRemplissage.h"

#include "editors/ParticuleAjout.h"
#include "engine/Geometrie.h"
#include "engine/Laboratoire.h"

#include <QDialogButtonBox>
#include <QIcon>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QVBoxLayout>

namespace {
// The window's title bar and borders, which the dialog's own size leaves out.
const int margeCadre = 48;
// At least one row shows, whatever the screen.
const int hauteurLignesMin = 40;
}

// The vessel is known before the form: the first capacity added selects
// itself and already runs on_Maximum_currentIndexChanged.
DialogRemplissage::DialogRemplissage(Remplissage::Recipient recipient, int facteur, Experience* experience,
                                     QWidget* parent)
    : QDialog(parent)
    , ui(new Ui::DialogRemplissage)
    , m_recipient(recipient)
    , m_experience(experience)
{
    ui->setupUi(this);
    auto* rangees = new QVBoxLayout;
    rangees->setAlignment(Qt::AlignTop);
    rangees->setContentsMargins(0, 0, 0, 0);
    ui->Elements->setLayout(rangees);

    if (m_recipient == Remplissage::Becher) {
        ui->Maximum->addItems({QStringLiteral("100 mL"), QStringLiteral("200 mL"),
                               QStringLiteral("400 mL")});
        setWindowTitle(QStringLiteral("Remplir le becher"));
    } else {
        ui->Maximum->addItems({QStringLiteral("25 mL"), QStringLiteral("50 mL")});
        ui->Temperature->setMinimum(0);
        setWindowTitle(QStringLiteral("Remplir la burette"));
    }
    // A factor the vessel does not have selects its nearest capacity.
    ui->Maximum->setCurrentIndex(qBound(0, indiceCapacite(facteur), ui->Maximum->count() - 1));

    connect(this, &QDialog::accepted, this, &DialogRemplissage::renvoyerDonnees);
    connect(this, &QDialog::rejected, this, &DialogRemplissage::envoyerAnnuler);
    setAttribute(Qt::WA_DeleteOnClose);

    // The selection may not have changed: the volume's maximum is set anyway.
    on_Maximum_currentIndexChanged(ui->Maximum->currentIndex());
}

DialogRemplissage::~DialogRemplissage()
{
    delete ui;
}

int DialogRemplissage::indiceCapacite(int facteur)
{
    return facteur == 4 ? 2 : facteur - 1;
}

int DialogRemplissage::facteurCapacite(int indice)
{
    return indice == 2 ? 4 : indice + 1;
}

double DialogRemplissage::volumeMaximal(Remplissage::Recipient recipient, int facteur)
{
    return recipient == Remplissage::Becher ? Geometrie::capaciteBecher(facteur) : Geometrie::capaciteBurette(facteur);
}

Remplissage DialogRemplissage::composerRequete(Remplissage::Recipient recipient, int facteur, double volume,
                                               double temperature, const QList<int>& indices,
                                               const QList<double>& concentrations)
{
    QList<int> indicesGardes;
    QList<double> concentrationsGardees;
    const int n = qMin(indices.size(), concentrations.size());
    for (int i = 0; i < n; ++i) {
        if (indices.at(i) < 0)
            continue;
        indicesGardes << indices.at(i);
        concentrationsGardees << concentrations.at(i);
    }
    return Remplissage(recipient, facteur, volume, temperature, indicesGardes,
        concentrationsGardees);
}

Remplissage DialogRemplissage::requete() const
{
    QList<int> indices;
    QList<double> concentrations;
    for (const ParticuleAjout* ligne : m_lignes) {
        indices << ligne->indiceParticule();
        concentrations << ligne->concentration();
    }
    return composerRequete(m_recipient, m_facteur, ui->Remplir->value(), ui->Temperature->value(),
                           indices, concentrations);
}

void DialogRemplissage::on_Maximum_currentIndexChanged(int index)
{
    m_facteur = facteurCapacite(index);
    ui->Remplir->setMaximum(volumeMaximal(m_recipient, m_facteur));
}

void DialogRemplissage::on_Ajouter_clicked()
{
    ParticuleAjout* ligne = new ParticuleAjout(m_experience, m_recipient, ui->Elements);
    m_lignes << ligne;
    ui->Elements->layout()->addWidget(ligne);
    ligne->show(); // now, for the height below to count it
    connect(ligne, &ParticuleAjout::retirer, this, &DialogRemplissage::retirerLigne);
    connect(ligne, &ParticuleAjout::concentrationChangee, this, &DialogRemplissage::verifierLignes);
    ajusterHauteur();
    ui->Defilement->ensureWidgetVisible(ligne);
}

void DialogRemplissage::retirerLigne(ParticuleAjout* ligne)
{
    if (!m_lignes.removeOne(ligne))
        return;
    ligne->hide();
    ui->Elements->layout()->removeWidget(ligne);
    ligne->deleteLater();
    verifierLignes();
    ajusterHauteur();
}

// OK waits until every concentration is within the limit.
void DialogRemplissage::verifierLignes()
{
    bool valides = true;
    for (const ParticuleAjout* ligne : qAsConst(m_lignes))
        valides = valides && !ligne->depasse();
    ui->buttonBox->button(QDialogButtonBox::Ok)->setEnabled(valides);
}

// The rows take the room the screen leaves beside the rest of the dialog,
// then scroll: the buttons stay on screen however many rows there are.
void DialogRemplissage::ajusterHauteur()
{
    const int hauteurLignes = ui->Elements->layout()->sizeHint().height();
    // As wide as a row, with room for the scroll bar: nothing is cut.
    ui->Defilement->setMinimumWidth(ui->Elements->layout()->minimumSize().width()
                                    + ui->Defilement->verticalScrollBar()->sizeHint().width());
    ui->Defilement->setMinimumHeight(0);
    ui->Defilement->setMaximumHeight(0);
    const int reste = minimumSizeHint().height();
    const QScreen* ecran = screen();
    const QRect place = ecran ? ecran->availableGeometry() : QRect(0, 0, 1024, 768);
    const int hauteurMax = qMax(hauteurLignesMin, place.height() - margeCadre - reste);
    const int hauteur = qMin(hauteurLignes, hauteurMax);
    ui->Defilement->setMaximumHeight(QWIDGETSIZE_MAX);
    ui->Defilement->setMinimumHeight(hauteur);
    layout()->activate();
    resize(qMax(width(), minimumSizeHint().width()), minimumSizeHint().height());
    // Grown downwards, the dialog may pass the bottom of the screen.
    const QRect cadre = frameGeometry();
    if (isVisible() && cadre.bottom() > place.bottom())
        move(x(), qMax(place.top(), place.bottom() - cadre.height()) + (y() - cadre.y()));
}

void DialogRemplissage::accept()
{
    if (m_laboratoire) {
        const PlanRemplissage plan = m_laboratoire->planifier(requete());
        if (!plan.admis()) {
            const QLocale francais(QLocale::French);
            QMessageBox::warning(this, QStringLiteral("Remplissage refusé"),
                QStringLiteral("Ce remplissage porterait le laboratoire à %1 particules, au-delà de son "
                               "maximum de %2 (une particule par micromole). Réduisez le volume ou les "
                               "concentrations.")
                    .arg(francais.toString(plan.particulesApres()), francais.toString(plan.plafond())));
            return;
        }
    }
    QDialog::accept();
}

void DialogRemplissage::renvoyerDonnees()
{
    emit remplir(requete());
}

void DialogRemplissage::envoyerAnnuler()
{
    emit annuler();
}
