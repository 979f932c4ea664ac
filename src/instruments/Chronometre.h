#ifndef CHRONOMETRE_H
#define CHRONOMETRE_H

#include "instruments/Instrument.h"

// The stopwatch, fed with the engine's clock (paused time left out). It is
// also the data logger's clock.
class Chronometre : public Instrument
{
    Q_OBJECT

public:
    Chronometre(General* general, QWidget* parent);

    void actualiser(int tempsMs);
    void retirerRetard(double ms);

public slots:
    void startClicked();
    void resetClicked();
    void modeClicked();
    void bloquerBoutons(bool bloquer);

private:
    double lecture() const;

    bool m_modeSecondes = true;
    bool m_arrete = false;
    bool m_boutonsBloques = false;
    double m_tempsActuel = 0;
    double m_origine = 0;
    double m_decalage = 0;
    double m_valeurFigee = 0;
};

#endif
