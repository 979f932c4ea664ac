// The line file under any bytes: it loads, its lines hold no line break, and
// what it saves loads back as the same lines. The toolkit's decoding drops a
// byte-order mark at the start of a file, so a first line that begins with
// U+FEFF loses it on the way back, as the file's format allows no mark.
#include "DossierFuzz.h"
#include "files/FileText.h"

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
    FileText fichier;
    EXIGER(fichier.load(DossierFuzz::chemin(QStringLiteral("entree.txt"))));
    EXIGER(fichier.count() >= 1);
    for (int i = 0; i < fichier.count(); ++i) {
        const QString ligne = fichier.line(i);
        EXIGER(!ligne.contains(QLatin1Char('\n')) && !ligne.contains(QLatin1Char('\r')));
    }

    const QString copie = DossierFuzz::chemin(QStringLiteral("copie.txt"));
    EXIGER(fichier.save(copie));
    FileText relu;
    EXIGER(relu.load(copie));
    EXIGER(relu.count() == fichier.count());
    EXIGER(relu.line(0) == sansMarque(fichier.line(0)));
    for (int i = 1; i < fichier.count(); ++i)
        EXIGER(relu.line(i) == fichier.line(i));
    return 0;
}
