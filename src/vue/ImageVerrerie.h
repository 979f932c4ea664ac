#ifndef IMAGEVERRERIE_H
#define IMAGEVERRERIE_H

#include <QLabel>
#include <QPixmap>

// A picture of the laboratory (glassware, the computer) shown at a third of
// the size it is drawn at. At one device pixel per scene pixel it is the
// label's own third-size picture; at any other device scale (a zoomed view,
// a device pixel ratio) it is the full-size picture scaled smoothly to the
// device pixels shown, kept until the scale changes: never a third-size
// picture stretched.
class ImageVerrerie : public QLabel
{
    Q_OBJECT

public:
    explicit ImageVerrerie(QWidget* parent = nullptr);

    void setImage(const QString& chemin);
    // The picture made for the last scaled paint, for the tests: its device
    // pixels and its scale; null before.
    const QPixmap& imageEchelle() const { return m_echelle; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap m_pleine;
    QPixmap m_echelle;
};

#endif
