#ifndef CURSEURLECTURE_H
#define CURSEURLECTURE_H

#include "files/EnregistrementOrdinateur.h"

#include <QPoint>

class GraphiqueOrdinateur;

// The data logger's reading cursor: the recorded sample nearest a click on
// the plot, then the samples before and after it in its run, one per arrow
// key.
class CurseurLecture
{
public:
    using Acquisitions = QVector<EnregistrementOrdinateur::Acquisition>;

    bool actif() const { return m_acquisition >= 0; }
    int acquisition() const { return m_acquisition; }
    int echantillon() const { return m_echantillon; }

    // The sample whose left or right point (those of the chosen ordinates)
    // is nearest the position, in pixels; false when nothing is recorded.
    bool placer(const QPoint& position, const Acquisitions& acquisitions, const GraphiqueOrdinateur& graphique,
        bool gauche, bool droite);
    // pas samples further in the run, stopping at either end.
    bool avancer(int pas, const Acquisitions& acquisitions);
    void effacer();

private:
    int m_acquisition = -1;
    int m_echantillon = -1;
};

#endif
