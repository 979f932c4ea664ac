#include "engine/TamponEchelle.h"

#include "engine/ParticuleMobile.h"
#include "engine/TamponParticules.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

TamponEchelle::TamponEchelle(double echelle)
    : m_echelle(echelle)
    , m_marge(static_cast<int>(std::ceil(TamponParticules::marge * echelle)) + 2)
{
    const int cote = 2 * m_marge + 1;
    QImage essai(cote, cote, QImage::Format_ARGB32_Premultiplied);
    essai.fill(Qt::transparent);
    {
        QPainter painter(&essai);
        painter.translate(m_marge, m_marge);
        painter.scale(echelle, echelle);
        TamponParticules::peindreUne(painter, 0, 0, Qt::white);
    }
    m_rangees = TamponParticules::rangeesOpaques(essai, m_marge);
}

void TamponEchelle::dessiner(QImage& image, double decalageX, double decalageY,
                             const std::vector<ParticuleMobile>& particules, const std::vector<QRgb>& couleurs) const
{
    QRgb* bits = reinterpret_cast<QRgb*>(image.bits());
    const int largeur = image.width(), hauteur = image.height();
    const int pas = static_cast<int>(image.bytesPerLine() / 4);
    const int especes = static_cast<int>(couleurs.size());
    const double k = m_echelle;
    for (const ParticuleMobile& p : particules) {
        const int e = p.idEspece();
        const QRgb couleur = e < especes ? couleurs[e] : 0;
        if (couleur == 0)
            continue;
        const int x = static_cast<int>(std::lround(p.xi() * k + decalageX));
        const int y = static_cast<int>(std::lround(p.yi() * k + decalageY));
        if (x < -m_marge || y < -m_marge || x >= largeur + m_marge || y >= hauteur + m_marge)
            continue;
        for (const TamponParticules::Rangee& r : m_rangees) {
            const int ligne = y + r.dy;
            if (ligne < 0 || ligne >= hauteur)
                continue;
            const int debut = std::max(x + r.debut, 0);
            const int fin = std::min(x + r.fin, largeur - 1);
            if (debut <= fin)
                std::fill(bits + ligne * pas + debut, bits + ligne * pas + fin + 1, couleur);
        }
    }
}
