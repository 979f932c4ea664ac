#ifndef TABLEAUEXPORT_H
#define TABLEAUEXPORT_H

#include "files/EnregistrementOrdinateur.h"

#include <QList>
#include <QLocale>
#include <QStringList>

class QIODevice;

// The data logger's samples as text, column by column, ready for a CSV
// file. Each column starts with its header; column 0 holds the row numbers
// under an empty header. A cell may be absent (a null text). Each column
// holds only its own cells: the text grows with the samples, not with the
// rows times the columns, which only the export goes through, a row at a
// time.
class TableauExport
{
public:
    // Which column of the latest acquisition a value goes to.
    enum Sorte { X, G, D };

    TableauExport();

    void vider();
    void nouvelleColonne(const QString& texte);
    // A row of -1 appends to the column.
    void ecrireCellule(const QString& texte, int colonne, int ligne);
    // gauche, droite: which ordinates the latest acquisition records.
    void ajouterValeur(const QString& texte, Sorte sorte, bool gauche, bool droite);

    // A run's columns, headed by the quantities' names (abscissa, left,
    // right), then each of its samples.
    void nouvelleAcquisition(const QString noms[EnregistrementOrdinateur::NombreAxes], bool gauche, bool droite);
    void ajouterEchantillon(const EnregistrementOrdinateur::Echantillon& echantillon, bool gauche, bool droite);
    // The table of saved runs, as their acquisitions made it.
    void reconstruire(const QVector<EnregistrementOrdinateur::Acquisition>& acquisitions,
        const QString noms[EnregistrementOrdinateur::NombreAxes], bool gauche, bool droite);

    const QList<QStringList>& colonnes() const { return m_colonnes; }
    // The header row included.
    int nombreLignes() const { return m_colonnes.constFirst().size(); }

    // Whether any sample was recorded.
    bool echantillons() const;

    // Row r, fields joined by the separator, every "." of a value replaced
    // by the decimal point (headers kept as they are); absent cells are
    // empty fields, a field holding the separator or a double quote is put
    // in double quotes.
    QString ligne(int r, const QString& separateur, const QString& pointDecimal) const;
    // Every row.
    QStringList lignes(const QString& separateur, const QString& pointDecimal) const;
    // The rows joined by line feeds, written a piece at a time.
    bool ecrire(QIODevice& sortie, const QString& separateur, const QString& pointDecimal) const;
    // To a CSV file, replaced whole or left as it was (raison says why).
    bool exporter(
        const QString& chemin, const QString& separateur, const QString& pointDecimal, QString* raison = nullptr) const;

    // The table as a spreadsheet pastes it: the lines above joined by line
    // feeds, fields separated by tabs, the locale's decimal mark.
    QString texteTabule(const QLocale& locale) const;

private:
    QList<QStringList> m_colonnes;
};

#endif
