#ifndef GEOMETRIE_H
#define GEOMETRIE_H

// Where things are in the laboratory: pixels of the 1700 x 1000 scene, y
// downward. The beaker holds 100 x facteur mL, the burette 25 x facteur mL.
class Geometrie
{
public:
    // The scene, in pixels.
    static constexpr int largeurScene = 1700, hauteurScene = 1000;
    // What the vessels hold at a size factor of 1, in mL; a factor of 2
    // holds twice as much.
    static constexpr int millilitresBecher = 100, millilitresBurette = 25;
    static double capaciteBecher(int facteur) { return double(millilitresBecher) * facteur; }
    static double capaciteBurette(int facteur) { return double(millilitresBurette) * facteur; }

    // Where the laboratory's widget places its children, their top left
    // corners: the instruments, the glassware's pictures and the tap.
    static constexpr int chronometreX = 250, chronometreY = 10;
    static constexpr int conductimetreX = 605, conductimetreY = 578;
    static constexpr int thermometreX = 570, thermometreY = 480;
    static constexpr int phmetreX = 120, phmetreY = 620;
    static constexpr int colorimetreX = 200, colorimetreY = 400;
    static constexpr int ordinateurX = 570, ordinateurY = 10;
    static constexpr int imageBecherX = 450, imageBecherY = 700;
    static constexpr int imageBuretteX = 550, imageBuretteY = 0;
    // The tap, a vertical slider where the burette's tip begins.
    static constexpr int robinetX = 580, robinetY = 695;
    static constexpr int largeurRobinet = 12, hauteurRobinet = 45;
    // The scene's point a view held larger than its window first shows: the
    // beaker and the burette's tip, where the titration happens.
    static constexpr int premierCentreX = 622, premierCentreY = 885;

    // The side panel: one row per species, its width narrower when the
    // vertical scroll bar shows.
    static constexpr int hauteurLigneEspece = 64;
    static constexpr int largeurPanneau = 253, largeurPanneauDefilant = 236;

    // The beaker's box, where its tables count particles.
    static constexpr int becherGauche = 471, becherDroite = 642;
    static constexpr int becherHaut = 769, becherFond = 931;
    // The burette's column, its tip and the drip cone under it.
    static constexpr int buretteGauche = 556, buretteDroite = 563;
    static constexpr int buretteHaut = 101;
    static constexpr int debutPointe = 695;
    static constexpr int debutCone = 738, finCone = 762;
    // The drip cone narrows from the column's drawn width to these columns
    // at its bottom.
    static constexpr int coneBasGauche = 558, coneBasDroite = 563;
    // A burette fill spreads each species from this far below the liquid's
    // level down to the row basRemplissageBurette, each particle within
    // ecartRemplissageBurette pixels of its even place.
    static constexpr int hautRemplissageBurette = 71, basRemplissageBurette = 691;
    static constexpr int ecartRemplissageBurette = 8;

    // The columns the solutions are drawn in: the beaker's liquid, the
    // burette's with its tip and cone, a pixel wider than the column each
    // side. The tip is drawn from the row above where it begins.
    static constexpr int solutionBecherGauche = 470, solutionBecherDroite = 645;
    static constexpr int solutionBuretteGauche = 555, solutionBuretteDroite = 565;
    static constexpr int hautPointeDessinee = debutPointe - 1;

    // The tables over the beaker's box and the burette side.
    static constexpr int tailleZone = 9, zonesX = 20, zonesY = 19;
    static constexpr int tailleZoneReaction = 12, zonesReactionCote = 15;
    static constexpr int bandesBurette = 75;
    static constexpr int cellulesX = 172, cellulesY = 163;

    static bool dansBoiteBecher(double x, double y)
    {
        return x >= becherGauche && x <= becherDroite && y >= becherHaut && y <= becherFond;
    }

    // Three rules meet at y = 763. The counts put the line itself on the
    // burette side; a burette fill empties what lies above it and places
    // its particles no lower than 762; a beaker fill empties everything
    // from the line down, falling drops included, and the attraction marks
    // reactants from there.
    static bool compteCoteBecher(double y) { return y > 763; }
    static bool videParRemplissageBurette(double y) { return y < 763; }
    static bool appartientAuBecher(double y) { return y >= 763; }

    // Height of the beaker's liquid and its surface: 766 full, 931 empty.
    static constexpr double hauteurBecher(double volume, int facteur) { return (volume / facteur) * 1.65; }
    static constexpr int surfaceBecher(double volume, int facteur)
    {
        return static_cast<int>(165 - hauteurBecher(volume, facteur) + 766);
    }
    // Height of the burette's liquid and its level: 30 full, 695 empty.
    static constexpr double hauteurBurette(double volume, int facteur) { return (volume / facteur) * 26.6; }
    static constexpr int niveauBurette(double volume, int facteur)
    {
        return static_cast<int>(665 - hauteurBurette(volume, facteur) + 30);
    }
};

static_assert(Geometrie::surfaceBecher(Geometrie::millilitresBecher, 1) == 766
                  && Geometrie::surfaceBecher(0, 1) == Geometrie::becherFond,
              "a full beaker's surface at 766, an empty one's at its bottom");
static_assert(Geometrie::niveauBurette(Geometrie::millilitresBurette, 1) == 30
                  && Geometrie::niveauBurette(0, 1) == Geometrie::debutPointe,
              "a full burette's level at 30, an empty one's where its tip begins");

#endif
