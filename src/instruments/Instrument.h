#ifndef INSTRUMENT_H
#define INSTRUMENT_H

#include <QWidget>

class General;

// Base of the meters: a widget over the laboratory that keeps its last
// reading, which the data logger reads through the engine.
class Instrument : public QWidget
{
    Q_OBJECT

public:
    Instrument(General* general, QWidget* parent);

    double valeur() const { return m_valeur; }
    // The reading of this tick (thermometer, pH meter, conductimeter).
    void actualiser(double valeur) { m_valeur = valeur; }

protected:
    void setValeur(double valeur) { m_valeur = valeur; }
    General* general() const { return m_general; }

private:
    General* m_general;
    double m_valeur = 0;
};

#endif
