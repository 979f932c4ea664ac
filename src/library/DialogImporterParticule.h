#ifndef DIALOGIMPORTERPARTICULE_H
#define DIALOGIMPORTERPARTICULE_H

#include <QDialog>
#include <QList>

class DescriptionFichier;
class Experience;

namespace Ui {
class DialogImporterParticule;
}

// Lists the particle library with each species' formula and name, lets the
// user tick any number of files and appends their species to the current
// simulation. The dialog deletes itself when closed; it is accepted once it
// has imported (some species may have been refused), rejected when nothing
// was ticked or the user cancelled.
class DialogImporterParticule : public QDialog
{
    Q_OBJECT

public:
    // experience stays the caller's; the imported species are appended to it.
    DialogImporterParticule(Experience* experience, QWidget* parent = nullptr);
    ~DialogImporterParticule() override;

    QList<DescriptionFichier*> lignes() const { return m_lignes; }

public slots:
    void on_Importer_clicked();
    void on_Annuler_clicked();
    void on_Recherche_textEdited();
    void refaireListe();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void lister();
    // The problems of the files that could not be read, one per line; empty
    // when every ticked file gave its species.
    QString importer(const QStringList& fichiers);

    Ui::DialogImporterParticule* ui;
    Experience* m_experience;
    QList<DescriptionFichier*> m_lignes;
    bool m_fermeture = false;
};

#endif
