#include "Ordinateur.h"

Ordinateur::Ordinateur(QWidget* parent)
    : QWidget(parent)
{
}

void Ordinateur::actualiser(double t, double, double, double)
{
    m_dernierTemps = t;
}

void Ordinateur::assimiler()
{
    m_enAssimilation = !m_enAssimilation;
    emit assimiliationClic(m_enAssimilation);
}
