#include "engine/DessinLaboratoire.h"

#include "engine/Geometrie.h"
#include "engine/Laboratoire.h"
#include "model/DonneeParticule.h"
#include "model/Experience.h"

#include <QPainter>
#include <QPaintEngine>
#include <cmath>
#include <algorithm>
#include <functional>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace {

constexpr int largeurScene = Geometrie::largeurScene, hauteurScene = Geometrie::hauteurScene;
// The columns the solutions, the tip and the drip cone are drawn in.
const TamponParticules::Colonnes colonnesSolutions {Geometrie::solutionBecherGauche, Geometrie::solutionBecherDroite};
const TamponParticules::Colonnes toutes {0, 2000};

} // namespace

DessinLaboratoire::DessinLaboratoire(int fils, int particulesParMembre)
    : m_equipe(fils)
    , m_particulesParMembre(particulesParMembre)
{
}

// The colour a translucent one gives over an opaque background, blended
// once: filled opaque, the beaker's many pixels are written, not each
// blended. The same blend as the painter's, so the same pixels.
QColor DessinLaboratoire::sur(const QColor& couleur, const QColor& fond)
{
    if (couleur.alpha() == 255 || fond.alpha() != 255)
        return couleur;
    QImage pixel(1, 1, QImage::Format_ARGB32_Premultiplied);
    pixel.fill(fond);
    {
        QPainter painter(&pixel);
        painter.fillRect(0, 0, 1, 1, couleur);
    }
    return QColor::fromRgba(pixel.pixel(0, 0));
}

// Rectangles are given by their first pixel and their size.
void DessinLaboratoire::dessinerSolutions(QPainter& painter, const Laboratoire& laboratoire,
                                          const QColor& fond, const TamponParticules::Colonnes& effacees)
{
    painter.fillRect(effacees.gauche, 0, effacees.droite - effacees.gauche, hauteurScene, fond);
    const double hBecher = Geometrie::hauteurBecher(laboratoire.volumeBecher(), laboratoire.facteurBecher());
    painter.fillRect(Geometrie::solutionBecherGauche,
        Geometrie::surfaceBecher(laboratoire.volumeBecher(), laboratoire.facteurBecher()),
        Geometrie::solutionBecherDroite - Geometrie::solutionBecherGauche, static_cast<int>(hBecher),
        sur(laboratoire.couleurBecher(), fond));
    const double hBurette = Geometrie::hauteurBurette(laboratoire.volumeBurette(), laboratoire.facteurBurette());
    const int gauche = Geometrie::solutionBuretteGauche, droite = Geometrie::solutionBuretteDroite;
    painter.fillRect(gauche, Geometrie::niveauBurette(laboratoire.volumeBurette(), laboratoire.facteurBurette()),
        droite - gauche, static_cast<int>(hBurette), laboratoire.couleurBurette());
    // The tip and the drip cone always show the burette's colour.
    painter.fillRect(gauche, Geometrie::hautPointeDessinee, droite - gauche,
        Geometrie::debutCone - Geometrie::hautPointeDessinee, laboratoire.couleurBurette());
    const QPoint cone[] = {{gauche, Geometrie::debutCone}, {Geometrie::coneBasGauche, Geometrie::finCone},
        {Geometrie::coneBasDroite, Geometrie::finCone}, {droite, Geometrie::debutCone}};
    painter.setPen(Qt::NoPen);
    painter.setBrush(laboratoire.couleurBurette());
    painter.drawPolygon(cone, 4);
}

// The opaque colour of each visible species, 0 for the others.
std::vector<QRgb> DessinLaboratoire::couleursVisibles(const Laboratoire& laboratoire,
                                                      const std::vector<bool>& visibles)
{
    const Experience& experience = laboratoire.experience();
    std::vector<QRgb> couleurs(experience.nombreParticules(), 0);
    for (int s = 0; s < static_cast<int>(couleurs.size()); ++s)
        if (s >= static_cast<int>(visibles.size()) || visibles[s])
            couleurs[s] = experience.particule(s)->couleur().rgb();
    return couleurs;
}

// The list is stamped straight into the scene, shared out among the
// members by pieces (peindreParPieces), read once.
void DessinLaboratoire::peindre(QPainter& painter, const Laboratoire& laboratoire, const QColor& fond,
                                const std::vector<bool>& visibles)
{
    const QTransform t = painter.deviceTransform();
    if (t.type() == QTransform::TxScale && std::abs(t.m11() - t.m22()) < 1e-9 && std::abs(t.m11() - 1) > 1e-9) {
        peindreEchelle(painter, laboratoire, fond, visibles);
        return;
    }
    // Straight into the device's picture where nothing stands between and
    // the scene falls on whole pixels; otherwise into our own, kept from one
    // paint to the next, then laid over.
    const QPoint decalage(static_cast<int>(t.dx()), static_cast<int>(t.dy()));
    const bool entier = t.type() <= QTransform::TxTranslate && decalage == QPointF(t.dx(), t.dy());
    QImage* enPlace = entier ? imageEnPlace(painter, QRect(decalage, QSize(largeurScene, hauteurScene))) : nullptr;
    if (!enPlace && m_image.isNull())
        m_image = QImage(largeurScene, hauteurScene, QImage::Format_ARGB32_Premultiplied);
    if (!enPlace)
        m_image.bits();
    const Cible cible = enPlace ? Cible {*enPlace, decalage} : Cible {m_image, QPoint(0, 0)};
    const std::vector<QRgb> couleurs = couleursVisibles(laboratoire, visibles);
    const std::vector<ParticuleMobile>& particules = laboratoire.particules();
    const Equipe::Tour tour(m_equipe, static_cast<int>(particules.size()), m_particulesParMembre);
    const int membres = m_equipe.membresPour(static_cast<int>(particules.size()), m_particulesParMembre);
    // Outside the columns the last paint drew in, our picture still holds
    // the background: clearing all of it took a tenth of a paint of 100,000
    // particles.
    const TamponParticules::Colonnes effacees = !enPlace && fond == m_fondPeint ? m_salies : toutes;
    TamponParticules::Colonnes salies = colonnesSolutions;
    salies.ajouter(peindreParPieces(cible, laboratoire, fond, effacees, couleurs, membres));
    if (!enPlace) {
        m_fondPeint = fond;
        m_salies = salies;
        painter.drawImage(0, 0, m_image);
    }
}

// The list cut into consecutive pieces, one a member. The first member
// clears the scene and stamps its piece there; each other member stamps
// its piece into a layer of its own, a picture of the scene holding 0
// wherever nothing was stamped (a species drawn never has the colour 0).
// The layers are then laid over the scene in the list's order, the rows
// shared out, and cleared again where they were written: each pixel ends
// with the last particle of the list that covers it, as through the
// painter. Sorting the list into bands of rows first, as the zoomed paint
// does, cost as much as the second member saved. Each piece is timed, and
// the next paint shares the list out by what each member managed: the
// first, who also clears the scene, and a member that lost its core get
// less. Alone, the one member stamps the whole list into the scene.
TamponParticules::Colonnes DessinLaboratoire::peindreParPieces(const Cible& cible, const Laboratoire& laboratoire,
                                                               const QColor& fond,
                                                               const TamponParticules::Colonnes& effacees,
                                                               const std::vector<QRgb>& couleurs, int membres)
{
    const std::vector<ParticuleMobile>& particules = laboratoire.particules();
    const std::vector<int>& debuts = m_partagePieces.couper(static_cast<int>(particules.size()), membres);
    if (static_cast<int>(m_calques.size()) < membres - 1)
        m_calques.resize(membres - 1);
    for (int k = 0; k < membres - 1; ++k)
        if (m_calques[k].isNull()) {
            m_calques[k] = QImage(largeurScene, hauteurScene, QImage::Format_ARGB32_Premultiplied);
            m_calques[k].fill(0);
        }
    m_colonnesPieces.assign(membres, TamponParticules::aucune);
    m_dureesPieces.assign(membres, 0);
    m_equipe.repartir([&](int membre, int) {
        const qint64 debut = m_equipe.maintenant();
        const ParticuleMobile* p = particules.data();
        const ParticuleMobile* premiere = p + debuts[membre];
        const ParticuleMobile* fin = p + debuts[membre + 1];
        if (membre == 0) {
            QImage scene = sceneEffacee(cible, laboratoire, fond, effacees);
            m_colonnesPieces[0] = m_tampon.dessiner(scene, premiere, fin, couleurs);
        } else {
            m_colonnesPieces[membre] = m_tampon.dessiner(m_calques[membre - 1], premiere, fin, couleurs);
        }
        m_dureesPieces[membre] = m_equipe.maintenant() - debut;
    }, membres);
    m_faitsPieces.resize(membres);
    for (int m = 0; m < membres; ++m)
        m_faitsPieces[m] = debuts[m + 1] - debuts[m];
    m_partagePieces.mesurer(m_faitsPieces, m_dureesPieces);
    if (membres > 1) {
        // The pictures' pixels taken here, once: QImage's own access to them
        // counts its calls, which members may not do at once.
        QImage imageScene = cible.rangees(0, hauteurScene, largeurScene);
        const Pixels scene {reinterpret_cast<QRgb*>(imageScene.bits()), imageScene.bytesPerLine()};
        std::vector<Pixels> calques;
        for (int k = 0; k < membres - 1; ++k)
            calques.push_back({reinterpret_cast<QRgb*>(m_calques[k].bits()), m_calques[k].bytesPerLine()});
        m_equipe.repartir([&](int membre, int taille) {
            for (int k = 1; k < membres; ++k)
                poserCalque(scene, calques[k - 1], m_colonnesPieces[k], membre, taille);
        }, membres);
    }
    TamponParticules::Colonnes salies = TamponParticules::aucune;
    for (const TamponParticules::Colonnes& c : m_colonnesPieces)
        salies.ajouter(c);
    return salies;
}

// The layer's pixels written over the scene's, in the columns its stamps
// may have touched, and the layer left all 0 there. The member takes its
// blocks of a few rows in turn with the others: the layers' pixels lie
// mostly in the beaker's rows, which the halves of the picture would give
// one member alone. Four pixels at a time, with no branch but past four
// the layer left empty, as it mostly is above the beaker.
void DessinLaboratoire::poserCalque(const Pixels& scene, const Pixels& calque,
                                    const TamponParticules::Colonnes& colonnes, int membre, int membres)
{
    constexpr int lignesParBloc = 8;
    const int gauche = std::max(colonnes.gauche, 0), droite = std::min(colonnes.droite, largeurScene);
    if (gauche >= droite)
        return;
    for (int bloc = membre * lignesParBloc; bloc < hauteurScene; bloc += membres * lignesParBloc)
        for (int y = bloc; y < std::min(bloc + lignesParBloc, hauteurScene); ++y) {
            QRgb* s = scene.ligne(y);
            QRgb* c = calque.ligne(y);
            int x = gauche;
#ifdef __SSE2__
            const __m128i zero = _mm_setzero_si128();
            for (; x + 4 <= droite; x += 4) {
                const __m128i pixels = _mm_loadu_si128(reinterpret_cast<const __m128i*>(c + x));
                const __m128i vides = _mm_cmpeq_epi32(pixels, zero);
                if (_mm_movemask_epi8(vides) == 0xffff)
                    continue;
                const __m128i dessous = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + x));
                _mm_storeu_si128(reinterpret_cast<__m128i*>(s + x),
                                 _mm_or_si128(pixels, _mm_and_si128(vides, dessous)));
                _mm_storeu_si128(reinterpret_cast<__m128i*>(c + x), zero);
            }
#endif
            for (; x < droite; ++x) {
                const QRgb pixel = c[x];
                s[x] = pixel != 0 ? pixel : s[x];
                c[x] = 0;
            }
        }
}

// Most particles lie in the few rows of the beaker: bands of equal height
// would leave one member all the stamps. The bands share out the rows so
// that each has about as much to clear and to stamp, a row weighing as much
// as a few particles, each weight times what the row's weight has been
// costing. The particles counted are the last paint's: the limits only
// move the work, never a pixel.
template<typename SceneDeLigne>
void DessinLaboratoire::limiterBandes(int bandes, int hauteur, SceneDeLigne sceneDeLigne, double partDUneLigne)
{
    const double poidsLigne = 32;
    auto poids = [&](int ligne) {
        const int y = sceneDeLigne(ligne);
        return poidsLigne + (y >= 0 && y < hauteurScene && !m_parLigne.empty() ? m_parLigne[y] * partDUneLigne : 0);
    };
    suivreLesDurees(hauteur, poids);
    m_limites.assign(bandes + 1, hauteur);
    for (int b = 0; b < bandes; ++b)
        m_limites[b] = Equipe::debutPart(hauteur, b, bandes);
    if (bandes > 1 && !m_parLigne.empty()) {
        double total = 0;
        for (int ligne = 0; ligne < hauteur; ++ligne)
            total += poids(ligne) * m_rythmes[ligne];
        double cumul = 0;
        int bande = 1;
        for (int ligne = 0; ligne < hauteur && bande < bandes; ++ligne) {
            cumul += poids(ligne) * m_rythmes[ligne];
            if (cumul >= total * bande / bandes)
                m_limites[bande++] = ligne + 1;
        }
        std::fill(m_limites.begin() + bande, m_limites.end(), hauteur);
    }
}

// A count of particles does not say what a band costs: zoomed in, a sparse
// row's particles each write a whole stamp while a dense row's mostly find
// their pixels written already; a member may also lose its core to another
// program. Each band of the last paint shared out is timed, and the rows of
// a band that took longer than its weight said are made to weigh more,
// halfway each time, so that a lasting difference is followed and a passing
// one fades.
template<typename Poids>
void DessinLaboratoire::suivreLesDurees(int hauteur, Poids poids)
{
    if (static_cast<int>(m_rythmes.size()) != hauteur) {
        m_rythmes.assign(hauteur, 1.0);
        m_dureesBandes.clear();
    }
    const int bandes = static_cast<int>(m_dureesBandes.size());
    if (bandes < 2 || static_cast<int>(m_limites.size()) != bandes + 1 || m_limites.back() != hauteur)
        return;
    m_prevuesBandes.assign(bandes, 0);
    double duree = 0, prevue = 0;
    for (int b = 0; b < bandes; ++b) {
        if (m_dureesBandes[b] <= 0)
            continue;
        for (int ligne = m_limites[b]; ligne < m_limites[b + 1]; ++ligne)
            m_prevuesBandes[b] += poids(ligne) * m_rythmes[ligne];
        duree += m_dureesBandes[b];
        prevue += m_prevuesBandes[b];
    }
    if (duree <= 0 || prevue <= 0)
        return;
    const double amortissement = 0.5, rythmeExtreme = 16;
    for (int b = 0; b < bandes; ++b) {
        if (m_dureesBandes[b] <= 0)
            continue;
        const double ecart = (m_dureesBandes[b] / duree) / (m_prevuesBandes[b] / prevue);
        const double facteur = 1 + amortissement * (ecart - 1);
        for (int ligne = m_limites[b]; ligne < m_limites[b + 1]; ++ligne)
            m_rythmes[ligne] = std::clamp(m_rythmes[ligne] * facteur, 1 / rythmeExtreme, rythmeExtreme);
    }
    m_dureesBandes.clear();
}

template<typename Bande>
void DessinLaboratoire::repartirBandes(int bandes, Bande bande)
{
    m_dureesBandes.assign(bandes, 0);
    m_equipe.repartir([&](int b, int) {
        if (m_limites[b] == m_limites[b + 1])
            return;
        const qint64 debut = m_equipe.maintenant();
        bande(b);
        m_dureesBandes[b] = std::max<qint64>(1, m_equipe.maintenant() - debut);
    }, bandes);
}

template<typename Ligne>
void DessinLaboratoire::lierLignes(int hauteur, Ligne ligne, int premiereRangee, int derniereRangee, int margeTri)
{
    const int bandes = static_cast<int>(m_limites.size()) - 1;
    m_bandeDeLigne.resize(hauteur);
    for (int b = 0; b < bandes; ++b)
        std::fill(m_bandeDeLigne.begin() + m_limites[b], m_bandeDeLigne.begin() + m_limites[b + 1], b);
    m_margeTri = margeTri;
    m_bandesDeLigne.resize(hauteurScene + 2 * margeTri);
    for (int y = -margeTri; y < hauteurScene + margeTri; ++y) {
        const int premiere = std::max(ligne(y) + premiereRangee, 0);
        const int derniere = std::min(ligne(y) + derniereRangee, hauteur - 1);
        m_bandesDeLigne[y + margeTri] = premiere <= derniere
            ? Bandes {m_bandeDeLigne[premiere], m_bandeDeLigne[derniere]}
            : Bandes {1, 0};
    }
}

// The list is sorted piece by piece, each member taking those of its share,
// then the others' left over: a member slowed by another program takes
// fewer.
void DessinLaboratoire::trierEnSeaux(const std::vector<ParticuleMobile>& particules,
                                     const std::vector<QRgb>& couleurs, int membres)
{
    const int n = static_cast<int>(particules.size());
    m_morceaux = std::max(1, std::min((n + tailleMorceau - 1) / tailleMorceau, morceauxParMembre * membres));
    if (m_seaux.size() < static_cast<std::size_t>(m_morceaux * membres))
        m_seaux.resize(m_morceaux * membres);
    m_curseurs.resize(std::max<std::size_t>(m_curseurs.size(), membres));
    m_parLigneMembre.resize(std::max<std::size_t>(m_parLigneMembre.size(), membres));
    for (int m = 0; m < membres; ++m) {
        m_parLigneMembre[m].assign(hauteurScene, 0);
        m_curseurs[m].resize(membres);
    }
    m_equipe.distribuer(m_morceaux, [&](int morceau, int membre) {
        trier(morceau, membre, membres, particules, couleurs);
    }, membres);
    m_parLigne.assign(hauteurScene, 0);
    for (int m = 0; m < membres; ++m)
        std::transform(m_parLigne.begin(), m_parLigne.end(), m_parLigneMembre[m].begin(), m_parLigne.begin(),
                       std::plus<int>());
}

// One piece of the list, in order, into its buckets; its particles by row
// onto the member's count.
void DessinLaboratoire::trier(int morceau, int membre, int bandes, const std::vector<ParticuleMobile>& particules,
                              const std::vector<QRgb>& couleurs)
{
    const int n = static_cast<int>(particules.size());
    const int debut = Equipe::debutPart(n, morceau, m_morceaux);
    const int fin = Equipe::debutPart(n, morceau + 1, m_morceaux);
    Seau* seaux = m_seaux.data() + morceau * bandes;
    // Room in each bucket for the whole piece: a touch is then three plain
    // stores through a cursor, with no test of the room left.
    TamponParticules::Touche** curseurs = m_curseurs[membre].data();
    for (int b = 0; b < bandes; ++b) {
        if (seaux[b].touches.size() < static_cast<std::size_t>(fin - debut))
            seaux[b].touches.resize(fin - debut);
        curseurs[b] = seaux[b].touches.data();
    }
    std::vector<int>& histogramme = m_parLigneMembre[membre];
    // Through plain pointers, which the stores into the buckets leave in
    // registers.
    int* parLigne = histogramme.data();
    const ParticuleMobile* p = particules.data();
    const QRgb* couleurDe = couleurs.data();
    const Bandes* bandesDeLigne = m_bandesDeLigne.data();
    const int especes = static_cast<int>(couleurs.size());
    const int marge = m_margeTri;
    for (int i = debut; i < fin; ++i) {
        const int e = p[i].idEspece();
        const QRgb couleur = e < especes ? couleurDe[e] : 0;
        if (couleur == 0)
            continue;
        const int x = p[i].xi();
        const int y = p[i].yi();
        ++parLigne[std::min(std::max(y, 0), hauteurScene - 1)];
        // Beyond the margin a stamp touches nothing; within it, the pixel
        // fits a touch.
        if (static_cast<unsigned>(x + marge) >= static_cast<unsigned>(largeurScene + 2 * marge)
            || static_cast<unsigned>(y + marge) >= static_cast<unsigned>(hauteurScene + 2 * marge))
            continue;
        // Field by field: a touch built whole and copied would wait on its
        // own narrow stores.
        const auto toucher = [&](int b) {
            TamponParticules::Touche* t = curseurs[b]++;
            t->x = static_cast<std::int16_t>(x);
            t->y = static_cast<std::int16_t>(y);
            t->couleur = couleur;
        };
        // Most stamps lie within one band, whose touch is written straight
        // (through a loop it cost a fifth more); a stamp across a band's
        // edge goes to every band it touches.
        const Bandes bandes = bandesDeLigne[y + marge];
        if (bandes.premiere > bandes.derniere)
            continue;
        toucher(bandes.premiere);
        for (int b = bandes.premiere + 1; b <= bandes.derniere; ++b)
            toucher(b);
    }
    for (int b = 0; b < bandes; ++b)
        seaux[b].nombre = static_cast<std::size_t>(curseurs[b] - seaux[b].touches.data());
}

QImage DessinLaboratoire::Cible::rangees(int haut, int bas, int largeur) const
{
    const qsizetype pas = image.bytesPerLine();
    uchar* pixels = const_cast<uchar*>(image.constBits()) + (origine.y() + haut) * pas + origine.x() * 4;
    return QImage(pixels, largeur, bas - haut, pas, image.format());
}

// The scene cleared in the columns effacees and the solutions drawn.
QImage DessinLaboratoire::sceneEffacee(const Cible& cible, const Laboratoire& laboratoire, const QColor& fond,
                                       const TamponParticules::Colonnes& effacees)
{
    QImage scene = cible.rangees(0, hauteurScene, largeurScene);
    {
        QPainter surScene(&scene);
        dessinerSolutions(surScene, laboratoire, fond, effacees);
    }
    return scene;
}

void DessinLaboratoire::peindreParLePeintre(QPainter& painter, const Laboratoire& laboratoire,
                                            const QColor& fond, const std::vector<bool>& visibles) const
{
    dessinerSolutions(painter, laboratoire, fond, toutes);
    const std::vector<QRgb> couleurs = couleursVisibles(laboratoire, visibles);
    for (const ParticuleMobile& p : laboratoire.particules()) {
        const QRgb couleur = p.idEspece() < static_cast<int>(couleurs.size()) ? couleurs[p.idEspece()] : 0;
        if (couleur != 0)
            TamponParticules::peindreUne(painter, p.xi(), p.yi(), QColor(couleur));
    }
}

// The solutions through a painter at the device's scale over an image of
// the device pixels the painter may touch, then the particles stamped at
// that scale; the image is laid 1:1 over those pixels. The list is sorted
// into buckets by band of rows of the image; each member then clears its
// band and stamps its buckets from the last particle to the first.
void DessinLaboratoire::peindreEchelle(QPainter& painter, const Laboratoire& laboratoire, const QColor& fond,
                                       const std::vector<bool>& visibles)
{
    const QTransform t = painter.deviceTransform();
    const double k = t.m11();
    const QRectF scene(0, 0, largeurScene, hauteurScene);
    const QRectF visible = painter.hasClipping() ? painter.clipBoundingRect().intersected(scene) : scene;
    // Whole device pixels: the first and last ones partly inside included;
    // within the region the window system asks for (device pixels), so that
    // a zoomed view stamps only what it shows.
    QRect zone = t.mapRect(visible).toAlignedRect();
    if (QPaintEngine* moteur = painter.paintEngine()) {
        const QRegion systeme = moteur->systemClip();
        if (!systeme.isEmpty())
            zone &= systeme.boundingRect();
    }
    if (zone.isEmpty())
        return;
    // Made in place in the device's own picture where nothing stands
    // between, otherwise in a picture of the zone laid over it after.
    QImage* enPlace = imageEnPlace(painter, zone);
    if (!enPlace && m_imageEchelle.size() != zone.size())
        m_imageEchelle = QImage(zone.size(), QImage::Format_ARGB32_Premultiplied);
    if (!enPlace)
        m_imageEchelle.bits();
    const Cible cible = enPlace ? Cible {*enPlace, zone.topLeft()} : Cible {m_imageEchelle, QPoint(0, 0)};
    if (!m_tamponEchelle || m_tamponEchelle->echelle() != k)
        m_tamponEchelle = std::make_unique<TamponEchelle>(k);
    const TamponEchelle& tampon = *m_tamponEchelle;
    const std::vector<ParticuleMobile>& particules = laboratoire.particules();
    const std::vector<QRgb> couleurs = couleursVisibles(laboratoire, visibles);
    const Equipe::Tour tour(m_equipe, static_cast<int>(particules.size()), m_particulesParMembre);
    const int membres = m_equipe.membresPour(static_cast<int>(particules.size()), m_particulesParMembre);
    const double decalageX = t.dx() - zone.x(), decalageY = t.dy() - zone.y();
    const auto sceneDeLigne = [&](int ligne) { return static_cast<int>(std::floor((ligne + 0.5 - decalageY) / k)); };
    limiterBandes(membres, zone.height(), sceneDeLigne, 1 / k);
    lierLignes(zone.height(), [&](int y) { return TamponEchelle::pixel(y, k, decalageY); },
               tampon.premiereRangee(), tampon.derniereRangee(), tampon.margeScene());
    trierEnSeaux(particules, couleurs, membres);
    m_memoiresEchelle.resize(std::max<std::size_t>(m_memoiresEchelle.size(), membres));
    repartirBandes(membres, [&](int bande) {
        const int haut = m_limites[bande], bas = m_limites[bande + 1];
        QImage image = cible.rangees(haut, bas, zone.width());
        {
            QPainter surBande(&image);
            surBande.setTransform(t * QTransform::fromTranslate(-zone.x(), -zone.y() - haut));
            dessinerSolutions(surBande, laboratoire, fond, toutes);
        }
        TamponEchelle::Memoire& memoire = m_memoiresEchelle[bande];
        tampon.preparer(memoire, image, decalageX, decalageY - haut);
        for (int morceau = m_morceaux - 1; morceau >= 0; --morceau) {
            const Seau& seau = m_seaux[morceau * membres + bande];
            tampon.dessiner(image, seau.touches.data(), seau.touches.data() + seau.nombre, memoire);
        }
    });
    // The device pixels of the zone, back in the painter's coordinates: the
    // image meets the device one pixel to one.
    if (!enPlace)
        painter.drawImage(t.inverted().mapRect(QRectF(zone)), m_imageEchelle);
}

// Copying the scene's picture onto the device's is a pass over every pixel
// made by one thread (zoomed in on a high-density screen, it cost as much
// as stamping every particle). A painter that draws straight into a 32-bit
// picture in memory, unclipped, opaque and in its plain composition, would
// only copy our pixels there unchanged: the picture is then made in place,
// the bands clearing their own rows.
QImage* DessinLaboratoire::imageEnPlace(QPainter& painter, const QRect& zone)
{
    QPaintEngine* moteur = painter.paintEngine();
    if (!moteur || moteur->type() != QPaintEngine::Raster || !moteur->paintDevice()
        || moteur->paintDevice()->devType() != QInternal::Image || painter.hasClipping() || painter.opacity() != 1
        || painter.compositionMode() != QPainter::CompositionMode_SourceOver)
        return nullptr;
    auto* image = static_cast<QImage*>(moteur->paintDevice());
    const bool format = image->format() == QImage::Format_RGB32
        || image->format() == QImage::Format_ARGB32_Premultiplied;
    // The region the window system asks for, a single rectangle holding the
    // zone: nothing beside it is written.
    const QRegion systeme = moteur->systemClip();
    const bool permise = systeme.isEmpty() || (systeme.rectCount() == 1 && systeme.boundingRect().contains(zone));
    return format && permise && image->rect().contains(zone) ? image : nullptr;
}
