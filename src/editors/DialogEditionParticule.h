#ifndef DIALOGEDITIONPARTICULE_H
#define DIALOGEDITIONPARTICULE_H

#include "model/DonneeParticule.h"

#include <QDialog>

class SaisieReel;

namespace Ui {
class DialogEditionParticule;
}

// Edits a copy of one species: name, formula, colour, state, molar
// conductivity and absorbances. OK sends the edited copy through
// sauvegarder; Cancel only closes. It deletes itself once closed.
class DialogEditionParticule : public QDialog
{
    Q_OBJECT

public:
    DialogEditionParticule(DonneeParticule particule, QWidget* parent = nullptr);
    ~DialogEditionParticule() override;

    // The species OK would send now.
    DonneeParticule particuleEditee() const;

    // "ENDPARTICLES" ends the species section of a simulation file, so no
    // name or formula may be exactly that text.
    static QString sansMarqueur(const QString& texte);
    // The state the radio buttons can show: one of the four, else aqueous.
    static int etatAffichable(int etat);

signals:
    void sauvegarder(DonneeParticule particule);

public slots:
    void on_Conductivite_clicked();
    void on_Absorbance_clicked();
    void on_Couleur_clicked();
    void renvoyerDonnees();

private:
    QList<SaisieReel*> absorbances() const;
    int etatCoche() const;

    Ui::DialogEditionParticule* ui;
    DonneeParticule m_particule;
};

#endif
