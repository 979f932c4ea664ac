/*
 * One participant row of a reaction: a number and a species picked from a list. The owner fills it
 * with setValeurs, reads it back through the two getters, and is told by a signal when the row
 * should go.
 */
#include "editors/ListeParticuleReaction.h"
#include "ui_ListeParticuleReaction.h"

#include "library/TexteCourt.h"
#include "model/DonneeParticule.h"

// The form holds the count settings; a catalyst row takes any energy.
ListeParticuleReaction::ListeParticuleReaction(bool catalyseur,
                                               const QList<DonneeParticule*>& especes,
                                               QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::ListeParticuleReaction)
{
    ui->setupUi(this);
    if (catalyseur) {
        // Decimals come before the range and value, because the spin box rounds both to its
        // current precision.
        ui->Nombre->setDecimals(18);
        ui->Nombre->setRange(-1e18, 1e18);
        ui->Nombre->setValue(0);
    }
    // Added in list order, so the box's index is the species' position, or -1 when there are no
    // species.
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

void ListeParticuleReaction::setValeurs(double nombre, int indiceParticule)
{
    ui->Nombre->setValue(nombre);
    ui->Particule->setCurrentIndex(indiceParticule);
}

void ListeParticuleReaction::on_Supprimer_clicked()
{
    // Set before the signal, which carries no argument, so a receiver can already tell which row
    // asked.
    m_aSupprimer = true;
    emit supprime();
}
