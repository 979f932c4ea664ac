#ifndef SUIVICURSEUR_H
#define SUIVICURSEUR_H

#include <QPoint>
#include <QRect>

// Watches the cursor for the data logger's tool tip: the tip is due when
// the cursor has rested over the plot for two more polls after arriving,
// and not again until it moves.
class SuiviCurseur
{
public:
    // One poll with the cursor at this position (logger coordinates);
    // true when the tip should be shown now.
    bool suivre(const QPoint& position);
    // The plot, where a tip is shown (logger coordinates).
    static QRect zone();

private:
    QPoint m_dernierePosition;
    int m_compteurImmobile = 0;
};

#endif
