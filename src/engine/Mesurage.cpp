/*
 * Turns the particle counts of the two vessels into instrument readings and solution colours. One
 * pass over the species converts counts to mol/L and sums their absorbances, and for the beaker
 * their conductivities too. The readings are returned by value, while the two colours stay in the
 * object until the next call to mesurer. The pH is worked out separately, from the net excess of
 * hydronium or hydroxide in the beaker.
 */
#include "engine/Mesurage.h"

#include "model/Constantes.h"
#include "model/DonneeParticule.h"
#include "model/Experience.h"

#include <algorithm>
#include <cmath>

namespace {

std::array<double, 3> absorbancesDe(const DonneeParticule& espece)
{
    return {espece.absorbanceRouge(), espece.absorbanceVert(), espece.absorbanceBleu()};
}

int compte(const std::vector<int>& comptes, int espece)
{
    // An index past the end of the table counts as zero particles; a negative one must be ruled
    // out by the caller, as pHDuBecher does.
    return espece < static_cast<int>(comptes.size()) ? comptes[espece] : 0;
}

} // namespace

// Opacity starts at 128 with no absorbance and reaches 255 once the three absorbances add up to
// about 3.02 (127 / 42).
QColor Mesurage::couleurSolution(const std::array<double, 3>& absorbance)
{
    // Capped before the conversion: a dark enough solution exceeds any int.
    const int alpha = static_cast<int>(std::min((absorbance[0] + absorbance[1] + absorbance[2]) * 42 + 128, 255.0));
    return QColor(static_cast<int>(Constantes::transmittancePourcent(absorbance[0]) * 1.92),
        static_cast<int>(Constantes::transmittancePourcent(absorbance[1]) * 1.92),
        static_cast<int>(Constantes::transmittancePourcent(absorbance[2]) * 2), alpha);
}

// The colours of the two solutions and what the conductimeter and the
// colorimeter read. Only coloured species tint a solution; every species
// counts for the colorimeter.
Mesures Mesurage::mesurer(const Contenu& contenu)
{
    Mesures mesures;
    mesures.temps = contenu.temps;
    mesures.volumeVerse = contenu.volumeVerse;
    mesures.volumeBecher = contenu.volumeBecher;
    mesures.temperature = contenu.temperature;
    std::array<double, 3> becher {}, burette {};
    for (int s = 0; s < contenu.experience.nombreParticules(); ++s) {
        const DonneeParticule& espece = *contenu.experience.particule(s);
        const std::array<double, 3> absorbance = absorbancesDe(espece);
        // An empty beaker would divide by zero; skipping it leaves conductivity and absorbances at
        // 0.
        if (contenu.volumeBecher != 0) {
            const double c = (contenu.nombreBecher[s] / Constantes::particulesParMole) / (contenu.volumeBecher / 1000);
            for (int k = 0; k < 3; ++k) {
                if (espece.absorbanceMax() != 0 && contenu.nombreBecher[s] != 0)
                    becher[k] += absorbance[k] * c;
                mesures.absorbances[k] += absorbance[k] * c;
            }
            mesures.conductivite += espece.conductiviteMolaire() * c;
        }
        // The burette contributes only a colour, so a species without absorbance can be skipped
        // entirely.
        if (contenu.volumeBurette != 0 && contenu.nombreBurette[s] != 0 && espece.absorbanceMax() != 0) {
            const double c
                = (contenu.nombreBurette[s] / Constantes::particulesParMole) / (contenu.volumeBurette / 1000);
            for (int k = 0; k < 3; ++k)
                burette[k] += absorbance[k] * c;
        }
    }
    m_couleurBecher = couleurSolution(becher);
    m_couleurBurette = couleurSolution(burette);
    mesures.pH = pHDuBecher(contenu);
    return mesures;
}

double Mesurage::pH(const Experience& experience, double hydroxyde, double hydronium)
{
    if (!experience.modePH())
        return 7;
    const double d = hydronium - hydroxyde;
    // Equal amounts are handled first because log10(0) is infinite. An excess of 0.01 mol/L
    // hydronium gives 2, the same excess of hydroxide pKe - 2.
    return d == 0 ? 7 : (d > 0 ? -std::log10(d) : Constantes::pKe + std::log10(-d));
}

double Mesurage::pHDuBecher(const Contenu& contenu)
{
    const Experience& experience = contenu.experience;
    const int hydroxyde = experience.indiceHydroxyde();
    const int hydronium = experience.indiceHydroxonium();
    // Two zero concentrations make pH return 7 in every one of these cases.
    if (!experience.modePH() || contenu.volumeBecher == 0 || hydroxyde < 0 || hydronium < 0)
        return pH(experience, 0, 0);
    const double litres = contenu.volumeBecher / 1000;
    return pH(experience, compte(contenu.nombreBecher, hydroxyde) / Constantes::particulesParMole / litres,
        compte(contenu.nombreBecher, hydronium) / Constantes::particulesParMole / litres);
}
