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
    if (!fichier.load(chemin(nomBase)))
        return Absent;
    if (fichier.count() < nombreLignes)
        return Incomplet;

    DonneeParticule lue(id);
    lue.setNom(fichier.line(0));
    lue.setFormule(fichier.line(1));
    lue.setCouleur(QColor(composante(fichier.line(2)), composante(fichier.line(3)),
                          composante(fichier.line(4)), 255));
    lue.setEtat(TexteNombre::versEntier(fichier.line(5)));
    lue.setTypeIon(TexteNombre::versEntier(fichier.line(6)));
    lue.setAbsorbanceRouge(TexteNombre::versReel(fichier.line(7)));
    lue.setAbsorbanceVert(TexteNombre::versReel(fichier.line(8)));
    lue.setAbsorbanceBleu(TexteNombre::versReel(fichier.line(9)));
    lue.setConductiviteMolaire(TexteNombre::versReel(fichier.line(10)));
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
