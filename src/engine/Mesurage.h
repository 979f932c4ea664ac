#ifndef MESURAGE_H
#define MESURAGE_H

#include "engine/Mesures.h"

#include <QColor>
#include <vector>

class Experience;

// What the laboratory measures at the end of a tick, from what the sweep
// counted in each vessel: the Mesures the instruments read (pH,
// conductivity, absorbances and the state of the vessels), and the colours
// the two solutions are drawn in.
class Mesurage
{
public:
    // What the measures are taken from: the species' counts on each side,
    // the vessels' volumes (mL), the beaker's temperature (°C), the volume
    // poured since the burette's fill (mL) and the stopwatch's reading (s).
    struct Contenu
    {
        const Experience& experience;
        const std::vector<int>& nombreBecher;
        const std::vector<int>& nombreBurette;
        double volumeBecher;
        double volumeBurette;
        double temperature;
        double volumeVerse;
        double temps;
    };

    Mesures mesurer(const Contenu& contenu);
    // pH from the excess of oxonium over hydroxide (mol/L), as after a
    // complete neutralisation; 7 outside pH mode.
    static double pH(const Experience& experience, double hydroxyde, double hydronium);

    // The colour of a solution from its absorbances for red, green and
    // blue: a colourless one is a translucent pale grey.
    static QColor couleurSolution(const std::array<double, 3>& absorbance);
    QColor couleurBecher() const { return m_couleurBecher; }
    QColor couleurBurette() const { return m_couleurBurette; }

private:
    static double pHDuBecher(const Contenu& contenu);

    QColor m_couleurBecher = couleurSolution({});
    QColor m_couleurBurette = couleurSolution({});
};

#endif
