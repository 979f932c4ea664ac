#ifndef PARTICULEMOBILE_H
#define PARTICULEMOBILE_H

#include "model/DonneeParticule.h"

// One moving particle: one micromole of its species. xi and yi always hold
// the truncated positions, which the motion rules and the drawing use.
class ParticuleMobile
{
public:
    ParticuleMobile(double x, double y, DonneeParticule* espece)
        : m_x(x), m_y(y), m_xi(static_cast<int>(x)), m_yi(static_cast<int>(y)),
          m_idEspece(espece->id()), m_espece(espece)
    {
    }

    double x() const { return m_x; }
    double y() const { return m_y; }
    int xi() const { return m_xi; }
    int yi() const { return m_yi; }
    int idEspece() const { return m_idEspece; }
    DonneeParticule* espece() const { return m_espece; }
    bool attiree() const { return m_attiree; }
    bool aSupprimer() const { return m_aSupprimer; }
    float age() const { return m_age; }

    void setX(double x) { m_x = x; m_xi = static_cast<int>(x); }
    void setY(double y) { m_y = y; m_yi = static_cast<int>(y); }
    void setEspece(DonneeParticule* espece) { m_espece = espece; m_idEspece = espece->id(); }
    void setAttiree(bool attiree) { m_attiree = attiree; }
    void setASupprimer(bool aSupprimer) { m_aSupprimer = aSupprimer; }
    void setAge(float age) { m_age = age; }

private:
    double m_x;
    double m_y;
    int m_xi;
    int m_yi;
    int m_idEspece;
    DonneeParticule* m_espece;
    bool m_attiree = false;
    bool m_aSupprimer = false;
    float m_age = 1.0f;
};

#endif
