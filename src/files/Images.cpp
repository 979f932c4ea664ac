#include "files/Images.h"

QPixmap Images::tiers(const QString& chemin)
{
    const QPixmap image(chemin);
    if (image.isNull())
        return image;
    return image.scaled(image.width() / 3, image.height() / 3, Qt::IgnoreAspectRatio,
                        Qt::FastTransformation);
}
