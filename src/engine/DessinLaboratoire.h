#ifndef DESSINLABORATOIRE_H
#define DESSINLABORATOIRE_H

#include "engine/Equipe.h"
#include "engine/TamponParticules.h"

#include <QColor>
#include <QImage>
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
    // fils: the threads that share the picture by bands of rows, 0 for one
    // per core; a band is worth a thread from particulesParBande particles
    // on (0: always).
    explicit DessinLaboratoire(int fils = 0, int particulesParBande = 65536);

    // visibles[s]: species s is drawn; a species past the end is drawn.
    // The particles are written into an image as stamps of the pixels the
    // painter would give them; each band of rows draws every particle in
    // list order, so overlaps come out as through the painter.
    void peindre(QPainter& painter, const Laboratoire& laboratoire, const QColor& fond,
                 const std::vector<bool>& visibles);
    // The same scene with each particle drawn through the painter, for
    // comparison.
    void peindreParLePeintre(QPainter& painter, const Laboratoire& laboratoire, const QColor& fond,
                             const std::vector<bool>& visibles) const;

private:
    static void dessinerSolutions(QPainter& painter, const Laboratoire& laboratoire, const QColor& fond);
    static std::vector<QRgb> couleursVisibles(const Laboratoire& laboratoire,
                                              const std::vector<bool>& visibles);

    static std::vector<int> bandesEquilibrees(const std::vector<ParticuleMobile>& particules, int bandes);
    void peindreBande(int haut, int bas, const Laboratoire& laboratoire, const QColor& fond,
                      const std::vector<QRgb>& couleurs);

    TamponParticules m_tampon;
    QImage m_image;
    Equipe m_equipe;
    int m_particulesParBande;
};

#endif
