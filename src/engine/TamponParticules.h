#ifndef TAMPONPARTICULES_H
#define TAMPONPARTICULES_H

#include <QColor>
#include <QImage>
#include <vector>

class ParticuleMobile;
class QPainter;

// Draws particles straight into an image. A particle is a 5 x 5 ellipse
// outline and a 4 x 4 square in its species' colour; the pixels the painter
// gives that pair are taken once from the painter itself and kept as rows,
// then written at each particle's place, clipped at the image's edges.
class TamponParticules
{
public:
    TamponParticules();

    // Through the painter, as the stamp is made: outline of the ellipse in
    // xi-2..xi+2, yi-2..yi+2, then the square xi-1..xi+2, yi-1..yi+2.
    static void peindreUne(QPainter& painter, int xi, int yi, const QColor& couleur);

    // image: 32-bit, premultiplied or not, holding the scene's rows from
    // haut down; couleurs: the opaque colour of each species, 0 for a
    // species not drawn.
    void dessiner(QImage& image, const std::vector<ParticuleMobile>& particules,
                  const std::vector<QRgb>& couleurs, int haut = 0) const;

private:
    struct Rangee {
        int dy;
        int debut;
        int fin; // included
    };
    static bool estFormeUsuelle(const std::vector<Rangee>& rangees);
    static void dessinerFormeUsuelle(QRgb* centre, int pas, QRgb couleur);
    void dessinerCoupee(QRgb* bits, int largeur, int hauteur, int pas, int x, int y, QRgb couleur) const;

    std::vector<Rangee> m_rangees;
    // The painter gave the shape the fast path writes out.
    bool m_formeUsuelle = false;
};

#endif
