#include "engine/TamponEchelle.h"

#include "engine/Geometrie.h"
#include "engine/ParticuleMobile.h"
#include "engine/TamponParticules.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

namespace {

// A block is 8 x 8 pixels, a byte of its word per row.
constexpr int coteBloc = 8;
constexpr std::uint64_t blocPlein = ~std::uint64_t(0);

// No stamp reaches further than this from its particle's device pixel.
int margeAppareil(double echelle)
{
    return static_cast<int>(std::ceil(TamponParticules::marge * echelle)) + 2;
}

// The blocks across a width or down a height of pixels.
int blocsSur(int pixels)
{
    return (pixels + coteBloc - 1) / coteBloc;
}

// The block of a pixel's row or column, counted from 0 at the first
// pixel, also for the pixels before it.
int blocDe(int pixel)
{
    return pixel >= 0 ? pixel / coteBloc : -((coteBloc - 1 - pixel) / coteBloc);
}

} // namespace

TamponEchelle::TamponEchelle(double echelle)
    : m_echelle(echelle)
    , m_margeScene(static_cast<int>(std::ceil(margeAppareil(echelle) / echelle)) + 1)
{
    const int marge = margeAppareil(echelle);
    const int cote = 2 * marge + 1;
    QImage essai(cote, cote, QImage::Format_ARGB32_Premultiplied);
    essai.fill(Qt::transparent);
    {
        QPainter painter(&essai);
        painter.translate(marge, marge);
        painter.scale(echelle, echelle);
        TamponParticules::peindreUne(painter, 0, 0, Qt::white);
    }
    m_rangees = TamponParticules::rangeesOpaques(essai, marge);
    if (!m_rangees.empty()) {
        m_haut = m_rangees.front().dy;
        m_bas = m_rangees.back().dy;
        m_gauche = m_rangees.front().debut;
        m_droite = m_rangees.front().fin;
        for (const TamponParticules::Rangee& r : m_rangees) {
            m_gauche = std::min(m_gauche, r.debut);
            m_droite = std::max(m_droite, r.fin);
        }
    }
    for (int place = 0; place < coteBloc * coteBloc; ++place) {
        m_debutMotif[place] = static_cast<int>(m_blocsMotifs.size());
        const int ox = place % coteBloc, oy = place / coteBloc;
        for (const TamponParticules::Rangee& r : m_rangees) {
            const int ligne = oy + r.dy;
            for (int colonne = ox + r.debut; colonne <= ox + r.fin; ++colonne) {
                const int dbx = blocDe(colonne), dby = blocDe(ligne);
                const std::uint64_t bit = std::uint64_t(1) << (coteBloc * (ligne - dby * coteBloc) + colonne - dbx * coteBloc);
                auto bloc = std::find_if(m_blocsMotifs.begin() + m_debutMotif[place], m_blocsMotifs.end(),
                                         [&](const Bloc& b) { return b.dbx == dbx && b.dby == dby; });
                if (bloc == m_blocsMotifs.end())
                    m_blocsMotifs.push_back({dbx, dby, bit});
                else
                    bloc->masque |= bit;
            }
        }
    }
    m_debutMotif[coteBloc * coteBloc] = static_cast<int>(m_blocsMotifs.size());
}

int TamponEchelle::pixel(int coordonnee, double echelle, double decalage)
{
    return static_cast<int>(std::lround(coordonnee * echelle + decalage));
}

// The pixels of the last blocks that lie beyond the picture count as
// written, so that those blocks fill up too.
void TamponEchelle::preparer(Memoire& memoire, const QImage& image, double decalageX, double decalageY) const
{
    const int largeur = image.width(), hauteur = image.height();
    memoire.largeur = largeur;
    memoire.hauteur = hauteur;
    const int blocsX = blocsSur(largeur), blocsY = blocsSur(hauteur);
    memoire.blocs.assign(static_cast<std::size_t>(blocsX) * blocsY, 0);
    const int colonnesEnTrop = blocsX * coteBloc - largeur, lignesEnTrop = blocsY * coteBloc - hauteur;
    if (colonnesEnTrop > 0) {
        const std::uint64_t rangee = (0xFFu << (coteBloc - colonnesEnTrop)) & 0xFFu;
        std::uint64_t bloc = 0;
        for (int ligne = 0; ligne < coteBloc; ++ligne)
            bloc |= rangee << (coteBloc * ligne);
        for (int by = 0; by < blocsY; ++by)
            memoire.blocs[static_cast<std::size_t>(by) * blocsX + blocsX - 1] = bloc;
    }
    if (lignesEnTrop > 0) {
        const std::uint64_t bas = blocPlein << (coteBloc * (coteBloc - lignesEnTrop));
        for (int bx = 0; bx < blocsX; ++bx)
            memoire.blocs[static_cast<std::size_t>(blocsY - 1) * blocsX + bx] |= bas;
    }
    const int nbColonnes = Geometrie::largeurScene + 2 * m_margeScene;
    const int nbLignes = Geometrie::hauteurScene + 2 * m_margeScene;
    memoire.colonnes.resize(nbColonnes);
    memoire.lignes.resize(nbLignes);
    for (int i = 0; i < nbColonnes; ++i)
        memoire.colonnes[i] = pixel(i - m_margeScene, m_echelle, decalageX);
    for (int i = 0; i < nbLignes; ++i)
        memoire.lignes[i] = pixel(i - m_margeScene, m_echelle, decalageY);
    // Zoomed in, a scene pixel is a device pixel of its own and the scene's
    // pixels are the fewer; zoomed out, several scene pixels share one
    // device pixel and the device's are the fewer.
    const std::size_t origines = m_echelle >= 1 ? static_cast<std::size_t>(nbColonnes) * nbLignes
                                                : static_cast<std::size_t>(largeur) * hauteur;
    if (memoire.origines.size() != origines || ++memoire.generation == 0) {
        memoire.origines.assign(origines, 0);
        memoire.generation = 1;
    }
}

// The stamp at (x, y), block by block, on the pixels no later particle
// wrote: a block the stamp covers whole and nothing wrote yet is filled at
// once, a row at a time. Blocks beyond the picture are left out; the
// pixels of its last blocks that lie beyond it count as written already.
void TamponEchelle::ecrire(QRgb* bits, int pas, Memoire& memoire, int x, int y, QRgb couleur) const
{
    const int blocsX = blocsSur(memoire.largeur), blocsY = blocsSur(memoire.hauteur);
    const int bx0 = blocDe(x), by0 = blocDe(y);
    const int place = (y - by0 * coteBloc) * coteBloc + x - bx0 * coteBloc;
    for (int k = m_debutMotif[place]; k < m_debutMotif[place + 1]; ++k) {
        const Bloc& b = m_blocsMotifs[k];
        const int bx = bx0 + b.dbx, by = by0 + b.dby;
        if (bx < 0 || bx >= blocsX || by < 0 || by >= blocsY)
            continue;
        std::uint64_t& deja = memoire.blocs[static_cast<std::size_t>(by) * blocsX + bx];
        std::uint64_t nouveaux = b.masque & ~deja;
        if (nouveaux == 0)
            continue;
        deja |= b.masque;
        QRgb* coin = bits + static_cast<std::size_t>(by) * coteBloc * pas + bx * coteBloc;
        for (int ligne = 0; nouveaux != 0; ++ligne, nouveaux >>= coteBloc) {
            unsigned rangee = static_cast<unsigned>(nouveaux) & 0xFFu;
            QRgb* l = coin + static_cast<std::size_t>(ligne) * pas;
            if (rangee == 0xFFu) {
                std::fill(l, l + coteBloc, couleur);
                continue;
            }
            for (; rangee != 0; rangee &= rangee - 1)
                l[__builtin_ctz(rangee)] = couleur;
        }
    }
}

void TamponEchelle::dessiner(QImage& image, const TamponParticules::Touche* debut,
                             const TamponParticules::Touche* fin, Memoire& memoire) const
{
    QRgb* bits = reinterpret_cast<QRgb*>(image.bits());
    const int pas = static_cast<int>(image.bytesPerLine() / 4);
    const int largeur = memoire.largeur, hauteur = memoire.hauteur;
    const int nbColonnes = static_cast<int>(memoire.colonnes.size());
    const int* colonnes = memoire.colonnes.data() + m_margeScene;
    const int* lignes = memoire.lignes.data() + m_margeScene;
    std::uint8_t* origines = memoire.origines.data();
    const std::uint8_t generation = memoire.generation;
    const bool parPixelDeScene = m_echelle >= 1;
    for (const TamponParticules::Touche* t = fin; t != debut;) {
        --t;
        const int y = lignes[t->y];
        if (y + m_bas < 0 || y + m_haut >= hauteur)
            continue;
        const int x = colonnes[t->x];
        if (x + m_droite < 0 || x + m_gauche >= largeur)
            continue;
        // A later particle on the same device pixel covered this one whole.
        std::size_t cle;
        if (parPixelDeScene)
            cle = static_cast<std::size_t>(t->y + m_margeScene) * nbColonnes + (t->x + m_margeScene);
        else if (x >= 0 && y >= 0 && x < largeur && y < hauteur)
            cle = static_cast<std::size_t>(y) * largeur + x;
        else
            cle = memoire.origines.size();
        if (cle < memoire.origines.size()) {
            if (origines[cle] == generation)
                continue;
            origines[cle] = generation;
        }
        ecrire(bits, pas, memoire, x, y, t->couleur);
    }
}
