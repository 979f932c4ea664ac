#ifndef IMAGES_H
#define IMAGES_H

#include <QPixmap>
#include <QString>

// Pictures of the laboratory are drawn at three times the size they are
// shown at.
class Images
{
public:
    // The picture at one third of its width and height (integer division,
    // aspect ratio not kept, fast scaling); a missing file gives an empty
    // picture.
    static QPixmap tiers(const QString& chemin);
    // The same of a picture already read.
    static QPixmap tiers(const QPixmap& image);
};

#endif
