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
// The coordinates of particles this far beyond the scene are looked up in
// tables; the rare ones further out are computed.
constexpr int bordTables = 64;

} // namespace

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
}

int TamponEchelle::pixel(int coordonnee, double echelle, double decalage)
{
    return static_cast<int>(std::lround(coordonnee * echelle + decalage));
}

// Nothing written yet; the pixels of the last blocks that lie beyond the
// image count as written, so that those blocks fill up too.
void TamponEchelle::preparer(Memoire& memoire, int largeur, int hauteur)
{
    const int blocsX = (largeur + coteBloc - 1) / coteBloc, blocsY = (hauteur + coteBloc - 1) / coteBloc;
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
    const std::size_t pixels = static_cast<std::size_t>(largeur) * hauteur;
    if (memoire.origines.size() != pixels || ++memoire.generation == 0) {
        memoire.origines.assign(pixels, 0);
        memoire.generation = 1;
    }
}

// Every pixel of the stamp's bounding box at (x, y) already written.
bool TamponEchelle::cache(const Memoire& memoire, int x, int y, int largeur, int hauteur) const
{
    const int blocsX = (largeur + coteBloc - 1) / coteBloc;
    const int bx0 = std::max(x + m_gauche, 0) / coteBloc, bx1 = std::min(x + m_droite, largeur - 1) / coteBloc;
    const int by0 = std::max(y + m_haut, 0) / coteBloc, by1 = std::min(y + m_bas, hauteur - 1) / coteBloc;
    for (int by = by0; by <= by1; ++by)
        for (int bx = bx0; bx <= bx1; ++bx)
            if (memoire.blocs[static_cast<std::size_t>(by) * blocsX + bx] != blocPlein)
                return false;
    return true;
}

// The stamp at (x, y), on the pixels no later particle wrote.
void TamponEchelle::ecrire(QRgb* bits, int pas, Memoire& memoire, int x, int y, int largeur, int hauteur,
                           QRgb couleur) const
{
    const int blocsX = (largeur + coteBloc - 1) / coteBloc;
    for (const TamponParticules::Rangee& r : m_rangees) {
        const int ligne = y + r.dy;
        if (ligne < 0 || ligne >= hauteur)
            continue;
        const int debut = std::max(x + r.debut, 0);
        const int fin = std::min(x + r.fin, largeur - 1);
        if (debut > fin)
            continue;
        const int decalage = coteBloc * (ligne % coteBloc);
        std::uint64_t* blocs = memoire.blocs.data() + static_cast<std::size_t>(ligne / coteBloc) * blocsX;
        QRgb* rang = bits + static_cast<std::size_t>(ligne) * pas;
        for (int bx = debut / coteBloc; bx <= fin / coteBloc; ++bx) {
            const int gauche = bx * coteBloc;
            const int a = std::max(debut, gauche) - gauche, b = std::min(fin, gauche + coteBloc - 1) - gauche;
            const unsigned segment = (0xFFu >> (coteBloc - 1 - (b - a))) << a;
            const unsigned deja = static_cast<unsigned>(blocs[bx] >> decalage) & 0xFFu;
            unsigned nouveaux = segment & ~deja;
            if (nouveaux == 0)
                continue;
            blocs[bx] |= std::uint64_t(segment) << decalage;
            if (nouveaux == segment) {
                std::fill(rang + gauche + a, rang + gauche + b + 1, couleur);
                continue;
            }
            for (; nouveaux != 0; nouveaux &= nouveaux - 1)
                rang[gauche + __builtin_ctz(nouveaux)] = couleur;
        }
    }
}

void TamponEchelle::dessiner(QImage& image, double decalageX, double decalageY,
                             const std::vector<ParticuleMobile>& particules, const std::vector<QRgb>& couleurs,
                             Memoire& memoire) const
{
    QRgb* bits = reinterpret_cast<QRgb*>(image.bits());
    const int largeur = image.width(), hauteur = image.height();
    const int pas = static_cast<int>(image.bytesPerLine() / 4);
    const int especes = static_cast<int>(couleurs.size());
    preparer(memoire, largeur, hauteur);
    const int nbColonnes = Geometrie::largeurScene + 2 * bordTables;
    const int nbLignes = Geometrie::hauteurScene + 2 * bordTables;
    memoire.colonnes.resize(nbColonnes);
    memoire.lignes.resize(nbLignes);
    for (int i = 0; i < nbColonnes; ++i)
        memoire.colonnes[i] = pixel(i - bordTables, m_echelle, decalageX);
    for (int i = 0; i < nbLignes; ++i)
        memoire.lignes[i] = pixel(i - bordTables, m_echelle, decalageY);
    const int* colonnes = memoire.colonnes.data();
    const int* lignes = memoire.lignes.data();
    std::uint8_t* origines = memoire.origines.data();
    const std::uint8_t generation = memoire.generation;
    for (auto p = particules.rbegin(); p != particules.rend(); ++p) {
        const int e = p->idEspece();
        const QRgb couleur = e < especes ? couleurs[e] : 0;
        if (couleur == 0)
            continue;
        const unsigned iy = static_cast<unsigned>(p->yi() + bordTables);
        const int y = iy < static_cast<unsigned>(nbLignes) ? lignes[iy] : pixel(p->yi(), m_echelle, decalageY);
        if (y + m_bas < 0 || y + m_haut >= hauteur)
            continue;
        const unsigned ix = static_cast<unsigned>(p->xi() + bordTables);
        const int x = ix < static_cast<unsigned>(nbColonnes) ? colonnes[ix] : pixel(p->xi(), m_echelle, decalageX);
        if (x + m_droite < 0 || x + m_gauche >= largeur)
            continue;
        // A later particle on the same device pixel covered this one whole.
        if (x >= 0 && y >= 0 && x < largeur && y < hauteur) {
            std::uint8_t& origine = origines[static_cast<std::size_t>(y) * largeur + x];
            if (origine == generation)
                continue;
            origine = generation;
        }
        if (!cache(memoire, x, y, largeur, hauteur))
            ecrire(bits, pas, memoire, x, y, largeur, hauteur, couleur);
    }
}
