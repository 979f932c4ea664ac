/*
 * Keeps one set of copies per picture path and paints the current picture either through the label
 * or from a copy scaled to device pixels. setImage chooses the set and sizes the label, paintEvent
 * finds it again by path and makes or drops its scaled copy, and imageEchelle reports that copy.
 */
#include "instruments/ImageScene.h"

#include "files/Images.h"

#include <QPainter>
#include <cmath>

ImageScene::ImageScene(QWidget* parent)
    : QLabel(parent)
{
}

void ImageScene::setImage(const QString& chemin)
{
    auto copies = m_copies.find(chemin);
    if (copies == m_copies.end()) {
        Copies nouvelles;
        nouvelles.pleine = QPixmap(chemin);
        nouvelles.tiers = Images::tiers(nouvelles.pleine);
        copies = m_copies.insert(chemin, nouvelles);
    }
    m_chemin = chemin;
    setPixmap(copies->tiers);
    resize(copies->tiers.size());
}

const QPixmap& ImageScene::imageEchelle() const
{
    static const QPixmap aucune;
    const auto copies = m_copies.constFind(m_chemin);
    return copies == m_copies.constEnd() ? aucune : copies->echelle;
}

void ImageScene::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    const QTransform t = painter.deviceTransform();
    const double k = t.m11();
    auto copies = m_copies.find(m_chemin);
    // Rotated, sheared, unevenly scaled and unscaled painters all go to the label. The painter is
    // ended first because QLabel opens its own on the same widget.
    if (copies == m_copies.end() || copies->pleine.isNull() || t.type() != QTransform::TxScale
        || std::abs(k - t.m22()) > 1e-9 || std::abs(k - 1) < 1e-9) {
        // One device pixel per scene pixel: exactly the label's own drawing.
        painter.end();
        if (copies != m_copies.end())
            copies->echelle = QPixmap();
        QLabel::paintEvent(event);
        return;
    }
    const QSize taille = copies->tiers.size();
    // Rounded to the nearest pixel: a third 101 wide at a scale of 1.5 gives 152.
    const QSize pixels(static_cast<int>(std::lround(taille.width() * k)),
                       static_cast<int>(std::lround(taille.height() * k)));
    if (copies->echelle.size() != pixels || !qFuzzyCompare(copies->echelle.devicePixelRatio(), k)) {
        copies->echelle = copies->pleine.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        copies->echelle.setDevicePixelRatio(k);
    }
    painter.drawPixmap(QRectF(QPointF(0, 0), QSizeF(taille)), copies->echelle, QRectF(copies->echelle.rect()));
}
