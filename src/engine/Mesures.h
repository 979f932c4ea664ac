#ifndef MESURES_H
#define MESURES_H

#include "model/Constantes.h"

#include <array>
#include <cmath>

// What the laboratory measures at the end of a tick, published once a tick:
// the meters display it and the data logger samples it, so that no reading
// is ever taken back from an instrument's face.
struct Mesures
{
    // The stopwatch's reading, s.
    double temps = 0;
    // Poured from the burette since its last fill, mL.
    double volumeVerse = 0;
    // The beaker's volume, mL.
    double volumeBecher = 0;
    // The beaker's temperature, °C.
    double temperature = Constantes::temperatureAmbiante;
    double pH = 7;
    // S/m.
    double conductivite = 0;
    // The beaker's absorbances for red, green and blue light.
    std::array<double, 3> absorbances {};

    // mol/L, from the pH.
    double oxonium() const { return std::pow(10.0, -pH); }
    double hydroxyde() const { return std::pow(10.0, -(Constantes::pKe - pH)); }
    // The absorbance for a colour of light (0 red, 1 green, 2 blue), the
    // colorimeter's setting, and the transmittance in percent.
    double absorbance(int couleur) const { return absorbances[static_cast<std::size_t>(couleur)]; }
    double transmittance(int couleur) const { return Constantes::transmittancePourcent(absorbance(couleur)); }
};

#endif
