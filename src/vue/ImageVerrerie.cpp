/*
 * Draws the label's own small picture at scale 1, and otherwise a cached rescaling of the
 * full-size one, rebuilt when its device size changes.
 */
#include "vue/ImageVerrerie.h"

#include "files/Images.h"

#include <QPainter>
#include <cmath>

ImageVerrerie::ImageVerrerie(QWidget* parent)
    : QLabel(parent)
{
}

void ImageVerrerie::setImage(const QString& chemin)
{
    m_pleine = QPixmap(chemin);
    // The cache is compared by size alone, so a new picture of equal size would otherwise show the
    // old one.
    m_echelle = QPixmap();
    const QPixmap tiers = Images::tiers(chemin);
    setPixmap(tiers);
    resize(tiers.size());
}

void ImageVerrerie::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    const QTransform t = painter.deviceTransform();
    const double k = t.m11();
    if (m_pleine.isNull() || t.type() != QTransform::TxScale || std::abs(k - t.m22()) > 1e-9
        || std::abs(k - 1) < 1e-9) {
        // Ended first, because QLabel opens its own painter on this widget.
        painter.end();
        m_echelle = QPixmap();
        QLabel::paintEvent(event);
        return;
    }
    const QSize taille = pixmap(Qt::ReturnByValue).size();
    const QSize pixels(static_cast<int>(std::lround(taille.width() * k)),
                       static_cast<int>(std::lround(taille.height() * k)));
    // A 100 x 50 label at scale 1.5 needs 150 x 75 pixels.
    if (m_echelle.size() != pixels) {
        m_echelle = m_pleine.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        m_echelle.setDevicePixelRatio(k);
    }
    painter.drawPixmap(QRectF(QPointF(0, 0), QSizeF(taille)), m_echelle, QRectF(m_echelle.rect()));
}
