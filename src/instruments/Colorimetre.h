#ifndef COLORIMETRE_H
#define COLORIMETRE_H

#include "instruments/Instrument.h"

// Reads the absorbance of the beaker's solution for one colour of light.
class Colorimetre : public Instrument
{
    Q_OBJECT

public:
    Colorimetre(General* general, QWidget* parent);

    void actualiser(double rouge, double vert, double bleu);

public slots:
    void bloquerBoutons(bool bloquer);

private:
    int m_couleur = 0; // 0 red, 1 green, 2 blue
    bool m_boutonsBloques = false;
};

#endif
