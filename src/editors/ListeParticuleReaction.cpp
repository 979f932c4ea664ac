/*
 * One row of the reaction editor, whose number box is set up once, at construction, for either a
 * count or an energy. The owner fills the row with setValeurs and reads it back through the
 * getters.
 */
#include "editors/ListeParticuleReaction.h"
#include "ui_ListeParticuleReaction.h"

#include "editors/SaisieReel.h"
#include "library/TexteCourt.h"
#include "model/DonneeParticule.h"
#include "model/DonneeReaction.h"

// The form holds a count, whole; a catalyst row takes any energy the
// simulation file may hold, as it is.
ListeParticuleReaction::ListeParticuleReaction(bool catalyseur,
                                               const QList<DonneeParticule*>& especes,
                                               QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::ListeParticuleReaction)
{
    ui->setupUi(this);
    // Decimals are set before the bounds and the value, because a spin box rounds both to the
    // decimals in force.
    if (catalyseur) {
        ui->Nombre->setDecimals(SaisieReel::toutesDecimales);
        ui->Nombre->setBornes(DonneeReaction::bornesEnergieActivation);
        ui->Nombre->setValue(0);
    } else {
        ui->Nombre->setRange(DonneeReaction::coefficientMin, DonneeReaction::coefficientMax);
    }
    // Adding in list order makes the combo index the species position; the first item added
    // becomes the selection.
    for (const DonneeParticule* espece : especes)
        ui->Particule->addItem(TexteCourt::nom(espece->nom()));
}

ListeParticuleReaction::~ListeParticuleReaction()
{
    delete ui;
}

double ListeParticuleReaction::nombre() const
{
    return ui->Nombre->value();
}

int ListeParticuleReaction::indiceParticule() const
{
    return ui->Particule->currentIndex();
}

// The box clamps the number to its range; an index of -1 clears the selection.
void ListeParticuleReaction::setValeurs(double nombre, int indiceParticule)
{
    ui->Nombre->setValue(nombre);
    ui->Particule->setCurrentIndex(indiceParticule);
}

// The flag is raised before the signal so that a directly connected slot already finds
// aSupprimer() true. The row does not delete itself.
void ListeParticuleReaction::on_Supprimer_clicked()
{
    m_aSupprimer = true;
    emit supprime();
}
