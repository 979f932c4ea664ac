#include "files/FichierParticule.h"

#include "model/DonneeParticule.h"
#include "files/FileText.h"
#include "files/NomFichier.h"
#include "model/TexteNombre.h"

#include <QColor>
#include <QDir>

namespace {

const int nombreLignes = 11;

// A damaged file may hold any number; QColor would turn one out of range
// into an invalid colour.
int composante(const QString& texte)
{
    return qBound(0, TexteNombre::versEntier(texte), 255);
}

// What the particle editor lets a user enter: a file holding anything else,
// or a number that is not finite, was not written by the program.
struct ChampEntier
{
    int ligne;
    int min;
    int max;
    void (DonneeParticule::*ecrire)(int);
};
const ChampEntier champsEntiers[] = {
    {5, DonneeParticule::Aqueux, DonneeParticule::Gazeux, &DonneeParticule::setEtat},
    {6, -1, 1, &DonneeParticule::setTypeIon},
};

struct ChampReel
{
    int ligne;
    double min;
    double max;
    void (DonneeParticule::*ecrire)(double);
};
const ChampReel champsReels[] = {
    {7, 0, 1e6, &DonneeParticule::setAbsorbanceRouge},
    {8, 0, 1e6, &DonneeParticule::setAbsorbanceVert},
    {9, 0, 1e6, &DonneeParticule::setAbsorbanceBleu},
    {10, 0, 99.99, &DonneeParticule::setConductiviteMolaire},
};

bool lireNombres(const FileText& fichier, DonneeParticule& espece)
{
    for (const ChampEntier& champ : champsEntiers) {
        int valeur = 0;
        if (!TexteNombre::lireEntier(fichier.line(champ.ligne), champ.min, champ.max, valeur))
            return false;
        (espece.*champ.ecrire)(valeur);
    }
    for (const ChampReel& champ : champsReels) {
        double valeur = 0;
        if (!TexteNombre::lireReel(fichier.line(champ.ligne), champ.min, champ.max, valeur))
            return false;
        (espece.*champ.ecrire)(valeur);
    }
    return true;
}

} // namespace

QString FichierParticule::dossier()
{
    return QStringLiteral("data/bibliotheque/particules/");
}

QString FichierParticule::chemin(const QString& nomBase)
{
    return dossier() + nomBase + QStringLiteral(".ovpart");
}

bool FichierParticule::ecrire(const DonneeParticule& espece, const QString& nomBase)
{
    if (!NomFichier::valide(nomBase))
        return false;
    const QColor couleur = espece.couleur();
    FileText fichier;
    fichier.append(QStringList{
        espece.nom(),
        espece.formule(),
        TexteNombre::entier(couleur.red()),
        TexteNombre::entier(couleur.green()),
        TexteNombre::entier(couleur.blue()),
        TexteNombre::entier(espece.etat()),
        TexteNombre::entier(espece.typeIon()),
        TexteNombre::reel(espece.absorbanceRouge()),
        TexteNombre::reel(espece.absorbanceVert()),
        TexteNombre::reel(espece.absorbanceBleu()),
        TexteNombre::reel(espece.conductiviteMolaire()),
    });
    // A library emptied by hand gets its folder back.
    QDir().mkpath(dossier());
    return fichier.save(chemin(nomBase));
}

FichierParticule::Resultat FichierParticule::lire(const QString& nomBase, int id,
                                                  DonneeParticule& espece)
{
    if (!NomFichier::valide(nomBase))
        return Absent;
    FileText fichier;
    if (!fichier.load(chemin(nomBase), tailleMax))
        return Absent;
    if (!fichier.isText() || fichier.count() < nombreLignes)
        return Incomplet;

    DonneeParticule lue(id);
    lue.setNom(fichier.line(0));
    lue.setFormule(fichier.line(1));
    lue.setCouleur(QColor(composante(fichier.line(2)), composante(fichier.line(3)),
                          composante(fichier.line(4)), 255));
    if (!lireNombres(fichier, lue))
        return Incomplet;
    lue.setFichier(nomBase);
    lue.setFichierDefini(true);
    espece = lue;
    return Lu;
}

QString FichierParticule::messageEchec(const QString& nomBase, Resultat resultat)
{
    const QString raison = resultat == Incomplet ? QStringLiteral("(Données incomplètes)")
                                                 : QStringLiteral("(Impossiblr d'ouvrir le fichier)");
    return nomBase + QStringLiteral(".ovpart n'a pas pu être chargé ") + raison;
}
