/*
 * Shows a dialog without waiting; window modality, set after setModal, keeps other windows usable.
 */
#include "editors/Modale.h"

#include <QDialog>

void Modale::ouvrir(QDialog* dialogue)
{
    dialogue->setModal(true);
    dialogue->setWindowModality(Qt::WindowModal);
    dialogue->show();
}
