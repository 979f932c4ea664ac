#ifndef AFFICHEURSEGMENTS_H
#define AFFICHEURSEGMENTS_H

#include <QLCDNumber>
#include <QRectF>
#include <QVector>

// The meters' seven-segment display. It takes the texts the toolkit's
// display takes (the decimal point in no cell of its own, "'" for the
// degree sign) and lays the cells out the same way, right-aligned, but
// draws the digits itself: filled segments in the ink colour (WindowText)
// and a decimal point in proportion to the digits, where the toolkit's is
// a speck that cannot be seen at the meters' sizes.
class AfficheurSegments : public QLCDNumber
{
    Q_OBJECT

public:
    AfficheurSegments(int cellules, QWidget* parent);

    void afficher(const QString& texte);
    QString texte() const { return m_texte; }

    // The cell's character (a space when blank) and whether the point
    // follows it.
    QChar caractere(int cellule) const { return m_cellules.value(cellule); }
    bool point(int cellule) const { return m_points.value(cellule); }

    // Where the digit of a cell is drawn, and its point.
    QRectF rectangleChiffre(int cellule) const;
    QRectF rectanglePoint(int cellule) const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void repartir();
    void dessinerCellule(QPainter& painter, int cellule, int segments, QChar caractere) const;

    QString m_texte;
    QVector<QChar> m_cellules;
    QVector<bool> m_points;
};

#endif
