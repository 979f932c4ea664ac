#ifndef DESSINANALYSE_H
#define DESSINANALYSE_H

#include <QPointF>
#include <QString>
#include <QStringList>

class AnalyseCourbe;
class GraphiqueOrdinateur;
class QPainter;

// Draws over the logger's plot what the analysis found: the derivative as
// a curve on the right axis, the dragged ranges, the fitted lines, the
// equivalence as a vertical line with its value, the results' texts, and
// the reading cursor's cross-hair. The same drawing goes to the screen and
// to the pictures saved to a file.
class DessinAnalyse
{
public:
    struct Curseur
    {
        bool actif = false;
        double x = 0;
        double y = 0;
        bool gauche = true;
        QString texte;
    };

    static void dessiner(QPainter& painter, const GraphiqueOrdinateur& graphique, const AnalyseCourbe& analyse,
        const QStringList& resultats, const Curseur& curseur);
    // A range being dragged, between two pixels of the abscissa.
    static void dessinerSelection(QPainter& painter, int debut, int fin);
};

#endif
