#ifndef DOSSIERBANC_H
#define DOSSIERBANC_H

#include <QTemporaryDir>

// The folders of a bench program that runs the main window: a temporary
// folder where the program's folders point (Dossiers), holding a copy of its
// pictures and library and preferences whose tour was already seen, so that
// neither the program's own data/ nor the user's folders are ever written.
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
