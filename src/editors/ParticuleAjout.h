#ifndef PARTICULEAJOUT_H
#define PARTICULEAJOUT_H

#include <QWidget>

class General;

namespace Ui {
class ParticuleAjout;
}

// One row of the fill dialog: a species of the description and the
// concentration it is dissolved at.
class ParticuleAjout : public QWidget
{
    Q_OBJECT

public:
    ParticuleAjout(General* general, bool burette, QWidget* parent = nullptr);
    ~ParticuleAjout() override;

    // -1 when the description has no species.
    int indiceParticule() const;
    double concentration() const;
    bool burette() const { return m_burette; }

    // Only what flows through the tap can be poured into the burette: a
    // solid or gaseous species gets no concentration there.
    static bool concentrationPermise(const General* general, bool burette, int indice);

public slots:
    void on_Particule_currentIndexChanged(int index);

private:
    Ui::ParticuleAjout* ui;
    General* m_general;
    bool m_burette;
};

#endif
