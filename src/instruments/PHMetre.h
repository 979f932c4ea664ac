#ifndef PHMETRE_H
#define PHMETRE_H

#include "instruments/Instrument.h"

// Shows the beaker's pH to one decimal.
class PHMetre : public Instrument
{
    Q_OBJECT

public:
    explicit PHMetre(QWidget* parent);

    void actualiser(double pH);
};

#endif
