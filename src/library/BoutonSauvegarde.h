#ifndef BOUTONSAUVEGARDE_H
#define BOUTONSAUVEGARDE_H

#include <QString>

class QPushButton;

// The "Sauvegarder" button of the two save dialogs follows the file name
// being typed: disabled while the name is no valid file name, and telling
// when a library file of that name would be replaced. nomValide is the
// test of the kind of file (NomFichier::valide, FichierParticule::nomValide);
// chemin turns a valid base name into the file's path
// (FichierSimulation::chemin, FichierParticule::chemin); no other name is
// ever made into a path.
class BoutonSauvegarde
{
public:
    static void actualiser(QPushButton* bouton, const QString& nomBase,
                           QString (*chemin)(const QString&), bool (*nomValide)(const QString&));
};

#endif
