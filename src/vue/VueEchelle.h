#ifndef VUEECHELLE_H
#define VUEECHELLE_H

#include <QGraphicsView>

class QGraphicsProxyWidget;
class VueLaboratoire;

// Shows the laboratory's 1700 x 1000 scene at a chosen scale. The
// laboratory's widget, with its instruments, tap and pictures, sits whole
// in a graphics scene through a proxy: the view scales the widget tree,
// and clicks, drags and tool tips reach the children at the mapped
// positions. By default the scene is fitted to the room it has, proportions
// kept and no scroll bar; at a fixed scale above the room it scrolls and is
// panned by dragging the bench's empty background. Only the view changes:
// the laboratory keeps its scene coordinates.
class VueEchelle : public QGraphicsView
{
    Q_OBJECT

public:
    // The scales reached by zooming in and out, from the smallest.
    static const QVector<double>& paliers();
    static constexpr double echelleMin = 0.25, echelleMax = 4.0;

    explicit VueEchelle(VueLaboratoire* laboratoire, QWidget* parent = nullptr);

    VueLaboratoire* laboratoire() const { return m_laboratoire; }
    QGraphicsProxyWidget* proxy() const { return m_proxy; }

    // Fitted to the room, or held at echelle().
    bool ajustee() const { return m_ajustee; }
    // The scale shown now, fitted or fixed.
    double echelle() const { return m_echelle; }

    // The scene's point shown at this point of the viewport, and back.
    QPoint versViewport(const QPointF& pointScene) const;

public slots:
    void ajuster();
    // Held at this scale, brought within echelleMin..echelleMax.
    void setEchelle(double echelle);
    void zoomer();
    void dezoomer();

signals:
    // The fitted state or the scale changed (by a command, not by a resize
    // of a fitted view).
    void choixChange();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void drawBackground(QPainter* painter, const QRectF& rect) override;

private:
    void appliquer(double echelle);
    double echelleAjustee() const;

    VueLaboratoire* m_laboratoire;
    QGraphicsProxyWidget* m_proxy;
    bool m_ajustee = true;
    double m_echelle = 1.0;
};

#endif
