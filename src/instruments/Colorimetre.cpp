#include "instruments/Colorimetre.h"

Colorimetre::Colorimetre(General* general, QWidget* parent)
    : Instrument(general, parent)
{
}

void Colorimetre::actualiser(double rouge, double vert, double bleu)
{
    const double absorbances[3] = {rouge, vert, bleu};
    setValeur(absorbances[m_couleur]);
}

void Colorimetre::bloquerBoutons(bool bloquer)
{
    m_boutonsBloques = bloquer;
}
