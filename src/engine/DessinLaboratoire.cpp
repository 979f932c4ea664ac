#include "engine/DessinLaboratoire.h"

#include "engine/Geometrie.h"
#include "engine/Laboratoire.h"
#include "model/DonneeParticule.h"
#include "model/General.h"

#include <QPainter>

namespace {

const int largeurScene = 1700, hauteurScene = 1000;

} // namespace

// Rectangles are given by their first pixel and their size.
void DessinLaboratoire::dessinerSolutions(QPainter& painter, const Laboratoire& laboratoire,
                                          const QColor& fond)
{
    painter.fillRect(0, 0, 2000, 1000, fond);
    const double hBecher = Geometrie::hauteurBecher(laboratoire.volumeBecher(), laboratoire.facteurBecher());
    painter.fillRect(470, Geometrie::surfaceBecher(laboratoire.volumeBecher(), laboratoire.facteurBecher()),
                     175, static_cast<int>(hBecher), laboratoire.couleurBecher());
    const double hBurette = Geometrie::hauteurBurette(laboratoire.volumeBurette(), laboratoire.facteurBurette());
    painter.fillRect(555, Geometrie::niveauBurette(laboratoire.volumeBurette(), laboratoire.facteurBurette()),
                     10, static_cast<int>(hBurette), laboratoire.couleurBurette());
    // The tip and the drip cone always show the burette's colour.
    painter.fillRect(555, 694, 10, 44, laboratoire.couleurBurette());
    const QPoint cone[] = {{555, 738}, {558, 762}, {563, 762}, {565, 738}};
    painter.setPen(Qt::NoPen);
    painter.setBrush(laboratoire.couleurBurette());
    painter.drawPolygon(cone, 4);
}

// The opaque colour of each visible species, 0 for the others.
std::vector<QRgb> DessinLaboratoire::couleursVisibles(const Laboratoire& laboratoire,
                                                      const std::vector<bool>& visibles)
{
    const General& general = laboratoire.general();
    std::vector<QRgb> couleurs(general.nombreParticules(), 0);
    for (int s = 0; s < static_cast<int>(couleurs.size()); ++s)
        if (s >= static_cast<int>(visibles.size()) || visibles[s])
            couleurs[s] = general.particule(s)->couleur().rgb();
    return couleurs;
}

void DessinLaboratoire::peindre(QPainter& painter, const Laboratoire& laboratoire, const QColor& fond,
                                const std::vector<bool>& visibles)
{
    if (m_image.isNull())
        m_image = QImage(largeurScene, hauteurScene, QImage::Format_ARGB32_Premultiplied);
    {
        QPainter surImage(&m_image);
        dessinerSolutions(surImage, laboratoire, fond);
    }
    m_tampon.dessiner(m_image, laboratoire.particules(), couleursVisibles(laboratoire, visibles));
    painter.drawImage(0, 0, m_image);
}

void DessinLaboratoire::peindreParLePeintre(QPainter& painter, const Laboratoire& laboratoire,
                                            const QColor& fond, const std::vector<bool>& visibles) const
{
    dessinerSolutions(painter, laboratoire, fond);
    const std::vector<QRgb> couleurs = couleursVisibles(laboratoire, visibles);
    for (const ParticuleMobile& p : laboratoire.particules()) {
        const QRgb couleur = p.idEspece() < static_cast<int>(couleurs.size()) ? couleurs[p.idEspece()] : 0;
        if (couleur != 0)
            TamponParticules::peindreUne(painter, p.xi(), p.yi(), QColor(couleur));
    }
}
