#include "instruments/FenetreDialogue.h"

#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QWidget>

QWidget* FenetreDialogue::de(QWidget* widget)
{
    QWidget* fenetre = widget ? widget->window() : nullptr;
    // A proxied widget may itself sit in a widget shown by another view.
    while (fenetre && fenetre->graphicsProxyWidget()) {
        const QGraphicsScene* scene = fenetre->graphicsProxyWidget()->scene();
        if (!scene || scene->views().isEmpty())
            return nullptr;
        fenetre = scene->views().constFirst()->window();
    }
    return fenetre;
}
