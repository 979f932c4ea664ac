#ifndef VERROUBIBLIOTHEQUE_H
#define VERROUBIBLIOTHEQUE_H

#include <QLockFile>
#include <QString>

// One save at a time in the user's library, across the program's windows
// and processes, held for the object's lifetime. The species files are
// shared by every simulation: two saves at once, even of two simulations,
// could each file a species under the name the other just chose, and a
// simulation saved twice at once would end with the list of one save and
// the species of the other. A process that died holding it (killed, or the
// machine stopped) no longer holds it.
class VerrouBibliotheque
{
public:
    // Tries once, without waiting: a save lasts a moment, and the user is
    // better told than kept waiting on another window.
    VerrouBibliotheque();

    // Another save holds the library. A folder where no lock can be made
    // (read-only) does not count: the save then fails on its own files,
    // with their reasons.
    bool autreSauvegarde() const { return m_autre; }

    static QString chemin();
    static QString message();

private:
    QLockFile m_verrou;
    bool m_autre = false;
};

#endif
