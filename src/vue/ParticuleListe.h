#ifndef PARTICULELISTE_H
#define PARTICULELISTE_H

#include <QColor>
#include <QWidget>

namespace Ui {
class ParticuleListe;
}

// One row of the species panel: a band in the species' colour with its
// formula or name, a box that shows or hides its particles, and the value
// line the laboratory publishes every tick.
class ParticuleListe : public QWidget
{
    Q_OBJECT

public:
    ParticuleListe(int y, QWidget* parent);
    ~ParticuleListe() override;

    QColor couleur() const { return m_couleur; }
    void setCouleur(const QColor& couleur);
    QString formule() const;
    void setFormule(const QString& texte);
    QString valeur() const;
    void setValeur(const QString& texte);
    bool visibleCoche() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Ui::ParticuleListe* ui;
    QColor m_couleur = QColor(0, 0, 0);
};

#endif
