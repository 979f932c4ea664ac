#ifndef PHMETRE_H
#define PHMETRE_H

#include "instruments/Instrument.h"

class PHMetre : public Instrument
{
    Q_OBJECT

public:
    PHMetre(General* general, QWidget* parent);
};

#endif
