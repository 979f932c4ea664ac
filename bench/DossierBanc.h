#ifndef DOSSIERBANC_H
#define DOSSIERBANC_H

#include <QTemporaryDir>

// The working folder of a bench program that runs the main window: a
// temporary folder, made current, holding a copy of the program's pictures
// and library and preferences whose tour was already seen, so that the
// program's own data/ is never written.
class DossierBanc
{
public:
    DossierBanc();
    bool pret() const { return m_pret; }

private:
    static bool copierDossier(const QString& source, const QString& cible);

    QTemporaryDir m_dossier;
    bool m_pret = false;
};

#endif
