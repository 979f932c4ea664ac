#ifndef CONDUCTIMETRE_H
#define CONDUCTIMETRE_H

#include "instruments/Instrument.h"

class Conductimetre : public Instrument
{
    Q_OBJECT

public:
    Conductimetre(General* general, QWidget* parent);
};

#endif
