#ifndef TRADUCTIONS_H
#define TRADUCTIONS_H

class QCoreApplication;

// The toolkit's own texts (standard buttons, message boxes, the file
// dialog) in French, whatever the system's language: every text of the
// program is French, and a "Cancel" beside "Fermer" reads as a fault.
class Traductions
{
public:
    // Installs the toolkit's French catalogues on the application, which
    // keeps them. Returns whether they were found (the Debian package
    // qttranslations5-l10n ships them); without them the toolkit's texts
    // stay English and the program runs on.
    static bool installer(QCoreApplication& application);
};

#endif
