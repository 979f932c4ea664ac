#ifndef SUIVICURSEUR_H
#define SUIVICURSEUR_H

#include <QPoint>

// Watches the cursor for the data logger's tool tip: the tip is due when
// the cursor has rested over the plot for two more polls after arriving,
// and not again until it moves.
class SuiviCurseur
{
public:
    // One poll with the cursor at this position (logger coordinates);
    // true when the tip should be shown now.
    bool suivre(const QPoint& position);

private:
    QPoint m_dernierePosition;
    int m_compteurImmobile = 0;
};

#endif
