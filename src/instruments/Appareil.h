#ifndef APPAREIL_H
#define APPAREIL_H

#include <cstddef>

// The instruments the laboratory can show, each shown or hidden on its own
// from the "Affichage" menu. In the menu's order.
enum class Appareil { Chronometre, Thermometre, PHMetre, Conductimetre, Colorimetre, Ordinateur };

constexpr std::size_t nombreAppareils = static_cast<std::size_t>(Appareil::Ordinateur) + 1;

constexpr std::size_t indice(Appareil appareil)
{
    return static_cast<std::size_t>(appareil);
}

#endif
