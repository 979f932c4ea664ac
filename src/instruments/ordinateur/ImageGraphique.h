#ifndef IMAGEGRAPHIQUE_H
#define IMAGEGRAPHIQUE_H

#include <QSize>
#include <QString>

#include <functional>

class QPainter;

// The data logger's graph as a picture file: the part of the logger right
// of its commands, scaled to fit the size asked for, on white, as PNG or
// SVG by the file's suffix. The file is replaced whole or left as it was.
class ImageGraphique
{
public:
    // dessiner draws the graph in logger coordinates.
    static bool enregistrer(const QString& fichier, const QSize& taille, const std::function<void(QPainter&)>& dessiner,
        QString* raison = nullptr);
};

#endif
