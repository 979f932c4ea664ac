#ifndef PARTICULEAJOUT_H
#define PARTICULEAJOUT_H

#include "model/Remplissage.h"

#include <QWidget>

class Experience;

namespace Ui {
class ParticuleAjout;
}

// One row of the fill dialog: a species of the description and the
// concentration it is dissolved at.
class ParticuleAjout : public QWidget
{
    Q_OBJECT

public:
    ParticuleAjout(Experience* experience, Remplissage::Recipient recipient, QWidget* parent = nullptr);
    ~ParticuleAjout() override;

    // Above it a row is refused, and says so where the value is typed.
    static constexpr double concentrationMaximale = 0.1;

    // -1 when the description has no species.
    int indiceParticule() const;
    // As typed, even above the maximum.
    double concentration() const;
    bool depasse() const { return concentration() > concentrationMaximale; }
    Remplissage::Recipient recipient() const { return m_recipient; }

    // Only what flows through the tap can be poured into the burette: a
    // solid or gaseous species gets no concentration there.
    static bool concentrationPermise(const Experience* experience, Remplissage::Recipient recipient, int indice);

signals:
    void retirer(ParticuleAjout* ligne);
    void concentrationChangee();

public slots:
    void on_Particule_currentIndexChanged(int index);
    void on_Concentration_valueChanged(double valeur);
    void on_Retirer_clicked();

private:
    Ui::ParticuleAjout* ui;
    Experience* m_experience;
    Remplissage::Recipient m_recipient;
};

#endif
