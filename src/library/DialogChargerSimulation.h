#ifndef DIALOGCHARGERSIMULATION_H
#define DIALOGCHARGERSIMULATION_H

#include <QDialog>
#include <QList>
#include <QString>

#include <memory>

class DescriptionFichier;
class Experience;

namespace Ui {
class DialogChargerSimulation;
}

// Lists the simulations of the library, lets the user tick one and loads it.
// The dialog deletes itself when closed and reports its end from its
// destructor, once: chargee with what it loaded, or termine when nothing
// was loaded.
class DialogChargerSimulation : public QDialog
{
    Q_OBJECT

public:
    // One simulation file as the list shows it.
    struct Entree
    {
        QString nom;
        QString description;
        QString chemin;
        bool lisible = false;
    };

    DialogChargerSimulation(Experience* experience, QWidget* parent = nullptr);
    ~DialogChargerSimulation() override;

    QList<DescriptionFichier*> lignes() const { return m_lignes; }
    // The file name of the ticked row, empty when none is.
    QString cheminCoche() const;
    Experience* simulationChargee() const { return m_charge.get(); }

    // The *.ovsim files of the shipped library and of the user's own, in
    // file name order, ignoring case, a user's file after the shipped one of
    // the same name; the user's are marked in their name and listed by their
    // whole path. The files that cannot be opened are left out.
    static QList<Entree> listerBibliotheque();
    // Title of the error box after a load, empty when there is nothing to say.
    static QString titreErreur(const Experience* charge, const QString& erreurs);

signals:
    void chargee(const Experience& experience);
    void termine();

public slots:
    void on_Importer_clicked();
    void on_Annuler_clicked();
    void on_Recherche_textEdited();
    void simulationCoche(QString chemin);
    void refaireListe();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    Ui::DialogChargerSimulation* ui;
    // The main window's description, left as it is: the loaded one replaces it.
    Experience* m_experience;
    std::unique_ptr<Experience> m_charge;
    QList<DescriptionFichier*> m_lignes;
    bool m_fermeture = false;
};

#endif
