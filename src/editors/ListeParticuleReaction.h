#ifndef LISTEPARTICULEREACTION_H
#define LISTEPARTICULEREACTION_H

#include <QList>
#include <QWidget>

class DonneeParticule;

namespace Ui {
class ListeParticuleReaction;
}

// One participant of the reaction editor: a number, the species chosen
// among those of the simulation (item i is species i) and a "Supprimer"
// button. The number is a count (DonneeReaction::coefficientMin to
// coefficientMax) for a reactant or a product and an activation energy for a
// catalyst.
class ListeParticuleReaction : public QWidget
{
    Q_OBJECT

public:
    ListeParticuleReaction(bool catalyseur, const QList<DonneeParticule*>& especes,
                           QWidget* parent);
    ~ListeParticuleReaction() override;

    double nombre() const;
    // -1 when nothing is selected, as for a stored id naming no species.
    int indiceParticule() const;
    bool aSupprimer() const { return m_aSupprimer; }
    void setValeurs(double nombre, int indiceParticule);

signals:
    void supprime();

private slots:
    void on_Supprimer_clicked();

private:
    Ui::ListeParticuleReaction* ui;
    bool m_aSupprimer = false;
};

#endif
