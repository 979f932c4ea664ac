#ifndef TAMPONECHELLE_H
#define TAMPONECHELLE_H

#include "engine/TamponParticules.h"

#include <QImage>
#include <vector>

// A particle's stamp at a device scale other than 1 (the view's scale times
// the device pixel ratio): the pixels the painter gives a particle drawn at
// that scale with its pixel at the origin, written at each particle's pixel
// times the scale, rounded. At an integer scale the pixels are the
// painter's; at another, a stamp may lie one device pixel from where the
// painter puts that particle, since the painter's rows and columns depend
// on where the scaled particle falls within a pixel.
class TamponEchelle
{
public:
    explicit TamponEchelle(double echelle);

    double echelle() const { return m_echelle; }
    // No stamp reaches further than this from its particle's device pixel.
    int marge() const { return m_marge; }

    // image: 32-bit; a particle's pixel (xi, yi) lies at (xi, yi) times the
    // scale plus decalage in it.
    void dessiner(QImage& image, double decalageX, double decalageY, const std::vector<ParticuleMobile>& particules,
                  const std::vector<QRgb>& couleurs) const;

private:
    double m_echelle;
    int m_marge;
    std::vector<TamponParticules::Rangee> m_rangees;
};

#endif
