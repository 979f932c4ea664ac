#ifndef MODALE_H
#define MODALE_H

class QDialog;

// Editors open their child editors window-modal and without blocking, so
// that the event loop goes on and the result comes back through signals.
class Modale
{
public:
    static void ouvrir(QDialog* dialogue);
};

#endif
