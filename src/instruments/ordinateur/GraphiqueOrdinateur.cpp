#include "instruments/ordinateur/GraphiqueOrdinateur.h"

#include "engine/Equipe.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>

// Everything the plot draws falls in this rectangle of the logger, right of
// its commands.
const QRect GraphiqueOrdinateur::zone(204, 0, largeurWidget - 204, hauteurWidget);

namespace {
const QRect& zoneCache = GraphiqueOrdinateur::zone;
// A redraw shares out its points' projection by parts of this many among
// a team of one thread per core, made at the first redraw.
const int pointsParPart = 32768;
Equipe& equipe()
{
    static Equipe membres;
    return membres;
}
const int droite = AxeGraphique::droite;
const int bas = AxeGraphique::bas;
const int longueurTrait = 5;
// Between an axis and its numbers, and between the names' lines.
const int espace = 3;
const int interligneLegende = 13;
const QColor couleurAxes(128, 128, 128, 255);
const QColor couleurGrille(128, 128, 128, 48);
const QColor couleurNoms(64, 64, 64, 255);
const QColor couleurNombres(64, 64, 64, 255);
const int taillePolice = 10;

// A tick's pixel. The ticks lie within the limits but for the last bit of
// a double, which must not hide them as a value beyond the limits would be.
int pixelMarque(const AxeGraphique& axe, double valeur, bool horizontal)
{
    if (horizontal)
        return static_cast<int>(
            std::clamp(axe.pixelHorizontalExact(valeur), double(AxeGraphique::gauche), double(AxeGraphique::droite)));
    return static_cast<int>(
        std::clamp(axe.pixelVerticalExact(valeur), double(AxeGraphique::haut), double(AxeGraphique::bas)));
}
} // namespace

GraphiqueOrdinateur::GraphiqueOrdinateur(const Acquisitions& acquisitions)
    : m_acquisitions(acquisitions)
{
}

QFont GraphiqueOrdinateur::police()
{
    QFont f;
    f.setPixelSize(taillePolice);
    return f;
}

QColor GraphiqueOrdinateur::couleur(int indice)
{
    static const Qt::GlobalColor couleurs[nombreCouleurs] = {
        Qt::red, Qt::cyan, Qt::green, Qt::magenta, Qt::blue, Qt::yellow,
        Qt::darkRed, Qt::darkCyan, Qt::darkGreen, Qt::darkMagenta, Qt::darkBlue, Qt::darkYellow};
    return QColor(couleurs[indice]);
}

void GraphiqueOrdinateur::adapterLimites(double x, double yG, double yD, bool manuelles, bool fixes, bool premier)
{
    if (premier && !manuelles) {
        abscisse.centrer(x);
        ordonneeG.centrer(yG);
        ordonneeD.centrer(yD);
    } else if (!fixes) {
        abscisse.inclure(x);
        ordonneeG.inclure(yG);
        ordonneeD.inclure(yD);
    }
}

void GraphiqueOrdinateur::vider()
{
    m_cache = QImage();
}

std::vector<int> GraphiqueOrdinateur::debuts() const
{
    std::vector<int> debuts(size_t(m_acquisitions.size()) + 1, 0);
    for (int a = 0; a < m_acquisitions.size(); ++a) {
        const EnregistrementOrdinateur::Acquisition& run = m_acquisitions[a];
        const int parEchantillon = (run.couleurG >= 0) + (run.couleurD >= 0);
        debuts[size_t(a) + 1] = debuts[size_t(a)] + parEchantillon * run.echantillons.size();
    }
    return debuts;
}

// A sample's left point comes before its right one; a walk may start or
// stop between the two.
template <typename F>
void GraphiqueOrdinateur::parcourir(const std::vector<int>& debuts, int debut, int fin, F&& f) const
{
    if (debut >= fin)
        return;
    int a = int(std::upper_bound(debuts.begin(), debuts.end(), debut) - debuts.begin()) - 1;
    int i = debut;
    for (; i < fin; ++a) {
        const EnregistrementOrdinateur::Acquisition& run = m_acquisitions[a];
        const bool gauche = run.couleurG >= 0, droite = run.couleurD >= 0;
        const int finRun = std::min(fin, debuts[size_t(a) + 1]);
        if (i >= finRun)
            continue;
        const int parEchantillon = gauche + droite;
        const int rang = i - debuts[size_t(a)];
        const EnregistrementOrdinateur::Echantillon* e = run.echantillons.constData() + rang / parEchantillon;
        bool aGauche = rang % parEchantillon == 0;
        while (i < finRun) {
            if (gauche && aGauche) {
                f(i++, Point {e->x, e->g, true, run.couleurG});
                if (i == finRun)
                    break;
            }
            if (droite)
                f(i++, Point {e->x, e->d, false, run.couleurD});
            aGauche = true;
            ++e;
        }
    }
}

GraphiqueOrdinateur::Point GraphiqueOrdinateur::point(const std::vector<int>& debuts, int i) const
{
    Point p {};
    parcourir(debuts, i, i + 1, [&](int, const Point& lu) { p = lu; });
    return p;
}

int GraphiqueOrdinateur::nombrePoints() const
{
    return debuts().back();
}

QVector<GraphiqueOrdinateur::Point> GraphiqueOrdinateur::points() const
{
    const std::vector<int> d = debuts();
    QVector<Point> points;
    points.reserve(d.back());
    parcourir(d, 0, d.back(), [&](int, const Point& p) { points.append(p); });
    return points;
}

void GraphiqueOrdinateur::setNoms(const QString& abscisse, const QString& gauche, const QString& droite)
{
    const QString noms[3] = {abscisse, gauche, droite};
    if (!std::equal(noms, noms + 3, m_noms)) {
        std::copy(noms, noms + 3, m_noms);
        m_fondPerime = true;
    }
}

void GraphiqueOrdinateur::setGrille(bool grille)
{
    m_fondPerime |= grille != m_grille;
    m_grille = grille;
}

void GraphiqueOrdinateur::setLegende(const QVector<Legende>& legende)
{
    const bool pareille = legende.size() == m_legende.size()
        && std::equal(legende.begin(), legende.end(), m_legende.begin(),
            [](const Legende& a, const Legende& b) { return a.texte == b.texte && a.couleur == b.couleur; });
    if (!pareille) {
        m_legende = legende;
        m_fondPerime = true;
    }
}

const AxeGraphique& GraphiqueOrdinateur::axe(Axe a) const
{
    return a == Abscisse ? abscisse : a == Gauche ? ordonneeG : ordonneeD;
}

QVector<Graduation::Marque> GraphiqueOrdinateur::marques(Axe a) const
{
    const QFontMetrics mesures(police());
    const AxeGraphique& limites = axe(a);
    if (!(limites.max > limites.min))
        return {};
    if (a == Abscisse)
        return Graduation::calculer(limites.min, limites.max, AxeGraphique::largeur,
            [&](const QString& t) { return double(mesures.horizontalAdvance(t)); });
    return Graduation::calculer(
        limites.min, limites.max, AxeGraphique::hauteur, [&](const QString&) { return double(mesures.height()); });
}

QVector<QRect> GraphiqueOrdinateur::rectanglesNombres(Axe a) const
{
    const QFontMetrics mesures(police());
    const AxeGraphique& limites = axe(a);
    QVector<QRect> rectangles;
    for (const Graduation::Marque& m : marques(a)) {
        const int largeur = mesures.horizontalAdvance(m.texte);
        const int hauteur = mesures.height();
        if (a == Abscisse) {
            const int h = pixelMarque(limites, m.valeur, true);
            rectangles.append(QRect(h - largeur / 2, bas + longueurTrait, largeur, hauteur));
        } else {
            const int v = pixelMarque(limites, m.valeur, false);
            const int x = a == Gauche ? AxeGraphique::gauche - espace - largeur : droite + espace;
            rectangles.append(QRect(x, v - hauteur / 2, largeur, hauteur));
        }
    }
    return rectangles;
}

void GraphiqueOrdinateur::peindre(QPainter& painter)
{
    mettreAJourCache(painter.device() ? painter.device()->devicePixelRatioF() : 1);
    painter.drawImage(zoneCache.topLeft(), m_cache);
}

void GraphiqueOrdinateur::mettreAJourCache(qreal ratio)
{
    const AxeGraphique limites[3] = {abscisse, ordonneeG, ordonneeD};
    if (m_cache.isNull() || m_fondPerime || ratio != m_ratio || !std::equal(limites, limites + 3, m_limitesDessinees)) {
        if (m_cache.isNull() || ratio != m_ratio) {
            m_ratio = ratio;
            m_cache = QImage(zoneCache.size() * ratio, QImage::Format_ARGB32_Premultiplied);
            m_cache.setDevicePixelRatio(ratio);
        }
        m_cache.fill(Qt::transparent);
        std::copy(limites, limites + 3, m_limitesDessinees);
        m_pointsDessines = 0;
        m_fondPerime = false;
        QPainter painter(&m_cache);
        painter.translate(-zoneCache.topLeft());
        dessinerFond(painter);
    }
    const std::vector<int> d = debuts();
    if (m_pointsDessines < d.back()) {
        dessinerPoints(d, m_pointsDessines);
        m_pointsDessines = d.back();
    }
}

// Tick numbers stand beside their tick, centred on it; the names of the
// ordinates above their axes, the abscissa's right-aligned under its numbers.
void GraphiqueOrdinateur::dessinerFond(QPainter& painter) const
{
    painter.save();
    painter.setFont(police());
    const QFontMetrics mesures(police());
    const Axe axes[3] = {Abscisse, Gauche, Droite};
    if (m_grille) {
        painter.setPen(couleurGrille);
        for (const Graduation::Marque& m : marques(Abscisse)) {
            const int h = pixelMarque(abscisse, m.valeur, true);
            painter.drawLine(h, bas, h, AxeGraphique::haut);
        }
        for (const Graduation::Marque& m : marques(Gauche)) {
            const int v = pixelMarque(ordonneeG, m.valeur, false);
            painter.drawLine(AxeGraphique::gauche, v, droite, v);
        }
    }
    painter.setPen(couleurAxes);
    painter.drawLine(AxeGraphique::gauche, bas, AxeGraphique::gauche, AxeGraphique::haut);
    painter.drawLine(droite, bas, droite, AxeGraphique::haut);
    painter.drawLine(AxeGraphique::gauche, bas, droite, bas);
    for (Axe a : axes) {
        const QVector<Graduation::Marque> m = marques(a);
        const QVector<QRect> rectangles = rectanglesNombres(a);
        for (int i = 0; i < m.size(); ++i) {
            painter.setPen(couleurAxes);
            if (a == Abscisse) {
                const int h = pixelMarque(abscisse, m[i].valeur, true);
                painter.drawLine(h, bas, h, bas - longueurTrait);
            } else if (a == Gauche) {
                const int v = pixelMarque(ordonneeG, m[i].valeur, false);
                painter.drawLine(AxeGraphique::gauche, v, AxeGraphique::gauche + longueurTrait, v);
            } else {
                const int v = pixelMarque(ordonneeD, m[i].valeur, false);
                painter.drawLine(droite, v, droite - longueurTrait, v);
            }
            painter.setPen(couleurNombres);
            painter.drawText(rectangles[i], Qt::AlignCenter, m[i].texte);
        }
    }
    painter.setPen(couleurNoms);
    const int ligneNoms = AxeGraphique::haut - espace - mesures.descent();
    painter.drawText(AxeGraphique::gauche - 40, ligneNoms, m_noms[Gauche]);
    painter.drawText(droite + 40 - mesures.horizontalAdvance(m_noms[Droite]), ligneNoms, m_noms[Droite]);
    painter.drawText(droite - mesures.horizontalAdvance(m_noms[Abscisse]), bas + longueurTrait + 2 * mesures.height(),
        m_noms[Abscisse]);
    dessinerLegende(painter);
    painter.restore();
}

// One entry per recorded series, a square of its colour then its text,
// flowing from line to line under the abscissa's name.
void GraphiqueOrdinateur::dessinerLegende(QPainter& painter) const
{
    const QFontMetrics mesures(police());
    const int cote = mesures.ascent() - 2;
    const int debut = zoneCache.left() + 8;
    int x = debut;
    int y = bas + longueurTrait + 2 * mesures.height() + interligneLegende;
    for (const Legende& l : m_legende) {
        const int largeur = cote + espace + mesures.horizontalAdvance(l.texte) + 2 * espace;
        if (x + largeur > zoneCache.right() && x > debut) {
            x = debut;
            y += interligneLegende;
        }
        if (y > zoneCache.bottom())
            break;
        painter.fillRect(QRect(x, y - cote, cote, cote), couleur(l.couleur));
        painter.setPen(couleurNoms);
        painter.drawText(x + cote + espace, y, l.texte);
        x += largeur;
    }
}

void GraphiqueOrdinateur::dessinerPointsPeintre(QPainter& painter) const
{
    QVector<QPoint> pixels;
    QVector<int> couleurs;
    int couleurPinceau = -1;
    for (int i : pointsDessines(pixels, couleurs)) {
        if (couleurs[i] != couleurPinceau) {
            couleurPinceau = couleurs[i];
            painter.setPen(couleur(couleurPinceau));
        }
        painter.drawEllipse(QRect(pixels[i], QSize(1, 1)));
    }
}

QVector<int> GraphiqueOrdinateur::pointsDessines() const
{
    QVector<QPoint> pixels;
    QVector<int> couleurs;
    return pointsDessines(pixels, couleurs);
}

// The dots on one pixel have one shape: the last covers the others whole,
// as on screen, so only it is drawn. Each change of colour costs a picture
// file (an SVG) a group of its own, so the dots of a colour are drawn
// together, except where one might cover a dot of another colour drawn
// between them: dots within recouvrement pixels of each other may overlap,
// at any scale, and keep their order.
QVector<int> GraphiqueOrdinateur::pointsDessines(QVector<QPoint>& pixels, QVector<int>& couleurs) const
{
    const int recouvrement = 2;
    const std::vector<int> d = debuts();
    const int nombre = d.back();
    if (nombre == 0)
        return {};
    const AxeGraphique::Projection versX(abscisse, true), versYG(ordonneeG, false), versYD(ordonneeD, false);
    pixels.resize(nombre);
    couleurs.resize(nombre);
    QRect etendue;
    parcourir(d, 0, nombre, [&](int i, const Point& p) {
        pixels[i] = QPoint(versX.pixel(p.x), (p.gauche ? versYG : versYD).pixel(p.y));
        couleurs[i] = p.couleur;
        etendue |= QRect(pixels[i], QSize(1, 1));
    });
    // A value beyond its axis' limits lands on one pixel past the plot: the
    // grid of the pixels seen is a thousand pixels a side at most.
    const int largeur = etendue.width();
    const auto caseDe
        = [&](const QPoint& pixel) { return (pixel.y() - etendue.top()) * largeur + pixel.x() - etendue.left(); };
    std::vector<int> grille(size_t(largeur) * etendue.height(), -1);
    QVector<int> derniers;
    for (int i = nombre - 1; i >= 0; --i) {
        int& occupant = grille[caseDe(pixels[i])];
        if (occupant < 0) {
            occupant = i;
            derniers.append(i);
        }
    }
    std::reverse(derniers.begin(), derniers.end());

    // Each cell now holds the group last drawn on its pixel.
    std::fill(grille.begin(), grille.end(), -1);
    QVector<QVector<int>> groupes;
    int dernierGroupe[nombreCouleurs];
    std::fill(dernierGroupe, dernierGroupe + nombreCouleurs, -1);
    for (int i : derniers) {
        const QPoint& pixel = pixels[i];
        int dessous = -1;
        for (int dy = -recouvrement; dy <= recouvrement; ++dy)
            for (int dx = -recouvrement; dx <= recouvrement; ++dx) {
                const QPoint voisin = pixel + QPoint(dx, dy);
                if (etendue.contains(voisin))
                    dessous = std::max(dessous, grille[caseDe(voisin)]);
            }
        int& groupe = dernierGroupe[couleurs[i]];
        if (groupe < 0 || groupe < dessous) {
            groupe = groupes.size();
            groupes.append(QVector<int>());
        }
        groupes[groupe].append(i);
        grille[caseDe(pixel)] = groupe;
    }
    QVector<int> ordre;
    ordre.reserve(derniers.size());
    for (const QVector<int>& g : groupes)
        ordre += g;
    return ordre;
}

// A dot is the painter's ellipse in a 1 × 1 rectangle. Drawn through the
// painter, a million of them took a third of a second; their few pixels are
// found once by letting the painter draw one, then written straight into
// the picture, in the same order, so the picture is the same.
const QVector<QPoint>& GraphiqueOrdinateur::empreintePoint()
{
    static const QVector<QPoint> empreinte = [] {
        const int marge = 4;
        QImage essai(2 * marge + 1, 2 * marge + 1, QImage::Format_ARGB32_Premultiplied);
        essai.fill(Qt::transparent);
        {
            QPainter painter(&essai);
            painter.setPen(Qt::black);
            painter.drawEllipse(QRect(marge, marge, 1, 1));
        }
        QVector<QPoint> pixels;
        for (int y = 0; y < essai.height(); ++y)
            for (int x = 0; x < essai.width(); ++x)
                if (qAlpha(essai.pixel(x, y)) != 0)
                    pixels.append(QPoint(x - marge, y - marge));
        return pixels;
    }();
    return empreinte;
}

// Projecting a point is most of a redraw and depends on that point alone: a
// long recording's points are projected by the team of threads, a part
// each; the dots are then written one after the other, in their order, so
// that a later dot covers an earlier one as through the painter.
void GraphiqueOrdinateur::dessinerPoints(const std::vector<int>& debuts, int debut)
{
    const QVector<QPoint>& empreinte = empreintePoint();
    const int largeur = m_cache.width(), hauteur = m_cache.height();
    const int pas = m_cache.bytesPerLine() / static_cast<int>(sizeof(QRgb));
    // A dot whose every pixel falls inside the picture, as nearly all do,
    // is written without testing each pixel.
    QRect etendue;
    QVector<int> decalages;
    for (const QPoint& d : empreinte) {
        etendue |= QRect(d, QSize(1, 1));
        decalages.append(d.y() * pas + d.x());
    }
    const QRect interieur(-etendue.left(), -etendue.top(), largeur - etendue.width() + 1,
                          hauteur - etendue.height() + 1);
    const int nombre = debuts.back() - debut;
    const AxeGraphique::Projection versX(abscisse, true), versYG(ordonneeG, false), versYD(ordonneeD, false);
    // On a high-density screen the cache holds device pixels.
    const bool haute = m_ratio != 1;
    const auto pixelDe = [&](const Point& p) {
        QPoint pixel(versX.pixel(p.x) - zoneCache.left(), (p.gauche ? versYG : versYD).pixel(p.y) - zoneCache.top());
        if (haute)
            pixel = QPoint(qRound(pixel.x() * m_ratio), qRound(pixel.y() * m_ratio));
        return pixel;
    };
    m_positions.resize(nombre);
    const int parts = (nombre + pointsParPart - 1) / pointsParPart;
    equipe().distribuer(parts, [&](int part, int) {
        const int fin = std::min(nombre, (part + 1) * pointsParPart);
        parcourir(debuts, debut + part * pointsParPart, debut + fin, [&](int i, const Point& p) {
            const QPoint pixel = pixelDe(p);
            m_positions[size_t(i - debut)]
                = interieur.contains(pixel) ? (pixel.y() * pas + pixel.x()) * nombreCouleurs + p.couleur : -1;
        });
    }, parts > 1 ? 0 : 1);

    QRgb* pixels = reinterpret_cast<QRgb*>(m_cache.bits());
    QRgb couleurs[nombreCouleurs];
    for (int c = 0; c < nombreCouleurs; ++c)
        couleurs[c] = couleur(c).rgba();
    for (int i = 0; i < nombre; ++i) {
        const int position = m_positions[size_t(i)];
        if (position >= 0) {
            const QRgb rgb = couleurs[position % nombreCouleurs];
            QRgb* centre = pixels + position / nombreCouleurs;
            for (int d : decalages)
                centre[d] = rgb;
            continue;
        }
        // Rare: a dot reaching past the picture's edges.
        const Point p = point(debuts, debut + i);
        const QRgb rgb = couleurs[p.couleur];
        const QPoint pixel = pixelDe(p);
        for (const QPoint& d : empreinte) {
            const int px = pixel.x() + d.x(), py = pixel.y() + d.y();
            if (px >= 0 && px < largeur && py >= 0 && py < hauteur)
                pixels[py * pas + px] = rgb;
        }
    }
}
