// The tour file under any bytes: one text per title, each text a run of
// lines that each end with a line feed.
#include "DossierFuzz.h"
#include "files/FichierPriseEnMain.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille)
{
    DossierFuzz::entrer();
    EXIGER(DossierFuzz::ecrire(FichierPriseEnMain::chemin(), DossierFuzz::octets(donnees, taille)));
    FichierPriseEnMain tour;
    EXIGER(tour.charger(DossierFuzz::chemin(FichierPriseEnMain::chemin())));
    EXIGER(tour.titres().size() == tour.nombrePages());
    EXIGER(tour.explications().size() == tour.nombrePages());
    for (const QString& texte : tour.explications())
        EXIGER(texte.isEmpty() || texte.endsWith(QLatin1Char('\n')));
    return 0;
}
