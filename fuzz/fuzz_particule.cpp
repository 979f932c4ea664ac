// The particle file under any bytes, read as the simulation reader and the
// import dialog read it; a species read is written back and reads as the
// file holds it.
#include "DossierFuzz.h"
#include "files/FichierParticule.h"
#include "model/DonneeParticule.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille)
{
    DossierFuzz::entrer();
    const QString nom = QStringLiteral("fuzz");
    EXIGER(DossierFuzz::ecrire(FichierParticule::chemin(nom), DossierFuzz::octets(donnees, taille)));
    DonneeParticule espece(0);
    const FichierParticule::Resultat resultat = FichierParticule::lire(nom, 3, espece);
    if (resultat != FichierParticule::Lu) {
        EXIGER(resultat == FichierParticule::Incomplet);
        EXIGER(!FichierParticule::messageEchec(nom, resultat).isEmpty());
        return 0;
    }
    EXIGER(espece.id() == 3 && espece.fichierDefini() && espece.fichier() == nom);
    EXIGER(espece.couleur().isValid() && espece.couleur().alpha() == 255);

    const QString copie = QStringLiteral("copie");
    EXIGER(FichierParticule::ecrire(espece, copie));
    DonneeParticule relue(0);
    EXIGER(FichierParticule::lire(copie, 3, relue) == FichierParticule::Lu);
    // As a file holds them: a second byte-order mark in front of the name
    // (the reader drops the first) would be dropped on the way back.
    FichierParticule::mettreSurUneLigne(espece);
    EXIGER(relue.nom() == espece.nom() && relue.formule() == espece.formule());
    EXIGER(relue.couleur() == espece.couleur());
    EXIGER(relue.etat() == espece.etat() && relue.typeIon() == espece.typeIon());
    return 0;
}
