/*
 * Each lookup compares the requested temperature or pH with the key its slot holds and calls the
 * reaction only when they differ. The keys don't say which reaction they came from, so a memo must
 * serve a single reaction.
 */
#include "engine/MemoVitesse.h"

#include "model/DonneeReaction.h"

void MemoVitesse::reinitialiser(int catalyseurs)
{
    m_derniereTemperature = vide;
    m_derniereConstante = 0;
    // assign overwrites the existing slots as well as resizing, so no old rate survives.
    m_dernieresTemperaturesCatalyseurs.assign(static_cast<size_t>(catalyseurs), vide);
    m_dernieresConstantesCatalyseurs.assign(static_cast<size_t>(catalyseurs), 0);
    m_dernierPH = vide;
    m_derniereInfluencePH = 0;
}

double MemoVitesse::constanteVitesse(const DonneeReaction& reaction, double temperature, int catalyseur)
{
    // A catalyst the memo was not sized for (the reaction grew one since)
    // is computed each time.
    if (catalyseur >= static_cast<int>(m_dernieresTemperaturesCatalyseurs.size()))
        return reaction.constanteVitesse(temperature, catalyseur);
    // A negative catalyseur passes the size test above because the size is cast to int; compared
    // unsigned, -1 would exceed any size.
    double& temperatureTenue = catalyseur < 0 ? m_derniereTemperature
                                              : m_dernieresTemperaturesCatalyseurs[static_cast<size_t>(catalyseur)];
    double& constanteTenue = catalyseur < 0 ? m_derniereConstante
                                            : m_dernieresConstantesCatalyseurs[static_cast<size_t>(catalyseur)];
    // The match is exact and one deep: 25, 30, then 25 again computes three times.
    if (temperature != temperatureTenue) {
        temperatureTenue = temperature;
        constanteTenue = reaction.constanteVitesse(temperature, catalyseur);
    }
    return constanteTenue;
}

double MemoVitesse::influencePH(const DonneeReaction& reaction, double pH)
{
    if (pH != m_dernierPH) {
        m_dernierPH = pH;
        m_derniereInfluencePH = reaction.influencePH(pH);
    }
    return m_derniereInfluencePH;
}
