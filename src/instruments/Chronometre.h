#ifndef CHRONOMETRE_H
#define CHRONOMETRE_H

#include "instruments/Instrument.h"

// The stopwatch, fed with the engine's clock (paused time left out). It is
// also the data logger's clock: an acquisition locks Start and Reset and
// keeps it running for its duration, deaf to Start and Reset however asked.
class Chronometre : public Instrument
{
    Q_OBJECT

public:
    Chronometre(Experience* experience, QWidget* parent);

    void actualiser(int tempsMs);
    // A stalled tick does not count.
    void retirerRetard(double ms);

    bool arrete() const { return m_arrete; }
    bool modeSecondes() const { return m_modeSecondes; }

public slots:
    void startClicked();
    void resetClicked();
    void modeClicked();
    void bloquerBoutons(bool bloquer);

private:
    double lecture() const;
    // Start or stop, whoever asks.
    void basculer();
    void afficher();

    QPushButton* m_start;
    QPushButton* m_reset;
    bool m_modeSecondes = true;
    bool m_arrete = false;
    bool m_demarreParAssimilation = false;
    bool m_bloque = false;
    double m_tempsActuel = 0;
    double m_origine = 0;
    double m_decalage = 0;
    double m_valeurFigee = 0;
};

#endif
