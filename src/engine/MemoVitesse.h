#ifndef MEMOVITESSE_H
#define MEMOVITESSE_H

#include <vector>

class DonneeReaction;

// The last rate constants and pH influence the engine computed for one
// reaction, by temperature (and catalyst) and by pH: a tick asks for them
// zone after zone at the same temperature and pH. The laboratory forgets
// them whenever the description changes.
class MemoVitesse
{
public:
    // No value held, catalysts catalysed rates to hold.
    void reinitialiser(int catalyseurs);

    // The reaction's rate constant at temperature, that of its catalyst
    // number catalyseur when it is not negative.
    double constanteVitesse(const DonneeReaction& reaction, double temperature, int catalyseur = -1);
    double influencePH(const DonneeReaction& reaction, double pH);

    // What is held, for the tests: the memo's key and value.
    double derniereTemperature() const { return m_derniereTemperature; }
    double derniereConstante() const { return m_derniereConstante; }
    const std::vector<double>& dernieresTemperaturesCatalyseurs() const { return m_dernieresTemperaturesCatalyseurs; }
    const std::vector<double>& dernieresConstantesCatalyseurs() const { return m_dernieresConstantesCatalyseurs; }
    double dernierPH() const { return m_dernierPH; }
    double derniereInfluencePH() const { return m_derniereInfluencePH; }

    // Below every reachable temperature and pH: the key of an empty memo.
    static constexpr double vide = -300;

private:
    double m_derniereTemperature = vide;
    double m_derniereConstante = 0;
    std::vector<double> m_dernieresTemperaturesCatalyseurs;
    std::vector<double> m_dernieresConstantesCatalyseurs;
    double m_dernierPH = vide;
    double m_derniereInfluencePH = 0;
};

#endif
