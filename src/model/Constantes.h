#ifndef CONSTANTES_H
#define CONSTANTES_H

#include <cmath>

// The numbers the laboratory's timing, physics and chemistry are built on,
// each with its unit, in one place.
namespace Constantes {

// The laboratory aims at this many ticks per second; a tick factor f is a
// tick's length in sixtieths of a second (1 at the aimed rate).
constexpr int ticksParSeconde = 60;

// Kelvins at 0 °C: T(K) = T(°C) + celsiusEnKelvin. No temperature goes
// below the absolute zero, in °C.
constexpr double celsiusEnKelvin = 273.15;
constexpr double zeroAbsolu = -celsiusEnKelvin;

// One particle of the laboratory stands for one micromole.
constexpr double particulesParMole = 1e6;

// The room's temperature, °C: the vessels' and the fills' until told
// otherwise.
constexpr double temperatureAmbiante = 25;

// The grey level (0 to 255 on each channel) of the laboratory's background
// until the user picks another.
constexpr int grisFond = 140;

// pKe of water at 25 °C: [H3O+][HO-] = 10^-pKe, so pH + pOH = pKe.
constexpr int pKe = 14;

// A solution's transmittance, in percent, from its absorbance:
// T = 10^(2 - A), 100 % for a colourless solution.
inline double transmittancePourcent(double absorbance)
{
    return std::pow(10.0, 2 - absorbance);
}

} // namespace Constantes

#endif
