#include "instruments/AfficheurSegments.h"

#include <QPainter>
#include <QPainterPath>

namespace {

// Segments as bits: a (top) 1, b (top right) 2, c (bottom right) 4,
// d (bottom) 8, e (bottom left) 16, f (top left) 32, g (middle) 64.
int segmentsDe(QChar c)
{
    switch (c.unicode()) {
    case '0': return 63;
    case '1': return 6;
    case '2': return 91;
    case '3': return 79;
    case '4': return 102;
    case '5': return 109;
    case '6': return 125;
    case '7': return 7;
    case '8': return 127;
    case '9': return 111;
    case '-': return 64;
    case 'A': case 'a': return 119;
    case 'b': return 124;
    case 'C': return 57;
    case 'c': return 88;
    case 'd': return 94;
    case 'E': case 'e': return 121;
    case 'F': case 'f': return 113;
    case 'H': return 118;
    case 'h': return 116;
    case 'L': return 56;
    case 'o': return 92;
    case 'P': return 115;
    case 'r': return 80;
    case 'U': return 62;
    case 'u': return 28;
    case 'Y': return 110;
    case '\'': return 99; // the degree sign
    default: return 0;
    }
}

const double marge = 2;
// Part of a cell the digit takes; the rest is the gap where the point goes.
const double partChiffre = 0.66;

} // namespace

AfficheurSegments::AfficheurSegments(int cellules, QWidget* parent)
    : QLCDNumber(cellules, parent)
{
    setSmallDecimalPoint(true);
    setSegmentStyle(QLCDNumber::Flat);
    repartir();
}

void AfficheurSegments::afficher(const QString& texte)
{
    m_texte = texte;
    display(texte);
    repartir();
    update();
}

// As the toolkit's display: characters fill the cells from the left, a
// point marks the cell before it (a blank cell when there is none), what
// does not fit is left out, then the whole is pushed to the right.
void AfficheurSegments::repartir()
{
    const int n = digitCount();
    QVector<QChar> cellules(n, QLatin1Char(' '));
    QVector<bool> points(n, false);
    int indice = -1;
    bool dernierPoint = true;
    for (const QChar c : qAsConst(m_texte)) {
        if (c == QLatin1Char('.')) {
            if (dernierPoint) {
                if (indice == n - 1)
                    break;
                ++indice;
            }
            points[indice] = true;
            dernierPoint = true;
        } else {
            if (indice == n - 1)
                break;
            ++indice;
            cellules[indice] = c;
            dernierPoint = false;
        }
    }
    const int decalage = n - 1 - indice;
    m_cellules = QVector<QChar>(n, QLatin1Char(' '));
    m_points = QVector<bool>(n, false);
    for (int i = 0; i <= indice; ++i) {
        m_cellules[i + decalage] = cellules[i];
        m_points[i + decalage] = points[i];
    }
}

// The digits keep the proportions of a real display (twice as high as
// wide) within the cell's share of the width and the display's height.
QRectF AfficheurSegments::rectangleChiffre(int cellule) const
{
    const int n = qMax(1, digitCount());
    const double largeurCellule = (width() - 2 * marge) / n;
    const double hauteurMax = height() - 2 * marge;
    const double largeur = qMin(largeurCellule * partChiffre, hauteurMax / 2);
    const double hauteur = 2 * largeur;
    const double gauche = marge + cellule * largeurCellule + largeurCellule * (1 - partChiffre) / 4;
    return QRectF(gauche, (height() - hauteur) / 2, largeur, hauteur);
}

QRectF AfficheurSegments::rectanglePoint(int cellule) const
{
    const QRectF chiffre = rectangleChiffre(cellule);
    const double epaisseur = qMax(2.0, chiffre.width() * 0.2);
    const double diametre = qMax(3.0, epaisseur * 1.25);
    const int n = qMax(1, digitCount());
    const double largeurCellule = (width() - 2 * marge) / n;
    // Centred in the gap between this digit and the next.
    const double espace = largeurCellule - chiffre.width();
    const double centre = chiffre.right() + espace / 2 - chiffre.width() * 0.05;
    return QRectF(centre - diametre / 2, chiffre.bottom() - diametre, diametre, diametre);
}

void AfficheurSegments::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(palette().color(QPalette::WindowText));
    for (int i = 0; i < m_cellules.size(); ++i) {
        dessinerCellule(painter, i, segmentsDe(m_cellules[i]), m_cellules[i]);
        if (m_points[i])
            painter.drawEllipse(rectanglePoint(i));
    }
}

void AfficheurSegments::dessinerCellule(QPainter& painter, int cellule, int segments, QChar caractere) const
{
    const QRectF r = rectangleChiffre(cellule);
    const double t = qMax(2.0, r.width() * 0.2); // segment thickness
    const double h = t / 2;
    const double g = qMax(0.5, t * 0.12); // gap between segments
    const double x0 = r.left() + h, x1 = r.right() - h;
    const double y0 = r.top() + h, y1 = r.center().y(), y2 = r.bottom() - h;
    const auto horizontal = [&](double y, double a, double b) {
        QPainterPath p;
        p.moveTo(a + g, y);
        p.lineTo(a + g + h, y - h);
        p.lineTo(b - g - h, y - h);
        p.lineTo(b - g, y);
        p.lineTo(b - g - h, y + h);
        p.lineTo(a + g + h, y + h);
        p.closeSubpath();
        painter.drawPath(p);
    };
    const auto vertical = [&](double x, double a, double b) {
        QPainterPath p;
        p.moveTo(x, a + g);
        p.lineTo(x + h, a + g + h);
        p.lineTo(x + h, b - g - h);
        p.lineTo(x, b - g);
        p.lineTo(x - h, b - g - h);
        p.lineTo(x - h, a + g + h);
        p.closeSubpath();
        painter.drawPath(p);
    };
    if (caractere == QLatin1Char(':')) {
        const double d = qMax(3.0, t * 1.1);
        painter.drawEllipse(QRectF(r.center().x() - d / 2, (y0 + y1) / 2 - d / 2, d, d));
        painter.drawEllipse(QRectF(r.center().x() - d / 2, (y1 + y2) / 2 - d / 2, d, d));
        return;
    }
    if (segments & 1)
        horizontal(y0, x0, x1);
    if (segments & 2)
        vertical(x1, y0, y1);
    if (segments & 4)
        vertical(x1, y1, y2);
    if (segments & 8)
        horizontal(y2, x0, x1);
    if (segments & 16)
        vertical(x0, y1, y2);
    if (segments & 32)
        vertical(x0, y0, y1);
    if (segments & 64)
        horizontal(y1, x0, x1);
}
