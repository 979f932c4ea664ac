#include "PHMetre.h"

PHMetre::PHMetre(General* general, QWidget* parent)
    : Instrument(general, parent)
{
}

void PHMetre::actualiser(double valeur)
{
    setValeur(valeur);
}
