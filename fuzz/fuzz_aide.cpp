// The help file under any bytes, read and cut into the viewer's pieces: a
// page starts with its text, and gives one picture per marker.
#include "DossierFuzz.h"
#include "files/FichierAide.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille)
{
    DossierFuzz::entrer();
    EXIGER(DossierFuzz::ecrire(FichierAide::chemin(), DossierFuzz::octets(donnees, taille)));
    FichierAide aide;
    EXIGER(aide.charger(DossierFuzz::chemin(FichierAide::chemin())));
    for (const QString& page : aide.pages()) {
        const QList<FichierAide::Morceau> morceaux = FichierAide::decouper(page);
        EXIGER(!morceaux.isEmpty() && morceaux.first().genre == FichierAide::Morceau::Texte);
        int images = 0;
        for (const FichierAide::Morceau& m : morceaux)
            if (m.genre == FichierAide::Morceau::Image) {
                ++images;
                EXIGER(!FichierAide::cheminImage(m.contenu).isEmpty());
            }
        EXIGER(images == page.count(QStringLiteral("IMG:")));
    }
    return 0;
}
