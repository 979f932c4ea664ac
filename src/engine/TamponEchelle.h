#ifndef TAMPONECHELLE_H
#define TAMPONECHELLE_H

#include "engine/TamponParticules.h"

#include <QImage>
#include <cstdint>
#include <vector>

// A particle's stamp at a device scale other than 1 (the view's scale times
// the device pixel ratio): the pixels the painter gives a particle drawn at
// that scale with its pixel at the origin, written at each particle's pixel
// times the scale, rounded. At an integer scale the pixels are the
// painter's; at another, a stamp may lie one device pixel from where the
// painter puts that particle, since the painter's rows and columns depend
// on where the scaled particle falls within a pixel.
//
// Zoomed in, a stamp is hundreds of device pixels and a full beaker piles
// dozens of them on each: the particles are taken from the last to the
// first, each writing only the pixels no later one wrote, which is the
// picture drawn in list order. A particle on the same device pixel as a
// later one, or whose stamp falls on blocks of 8 x 8 pixels already all
// written, writes nothing and costs a few tests. The particles come sorted
// out by band of rows beforehand, as touches of their pixel in the scene.
class TamponEchelle
{
public:
    explicit TamponEchelle(double echelle);

    double echelle() const { return m_echelle; }
    // No stamp reaches further than this from its particle's pixel in the
    // scene.
    int margeScene() const { return m_margeScene; }
    // The stamp's rows, from its particle's device pixel, top to bottom.
    const std::vector<TamponParticules::Rangee>& rangees() const { return m_rangees; }
    int premiereRangee() const { return m_haut; }
    int derniereRangee() const { return m_bas; }
    // Where a particle's pixel lands: its coordinate times the scale plus
    // the offset, rounded.
    static int pixel(int coordonnee, double echelle, double decalage);

    // What one band of rows keeps from one paint to the next, so that a
    // warm paint allocates nothing. One per thread stamping at once.
    struct Memoire {
        // By block of 8 x 8 pixels, a bit per pixel already written.
        std::vector<std::uint64_t> blocs;
        // By pixel a particle may stand on (of the scene zoomed in, of the
        // device zoomed out), the paint that drew a stamp from there.
        std::vector<std::uint8_t> origines;
        std::uint8_t generation = 0;
        // Where each column and row of the scene, margins included, lands.
        std::vector<int> colonnes, lignes;
        int largeur = 0, hauteur = 0;
    };

    // Before a picture's stamps: nothing written on it yet, and a
    // particle's pixel (xi, yi) at (xi, yi) times the scale plus decalage
    // in it.
    void preparer(Memoire& memoire, const QImage& image, double decalageX, double decalageY) const;
    // image: 32-bit, holding what lies under the particles. The touches,
    // of particles within margeScene() of the scene, from the last to the
    // first, each over the pixels no touch stamped since preparer.
    void dessiner(QImage& image, const TamponParticules::Touche* debut, const TamponParticules::Touche* fin,
                  Memoire& memoire) const;

private:
    void ecrire(QRgb* bits, int pas, Memoire& memoire, int x, int y, QRgb couleur) const;

    // The stamp cut into the blocks it covers, for a particle's pixel at
    // each of the 64 places within its block: each block from the
    // particle's, and the bits of its pixels the stamp covers.
    struct Bloc {
        int dbx;
        int dby;
        std::uint64_t masque;
    };
    std::vector<Bloc> m_blocsMotifs;
    int m_debutMotif[65] = {};

    double m_echelle;
    int m_margeScene;
    std::vector<TamponParticules::Rangee> m_rangees;
    // The stamp's bounding box, from its particle's device pixel.
    int m_haut = 0, m_bas = -1, m_gauche = 0, m_droite = -1;
};

#endif
