#include "instruments/GraphiqueOrdinateur.h"

#include <QPainter>

#include <algorithm>

namespace {
// Everything the plot draws falls in this rectangle of the logger.
const QRect zoneCache(AxeGraphique::gauche - 4, AxeGraphique::haut - 4, AxeGraphique::cote + 8,
                      AxeGraphique::cote + 8);
const int droite = AxeGraphique::gauche + AxeGraphique::cote;
const int bas = AxeGraphique::haut + AxeGraphique::cote;
}

QColor GraphiqueOrdinateur::couleur(int indice)
{
    static const Qt::GlobalColor couleurs[nombreCouleurs] = {
        Qt::red, Qt::cyan, Qt::green, Qt::magenta, Qt::blue, Qt::yellow,
        Qt::darkRed, Qt::darkCyan, Qt::darkGreen, Qt::darkMagenta, Qt::darkBlue, Qt::darkYellow};
    return QColor(couleurs[indice]);
}

void GraphiqueOrdinateur::adapterLimites(double x, double yG, double yD, bool manuelles, bool fixes)
{
    if (m_points.isEmpty() && !manuelles) {
        abscisse.centrer(x);
        ordonneeG.centrer(yG);
        ordonneeD.centrer(yD);
    } else if (!fixes) {
        abscisse.inclure(x);
        ordonneeG.inclure(yG);
        ordonneeD.inclure(yD);
    }
}

void GraphiqueOrdinateur::vider()
{
    m_points.clear();
    m_cache = QImage();
}

void GraphiqueOrdinateur::peindre(QPainter& painter)
{
    mettreAJourCache();
    painter.drawImage(zoneCache.topLeft(), m_cache);
}

void GraphiqueOrdinateur::mettreAJourCache()
{
    const AxeGraphique limites[3] = {abscisse, ordonneeG, ordonneeD};
    if (m_cache.isNull() || !std::equal(limites, limites + 3, m_limitesDessinees)) {
        m_cache = QImage(zoneCache.size(), QImage::Format_ARGB32_Premultiplied);
        m_cache.fill(Qt::transparent);
        std::copy(limites, limites + 3, m_limitesDessinees);
        m_pointsDessines = 0;
        QPainter painter(&m_cache);
        painter.translate(-zoneCache.topLeft());
        dessinerAxes(painter);
    }
    if (m_pointsDessines < m_points.size()) {
        QPainter painter(&m_cache);
        painter.translate(-zoneCache.topLeft());
        dessinerPoints(painter, m_pointsDessines);
        m_pointsDessines = m_points.size();
    }
}

void GraphiqueOrdinateur::dessinerAxes(QPainter& painter) const
{
    painter.setPen(QColor(128, 128, 128, 255));
    painter.drawLine(AxeGraphique::gauche, bas, AxeGraphique::gauche, AxeGraphique::haut);
    painter.drawLine(droite, bas, droite, AxeGraphique::haut);
    painter.drawLine(AxeGraphique::gauche, bas, droite, bas);
    for (double v : abscisse.graduations()) {
        const int h = abscisse.pixelHorizontal(v);
        painter.drawLine(h, bas, h, bas - 5);
    }
    for (double v : ordonneeG.graduations()) {
        const int p = ordonneeG.pixelVertical(v);
        painter.drawLine(AxeGraphique::gauche, p, AxeGraphique::gauche + 5, p);
    }
    for (double v : ordonneeD.graduations()) {
        const int p = ordonneeD.pixelVertical(v);
        painter.drawLine(droite, p, droite - 5, p);
    }
}

void GraphiqueOrdinateur::dessinerPoints(QPainter& painter, int debut) const
{
    int couleurCourante = -1;
    for (int i = debut; i < m_points.size(); ++i) {
        const Point& p = m_points[i];
        if (p.couleur != couleurCourante) {
            couleurCourante = p.couleur;
            painter.setPen(couleur(p.couleur));
        }
        const AxeGraphique& ordonnee = p.gauche ? ordonneeG : ordonneeD;
        painter.drawEllipse(QRect(abscisse.pixelHorizontal(p.x), ordonnee.pixelVertical(p.y), 1, 1));
    }
}
