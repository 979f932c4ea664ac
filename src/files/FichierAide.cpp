/*
 * Reads the manual into contents entries and pages, then cuts a page into the pieces a viewer lays
 * out in order. charger puts a <br> before each line of a page's body, and decouper relies on it
 * to find where a marker's line ends.
 */
#include "files/FichierAide.h"
#include "files/Dossiers.h"

#include "files/FichierTexte.h"

namespace {

const QString sommaire = QStringLiteral("SOMMAIRE:");
const QString titre = QStringLiteral("TITRE:");
const QString image = QStringLiteral("IMG:");
const QString saut = QStringLiteral("<br>");
const int longueurNom = 4;

} // namespace

QString FichierAide::chemin()
{
    return Dossiers::aide() + QStringLiteral("aide.txt");
}

QString FichierAide::cheminImage(const QString& nom)
{
    return Dossiers::aide() + nom + QStringLiteral(".png");
}

bool FichierAide::charger(const QString& chemin)
{
    // Cleared before the reading, so a failed load doesn't leave the previous manual.
    m_entrees.clear();
    m_pages.clear();
    FichierTexte fichier;
    if (!fichier.charger(chemin, tailleMax))
        return false;

    int i = 0;
    // Only the opening run of these lines counts; the first other line ends the contents.
    for (; i < fichier.nombreLignes() && fichier.ligne(i).startsWith(sommaire); ++i)
        m_entrees << fichier.ligne(i).mid(sommaire.size());

    // What comes before the first title belongs to no page.
    QString courante;
    bool dansUnePage = false;
    for (; i < fichier.nombreLignes(); ++i) {
        const QString ligne = fichier.ligne(i);
        if (ligne.startsWith(titre)) {
            // A page is stored when the next title appears; the last one is stored after the loop.
            if (dansUnePage)
                m_pages << courante;
            courante = QStringLiteral("<h1>") + ligne.mid(titre.size()) + QStringLiteral("</h1>");
            dansUnePage = true;
        } else {
            courante += saut + ligne;
        }
    }
    if (dansUnePage)
        m_pages << courante;
    return true;
}

// Every line after a marker's line follows the picture, not only the first
// one, so that no text of the page is lost.
QList<FichierAide::Morceau> FichierAide::decouper(const QString& page)
{
    // Empty parts are kept, so a first piece exists even when the page begins with a marker.
    const QStringList pieces = page.split(image, Qt::KeepEmptyParts, Qt::CaseSensitive);
    QList<Morceau> morceaux{{Morceau::Texte, pieces.first()}};
    for (int i = 1; i < pieces.size(); ++i) {
        const QString& piece = pieces.at(i);
        const QString nom = piece.left(longueurNom);
        morceaux.append({Morceau::Image, nom});
        if (piece.right(longueurNom) == nom)
            continue;
        // "abcd<br>Suite" gives picture "abcd", then paragraph "Suite"; without a break the whole
        // piece becomes the paragraph.
        const int premierSaut = piece.indexOf(saut);
        morceaux.append({Morceau::Paragraphe, premierSaut < 0 ? piece : piece.mid(premierSaut + saut.size())});
    }
    return morceaux;
}
