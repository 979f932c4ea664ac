#ifndef IMAGESCENE_H
#define IMAGESCENE_H

#include <QHash>
#include <QLabel>
#include <QPixmap>

// A picture of the laboratory's scene (glassware, instruments, the computer)
// shown at a third of the size it is drawn at. At one device pixel per scene
// pixel it is the label's own third-size picture; at any other device scale
// (a zoomed view, a device pixel ratio) it is the full-size picture scaled
// smoothly to the device pixels shown, kept until the scale changes: never a
// third-size picture stretched.
class ImageScene : public QLabel
{
    Q_OBJECT

public:
    explicit ImageScene(QWidget* parent = nullptr);

    // Shows the picture of that file; the label takes the size of its third.
    // A picture shown before is taken back from memory with its scaled copy,
    // so that a meter switching between its pictures reads no file and
    // scales nothing again.
    void setImage(const QString& chemin);
    const QString& chemin() const { return m_chemin; }
    // The picture made for the last scaled paint, for the tests: its device
    // pixels and its scale; null before.
    const QPixmap& imageEchelle() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    struct Copies
    {
        QPixmap pleine;
        QPixmap tiers;
        QPixmap echelle;
    };

    QHash<QString, Copies> m_copies;
    QString m_chemin;
};

#endif
