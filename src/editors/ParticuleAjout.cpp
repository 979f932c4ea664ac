#include "editors/ParticuleAjout.h"
#include "ui_ParticuleAjout.h"

#include "library/TexteCourt.h"
#include "model/DonneeParticule.h"
#include "model/Experience.h"
#include "model/TexteNombre.h"

// The description and the flag are set before the form: adding the first
// species selects it, which already runs the species slot.
ParticuleAjout::ParticuleAjout(Experience* experience, Remplissage::Recipient recipient, QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::ParticuleAjout)
    , m_experience(experience)
    , m_recipient(recipient)
{
    ui->setupUi(this);
    const QString limite = TexteNombre::reel(concentrationMaximale);
    ui->Limite->setText(QStringLiteral("≤ %1").arg(limite));
    ui->Limite->setToolTip(QStringLiteral("Concentration maximale : %1 mol.L⁻¹").arg(limite));
    ui->Concentration->setToolTip(
        QStringLiteral("La concentration ne peut pas dépasser %1 mol.L⁻¹").arg(limite));
    for (const DonneeParticule* espece : m_experience->particules())
        ui->Particule->addItem(TexteCourt::nom(espece->nom()));
}

ParticuleAjout::~ParticuleAjout()
{
    delete ui;
}

int ParticuleAjout::indiceParticule() const
{
    return ui->Particule->currentIndex();
}

double ParticuleAjout::concentration() const
{
    return ui->Concentration->value();
}

bool ParticuleAjout::concentrationPermise(const Experience* experience, Remplissage::Recipient recipient,
                                          int indice)
{
    if (recipient != Remplissage::Burette || !experience || indice < 0 || indice >= experience->nombreParticules())
        return true;
    const int etat = experience->particule(indice)->etat();
    return etat != DonneeParticule::Solide && etat != DonneeParticule::Gazeux;
}

void ParticuleAjout::on_Particule_currentIndexChanged(int index)
{
    if (m_recipient != Remplissage::Burette)
        return;
    const bool permise = concentrationPermise(m_experience, m_recipient, index);
    if (!permise)
        ui->Concentration->setValue(0);
    ui->Concentration->setEnabled(permise);
}

// A value above the limit stays as typed, so that nothing changes behind
// the user's back; the limit turns red and the dialog refuses it.
void ParticuleAjout::on_Concentration_valueChanged(double)
{
    ui->Limite->setStyleSheet(depasse() ? QStringLiteral("color: #c00000; font-weight: bold;") : QString());
    emit concentrationChangee();
}

void ParticuleAjout::on_Retirer_clicked()
{
    emit retirer(this);
}
