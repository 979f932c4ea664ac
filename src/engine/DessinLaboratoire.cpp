#include "engine/DessinLaboratoire.h"

#include "engine/Geometrie.h"
#include "engine/Laboratoire.h"
#include "model/DonneeParticule.h"
#include "model/General.h"

#include <QPainter>

namespace {

const int largeurScene = 1700, hauteurScene = 1000;

} // namespace

DessinLaboratoire::DessinLaboratoire(int fils, int particulesParBande)
    : m_equipe(fils)
    , m_particulesParBande(particulesParBande)
{
}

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
    const std::vector<QRgb> couleurs = couleursVisibles(laboratoire, visibles);
    const int membres = m_equipe.membresPour(static_cast<int>(laboratoire.particules().size()),
                                             m_particulesParBande);
    const std::vector<int> limites = bandesEquilibrees(laboratoire.particules(), membres);
    m_image.bits(); // detached once, before the bands share its rows
    m_equipe.repartir([&](int membre, int) {
        peindreBande(limites[membre], limites[membre + 1], laboratoire, fond, couleurs);
    }, membres);
    painter.drawImage(0, 0, m_image);
}

// Most particles lie in the few rows of the beaker: bands of equal height
// would leave one member all the stamps. The bands share out the rows so
// that each has about as much to clear and to stamp, a row counting as much
// as a few particles.
std::vector<int> DessinLaboratoire::bandesEquilibrees(const std::vector<ParticuleMobile>& particules, int bandes)
{
    if (bandes == 1)
        return {0, hauteurScene};
    const double poidsLigne = 32;
    std::vector<int> parLigne(hauteurScene, 0);
    for (const ParticuleMobile& p : particules)
        ++parLigne[std::min(std::max(p.yi(), 0), hauteurScene - 1)];
    const double total = poidsLigne * hauteurScene + particules.size();
    std::vector<int> limites(bandes + 1, hauteurScene);
    limites[0] = 0;
    double cumul = 0;
    int bande = 1;
    for (int ligne = 0; ligne < hauteurScene && bande < bandes; ++ligne) {
        cumul += poidsLigne + parLigne[ligne];
        if (cumul >= total * bande / bandes)
            limites[bande++] = ligne + 1;
    }
    return limites;
}

// The rows from haut to bas, excluded, through an image over their pixels:
// the bands share no memory.
void DessinLaboratoire::peindreBande(int haut, int bas, const Laboratoire& laboratoire, const QColor& fond,
                                     const std::vector<QRgb>& couleurs)
{
    const qsizetype pas = m_image.bytesPerLine();
    QImage bande(m_image.bits() + haut * pas, m_image.width(), bas - haut, pas, m_image.format());
    {
        QPainter surBande(&bande);
        surBande.translate(0, -haut);
        dessinerSolutions(surBande, laboratoire, fond);
    }
    m_tampon.dessiner(bande, laboratoire.particules(), couleurs, haut);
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
