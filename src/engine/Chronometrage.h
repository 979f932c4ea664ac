#ifndef CHRONOMETRAGE_H
#define CHRONOMETRAGE_H

// The stopwatch's reading, without its face: the laboratory's clock (paused
// time left out) comes in, a reading that can be stopped, restarted and
// reset goes out. It is also the data logger's clock: an acquisition locks
// it running for its duration, deaf to Start and Reset however asked.
class Chronometrage
{
public:
    // The laboratory's clock, in milliseconds.
    void actualiser(double tempsMs);
    // A stalled tick does not count.
    void retirerRetard(double ms);

    // The reading, in seconds.
    double lecture() const { return m_arrete ? m_valeurFigee : courante(); }
    bool arrete() const { return m_arrete; }
    bool bloque() const { return m_bloque; }

    // Start or stop, and reset: the buttons' requests, refused while locked.
    void demarrerOuArreter();
    void remettreAZero();
    // An acquisition locks the stopwatch running, and lets it stop again
    // afterwards when it was stopped before.
    void bloquer(bool bloquer);

private:
    double courante() const { return m_tempsActuel - m_origine + m_decalage; }
    void basculer();

    bool m_arrete = false;
    bool m_demarreParAssimilation = false;
    bool m_bloque = false;
    double m_tempsActuel = 0;
    double m_origine = 0;
    double m_decalage = 0;
    double m_valeurFigee = 0;
};

#endif
