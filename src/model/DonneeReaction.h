#ifndef DONNEEREACTION_H
#define DONNEEREACTION_H

#include "model/Bornes.h"

#include <QColor>
#include <QList>
#include <QString>

class DonneeParticule;

// One reaction between species of the same simulation. Each participant
// group keeps parallel lists: coefficient (or, for catalysts, the catalysed
// activation energy), species pointer and species id. The ids are the durable
// reference; the pointers are rebuilt from them by relierEspeces.
class DonneeReaction
{
public:
    explicit DonneeReaction(int id);

    // What a simulation file may hold and the reaction editor offers. The
    // pre-exponential factor reaches far beyond its default 200, as real
    // kinetics (and the library's experiments, up to 1.48e12) need. Energies
    // in J.mol⁻¹, the catalysed paths' as the uncatalysed one's; pHA and pHB
    // alike.
    static constexpr int coefficientMin = 1;
    static constexpr int coefficientMax = 1000;
    static constexpr Bornes bornesFacteurPreExponentiel {0, 1e18};
    static constexpr Bornes bornesEnergieActivation {-1e18, 1e18};
    static constexpr Bornes bornesEnergieThermique {-1e9, 1e9};
    static constexpr Bornes bornesPH {-99, 99};

    int id() const { return m_id; }
    void setId(int id) { m_id = id; }

    void ajouterReactif(int coefficient, DonneeParticule* espece);
    void ajouterProduit(int coefficient, DonneeParticule* espece);
    void ajouterCatalyseur(double energie, DonneeParticule* espece);
    void setReactif(int i, DonneeParticule* espece);
    void setProduit(int i, DonneeParticule* espece);
    void setCatalyseur(int i, DonneeParticule* espece);
    void setCoefficientReactif(int i, int n);
    void setCoefficientProduit(int i, int n);
    void setEnergieActivationCatalyseur(int i, double e);
    void supprimerReactif(int i);
    void supprimerProduit(int i);
    void supprimerCatalyseur(int i);
    // One entry per species in each group, at the place of its first one:
    // the engine counts the firings a zone allows entry by entry, so
    // 1 A + 1 A would fire once per A where 2 A fires once per pair. The
    // coefficients of a reactant or product listed twice add up; a catalyst
    // listed twice keeps its lowest activation energy, the one of the
    // fastest constant, which the engine takes among the catalysts present.
    // A reaction without doubles is left as it is.
    void fusionnerDoublons();
    // Whether every reactant's and product's coefficient lies within
    // coefficientMin and coefficientMax, what the file reader takes: two
    // entries of one species, merged, may pass it.
    bool coefficientsDansBornes() const;

    // Points every participant at the species of the given list whose
    // position is the participant's id; an id that names no species gives a
    // null pointer, which the engine never follows.
    void relierEspeces(const QList<DonneeParticule*>& especes);
    bool participantsValides() const;

    QList<int> coefficientsReactifs() const { return m_coefficientsReactifs; }
    QList<DonneeParticule*> reactifs() const { return m_reactifs; }
    QList<int> idReactifs() const { return m_idReactifs; }
    QList<int> coefficientsProduits() const { return m_coefficientsProduits; }
    QList<DonneeParticule*> produits() const { return m_produits; }
    QList<int> idProduits() const { return m_idProduits; }
    QList<double> energiesActivationCatalyseurs() const { return m_energiesActivationCatalyseurs; }
    QList<DonneeParticule*> catalyseurs() const { return m_catalyseurs; }
    QList<int> idCatalyseurs() const { return m_idCatalyseurs; }

    double facteurPreExponentiel() const { return m_facteurPreExponentiel; }
    double energieActivation() const { return m_energieActivation; }
    double energieThermique() const { return m_energieThermique; }
    double pHA() const { return m_pHA; }
    double pHB() const { return m_pHB; }
    void setFacteurPreExponentiel(double a) { m_facteurPreExponentiel = a; }
    void setEnergieActivation(double e) { m_energieActivation = e; }
    void setEnergieThermique(double e) { m_energieThermique = e; }
    void setPH(double a, double b);

    // The rate constant at temperature (Arrhenius), with the activation
    // energy of catalyst number catalyseur when it is not negative.
    double constanteVitesse(double temperature, int catalyseur = -1) const;
    // The share of the firings the beaker's pH lets through, 0 to 1.
    double influencePH(double pH) const;
    double variationTemperature(double volume) const;
    QString equation() const;
    QColor couleurProduits() const;

private:
    int m_id;
    QList<int> m_coefficientsReactifs;
    QList<DonneeParticule*> m_reactifs;
    QList<int> m_idReactifs;
    QList<int> m_coefficientsProduits;
    QList<DonneeParticule*> m_produits;
    QList<int> m_idProduits;
    QList<double> m_energiesActivationCatalyseurs;
    QList<DonneeParticule*> m_catalyseurs;
    QList<int> m_idCatalyseurs;
    double m_facteurPreExponentiel = 200;
    double m_energieActivation = 0;
    double m_energieThermique = 0;
    double m_pHA = 1;
    double m_pHB = -99;
};

#endif
