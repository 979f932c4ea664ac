#ifndef CONDUCTIMETRE_H
#define CONDUCTIMETRE_H

#include "instruments/Instrument.h"

// Shows the conductivity in the range that suits it: S, mS or µS, each
// range with its own picture printing the unit beside the digits.
class Conductimetre : public Instrument
{
    Q_OBJECT

public:
    explicit Conductimetre(QWidget* parent);

    void actualiser(double conductivite);

    // 0: S, 1: mS, 2: µS.
    int calibre() const { return m_calibre; }

private:
    QString m_images[3]; // the pictures' files
    int m_calibre = 2;
};

#endif
