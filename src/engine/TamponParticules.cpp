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
}

void TamponParticules::peindreUne(QPainter& painter, int xi, int yi, const QColor& couleur)
{
    painter.setPen(couleur);
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(xi - 2, yi - 2, 4, 4);
    painter.fillRect(xi - 1, yi - 1, 4, 4, couleur);
}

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
        const bool entiere = x >= marge && y >= marge && x < largeur - marge && y < hauteur - marge;
        for (const Rangee& r : m_rangees) {
            const int ligne = y + r.dy;
            int debut = x + r.debut;
            int fin = x + r.fin;
            if (!entiere) {
                if (ligne < 0 || ligne >= hauteur)
                    continue;
                debut = std::max(debut, 0);
                fin = std::min(fin, largeur - 1);
            }
            std::fill(bits + ligne * pas + debut, bits + ligne * pas + fin + 1, couleur);
        }
    }
}
