// The logger's saved runs under any bytes: a file either reads whole or is
// refused with a message, leaving the record as it was; what reads saves
// and reads back to the same record.
#include "DossierFuzz.h"
#include "files/EnregistrementOrdinateur.h"

#include <cstring>

namespace {

bool memes(const EnregistrementOrdinateur& a, const EnregistrementOrdinateur& b)
{
    return a.lignes() == b.lignes();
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
    for (const EnregistrementOrdinateur::Acquisition& a : lu.acquisitions)
        EXIGER(a.couleurG < EnregistrementOrdinateur::nombreCouleurs
            && a.couleurD < EnregistrementOrdinateur::nombreCouleurs);
    EXIGER(lu.sauvegarder(chemin));
    EnregistrementOrdinateur relu;
    EXIGER(relu.charger(chemin, erreur));
    EXIGER(memes(relu, lu));
    return 0;
}
