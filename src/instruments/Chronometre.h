#ifndef CHRONOMETRE_H
#define CHRONOMETRE_H

#include "instruments/Instrument.h"

class Chronometrage;

// The stopwatch's face: it shows the laboratory's stopwatch reading and
// forwards its buttons to it. While the data logger acquires, Start and
// Reset are locked (the reading is the logger's clock).
class Chronometre : public Instrument
{
    Q_OBJECT

public:
    Chronometre(Chronometrage& chronometrage, QWidget* parent);

    // Shows the reading as it is now.
    void actualiser();

    bool modeSecondes() const { return m_modeSecondes; }

public slots:
    void startClicked();
    void resetClicked();
    void modeClicked();
    void bloquerBoutons(bool bloquer);

private:
    Chronometrage& m_chronometrage;
    QPushButton* m_start;
    QPushButton* m_reset;
    bool m_modeSecondes = true;
};

#endif
