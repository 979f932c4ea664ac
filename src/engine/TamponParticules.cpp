#include "engine/TamponParticules.h"

#include "engine/ParticuleMobile.h"

#include <QPainter>
#include <algorithm>

namespace {

const int marge = 4;   // the stamp is made around (marge, marge) of a small image
const int cote = 2 * marge + 1;

} // namespace

TamponParticules::TamponParticules()
{
    QImage essai(cote, cote, QImage::Format_ARGB32_Premultiplied);
    essai.fill(Qt::transparent);
    {
        QPainter painter(&essai);
        peindreUne(painter, marge, marge, Qt::white);
    }
    for (int y = 0; y < cote; ++y) {
        const QRgb* ligne = reinterpret_cast<const QRgb*>(essai.constScanLine(y));
        for (int x = 0; x < cote; ++x) {
            if (qAlpha(ligne[x]) == 0)
                continue;
            int fin = x;
            while (fin + 1 < cote && qAlpha(ligne[fin + 1]) != 0)
                ++fin;
            m_rangees.push_back({y - marge, x - marge, fin - marge});
            x = fin;
        }
    }
    m_formeUsuelle = estFormeUsuelle(m_rangees);
}

void TamponParticules::peindreUne(QPainter& painter, int xi, int yi, const QColor& couleur)
{
    painter.setPen(couleur);
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(xi - 2, yi - 2, 4, 4);
    painter.fillRect(xi - 1, yi - 1, 4, 4, couleur);
}

// Particles wholly inside the image take the written-out stamp; the others,
// and every particle should the painter ever give another shape, are
// clipped row by row.
void TamponParticules::dessiner(QImage& image, const std::vector<ParticuleMobile>& particules,
                                const std::vector<QRgb>& couleurs, int haut) const
{
    const int largeur = image.width();
    const int hauteur = image.height();
    const int pas = image.bytesPerLine() / 4;
    QRgb* bits = reinterpret_cast<QRgb*>(image.bits());
    const int especes = static_cast<int>(couleurs.size());
    for (const ParticuleMobile& p : particules) {
        const int e = p.idEspece();
        const QRgb couleur = e < especes ? couleurs[e] : 0;
        if (couleur == 0)
            continue;
        const int x = p.xi();
        const int y = p.yi() - haut;
        if (m_formeUsuelle && x >= marge && y >= marge && x < largeur - marge && y < hauteur - marge)
            dessinerFormeUsuelle(bits + y * pas + x, pas, couleur);
        else if (y > -marge && y < hauteur + marge)
            dessinerCoupee(bits, largeur, hauteur, pas, x, y, couleur);
    }
}

// The pixels the painter gives a particle today, around its pixel c:
//   . # # # .
//   # # # # #
//   # # c # #
//   # # # # #
//   . # # # #
// written out, a particle costs its 21 stores; the table-driven path
// spends several times that walking the rows.
void TamponParticules::dessinerFormeUsuelle(QRgb* c, int pas, QRgb couleur)
{
    QRgb* l = c - 2 * pas;
    l[-1] = l[0] = l[1] = couleur;
    for (int k = 0; k < 3; ++k) {
        l += pas;
        l[-2] = l[-1] = l[0] = l[1] = l[2] = couleur;
    }
    l += pas;
    l[-1] = l[0] = l[1] = l[2] = couleur;
}

bool TamponParticules::estFormeUsuelle(const std::vector<Rangee>& rangees)
{
    const Rangee usuelle[] = {{-2, -1, 1}, {-1, -2, 2}, {0, -2, 2}, {1, -2, 2}, {2, -1, 2}};
    return std::equal(rangees.begin(), rangees.end(), std::begin(usuelle), std::end(usuelle),
                      [](const Rangee& a, const Rangee& b) {
                          return a.dy == b.dy && a.debut == b.debut && a.fin == b.fin;
                      });
}

void TamponParticules::dessinerCoupee(QRgb* bits, int largeur, int hauteur, int pas, int x, int y,
                                      QRgb couleur) const
{
    for (const Rangee& r : m_rangees) {
        const int ligne = y + r.dy;
        if (ligne < 0 || ligne >= hauteur)
            continue;
        const int debut = std::max(x + r.debut, 0);
        const int fin = std::min(x + r.fin, largeur - 1);
        if (debut <= fin)
            std::fill(bits + ligne * pas + debut, bits + ligne * pas + fin + 1, couleur);
    }
}
