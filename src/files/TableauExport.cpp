#include "files/TableauExport.h"

#include "files/FichierTexte.h"
#include "model/TexteNombre.h"

TableauExport::TableauExport()
{
    vider();
}

void TableauExport::vider()
{
    m_colonnes.clear();
    nouvelleColonne(QStringLiteral(""));
}

void TableauExport::nouvelleColonne(const QString& texte)
{
    m_colonnes.append(QStringList {texte});
}

void TableauExport::ecrireCellule(const QString& texte, int colonne, int ligne)
{
    QStringList& cellules = m_colonnes[colonne];
    if (ligne < 0)
        ligne = cellules.size();
    while (cellules.size() <= ligne)
        cellules.append(QString());
    QStringList& numeros = m_colonnes[0];
    while (numeros.size() < cellules.size())
        numeros.append(TexteNombre::entier(numeros.size()));
    cellules[ligne] = texte;
}

void TableauExport::ajouterValeur(const QString& texte, Sorte sorte, bool gauche, bool droite)
{
    const int n = m_colonnes.size();
    int colonne = n - 1;
    if (sorte == X)
        colonne = gauche && droite ? n - 3 : n - 2;
    else if (sorte == G && droite)
        colonne = n - 2;
    ecrireCellule(texte, colonne, -1);
}

void TableauExport::nouvelleAcquisition(
    const QString noms[EnregistrementOrdinateur::NombreAxes], bool gauche, bool droite)
{
    nouvelleColonne(noms[EnregistrementOrdinateur::Abscisse]);
    if (gauche)
        nouvelleColonne(noms[EnregistrementOrdinateur::Gauche]);
    if (droite)
        nouvelleColonne(noms[EnregistrementOrdinateur::Droite]);
}

void TableauExport::ajouterEchantillon(
    const EnregistrementOrdinateur::Echantillon& echantillon, bool gauche, bool droite)
{
    ajouterValeur(TexteNombre::reel(echantillon.x), X, gauche, droite);
    if (gauche)
        ajouterValeur(TexteNombre::reel(echantillon.g), G, gauche, droite);
    if (droite)
        ajouterValeur(TexteNombre::reel(echantillon.d), D, gauche, droite);
}

void TableauExport::reconstruire(const QVector<EnregistrementOrdinateur::Acquisition>& acquisitions,
    const QString noms[EnregistrementOrdinateur::NombreAxes], bool gauche, bool droite)
{
    vider();
    for (const EnregistrementOrdinateur::Acquisition& acquisition : acquisitions) {
        nouvelleAcquisition(noms, gauche, droite);
        for (const EnregistrementOrdinateur::Echantillon& e : acquisition.echantillons)
            ajouterEchantillon(e, gauche, droite);
    }
}

bool TableauExport::echantillons() const
{
    return m_colonnes.constFirst().size() > 1;
}

// The headers are texts and keep their points; a field holding the
// separator or a quote is quoted, as spreadsheets read it, so that no line
// can be read two ways.
QString TableauExport::ligne(int r, const QString& separateur, const QString& pointDecimal) const
{
    const QLatin1Char guillemet('"');
    QStringList champs;
    for (const QStringList& colonne : m_colonnes) {
        QString champ = r < colonne.size() ? colonne[r] : QString();
        if (r > 0)
            champ.replace(QLatin1Char('.'), pointDecimal);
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
