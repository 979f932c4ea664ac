#include "files/FichierPriseEnMain.h"
#include "files/Dossiers.h"

#include "files/FichierTexte.h"

namespace {

const QString finDePage = QStringLiteral("<NEXT>");

} // namespace

QString FichierPriseEnMain::chemin()
{
    return Dossiers::aide() + QStringLiteral("priseEnMain.txt");
}

bool FichierPriseEnMain::charger(const QString& chemin)
{
    m_titres.clear();
    m_explications.clear();
    FichierTexte fichier;
    if (!fichier.charger(chemin, tailleMax))
        return false;

    // The line feed an editor leaves after the last "<NEXT>" (or in an empty
    // file) would otherwise make a page with neither title nor text.
    int fin = fichier.nombreLignes();
    if (fichier.ligne(fin - 1).isEmpty() && (fin == 1 || fichier.ligne(fin - 2) == finDePage))
        --fin;

    int i = 0;
    while (i < fin) {
        QString texte;
        int j = i + 1;
        for (; j < fin && fichier.ligne(j) != finDePage; ++j)
            texte += fichier.ligne(j) + QLatin1Char('\n');
        m_titres << fichier.ligne(i);
        m_explications << texte;
        i = j + 1;
    }
    return true;
}
