#include "editors/DialogRemplissage.h"
#include "ui_DialogRemplissage.h"

#include "editors/ParticuleAjout.h"

#include <QIcon>
#include <QVBoxLayout>

// The vessel is known before the form: the first capacity added selects
// itself and already runs on_Maximum_currentIndexChanged.
DialogRemplissage::DialogRemplissage(bool becher, int facteur, General* general, QWidget* parent)
    : QDialog(parent)
    , ui(new Ui::DialogRemplissage)
    , m_becher(becher)
    , m_general(general)
{
    ui->setupUi(this);
    ui->Elements->setLayout(new QVBoxLayout);

    if (m_becher) {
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

double DialogRemplissage::volumeMaximal(bool becher, int facteur)
{
    return (becher ? 100.0 : 25.0) * facteur;
}

Remplissage DialogRemplissage::composerRequete(bool becher, int facteur, double volume,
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
    return Remplissage(becher, facteur, volume, temperature, indicesGardes, concentrationsGardees);
}

Remplissage DialogRemplissage::requete() const
{
    QList<int> indices;
    QList<double> concentrations;
    for (const ParticuleAjout* ligne : m_lignes) {
        indices << ligne->indiceParticule();
        concentrations << ligne->concentration();
    }
    return composerRequete(m_becher, m_facteur, ui->Remplir->value(), ui->Temperature->value(),
                           indices, concentrations);
}

void DialogRemplissage::on_Maximum_currentIndexChanged(int index)
{
    m_facteur = facteurCapacite(index);
    ui->Remplir->setMaximum(volumeMaximal(m_becher, m_facteur));
}

void DialogRemplissage::on_Ajouter_clicked()
{
    ParticuleAjout* ligne = new ParticuleAjout(m_general, !m_becher, ui->Elements);
    m_lignes << ligne;
    ui->Elements->layout()->addWidget(ligne);
}

void DialogRemplissage::renvoyerDonnees()
{
    emit remplir(requete());
}

void DialogRemplissage::envoyerAnnuler()
{
    emit annuler();
}
