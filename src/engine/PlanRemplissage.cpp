#include "engine/PlanRemplissage.h"

#include "engine/Geometrie.h"
#include "model/Constantes.h"
#include "model/DonneeParticule.h"
#include "model/Experience.h"

#include <algorithm>

namespace {

// One particle per micromole.
// Held within an int: a request beyond the ceiling is refused anyway.
int nombreDeParticules(double volume, double concentration)
{
    const double n = (volume / 1000) * Constantes::particulesParMole * concentration;
    return n > 0 ? static_cast<int>(std::min(n, 2147483647.0)) : 0;
}

// w scaled to k: an integer from 0 to k - 1.
quint32 tirageEntier(QRandomGenerator& generateur, quint32 k)
{
    return static_cast<quint32>((quint64(k) * generateur.generate()) >> 32);
}

bool videParLeRemplissage(Remplissage::Recipient recipient, const ParticuleMobile& p)
{
    return recipient == Remplissage::Becher ? Geometrie::appartientAuBecher(p.y())
                                            : Geometrie::videParRemplissageBurette(p.y());
}

} // namespace

// An entry naming no species of the description (an empty dialog row, or
// an index past the list) fills nothing.
PlanRemplissage::PlanRemplissage(const Remplissage& demande, const Experience& experience,
    const std::vector<ParticuleMobile>& particules, qint64 plafond)
    : m_demande(demande)
    , m_plafond(plafond)
{
    const QList<int> indices = demande.indicesParticules();
    const QList<double> concentrations = demande.concentrations();
    const int entrees = std::min(indices.size(), concentrations.size());
    // As many entries as rows, in one allocation: a fill of many rows costs
    // what it lays, and little more.
    m_entrees.reserve(static_cast<std::size_t>(std::max(0, entrees)));
    for (int entree = 0; entree < entrees; ++entree) {
        const int indice = indices.at(entree);
        const int n = nombreDeParticules(demande.volume(), concentrations.at(entree));
        if (indice < 0 || indice >= experience.nombreParticules() || n <= 0)
            continue;
        m_entrees.push_back({experience.particule(indice), n});
        m_ajoutees += n;
    }
    const Remplissage::Recipient recipient = demande.recipient();
    m_gardees = std::count_if(particules.begin(), particules.end(),
        [recipient](const ParticuleMobile& p) { return !videParLeRemplissage(recipient, p); });
}

int PlanRemplissage::poser(std::vector<ParticuleMobile>& particules, QRandomGenerator& generateur) const
{
    const Remplissage::Recipient recipient = m_demande.recipient();
    particules.erase(std::remove_if(particules.begin(), particules.end(),
                         [recipient](const ParticuleMobile& p) { return videParLeRemplissage(recipient, p); }),
        particules.end());
    // One reservation for every row: reserving row by row moved the whole
    // list again with each row, a cost that grew with the square of the rows.
    particules.reserve(particules.size() + m_ajoutees);
    if (recipient == Remplissage::Becher)
        poserBecher(particules, generateur);
    else
        poserBurette(particules, generateur);
    return static_cast<int>(m_ajoutees);
}

// Each species is spread evenly down the column from its liquid top to the
// tip, with a jitter of 8 pixels either way.
void PlanRemplissage::poserBurette(std::vector<ParticuleMobile>& particules, QRandomGenerator& generateur) const
{
    const int yl = Geometrie::niveauBurette(m_demande.volume(), std::max(1, m_demande.maximum()));
    const double haut = yl + Geometrie::hautRemplissageBurette;
    for (const Entree& entree : m_entrees) {
        const double ecart = (double(Geometrie::basRemplissageBurette) - yl) / (entree.nombre + 1);
        double position = haut;
        for (int k = 0; k < entree.nombre; ++k) {
            position += ecart;
            // Raised to the top, then lowered to the tip's last row: with a
            // few drops in the burette the top lies below that row, and the
            // second rule wins.
            double y = position
                + (2 * Geometrie::ecartRemplissageBurette * generateur.generateDouble()
                    - Geometrie::ecartRemplissageBurette);
            y = std::min(std::max(y, haut), double(Geometrie::finCone));
            const quint32 largeur = Geometrie::buretteDroite - Geometrie::buretteGauche + 1;
            particules.emplace_back(
                Geometrie::buretteGauche + double(tirageEntier(generateur, largeur)), y, entree.espece);
        }
    }
}

void PlanRemplissage::poserBecher(std::vector<ParticuleMobile>& particules, QRandomGenerator& generateur) const
{
    const int haut = Geometrie::surfaceBecher(m_demande.volume(), std::max(1, m_demande.maximum())) + 3;
    const quint32 hauteur = static_cast<quint32>(std::max(1, Geometrie::becherFond + 1 - haut));
    const quint32 largeur = Geometrie::becherDroite - Geometrie::becherGauche + 1;
    for (const Entree& entree : m_entrees)
        for (int k = 0; k < entree.nombre; ++k) {
            const double x = Geometrie::becherGauche + double(tirageEntier(generateur, largeur));
            particules.emplace_back(x, double(haut) + tirageEntier(generateur, hauteur), entree.espece);
        }
}
