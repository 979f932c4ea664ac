#ifndef CONSTANTES_H
#define CONSTANTES_H

// The numbers the laboratory's physics and chemistry are built on, each
// with its unit, in one place.
namespace Constantes {

// The laboratory aims at this many ticks per second; a tick factor f is a
// tick's length in sixtieths of a second (1 at the aimed rate).
constexpr int ticksParSeconde = 60;

} // namespace Constantes

#endif
