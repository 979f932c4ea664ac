/*
 * Draws a picture in memory with the caller's function, as SVG or PNG, and only then writes its
 * bytes to disk. One lambda does the scaling and centring for both formats, so they share one
 * layout.
 */
#include "instruments/ordinateur/ImageGraphique.h"

#include "instruments/ordinateur/GraphiqueOrdinateur.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QSaveFile>
#include <QSvgGenerator>

#include <algorithm>

bool ImageGraphique::enregistrer(const QString& fichier, const QSize& taille,
    const std::function<void(QPainter&)>& dessinerGraphique, QString* raison)
{
    const QRect zone = GraphiqueOrdinateur::zone;
    const auto dessiner = [&](QPainter& painter) {
        // The smaller ratio keeps the proportions and the spare space is halved: a size twice the
        // zone's width and equal in height gives scale 1 and half a zone's width on either side.
        const double echelle = std::min(double(taille.width()) / zone.width(), double(taille.height()) / zone.height());
        painter.fillRect(QRect(QPoint(0, 0), taille), Qt::white);
        painter.translate(
            (taille.width() - echelle * zone.width()) / 2, (taille.height() - echelle * zone.height()) / 2);
        painter.scale(echelle, echelle);
        // Set last, so applied first to what is drawn: the zone's corner must reach the origin
        // before the scaling.
        painter.translate(-zone.topLeft());
        dessinerGraphique(painter);
    };
    QBuffer tampon;
    tampon.open(QIODevice::WriteOnly);
    if (QFileInfo(fichier).suffix().compare(QLatin1String("svg"), Qt::CaseInsensitive) == 0) {
        QSvgGenerator svg;
        svg.setOutputDevice(&tampon);
        svg.setSize(taille);
        svg.setViewBox(QRect(QPoint(0, 0), taille));
        svg.setTitle(QStringLiteral("Graphique d'Ondivar"));
        QPainter painter(&svg);
        dessiner(painter);
    } else {
        QImage image(taille, QImage::Format_ARGB32_Premultiplied);
        {
            // The inner block ends the painter before the image is encoded.
            QPainter painter(&image);
            dessiner(painter);
        }
        if (!image.save(&tampon, "PNG")) {
            if (raison)
                *raison = QStringLiteral("l'image n'a pas pu être encodée");
            return false;
        }
    }
    QSaveFile sortie(fichier);
    // Nothing replaces the target until commit() succeeds.
    if (!sortie.open(QIODevice::WriteOnly) || sortie.write(tampon.data()) != tampon.data().size() || !sortie.commit()) {
        if (raison)
            *raison = sortie.errorString();
        return false;
    }
    return true;
}
