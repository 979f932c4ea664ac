/*
 * Draws the logger's axes, ticks and points into an image kept between paints, then copies that
 * image to the screen. A change of limits or of pixel ratio redraws it whole; otherwise only the
 * points added since the last paint are drawn. Points already drawn are not looked at again, so
 * altering them in place would not show until a full redraw.
 */
#include "instruments/GraphiqueOrdinateur.h"

#include <QPainter>

#include <algorithm>

namespace {
// Everything the plot draws falls in this rectangle of the logger.
const QRect zoneCache(AxeGraphique::gauche - 4, AxeGraphique::haut - 4, AxeGraphique::cote + 8,
                      AxeGraphique::cote + 8);
const int droite = AxeGraphique::gauche + AxeGraphique::cote;
const int bas = AxeGraphique::haut + AxeGraphique::cote;
}

QColor GraphiqueOrdinateur::couleur(int indice)
{
    // The caller must keep the index between 0 and nombreCouleurs - 1, as it is used unchecked.
    static const Qt::GlobalColor couleurs[nombreCouleurs] = {
        Qt::red, Qt::cyan, Qt::green, Qt::magenta, Qt::blue, Qt::yellow,
        Qt::darkRed, Qt::darkCyan, Qt::darkGreen, Qt::darkMagenta, Qt::darkBlue, Qt::darkYellow};
    return QColor(couleurs[indice]);
}

// Call it before storing the first point: the empty list is what makes automatic limits close in
// on that point. An x of 2 gives 2 ± 1e-7, then an x of 5 stretches the range to about 2 to 5.
// Fixed limits stop the stretching, not this first centring.
void GraphiqueOrdinateur::adapterLimites(double x, double yG, double yD, bool manuelles, bool fixes)
{
    if (m_points.isEmpty() && !manuelles) {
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
    m_points.clear();
    // The null image forces a full redraw, which also resets the count of drawn points. Without it
    // the old dots would stay on the picture.
    m_cache = QImage();
}

void GraphiqueOrdinateur::peindre(QPainter& painter)
{
    mettreAJourCache(painter.device() ? painter.device()->devicePixelRatioF() : 1);
    painter.drawImage(zoneCache.topLeft(), m_cache);
}

void GraphiqueOrdinateur::mettreAJourCache(qreal ratio)
{
    const AxeGraphique limites[3] = {abscisse, ordonneeG, ordonneeD};
    if (m_cache.isNull() || ratio != m_ratio || !std::equal(limites, limites + 3, m_limitesDessinees)) {
        m_ratio = ratio;
        // The image holds real screen pixels, twice as many each way at a ratio of 2. Setting the
        // ratio on it lets the axes be drawn in the logger's own coordinates.
        m_cache = QImage(zoneCache.size() * ratio, QImage::Format_ARGB32_Premultiplied);
        m_cache.setDevicePixelRatio(ratio);
        m_cache.fill(Qt::transparent);
        std::copy(limites, limites + 3, m_limitesDessinees);
        m_pointsDessines = 0;
        // This painter ends with the block, before dessinerPoints writes to the image's memory.
        QPainter painter(&m_cache);
        painter.translate(-zoneCache.topLeft());
        dessinerAxes(painter);
    }
    if (m_pointsDessines < m_points.size()) {
        dessinerPoints(m_pointsDessines);
        m_pointsDessines = m_points.size();
    }
}

void GraphiqueOrdinateur::dessinerAxes(QPainter& painter) const
{
    painter.setPen(QColor(128, 128, 128, 255));
    painter.drawLine(AxeGraphique::gauche, bas, AxeGraphique::gauche, AxeGraphique::haut);
    painter.drawLine(droite, bas, droite, AxeGraphique::haut);
    painter.drawLine(AxeGraphique::gauche, bas, droite, bas);
    // The first tick can fall below the minimum: limits of 2.5 to 7.5 give a step of 1 and a first
    // tick at 2. It is sent to 1000 + 262 = 1262, beyond the picture, and leaves no mark.
    for (double v : abscisse.graduations()) {
        const int h = abscisse.pixelHorizontal(v);
        painter.drawLine(h, bas, h, bas - 5);
    }
    for (double v : ordonneeG.graduations()) {
        const int p = ordonneeG.pixelVertical(v);
        painter.drawLine(AxeGraphique::gauche, p, AxeGraphique::gauche + 5, p);
    }
    for (double v : ordonneeD.graduations()) {
        const int p = ordonneeD.pixelVertical(v);
        painter.drawLine(droite, p, droite - 5, p);
    }
}

// A dot is the painter's ellipse in a 1 × 1 rectangle. Drawn through the
// painter, a million of them took a third of a second; their few pixels are
// found once by letting the painter draw one, then written straight into
// the picture, in the same order, so the picture is the same.
const QVector<QPoint>& GraphiqueOrdinateur::empreintePoint()
{
    static const QVector<QPoint> empreinte = [] {
        // The margin catches pixels the outline puts outside its 1 × 1 rectangle, on either side;
        // offsets can therefore be negative.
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

void GraphiqueOrdinateur::dessinerPoints(int debut)
{
    const QVector<QPoint>& empreinte = empreintePoint();
    const int largeur = m_cache.width(), hauteur = m_cache.height();
    // Row length in pixels, not bytes, because the offsets below index an array of QRgb.
    const int pas = m_cache.bytesPerLine() / static_cast<int>(sizeof(QRgb));
    // A dot whose every pixel falls inside the picture, as nearly all do,
    // is written without testing each pixel.
    QRect etendue;
    QVector<int> decalages;
    for (const QPoint& d : empreinte) {
        etendue |= QRect(d, QSize(1, 1));
        decalages.append(d.y() * pas + d.x());
    }
    // Positions where the whole dot fits. With offsets 0 to 1 in a picture 10 wide, x has 10 - 2 +
    // 1 = 9 places, 0 to 8.
    const QRect interieur(-etendue.left(), -etendue.top(), largeur - etendue.width() + 1,
                          hauteur - etendue.height() + 1);
    QRgb* pixels = reinterpret_cast<QRgb*>(m_cache.bits());
    const Point* points = m_points.constData();
    int couleurCourante = -1;
    QRgb rgb = 0;
    for (int i = debut; i < m_points.size(); ++i) {
        const Point& p = points[i];
        if (p.couleur != couleurCourante) {
            couleurCourante = p.couleur;
            // These colours are opaque, so their values can be stored unchanged in the
            // premultiplied format.
            rgb = couleur(p.couleur).rgba();
        }
        const AxeGraphique& ordonnee = p.gauche ? ordonneeG : ordonneeD;
        // Rounded after scaling: at a ratio of 1.5, pixel 262 is 4 from the picture's edge and
        // lands in column 6.
        const int x = qRound((abscisse.pixelHorizontal(p.x) - zoneCache.left()) * m_ratio);
        const int y = qRound((ordonnee.pixelVertical(p.y) - zoneCache.top()) * m_ratio);
        if (interieur.contains(x, y)) {
            QRgb* centre = pixels + y * pas + x;
            for (int d : decalages)
                centre[d] = rgb;
            continue;
        }
        // Dots at the edge are cut here, and those hidden by their axis write nothing. Without the
        // test on x, a pixel could land in a neighbouring row.
        for (const QPoint& d : empreinte) {
            const int px = x + d.x(), py = y + d.y();
            if (px >= 0 && px < largeur && py >= 0 && py < hauteur)
                pixels[py * pas + px] = rgb;
        }
    }
}
