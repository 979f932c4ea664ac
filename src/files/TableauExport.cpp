/*
 * Turns the recorded runs into a table of texts without copying them: cellule works out one text
 * from its column and row, and colonnes and ligne are built on it. The exports take their rows
 * from ligne, whether written to a device, saved to a file or joined for pasting. The number of
 * rows is fixed at construction while the columns follow the runs, so the runs must not change
 * afterwards.
 */
#include "files/TableauExport.h"

#include "files/FichierTexte.h"
#include "model/TexteNombre.h"

#include <algorithm>

TableauExport::TableauExport(const QVector<EnregistrementOrdinateur::Acquisition>& acquisitions,
    const QString noms[EnregistrementOrdinateur::NombreAxes], bool gauche, bool droite)
    : m_acquisitions(acquisitions)
{
    // Fills the last slot counted so far, so the count is raised before each further call. With
    // the right ordinate alone, it takes slot 1, straight after the abscissa.
    const auto ajouter = [&](EnregistrementOrdinateur::Axe axe) {
        m_entetes[m_colonnesParAcquisition - 1] = noms[axe];
        m_axes[m_colonnesParAcquisition - 1] = axe;
    };
    ajouter(EnregistrementOrdinateur::Abscisse);
    if (gauche) {
        ++m_colonnesParAcquisition;
        ajouter(EnregistrementOrdinateur::Gauche);
    }
    if (droite) {
        ++m_colonnesParAcquisition;
        ajouter(EnregistrementOrdinateur::Droite);
    }
    for (const EnregistrementOrdinateur::Acquisition& a : acquisitions)
        m_lignes = std::max(m_lignes, a.echantillons.size() + 1);
}

QString TableauExport::cellule(int colonne, int ligne) const
{
    // The corner is empty but not null: a null text would mark it as an absent cell.
    if (colonne == 0)
        return ligne == 0 ? QStringLiteral("") : TexteNombre::entier(ligne);
    // With three columns a run, column 5 gives place 4 % 3 = 1 and run 4 / 3 = 1: the second
    // column of the second run.
    const int place = (colonne - 1) % m_colonnesParAcquisition;
    if (ligne == 0)
        return m_entetes[place];
    const QVector<EnregistrementOrdinateur::Echantillon>& echantillons
        = m_acquisitions[(colonne - 1) / m_colonnesParAcquisition].echantillons;
    if (ligne > echantillons.size())
        return QString();
    const EnregistrementOrdinateur::Echantillon& e = echantillons[ligne - 1];
    const EnregistrementOrdinateur::Axe axe = m_axes[place];
    return TexteNombre::reel(axe == EnregistrementOrdinateur::Abscisse ? e.x
            : axe == EnregistrementOrdinateur::Gauche                  ? e.g
                                                                       : e.d);
}

QList<QStringList> TableauExport::colonnes() const
{
    QList<QStringList> colonnes;
    for (int c = 0; c < nombreColonnes(); ++c) {
        // The row numbers go down to the longest run's end, the other columns only to their own
        // run's, so the lists can differ in length.
        const int hauteur
            = c == 0 ? m_lignes : m_acquisitions[(c - 1) / m_colonnesParAcquisition].echantillons.size() + 1;
        QStringList cellules;
        for (int r = 0; r < hauteur; ++r)
            cellules.append(cellule(c, r));
        colonnes.append(cellules);
    }
    return colonnes;
}

// The headers are texts and keep their points; a field holding the
// separator or a quote is quoted, as spreadsheets read it, so that no line
// can be read two ways.
QString TableauExport::ligne(int r, const QString& separateur, const QString& pointDecimal) const
{
    const QLatin1Char guillemet('"');
    QStringList champs;
    for (int c = 0; c < nombreColonnes(); ++c) {
        QString champ = cellule(c, r);
        if (r > 0)
            champ.replace(QLatin1Char('.'), pointDecimal);
        // Tested after the decimal point is replaced: with a comma for both, 1.5 becomes 1,5 and
        // is quoted, not split in two.
        if (champ.contains(separateur) || champ.contains(guillemet))
            champ = guillemet + champ.replace(guillemet, QStringLiteral("\"\"")) + guillemet;
        champs.append(champ);
    }
    return champs.join(separateur);
}

QStringList TableauExport::lignes(const QString& separateur, const QString& pointDecimal) const
{
    QStringList lignes;
    for (int r = 0; r < nombreLignes(); ++r)
        lignes.append(ligne(r, separateur, pointDecimal));
    return lignes;
}

bool TableauExport::ecrire(QIODevice& sortie, const QString& separateur, const QString& pointDecimal) const
{
    return FichierTexte::ecrireLignes(
        sortie, nombreLignes(), [&](int r) { return ligne(r, separateur, pointDecimal); });
}

bool TableauExport::exporter(
    const QString& chemin, const QString& separateur, const QString& pointDecimal, QString* raison) const
{
    return FichierTexte::sauvegarderEnMorceaux(
        chemin, [&](QIODevice& sortie) { return ecrire(sortie, separateur, pointDecimal); }, raison);
}

QString TableauExport::texteTabule(const QLocale& locale) const
{
    return lignes(QStringLiteral("\t"), QString(locale.decimalPoint())).join(QLatin1Char('\n'));
}
