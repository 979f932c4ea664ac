#ifndef OCCUPATION_H
#define OCCUPATION_H

#include "engine/Geometrie.h"
#include "engine/ParticuleMobile.h"

#include <vector>

class Equipe;
class TirageAleatoire;

// The occupancy tables the step rebuilds every tick: flat arrays indexed
// directly from positions, one count per species, reused from tick to tick.
// A lookup outside a table reads 0.
class Occupation
{
public:
    // The pieces the counts are handed out by.
    static constexpr int tailleMorceau = 4096;

    static constexpr int zonesX = Geometrie::zonesX, zonesY = Geometrie::zonesY;
    static constexpr int zonesReactionCote = Geometrie::zonesReactionCote;
    static constexpr int bandes = Geometrie::bandesBurette;
    static constexpr int cellulesX = Geometrie::cellulesX, cellulesY = Geometrie::cellulesY;

    // Nearest integer, halves up: floor(v + 0.5), for v > -1024, without a
    // call to floor nor a conversion back to double.
    static int arrondi(double v) { return static_cast<int>(v + 1024.5) - 1024; }
    // round(d / taille), with a multiplication in place of the division:
    // the two differ only within 1e-13 pixel of a zone's edge.
    static int indice(double d, double taille) { return arrondi(d * (1.0 / taille)); }
    static int zoneX(double x) { return indice(x - Geometrie::becherGauche, Geometrie::tailleZone); }
    static int zoneY(double y) { return indice(y - Geometrie::becherHaut, Geometrie::tailleZone); }
    // The 12-pixel zone of a position, -1 when it falls outside the table
    // (a particle may lie a few pixels above the box and still be in one).
    static int zoneReaction(double x, double y)
    {
        const int i = indice(x - Geometrie::becherGauche, Geometrie::tailleZoneReaction);
        const int j = indice(y - Geometrie::becherHaut, Geometrie::tailleZoneReaction);
        if (i < 0 || i >= zonesReactionCote || j < 0 || j >= zonesReactionCote)
            return -1;
        return i * zonesReactionCote + j;
    }

    Occupation() { redimensionner(0); }

    void redimensionner(int especes);
    int especes() const { return m_especes; }

    // The counts are shared out among the team by pieces of the list of
    // tailleMorceau particles, member m's share from piece partages[m] to
    // partages[m + 1], and added up afterwards: the tables come out the
    // same whatever the team's size and whichever member counted which
    // piece.
    void compterAvantMouvement(const std::vector<ParticuleMobile>& particules, const std::vector<int>& etats,
                               Equipe& equipe, const std::vector<int>& partages);
    void choisirZonesDenses(TirageAleatoire& alea);
    // The particles' lists by species and 12-pixel zone are built while the
    // team moves them, part by part of the list (contiguous, in order): as
    // soon as a part has moved, by whichever member, the keys of its
    // particles are counted, block by block, then the part's own lists are
    // sorted into its own stretch of the lists; a zone's list is the parts'
    // lists one after the other. Then the counts are added up.
    void commencerZonesReaction(int particules, int parts);
    void compterZonesReaction(const ParticuleMobile* debut, const ParticuleMobile* fin, int premier, int part);
    void placerZonesReaction(int debut, int fin, int part);
    void totaliserZonesReaction();

    static bool dansZones(int i, int j) { return i >= 0 && i < zonesX && j >= 0 && j < zonesY; }
    int zone(int espece, int i, int j) const
    {
        return dansZones(i, j) ? m_zones[(espece * zonesX + i) * zonesY + j] : 0;
    }
    // Crowding factor c(n) of the species' count in a zone.
    double encombrement(int espece, int i, int j) const
    {
        return dansZones(i, j) ? m_encombrements[(espece * zonesX + i) * zonesY + j] : 1.0;
    }
    // Diffusion step g(n(zone) - n(neighbour)) toward one neighbour; 0 for a
    // neighbour outside the table.
    enum Voisin { Haut, Bas, Gauche, Droite };
    // The four steps of a zone of the table, by Voisin.
    const double* gradients(int espece, int i, int j) const
    {
        return &m_gradients[((espece * zonesX + i) * zonesY + j) * 4];
    }
    double gradient(int espece, int i, int j, Voisin voisin) const
    {
        if (!dansZones(i, j))
            return gradientHorsTable(espece, i, j, voisin);
        return m_gradients[((espece * zonesX + i) * zonesY + j) * 4 + voisin];
    }
    int zoneDenseI(int espece) const { return m_zoneDenseI[espece]; }
    int zoneDenseJ(int espece) const { return m_zoneDenseJ[espece]; }
    int totalBecher(int espece) const { return m_totaux[espece]; }

    int bande(int espece, double y) const
    {
        const int b = indice(y - Geometrie::buretteHaut, Geometrie::tailleZone);
        return (b < 0 || b >= bandes) ? 0 : m_bandes[espece * bandes + b];
    }
    int solides(int espece, int gx, int gy) const
    {
        if (gx < 0 || gx >= cellulesX || gy < 0 || gy >= cellulesY)
            return 0;
        return m_solides[(espece * cellulesX + gx) * cellulesY + gy];
    }

    // Particles of the beaker box by species and 12-pixel zone, as indices
    // into the particle list, in list order: by part of the list, each
    // part's list in list order.
    int compteReaction(int espece, int zone) const
    {
        return m_comptesReaction[espece * zonesReaction + zone];
    }
    int tailleListeReaction(int espece, int zone) const
    {
        return m_taillesReaction[espece * zonesReaction + zone];
    }
    int partsReaction() const { return static_cast<int>(m_debutsPartsReaction.size()); }
    const int* particulesReaction(int part, int espece, int zone) const
    {
        return m_particulesReaction.data() + m_premiersParts[part]
            + m_debutsPartsReaction[part][espece * zonesReaction + zone];
    }
    int tailleListeReaction(int part, int espece, int zone) const
    {
        const int* debuts = m_debutsPartsReaction[part].data() + espece * zonesReaction + zone;
        return debuts[1] - debuts[0];
    }
    // Particles consumed by a reaction leave the zone's count, not its list.
    void retirerReaction(int espece, int zone, int nombre)
    {
        m_comptesReaction[espece * zonesReaction + zone] -= nombre;
    }

    static double encombrementDe(int n);
    static double gradientDe(int difference);

private:
    // What one member of the team counts before the particles move.
    struct Comptes {
        std::vector<int> zones, bandes, solides;
        bool solidesComptes = false;
    };
    void compterPart(const ParticuleMobile* debut, const ParticuleMobile* fin, const std::vector<int>& etats,
                     int* zones, int* comptesBandes, int* solides, bool& solidesComptes) const;
    static void vider(std::vector<int>& table, bool& compte);
    void ajouterPartiels();
    void calculerDerivesDesZones();
    double gradientHorsTable(int espece, int i, int j, Voisin voisin) const;

    static constexpr int zonesReaction = zonesReactionCote * zonesReactionCote;

    int m_especes = 0;
    std::vector<int> m_zones;
    std::vector<double> m_encombrements;
    std::vector<double> m_gradients;
    std::vector<int> m_zoneDenseI, m_zoneDenseJ, m_totaux;
    std::vector<int> m_zonesEgales;
    std::vector<int> m_bandes;
    std::vector<int> m_solides;
    bool m_solidesComptes = false;
    // By key (species and zone): the particles left to react, and the
    // lists' lengths.
    std::vector<int> m_comptesReaction, m_taillesReaction;
    std::vector<int> m_particulesReaction;
    std::vector<int> m_clesReaction; // species and zone of each particle, -1 outside the box
    // Members beyond the first: their counts before the move.
    std::vector<Comptes> m_partiels;
    // Per part of the list: its first particle, and by key where its list
    // begins within the part's stretch of the lists (counted one place on,
    // then summed up; one more for the end).
    std::vector<int> m_premiersParts;
    std::vector<std::vector<int>> m_debutsPartsReaction;
};

#endif
