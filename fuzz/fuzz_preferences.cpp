// The preferences file under any bytes: every value reads, the colour is a
// valid opaque one, and the main window's rewrites keep the other values.
#include "DossierFuzz.h"
#include "files/Preferences.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille)
{
    DossierFuzz::entrer();
    EXIGER(DossierFuzz::ecrire(Preferences::chemin(), DossierFuzz::octets(donnees, taille)));
    const QString chemin = DossierFuzz::chemin(Preferences::chemin());
    Preferences lues;
    EXIGER(lues.charger(chemin));
    const QColor fond = lues.couleurFond();
    EXIGER(fond.isValid() && fond.alpha() == 255);

    // The first launch's rewrite, then the colour picker's.
    lues.setDejaLance();
    lues.setCouleurFond(fond);
    Preferences relues;
    EXIGER(relues.charger(chemin));
    EXIGER(!relues.premierLancement());
    EXIGER(relues.couleurFond() == fond);
    EXIGER(relues.themeSombre() == lues.themeSombre());
    EXIGER(relues.afficherTps() == lues.afficherTps());
    EXIGER(relues.pleinEcran() == lues.pleinEcran());
    return 0;
}
