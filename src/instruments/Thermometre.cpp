#include "instruments/Thermometre.h"

Thermometre::Thermometre(General* general, QWidget* parent)
    : Instrument(general, parent)
{
}
