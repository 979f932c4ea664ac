#include "files/FichierPriseEnMain.h"
#include "files/Dossiers.h"

#include "files/FileText.h"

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
    FileText fichier;
    if (!fichier.load(chemin, tailleMax))
        return false;

    // The line feed an editor leaves after the last "<NEXT>" (or in an empty
    // file) would otherwise make a page with neither title nor text.
    int fin = fichier.count();
    if (fichier.line(fin - 1).isEmpty() && (fin == 1 || fichier.line(fin - 2) == finDePage))
        --fin;

    int i = 0;
    while (i < fin) {
        QString texte;
        int j = i + 1;
        for (; j < fin && fichier.line(j) != finDePage; ++j)
            texte += fichier.line(j) + QLatin1Char('\n');
        m_titres << fichier.line(i);
        m_explications << texte;
        i = j + 1;
    }
    return true;
}
