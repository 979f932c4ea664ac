/*
 * Draws the analysis over the plot from back to front: tinted ranges, derivative, fitted lines,
 * equivalences, reading cursor, then a text box. Values are projected to unrounded pixels and
 * clipped to the plot, so a line that leaves the limits is cut at the border. The derivative is
 * read on the right ordinate's scale, the fitted lines and equivalences on the left one's. A
 * separate function tints the span of a drag.
 */
#include "instruments/ordinateur/DessinAnalyse.h"

#include "analyse/AnalyseCourbe.h"
#include "instruments/ordinateur/GraphiqueOrdinateur.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace {
const QColor couleurDerivee(255, 128, 0);
const QColor couleurPlage(0, 0, 255, 28);
const QColor couleurDroite(0, 0, 160);
const QColor couleurEquivalence(200, 0, 0);
const QColor couleurCurseur(0, 0, 0, 160);
const QColor fondTexte(255, 255, 255, 200);
const int marge = 4;
// Far beyond any picture, yet safely held in an integer.
const double pixelLoin = 1e6;

// Keeps both coordinates within a million pixels of zero, so that converting them to integer
// points cannot overflow when a value lies far outside a narrow axis.
QPointF borne(const QPointF& p)
{
    return QPointF(std::clamp(p.x(), -pixelLoin, pixelLoin), std::clamp(p.y(), -pixelLoin, pixelLoin));
}
} // namespace

void DessinAnalyse::dessiner(QPainter& painter, const GraphiqueOrdinateur& g, const AnalyseCourbe& analyse,
    const QStringList& resultats, const Curseur& curseur)
{
    const QRect trace = GraphiqueOrdinateur::zoneTrace();
    // The clip, render hint, pen and font set below are the caller's again after the matching
    // restore.
    painter.save();
    painter.setClipRect(trace);
    painter.setRenderHint(QPainter::Antialiasing, true);
    for (const AnalyseCourbe::Plage& p : analyse.plages()) {
        const double a = g.abscisse.pixelHorizontalExact(p.debut), b = g.abscisse.pixelHorizontalExact(p.fin);
        painter.fillRect(QRectF(a, trace.top(), b - a, trace.height()), couleurPlage);
    }
    // A point that falls on the pixel of the one before adds nothing to
    // the curve: a long recording draws as fast as a short one.
    if (analyse.deriveeAffichee() && analyse.derivee().size() > 1) {
        QPainterPath chemin;
        const QVector<QPointF>& d = analyse.derivee();
        QPoint dernier;
        for (int i = 0; i < d.size(); ++i) {
            const QPointF p
                = borne(QPointF(g.abscisse.pixelHorizontalExact(d[i].x()), g.ordonneeD.pixelVerticalExact(d[i].y())));
            // Infinities have already been bounded by borne, so what is left to skip here is a
            // coordinate that is not a number.
            if (!std::isfinite(p.x()) || !std::isfinite(p.y()))
                continue;
            if (chemin.elementCount() == 0)
                chemin.moveTo(p);
            else if (p.toPoint() != dernier || i == d.size() - 1)
                chemin.lineTo(p);
            // Points at (10.2, 5.1) and (10.4, 5.3) both round to (10, 5), so the second adds no
            // segment, unless it is the last one, which is kept so that the curve reaches its true
            // end.
            dernier = p.toPoint();
        }
        painter.setPen(QPen(couleurDerivee, 1.5));
        painter.drawPath(chemin);
    }
    for (int i = 0; i < analyse.plages().size(); ++i) {
        const AjustementLineaire droite = analyse.ajustement(i);
        if (!droite.valide())
            continue;
        painter.setPen(QPen(couleurDroite, 1.5, Qt::DashLine));
        // The line spans the whole abscissa, not just the range it was fitted on, so that two
        // lines can be seen to cross between their ranges.
        const double x0 = g.abscisse.min, x1 = g.abscisse.max;
        painter.drawLine(
            borne(QPointF(g.abscisse.pixelHorizontalExact(x0), g.ordonneeG.pixelVerticalExact(droite.valeur(x0)))),
            borne(QPointF(g.abscisse.pixelHorizontalExact(x1), g.ordonneeG.pixelVerticalExact(droite.valeur(x1)))));
    }
    QPointF equivalences[2];
    // Index 0 is the equivalence from the derivative, looked for only when asked, and index 1 the
    // one from the fitted lines. A point is read below only if its flag is true.
    bool trouvees[2] = {analyse.equivalenceDerivee() && analyse.pointEquivalenceDerivee(equivalences[0]),
        analyse.pointEquivalenceDroites(equivalences[1])};
    painter.setPen(QPen(couleurEquivalence, 1.5));
    for (int i = 0; i < 2; ++i)
        if (trouvees[i]) {
            const QPointF p = borne(QPointF(g.abscisse.pixelHorizontalExact(equivalences[i].x()),
                g.ordonneeG.pixelVerticalExact(equivalences[i].y())));
            painter.drawLine(QPointF(p.x(), trace.top()), QPointF(p.x(), trace.bottom()));
            if (i == 1)
                painter.drawEllipse(p, 3, 3);
        }
    if (curseur.actif) {
        // The cursor's y is in the units of the ordinate it was read from, so it has to be
        // projected on that same axis.
        const AxeGraphique& ordonnee = curseur.gauche ? g.ordonneeG : g.ordonneeD;
        const QPointF p
            = borne(QPointF(g.abscisse.pixelHorizontalExact(curseur.x), ordonnee.pixelVerticalExact(curseur.y)));
        const double x = p.x(), y = p.y();
        painter.setPen(QPen(couleurCurseur, 1, Qt::DotLine));
        painter.drawLine(QPointF(x, trace.top()), QPointF(x, trace.bottom()));
        painter.drawLine(QPointF(trace.left(), y), QPointF(trace.right(), y));
    }
    painter.setRenderHint(QPainter::Antialiasing, false);
    // The results, then the cursor's reading, in a box at the plot's top left.
    QStringList textes = resultats;
    if (curseur.actif)
        textes << curseur.texte;
    if (!textes.isEmpty()) {
        painter.setFont(GraphiqueOrdinateur::police());
        const QFontMetrics mesures(painter.font());
        int largeur = 0;
        for (const QString& t : textes)
            largeur = std::max(largeur, mesures.horizontalAdvance(t));
        // With two texts in a font 15 pixels high, the box is 2 × 15 + 4 = 34 pixels high, which
        // leaves 2 above the first line and 2 below the last.
        const QRect boite(
            trace.left() + marge, trace.top() + marge, largeur + 2 * marge, textes.size() * mesures.height() + marge);
        painter.fillRect(boite, fondTexte);
        painter.setPen(Qt::black);
        for (int i = 0; i < textes.size(); ++i)
            painter.drawText(
                boite.left() + marge, boite.top() + marge / 2 + i * mesures.height() + mesures.ascent(), textes[i]);
    }
    painter.restore();
}

// The two pixels may come in either order, as a drag can go leftwards: 300 then 280 tints columns
// 280 to 300, both included. No clip is set here, so the ends must already lie within the plot.
void DessinAnalyse::dessinerSelection(QPainter& painter, int debut, int fin)
{
    const QRect trace = GraphiqueOrdinateur::zoneTrace();
    painter.fillRect(
        QRect(QPoint(std::min(debut, fin), trace.top()), QPoint(std::max(debut, fin), trace.bottom())), couleurPlage);
}
