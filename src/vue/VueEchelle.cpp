#include "vue/VueEchelle.h"

#include "vue/VueLaboratoire.h"

#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QResizeEvent>
#include <QScrollBar>
#include <algorithm>
#include <cmath>

const QVector<double>& VueEchelle::paliers()
{
    static const QVector<double> liste {0.25, 0.33, 0.5, 0.6, 0.75, 0.9, 1.0, 1.25, 1.5, 2.0, 2.5, 3.0, 4.0};
    return liste;
}

VueEchelle::VueEchelle(VueLaboratoire* laboratoire, QWidget* parent)
    : QGraphicsView(parent)
    , m_laboratoire(laboratoire)
{
    setObjectName(QStringLiteral("vueEchelle"));
    auto* scene = new QGraphicsScene(this);
    m_proxy = scene->addWidget(laboratoire);
    m_proxy->setPos(0, 0);
    scene->setSceneRect(QRectF(QPointF(0, 0), QSizeF(laboratoire->size())));
    setScene(scene);
    setFrameShape(QFrame::NoFrame);
    // Around a fitted bench, the window's own colour rather than white.
    setBackgroundBrush(palette().brush(QPalette::Window));
    // The bench paints every pixel of its own rectangle and drawBackground
    // the rest: the viewport need not be filled first (zoomed in on a
    // high-density screen, each fill of it is millions of pixels a tick).
    viewport()->setAutoFillBackground(false);
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    setAlignment(Qt::AlignCenter);
    // The pictures and the particles draw themselves for the scale shown;
    // the rest (text, frames) follows the painter.
    setRenderHints(QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    // A tick repaints the whole bench: one update of the viewport, with no
    // search for the items that changed.
    setViewportUpdateMode(QGraphicsView::FullViewportUpdate);
    setOptimizationFlags(QGraphicsView::DontSavePainterState | QGraphicsView::DontAdjustForAntialiasing);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Keys reach the laboratory (Space, S, R, M, A, Escape) through the view.
    setFocusPolicy(Qt::ClickFocus);
}

QPoint VueEchelle::versViewport(const QPointF& pointScene) const
{
    return mapFromScene(pointScene);
}

// The largest scale at which the whole scene fits the viewport's room
// (the scroll bars are off while fitted).
double VueEchelle::echelleAjustee() const
{
    const QSizeF scene = sceneRect().size();
    const QSize place = maximumViewportSize();
    if (scene.isEmpty() || place.isEmpty())
        return 1.0;
    return std::max(0.05, std::min(place.width() / scene.width(), place.height() / scene.height()));
}

void VueEchelle::appliquer(double echelle)
{
    m_echelle = echelle;
    setTransform(QTransform::fromScale(echelle, echelle));
    const Qt::ScrollBarPolicy politique = m_ajustee ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAsNeeded;
    setHorizontalScrollBarPolicy(politique);
    setVerticalScrollBarPolicy(politique);
    // A fitted bench has nothing to pan: no hand over it.
    setDragMode(m_ajustee ? QGraphicsView::NoDrag : QGraphicsView::ScrollHandDrag);
}

void VueEchelle::ajuster()
{
    m_ajustee = true;
    appliquer(echelleAjustee());
    emit choixChange();
}

void VueEchelle::setEchelle(double echelle)
{
    m_ajustee = false;
    appliquer(std::max(echelleMin, std::min(echelleMax, echelle)));
    emit choixChange();
}

// From the scale shown, fitted or not, to the next step beyond it.
void VueEchelle::zoomer()
{
    for (double palier : paliers())
        if (palier > m_echelle * 1.001) {
            setEchelle(palier);
            return;
        }
    setEchelle(echelleMax);
}

void VueEchelle::dezoomer()
{
    const QVector<double>& liste = paliers();
    for (auto it = liste.rbegin(); it != liste.rend(); ++it)
        if (*it < m_echelle * 0.999) {
            setEchelle(*it);
            return;
        }
    setEchelle(echelleMin);
}

// Only around the bench: the bench's widget covers its own rectangle.
void VueEchelle::drawBackground(QPainter* painter, const QRectF& rect)
{
    const QRegion autour = QRegion(rect.toAlignedRect()) - QRegion(sceneRect().toAlignedRect());
    for (const QRect& r : autour)
        painter->fillRect(r, backgroundBrush());
}

void VueEchelle::resizeEvent(QResizeEvent* event)
{
    QGraphicsView::resizeEvent(event);
    if (m_ajustee)
        appliquer(echelleAjustee());
}
