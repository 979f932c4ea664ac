#ifndef ANALYSECOURBE_H
#define ANALYSECOURBE_H

#include "analyse/AjustementLineaire.h"

#include <QPointF>
#include <QString>
#include <QStringList>
#include <QVector>

// What the user asked of one recorded curve and what comes of it: its
// derivative, the equivalence at the derivative's extremum (pH titration),
// lines fitted on up to two ranges of abscissae dragged on the graph, and
// where two such lines cross (conductimetric titration).
class AnalyseCourbe
{
public:
    struct Plage
    {
        double debut;
        double fin;
    };
    static constexpr int plagesMax = 2;

    void setCourbe(const QVector<QPointF>& points);
    const QVector<QPointF>& courbe() const { return m_courbe; }

    void setVoisins(int voisins);
    int voisins() const { return m_voisins; }
    void setDeriveeAffichee(bool affichee) { m_deriveeAffichee = affichee; }
    bool deriveeAffichee() const { return m_deriveeAffichee; }
    void setEquivalenceDerivee(bool cherchee) { m_equivalenceDerivee = cherchee; }
    bool equivalenceDerivee() const { return m_equivalenceDerivee; }

    // A new range, in either direction; beyond two, the oldest goes.
    void ajouterPlage(double a, double b);
    void effacerPlages() { m_plages.clear(); }
    const QVector<Plage>& plages() const { return m_plages; }

    const QVector<QPointF>& derivee() const { return m_derivee; }
    // The line fitted on the curve's points inside range i.
    AjustementLineaire ajustement(int i) const;
    // The abscissa of the derivative's extremum.
    bool pointEquivalenceDerivee(QPointF& point) const;
    // Where the lines of the two ranges cross.
    bool pointEquivalenceDroites(QPointF& point) const;

    // The results as the logger writes them, one per line, the abscissa's
    // values followed by its unit.
    QStringList resultats(const QString& uniteAbscisse) const;

private:
    QVector<QPointF> m_courbe;
    QVector<QPointF> m_derivee;
    QVector<Plage> m_plages;
    int m_voisins = 2;
    bool m_deriveeAffichee = false;
    bool m_equivalenceDerivee = false;
};

#endif
