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
// The dialog deletes itself when closed. A load that succeeds is sent by
// chargee and accepts the dialog; any other end (nothing ticked, a file that
// could not be read, Annuler, the window closed) rejects it.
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

    explicit DialogChargerSimulation(QWidget* parent = nullptr);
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
    // Just before the dialog is accepted: the loaded description, which the
    // dialog keeps until it goes (simulationChargee); a receiver copies what
    // it keeps.
    void chargee(const Experience& experience);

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
    std::unique_ptr<Experience> m_charge;
    QList<DescriptionFichier*> m_lignes;
    bool m_fermeture = false;
};

#endif
