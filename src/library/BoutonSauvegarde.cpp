/*
 * Sets a save button's state and wording from the typed name, looking at the disk anew on each
 * call.
 */
#include "library/BoutonSauvegarde.h"

#include "files/NomFichier.h"

#include <QFileInfo>
#include <QPushButton>

// A folder at that path is not a file to replace, so the button keeps its plain wording.
void BoutonSauvegarde::actualiser(QPushButton* bouton, const QString& nomBase,
                                  QString (*chemin)(const QString&), bool (*nomValide)(const QString&))
{
    const bool valide = nomValide(nomBase);
    bouton->setEnabled(valide);
    // An invalid name leaves the text as it was.
    if (valide)
        bouton->setText(QFileInfo(chemin(nomBase)).isFile() ? QStringLiteral("Sauvegarder et remplacer")
                                                             : QStringLiteral("Sauvegarder"));
}
