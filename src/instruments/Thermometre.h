#ifndef THERMOMETRE_H
#define THERMOMETRE_H

#include "instruments/Instrument.h"

// Shows the beaker's temperature to the hundredth of a degree.
class Thermometre : public Instrument
{
    Q_OBJECT

public:
    explicit Thermometre(QWidget* parent);

    void actualiser(double temperature);
};

#endif
