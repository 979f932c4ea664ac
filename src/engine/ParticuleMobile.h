#ifndef PARTICULEMOBILE_H
#define PARTICULEMOBILE_H

#include "model/DonneeParticule.h"

// One moving particle: one micromole of its species. xi and yi are the
// truncated positions, which the motion rules and the drawing use.
// Every pass of a tick streams the whole list through memory: the particle
// keeps to 32 bytes, its species as an index and its truncations computed
// when asked.
class ParticuleMobile
{
public:
    ParticuleMobile(double x, double y, const DonneeParticule* espece)
        : m_x(x), m_y(y), m_idEspece(espece->id())
    {
    }

    double x() const { return m_x; }
    double y() const { return m_y; }
    int xi() const { return static_cast<int>(m_x); }
    int yi() const { return static_cast<int>(m_y); }
    int idEspece() const { return m_idEspece; }
    bool attiree() const { return m_attiree; }
    bool aSupprimer() const { return m_aSupprimer; }
    float age() const { return m_age; }

    void setX(double x) { m_x = x; }
    void setY(double y) { m_y = y; }
    void setEspece(const DonneeParticule* espece) { m_idEspece = espece->id(); }
    void setAttiree(bool attiree) { m_attiree = attiree; }
    void setASupprimer(bool aSupprimer) { m_aSupprimer = aSupprimer; }
    void setAge(float age) { m_age = age; }

private:
    double m_x;
    double m_y;
    int m_idEspece;
    bool m_attiree = false;
    bool m_aSupprimer = false;
    float m_age = 1.0f;
};

static_assert(sizeof(ParticuleMobile) == 32, "a particle keeps to half a cache line");

#endif
