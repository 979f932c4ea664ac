#ifndef DESSINLABORATOIRE_H
#define DESSINLABORATOIRE_H

#include "engine/Equipe.h"
#include "engine/Partage.h"
#include "engine/TamponEchelle.h"
#include "engine/TamponParticules.h"

#include <QColor>
#include <QImage>
#include <QPoint>
#include <algorithm>
#include <cstddef>
#include <memory>
#include <vector>

class Laboratoire;
class ParticuleMobile;
class QPainter;

// The laboratory's scene: the background, the two solutions, the burette's
// tip and drip cone, then every particle of a visible species as a small
// dot in its colour. The pictures of the glassware are drawn over it by
// whoever shows the scene.
class DessinLaboratoire
{
public:
    // fils: the threads that share the picture, at scale 1 by pieces of the
    // list, zoomed by bands of rows; 0 for one per core the process may run
    // on, then a trial that may keep one (Equipe). A member is worth a
    // thread from particulesParMembre particles on (0: always).
    explicit DessinLaboratoire(int fils = 0, int particulesParMembre = 65536);

    // visibles[s]: species s is drawn; a species past the end is drawn.
    // The particles are written into an image as stamps of the pixels the
    // painter would give them, overlapping in list order as through the
    // painter.
    // Through a painter that scales (a zoomed view, a device pixel ratio
    // above 1), the scene is drawn at the device's pixels over the part the
    // painter may touch, the particles stamped at that scale (TamponEchelle):
    // never a picture of the scene stretched.
    void peindre(QPainter& painter, const Laboratoire& laboratoire, const QColor& fond,
                 const std::vector<bool>& visibles);
    // The same scene with each particle drawn through the painter, for
    // comparison.
    void peindreParLePeintre(QPainter& painter, const Laboratoire& laboratoire, const QColor& fond,
                             const std::vector<bool>& visibles) const;

    // The pieces of the list of the last paint at scale 1: the member m
    // stamped the particles from pieces()[m] to pieces()[m + 1], excluded.
    const std::vector<int>& pieces() const { return m_partagePieces.debuts(); }
    // The bands of rows of the last zoomed paint: band b from limites()[b]
    // to limites()[b + 1], excluded.
    const std::vector<int>& limites() const { return m_limites; }
    // The team that shares a paint, for the tests' hooks.
    Equipe& equipe() { return m_equipe; }

private:
    void peindreEchelle(QPainter& painter, const Laboratoire& laboratoire, const QColor& fond,
                        const std::vector<bool>& visibles);

    // The particles one member found for one band, in list order; kept from
    // one paint to the next so that a warm paint allocates nothing.
    struct alignas(64) Seau {
        std::vector<TamponParticules::Touche> touches;
        std::size_t nombre = 0;
    };

    // Where a paint writes: our own picture, or the device's own when the
    // painter draws straight into it, the scene's (or zone's) first pixel
    // at origine.
    struct Cible {
        QImage& image;
        QPoint origine;
        // Rows haut to bas, excluded, largeur wide, as an image over the
        // same pixels: the bands share no memory. The device's picture is
        // written as its painter writes it, never detached; ours is
        // detached before the bands share it.
        QImage rangees(int haut, int bas, int largeur) const;
    };

    TamponParticules::Colonnes peindreParPieces(const Cible& cible, const Laboratoire& laboratoire,
                                                const QColor& fond, const TamponParticules::Colonnes& effacees,
                                                const std::vector<QRgb>& couleurs, int membres);
    // A picture's pixels and the bytes from one row to the next.
    struct Pixels {
        QRgb* bits;
        qsizetype pas;
        QRgb* ligne(int y) const { return reinterpret_cast<QRgb*>(reinterpret_cast<uchar*>(bits) + y * pas); }
    };
    static void poserCalque(const Pixels& scene, const Pixels& calque, const TamponParticules::Colonnes& colonnes,
                            int membre, int membres);

    static QColor sur(const QColor& couleur, const QColor& fond);
    static QImage* imageEnPlace(QPainter& painter, const QRect& zone);
    static void dessinerSolutions(QPainter& painter, const Laboratoire& laboratoire, const QColor& fond,
                                  const TamponParticules::Colonnes& effacees);
    static std::vector<QRgb> couleursVisibles(const Laboratoire& laboratoire,
                                              const std::vector<bool>& visibles);

    // The bands of a picture hauteur rows high, each with about as much to
    // clear and to stamp: sceneDeLigne(ligne) is the scene row a picture
    // row shows, partDUneLigne the share of that scene row's particles it
    // holds.
    template<typename SceneDeLigne>
    void limiterBandes(int bandes, int hauteur, SceneDeLigne sceneDeLigne, double partDUneLigne);
    template<typename Poids>
    void suivreLesDurees(int hauteur, Poids poids);
    // bande(b) for each band b, one a member, each band timed.
    template<typename Bande>
    void repartirBandes(int bandes, Bande bande);
    // The bands of rows a stamp touches, by its particle's scene row:
    // ligne(y) is the picture row of scene row y, the stamp's rows from
    // premiereRangee to derniereRangee below it; margeTri, how far outside
    // the scene a particle may still touch the picture.
    template<typename Ligne>
    void lierLignes(int hauteur, Ligne ligne, int premiereRangee, int derniereRangee, int margeTri);
    void trierEnSeaux(const std::vector<ParticuleMobile>& particules, const std::vector<QRgb>& couleurs,
                      int membres);
    void trier(int morceau, int membre, int bandes, const std::vector<ParticuleMobile>& particules,
               const std::vector<QRgb>& couleurs);
    // effacees: the columns given the background again.
    static QImage sceneEffacee(const Cible& cible, const Laboratoire& laboratoire, const QColor& fond,
                               const TamponParticules::Colonnes& effacees);

    TamponParticules m_tampon;
    QImage m_image;
    // The scaled path's picture of the device pixels painted, and its stamp,
    // made again when the scale changes.
    QImage m_imageEchelle;
    std::unique_ptr<TamponEchelle> m_tamponEchelle;
    std::vector<TamponEchelle::Memoire> m_memoiresEchelle; // one a band
    Equipe m_equipe;
    int m_particulesParMembre;
    std::vector<int> m_limites;
    // What each band of the last paint shared out took, in nanoseconds (0:
    // a band with no rows), and by row of the picture how much a row's
    // weight has been costing against the others' since the picture took
    // its height.
    std::vector<qint64> m_dureesBandes;
    std::vector<double> m_rythmes;
    // What each band of the last paint shared out was expected to cost.
    std::vector<double> m_prevuesBandes;
    // By picture row, its band.
    std::vector<int> m_bandeDeLigne;
    // By scene row + m_margeTri: the first and last bands a stamp there
    // touches, the first after the last if none.
    struct Bandes {
        int premiere;
        int derniere;
    };
    std::vector<Bandes> m_bandesDeLigne;
    int m_margeTri = TamponParticules::marge;
    // The pieces the list is sorted by: several a member, so that a slowed
    // one leaves more to the others, of some thousands of particles each.
    static constexpr int tailleMorceau = 8192, morceauxParMembre = 8;
    int m_morceaux = 1;
    std::vector<Seau> m_seaux; // [morceau * bandes + bande]
    // Each member's place in its piece's buckets while it sorts.
    std::vector<std::vector<TamponParticules::Touche*>> m_curseurs;
    std::vector<std::vector<int>> m_parLigneMembre;
    // The visible particles by row at the last zoomed paint shared out,
    // empty before.
    std::vector<int> m_parLigne;
    // The paint at scale 1 shared out: each member's piece of the list, and
    // at the last paint how many particles it stamped, what it took (in
    // nanoseconds) and the columns it stamped; the layers of the members
    // beyond the first.
    Partage m_partagePieces;
    std::vector<int> m_faitsPieces;
    std::vector<qint64> m_dureesPieces;
    std::vector<TamponParticules::Colonnes> m_colonnesPieces;
    std::vector<QImage> m_calques;
    // What the last paint left: its background, and the columns it drew
    // anything else in (the solutions' always among them).
    QColor m_fondPeint;
    TamponParticules::Colonnes m_salies = TamponParticules::aucune;
};

#endif
