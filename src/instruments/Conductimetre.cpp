#include "instruments/Conductimetre.h"

Conductimetre::Conductimetre(General* general, QWidget* parent)
    : Instrument(general, parent)
{
}
