// The line file under any bytes: it loads, its lines hold no line break, and
// what it saves loads back as the same lines. The toolkit's decoding drops a
// byte-order mark at the start of a file, so a first line that begins with
// U+FEFF loses it on the way back, as the file's format allows no mark.
#include "DossierFuzz.h"
#include "files/FichierTexte.h"

namespace {

QString sansMarque(QString ligne)
{
    if (ligne.startsWith(QChar(0xFEFF)))
        ligne.remove(0, 1);
    return ligne;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille)
{
    EXIGER(DossierFuzz::ecrire(QStringLiteral("entree.txt"), DossierFuzz::octets(donnees, taille)));
    FichierTexte fichier;
    EXIGER(fichier.charger(DossierFuzz::chemin(QStringLiteral("entree.txt"))));
    EXIGER(fichier.nombreLignes() >= 1);
    for (int i = 0; i < fichier.nombreLignes(); ++i) {
        const QString ligne = fichier.ligne(i);
        EXIGER(!ligne.contains(QLatin1Char('\n')) && !ligne.contains(QLatin1Char('\r')));
    }

    const QString copie = DossierFuzz::chemin(QStringLiteral("copie.txt"));
    EXIGER(fichier.sauvegarder(copie));
    FichierTexte relu;
    EXIGER(relu.charger(copie));
    EXIGER(relu.nombreLignes() == fichier.nombreLignes());
    EXIGER(relu.ligne(0) == sansMarque(fichier.ligne(0)));
    for (int i = 1; i < fichier.nombreLignes(); ++i)
        EXIGER(relu.ligne(i) == fichier.ligne(i));
    return 0;
}
