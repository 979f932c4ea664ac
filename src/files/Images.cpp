/*
 * Shrinks pictures to a third, 100 by 50 giving 33 by 16; the path overload loads first.
 */
#include "files/Images.h"

QPixmap Images::tiers(const QString& chemin)
{
    return tiers(QPixmap(chemin));
}

QPixmap Images::tiers(const QPixmap& image)
{
    if (image.isNull())
        return image;
    return image.scaled(image.width() / 3, image.height() / 3, Qt::IgnoreAspectRatio,
                        Qt::FastTransformation);
}
