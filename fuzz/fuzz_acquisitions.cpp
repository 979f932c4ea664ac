// The logger's saved runs under any bytes: a file either reads whole or is
// refused with a message, leaving the record as it was; what reads saves
// and reads back to the same record, and rebuilds the logger's table of
// samples, within the bounds, which exports whole, a row at a time.
#include "DossierFuzz.h"
#include "files/EnregistrementOrdinateur.h"
#include "files/TableauExport.h"

#include <algorithm>
#include <cstring>

namespace {

bool memes(const EnregistrementOrdinateur& a, const EnregistrementOrdinateur& b)
{
    return a.lignes() == b.lignes();
}

// The table the logger makes of the runs, headed by the file's own names
// (any text of a line), exported as a spreadsheet reads it.
void exporter(const EnregistrementOrdinateur& lu)
{
    const bool gauche = lu.indices[EnregistrementOrdinateur::Gauche] != 0;
    const bool droite = lu.indices[EnregistrementOrdinateur::Droite] != 0;
    const TableauExport tableau(lu.acquisitions, lu.noms, gauche, droite);
    int lignes = 0;
    for (const EnregistrementOrdinateur::Acquisition& a : lu.acquisitions)
        lignes = std::max(lignes, a.echantillons.size());
    const qint64 colonnes = qint64(lu.acquisitions.size()) * lu.colonnesParAcquisition();
    EXIGER(tableau.nombreLignes() == lignes + 1);
    EXIGER(tableau.nombreColonnes() == colonnes + 1);
    EXIGER(lignes * colonnes <= EnregistrementOrdinateur::casesMax);
    EXIGER(tableau.echantillons() == (lignes > 0));
    const QString chemin = DossierFuzz::chemin(QStringLiteral("mesures.csv"));
    const QString separateur = QStringLiteral(";"), point = QStringLiteral(",");
    EXIGER(tableau.exporter(chemin, separateur, point));
    QFile csv(chemin);
    EXIGER(csv.open(QIODevice::ReadOnly));
    const QByteArray ecrit = csv.readAll();
    EXIGER(ecrit.count('\n') == lignes);
    EXIGER(ecrit == tableau.lignes(separateur, point).join(QLatin1Char('\n')).toUtf8());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille)
{
    DossierFuzz::entrer();
    const QString chemin = DossierFuzz::chemin(QStringLiteral("mesures.ovacq"));
    EXIGER(DossierFuzz::ecrire(chemin, DossierFuzz::octets(donnees, taille)));
    EnregistrementOrdinateur lu;
    lu.periode = 0.5;
    const EnregistrementOrdinateur avant = lu;
    QString erreur;
    if (!lu.charger(chemin, erreur)) {
        EXIGER(!erreur.isEmpty());
        EXIGER(memes(lu, avant));
        return 0;
    }
    EXIGER(lu.indices[EnregistrementOrdinateur::Abscisse] > 0);
    EXIGER(lu.acquisitions.size() <= EnregistrementOrdinateur::acquisitionsMax);
    for (const EnregistrementOrdinateur::Acquisition& a : lu.acquisitions)
        EXIGER(a.couleurG < EnregistrementOrdinateur::nombreCouleurs
            && a.couleurD < EnregistrementOrdinateur::nombreCouleurs);
    exporter(lu);
    EXIGER(lu.sauvegarder(chemin));
    EnregistrementOrdinateur relu;
    EXIGER(relu.charger(chemin, erreur));
    EXIGER(memes(relu, lu));
    return 0;
}
