#include "files/FichierParticule.h"

#include "model/DonneeParticule.h"
#include "files/FileText.h"
#include "files/NomFichier.h"
#include "model/TexteNombre.h"

#include <QColor>
#include <QDir>
#include <cstddef>

namespace {

const int nombreLignes = 11;

// A damaged file may hold any number; QColor would turn one out of range
// into an invalid colour.
int composante(const QString& texte)
{
    return qBound(0, TexteNombre::versEntier(texte), 255);
}

// A number line read within its bounds, as an int or as a double.
bool lireNombre(const QString& texte, int min, int max, int& valeur)
{
    return TexteNombre::lireEntier(texte, min, max, valeur);
}
bool lireNombre(const QString& texte, double min, double max, double& valeur)
{
    return TexteNombre::lireReel(texte, min, max, valeur);
}

// What the particle editor lets a user enter: a file holding anything else,
// or a number that is not finite, was not written by the program.
template<typename T>
struct Champ
{
    int ligne;
    T min;
    T max;
    void (DonneeParticule::*ecrire)(T);
};
const Champ<int> champsEntiers[] = {
    {5, DonneeParticule::Aqueux, DonneeParticule::Gazeux, &DonneeParticule::setEtat},
    {6, -1, 1, &DonneeParticule::setTypeIon},
};
const Champ<double> champsReels[] = {
    {7, 0, 1e6, &DonneeParticule::setAbsorbanceRouge},
    {8, 0, 1e6, &DonneeParticule::setAbsorbanceVert},
    {9, 0, 1e6, &DonneeParticule::setAbsorbanceBleu},
    {10, 0, 99.99, &DonneeParticule::setConductiviteMolaire},
};

template<typename T, std::size_t N>
bool lireChamps(const FileText& fichier, const Champ<T> (&champs)[N], DonneeParticule& espece)
{
    for (const Champ<T>& champ : champs) {
        T valeur {};
        if (!lireNombre(fichier.line(champ.ligne), champ.min, champ.max, valeur))
            return false;
        (espece.*champ.ecrire)(valeur);
    }
    return true;
}

bool lireNombres(const FileText& fichier, DonneeParticule& espece)
{
    return lireChamps(fichier, champsEntiers, espece) && lireChamps(fichier, champsReels, espece);
}

} // namespace

QString FichierParticule::dossier()
{
    return Dossiers::particules(Dossiers::Utilisateur);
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
                                                  DonneeParticule& espece,
                                                  Dossiers::Bibliotheque bibliotheque)
{
    if (!NomFichier::valide(nomBase))
        return Absent;
    FileText fichier;
    const QString fin = nomBase + QStringLiteral(".ovpart");
    if (!(bibliotheque == Dossiers::Utilisateur && fichier.load(chemin(nomBase), tailleMax))
        && !fichier.load(Dossiers::particules(Dossiers::Installee) + fin, tailleMax))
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
