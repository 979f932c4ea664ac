#ifndef DIALOGREMPLISSAGE_H
#define DIALOGREMPLISSAGE_H

#include "model/Remplissage.h"

#include <QDialog>
#include <QList>

class Experience;
class Laboratoire;
class ParticuleAjout;

namespace Ui {
class DialogRemplissage;
}

// Asks how to fill the beaker or the burette: capacity, volume,
// temperature and the dissolved species. The request goes out through
// remplir on OK, annuler on Cancel; the dialog then deletes itself.
class DialogRemplissage : public QDialog
{
    Q_OBJECT

public:
    DialogRemplissage(Remplissage::Recipient recipient, int facteur, Experience* experience, QWidget* parent = nullptr);
    ~DialogRemplissage() override;

    Remplissage::Recipient recipient() const { return m_recipient; }
    int facteur() const { return m_facteur; }
    QList<ParticuleAjout*> lignes() const { return m_lignes; }
    // The request OK would send now.
    Remplissage requete() const;
    // The laboratory that judges the request: one past its ceiling of
    // particles is refused on OK, with a message, and the dialog stays.
    void setLaboratoire(const Laboratoire* laboratoire) { m_laboratoire = laboratoire; }
    void accept() override;

    // Capacity box: item 2 is the factor 4, the others factor - 1.
    static int indiceCapacite(int facteur);
    static int facteurCapacite(int indice);
    static double volumeMaximal(Remplissage::Recipient recipient, int facteur);
    // Entries naming no species (a row on an empty description) are left
    // out, the others kept in order, concentration 0 and repeats included.
    static Remplissage composerRequete(Remplissage::Recipient recipient, int facteur, double volume, double temperature,
                                       const QList<int>& indices, const QList<double>& concentrations);

signals:
    void remplir(Remplissage remplissage);
    void annuler();

public slots:
    void on_Maximum_currentIndexChanged(int index);
    void on_Ajouter_clicked();
    void renvoyerDonnees();
    void envoyerAnnuler();
    void retirerLigne(ParticuleAjout* ligne);

private:
    void verifierLignes();
    void ajusterHauteur();

    Ui::DialogRemplissage* ui;
    Remplissage::Recipient m_recipient;
    int m_facteur = 1;
    Experience* m_experience;
    const Laboratoire* m_laboratoire = nullptr;
    QList<ParticuleAjout*> m_lignes;
};

#endif
