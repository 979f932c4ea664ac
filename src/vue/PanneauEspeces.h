#ifndef PANNEAUESPECES_H
#define PANNEAUESPECES_H

#include <QList>
#include <QStringList>
#include <QWidget>

#include <vector>

class Experience;
class ParticuleListe;

// The side panel: one row per species of the simulation, in its colour,
// with its formula or name, the box that shows or hides its particles, and
// the amount the laboratory publishes after each tick.
class PanneauEspeces : public QWidget
{
    Q_OBJECT

public:
    // The simulation stays the caller's and outlives the panel.
    explicit PanneauEspeces(const Experience* experience, QWidget* parent = nullptr);

    const QList<ParticuleListe*>& lignes() const { return m_lignes; }
    // Rows for every species, in their colours and names; hauteurVisible is
    // the height the panel is shown in, beyond which a scroll bar takes room.
    void refaireLignes(int hauteurVisible);
    // The rows go, for a simulation that replaces the current one.
    void effacerLignes();
    // Each row's first line: its species' formula, or its name.
    void afficherNoms(bool formules);

    // Whether each species' particles are drawn, read from its row's box
    // when asked: the drawing asks at each paint.
    std::vector<bool> especesVisibles() const;

public slots:
    void afficherValeurs(const QStringList& valeurs);

private:
    const Experience* m_experience;
    QList<ParticuleListe*> m_lignes;
    bool m_formules = false;
};

#endif
