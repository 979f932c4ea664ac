#include "instruments/Ordinateur.h"

Ordinateur::Ordinateur(QWidget* parent)
    : QWidget(parent)
{
}

void Ordinateur::actualiser(double, double, double, double)
{
}

void Ordinateur::assimiler()
{
    m_enAssimilation = !m_enAssimilation;
    emit assimiliationClic(m_enAssimilation);
}
