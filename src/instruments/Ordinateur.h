#ifndef ORDINATEUR_H
#define ORDINATEUR_H

#include <QList>
#include <QWidget>

// The data-logging computer: samples chosen quantities while an
// acquisition runs.
class Ordinateur : public QWidget
{
    Q_OBJECT

public:
    explicit Ordinateur(QWidget* parent);

    bool enAssimilation() const { return m_enAssimilation; }
    int indiceAbscisse() const { return m_indiceAbscisse; }
    int indiceOrdonneeG() const { return m_indiceOrdonneeG; }
    int indiceOrdonneeD() const { return m_indiceOrdonneeD; }

    // One tick's clock and, during an acquisition, the three chosen
    // quantities; the graph that plots them comes with the logger itself.
    void actualiser(double t, double x, double g, double d);

public slots:
    void assimiler();

signals:
    void assimiliationClic(bool enCours);

private:
    bool m_enAssimilation = false;
    int m_indiceAbscisse = 0;
    int m_indiceOrdonneeG = 0;
    int m_indiceOrdonneeD = 0;
};

#endif
