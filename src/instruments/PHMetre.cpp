#include "instruments/PHMetre.h"

PHMetre::PHMetre(General* general, QWidget* parent)
    : Instrument(general, parent)
{
}
