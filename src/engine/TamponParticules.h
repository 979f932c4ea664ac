#ifndef TAMPONPARTICULES_H
#define TAMPONPARTICULES_H

#include <QColor>
#include <QImage>
#include <algorithm>
#include <cstdint>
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
    // No stamp reaches further than this from its particle's pixel.
    static constexpr int marge = 4;

    // A particle to stamp: its pixel in the scene, within the margin of the
    // scene's edges, and its opaque colour.
    struct Touche {
        std::int16_t x;
        std::int16_t y;
        QRgb couleur;
    };

    // The columns from gauche to droite, excluded, that stamps may have
    // touched; gauche >= droite for none.
    struct Colonnes {
        int gauche;
        int droite;
        void ajouter(const Colonnes& autres)
        {
            gauche = std::min(gauche, autres.gauche);
            droite = std::max(droite, autres.droite);
        }
    };
    static constexpr Colonnes aucune {1 << 30, -(1 << 30)};

    TamponParticules();

    // Through the painter, as the stamp is made: outline of the ellipse in
    // xi-2..xi+2, yi-2..yi+2, then the square xi-1..xi+2, yi-1..yi+2.
    static void peindreUne(QPainter& painter, int xi, int yi, const QColor& couleur);

    // image: 32-bit, premultiplied or not, the scene's size; the particles
    // from debut to fin, in their order; couleurs: the opaque colour of
    // each species, 0 for a species not drawn.
    Colonnes dessiner(QImage& image, const ParticuleMobile* debut, const ParticuleMobile* fin,
                      const std::vector<QRgb>& couleurs) const;

    // One row of a stamp: the columns debut to fin, included, dy rows from
    // its particle's row.
    struct Rangee {
        int dy;
        int debut;
        int fin; // included
    };
    // The rows of opaque pixels of a picture painted around (marge, marge),
    // top to bottom, from that centre.
    static std::vector<Rangee> rangeesOpaques(const QImage& essai, int marge);

private:
    static bool estFormeUsuelle(const std::vector<Rangee>& rangees);
    static void dessinerFormeUsuelle(QRgb* centre, int pas, QRgb couleur);
    struct Cible {
        QRgb* bits;
        int largeur;
        int hauteur;
        int pas;
    };
    static Cible cible(QImage& image);
    static Colonnes touchees(int gauche, int droite);
    void dessinerUne(const Cible& cible, int x, int y, QRgb couleur) const;
    void dessinerCoupee(const Cible& cible, int x, int y, QRgb couleur) const;

    std::vector<Rangee> m_rangees;
    // The painter gave the shape the fast path writes out.
    bool m_formeUsuelle = false;
};

#endif
