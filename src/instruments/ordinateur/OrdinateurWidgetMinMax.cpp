/*
 * Keeps the axis-limit form and its save button in step: an edited limit or a toggled box goes
 * through valider, which enables or disables Sauvegarder. A click on it only emits changement; the
 * values stay in the form's widgets, and the getters read them there at the moment of the call.
 * setupUi connects the slots by their names, so renaming a slot or a form object breaks the link.
 */
#include "instruments/ordinateur/OrdinateurWidgetMinMax.h"

#include "ui_OrdinateurWidgetMinMax.h"

#include <QPainter>

OrdinateurWidgetMinMax::OrdinateurWidgetMinMax(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::OrdinateurWidgetMinMax)
{
    ui->setupUi(this);
}

OrdinateurWidgetMinMax::~OrdinateurWidgetMinMax()
{
    delete ui;
}

bool OrdinateurWidgetMinMax::manuelles() const
{
    // Auto ticked means hand-set limits here, so valider lets bad ranges block the button only
    // then.
    return ui->Auto->isChecked();
}

bool OrdinateurWidgetMinMax::fixes() const
{
    return ui->Limite->isChecked();
}

AxeGraphique OrdinateurWidgetMinMax::abscisse() const
{
    return {ui->XMin->value(), ui->XMax->value()};
}

AxeGraphique OrdinateurWidgetMinMax::ordonneeG() const
{
    return {ui->YGMin->value(), ui->YGMax->value()};
}

AxeGraphique OrdinateurWidgetMinMax::ordonneeD() const
{
    return {ui->YDMin->value(), ui->YDMax->value()};
}

void OrdinateurWidgetMinMax::paintEvent(QPaintEvent*)
{
    // An alpha of 225 out of 255 leaves about 12% of what lies behind visible.
    QPainter(this).fillRect(rect(), QColor(196, 196, 196, 225));
}

// Hand-set limits need a range on every axis.
void OrdinateurWidgetMinMax::valider()
{
    // The comparisons are strict: 0 to 0 fails like 5 to 2, and one bad axis is enough.
    const bool valides = ui->XMin->value() < ui->XMax->value()
        && ui->YGMin->value() < ui->YGMax->value() && ui->YDMin->value() < ui->YDMax->value();
    ui->Sauvegarder->setEnabled(!ui->Auto->isChecked() || valides);
}

void OrdinateurWidgetMinMax::on_XMin_valueChanged(double)
{
    valider();
}

void OrdinateurWidgetMinMax::on_XMax_valueChanged(double)
{
    valider();
}

void OrdinateurWidgetMinMax::on_YGMin_valueChanged(double)
{
    valider();
}

void OrdinateurWidgetMinMax::on_YGMax_valueChanged(double)
{
    valider();
}

void OrdinateurWidgetMinMax::on_YDMin_valueChanged(double)
{
    valider();
}

void OrdinateurWidgetMinMax::on_YDMax_valueChanged(double)
{
    valider();
}

void OrdinateurWidgetMinMax::on_Auto_toggled(bool)
{
    valider();
}

void OrdinateurWidgetMinMax::on_Limite_toggled(bool)
{
    valider();
}

void OrdinateurWidgetMinMax::on_Sauvegarder_clicked()
{
    emit changement();
}
