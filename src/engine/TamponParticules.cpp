/*
 * Learns once, from QPainter, which pixels a particle covers, then stamps that shape straight into
 * 32-bit images. The constructor paints a sample and cuts it into rows of opaque pixels; drawing
 * sends each particle either to a written-out copy of the shape or to a row-by-row clipped one.
 * Pixels are overwritten without blending, so the list order decides which particle ends up on
 * top. After construction the rows are only read.
 */
#include "engine/TamponParticules.h"

#include "engine/ParticuleMobile.h"

#include <QPainter>
#include <algorithm>

namespace {

const int cote = 2 * TamponParticules::marge + 1; // the stamp is made around (marge, marge)

} // namespace

TamponParticules::TamponParticules()
{
    QImage essai(cote, cote, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds uninitialised pixels, and any nonzero alpha would be taken for part of
    // the stamp.
    essai.fill(Qt::transparent);
    {
        QPainter painter(&essai);
        peindreUne(painter, marge, marge, Qt::white);
    }
    m_rangees = rangeesOpaques(essai, marge);
    m_formeUsuelle = estFormeUsuelle(m_rangees);
}

// Each unbroken run gives one entry, so a row with a gap would give two with the same dy. Rows
// come out in increasing dy.
std::vector<TamponParticules::Rangee> TamponParticules::rangeesOpaques(const QImage& essai, int marge)
{
    std::vector<Rangee> rangees;
    for (int y = 0; y < essai.height(); ++y) {
        const QRgb* ligne = reinterpret_cast<const QRgb*>(essai.constScanLine(y));
        for (int x = 0; x < essai.width(); ++x) {
            if (qAlpha(ligne[x]) == 0)
                continue;
            int fin = x;
            while (fin + 1 < essai.width() && qAlpha(ligne[fin + 1]) != 0)
                ++fin;
            rangees.push_back({y - marge, x - marge, fin - marge});
            // The loop's ++x then moves on to the pixel after the run.
            x = fin;
        }
    }
    return rangees;
}

void TamponParticules::peindreUne(QPainter& painter, int xi, int yi, const QColor& couleur)
{
    painter.setPen(couleur);
    painter.setBrush(Qt::NoBrush);
    // The one-pixel outline makes a 4 x 4 ellipse span 5 pixels, while fillRect covers exactly 4;
    // hence the lopsided shape.
    painter.drawEllipse(xi - 2, yi - 2, 4, 4);
    painter.fillRect(xi - 1, yi - 1, 4, 4, couleur);
}

TamponParticules::Cible TamponParticules::cible(QImage& image)
{
    // The stride is counted in pixels, not bytes, and may exceed the width.
    return {reinterpret_cast<QRgb*>(image.bits()), image.width(), image.height(),
            static_cast<int>(image.bytesPerLine() / 4)};
}

// The pixels the painter gives a particle today, around its pixel c:
//   . # # # .
//   # # # # #
//   # # c # #
//   # # # # #
//   . # # # #
// written out, a particle costs its 21 stores; the table-driven path
// spends several times that walking the rows.
inline void TamponParticules::dessinerFormeUsuelle(QRgb* c, int pas, QRgb couleur)
{
    // Nothing is clipped here: c must lie at least two pixels inside every edge.
    QRgb* l = c - 2 * pas;
    l[-1] = l[0] = l[1] = couleur;
    for (int k = 0; k < 3; ++k) {
        l += pas;
        l[-2] = l[-1] = l[0] = l[1] = l[2] = couleur;
    }
    l += pas;
    l[-1] = l[0] = l[1] = l[2] = couleur;
}

// Particles wholly inside the image take the written-out stamp; the others,
// and every particle should the painter ever give another shape, are
// clipped row by row.
inline void TamponParticules::dessinerUne(const Cible& c, int x, int y, QRgb couleur) const
{
    if (m_formeUsuelle && x >= marge && y >= marge && x < c.largeur - marge && y < c.hauteur - marge)
        dessinerFormeUsuelle(c.bits + y * c.pas + x, c.pas, couleur);
    else if (y > -marge && y < c.hauteur + marge)
        dessinerCoupee(c, x, y, couleur);
}

TamponParticules::Colonnes TamponParticules::dessiner(QImage& image, const ParticuleMobile* debut,
                                                      const ParticuleMobile* fin,
                                                      const std::vector<QRgb>& couleurs) const
{
    const Cible c = cible(image);
    const int especes = static_cast<int>(couleurs.size());
    int gauche = aucune.gauche, droite = aucune.droite;
    for (const ParticuleMobile* q = debut; q != fin; ++q) {
        const ParticuleMobile& p = *q;
        const int e = p.idEspece();
        // An id past the table's end is skipped like a species not drawn. Opaque black is
        // 0xFF000000, so it can't be mistaken for 0.
        const QRgb couleur = e < especes ? couleurs[e] : 0;
        if (couleur == 0)
            continue;
        const int x = p.xi();
        dessinerUne(c, x, p.yi(), couleur);
        gauche = std::min(gauche, x);
        droite = std::max(droite, x);
    }
    return touchees(gauche, droite);
}

// The columns the stamps of particles from column gauche to droite reach.
TamponParticules::Colonnes TamponParticules::touchees(int gauche, int droite)
{
    if (gauche > droite)
        return aucune;
    // Particles at columns 10 to 20 give 6 to 25, excluded. The range isn't clipped to the image.
    return {gauche - marge, droite + marge + 1};
}

bool TamponParticules::estFormeUsuelle(const std::vector<Rangee>& rangees)
{
    const Rangee usuelle[] = {{-2, -1, 1}, {-1, -2, 2}, {0, -2, 2}, {1, -2, 2}, {2, -1, 2}};
    // The four-iterator form also compares lengths, so an empty or longer list fails.
    return std::equal(rangees.begin(), rangees.end(), std::begin(usuelle), std::end(usuelle),
                      [](const Rangee& a, const Rangee& b) {
                          return a.dy == b.dy && a.debut == b.debut && a.fin == b.fin;
                      });
}

void TamponParticules::dessinerCoupee(const Cible& c, int x, int y, QRgb couleur) const
{
    for (const Rangee& r : m_rangees) {
        const int ligne = y + r.dy;
        if (ligne < 0 || ligne >= c.hauteur)
            continue;
        const int debut = std::max(x + r.debut, 0);
        const int fin = std::min(x + r.fin, c.largeur - 1);
        QRgb* l = c.bits + ligne * c.pas;
        // With x = 1, a row from -2 to 2 is cut to columns 0 to 3; one wholly outside leaves debut
        // > fin.
        if (debut <= fin)
            std::fill(l + debut, l + fin + 1, couleur);
    }
}
