#ifndef ECHEANCIERMESURES_H
#define ECHEANCIERMESURES_H

// When the data logger samples: at the first tick after an acquisition
// starts, then at the first tick at or after each further period, never
// twice in one tick; the acquisition ends at the first tick at or after its
// duration. Times are the stopwatch's readings, in seconds.
class EcheancierMesures
{
public:
    // A tick while not acquiring: the acquisition would start from t.
    void attendre(double t, double periode);
    // A tick while acquiring: whether a sample is due now. If so the
    // schedule moves past this tick.
    bool mesureDue(double t, double periode);
    bool termine(double t, double duree) const { return t >= m_debut + duree; }

private:
    double m_debut = 0;
    double m_prochaine = 0;
};

#endif
