#ifndef THERMOMETRE_H
#define THERMOMETRE_H

#include "instruments/Instrument.h"

class Thermometre : public Instrument
{
    Q_OBJECT

public:
    Thermometre(General* general, QWidget* parent);
};

#endif
