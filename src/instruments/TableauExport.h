#ifndef TABLEAUEXPORT_H
#define TABLEAUEXPORT_H

#include <QList>
#include <QLocale>
#include <QStringList>

// The data logger's samples as text, column by column, ready for a CSV
// file. Each column starts with its header; column 0 holds the row numbers
// under an empty header. A cell may be absent (a null text).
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

    const QList<QStringList>& colonnes() const { return m_colonnes; }

    // Whether any sample was recorded.
    bool echantillons() const;

    // One line per row, fields joined by the separator, every "." of a
    // value replaced by the decimal point (headers kept as they are);
    // absent cells are empty fields, a field holding the separator or a
    // double quote is put in double quotes.
    QStringList lignes(const QString& separateur, const QString& pointDecimal) const;

    // The table as a spreadsheet pastes it: the lines above joined by line
    // feeds, fields separated by tabs, the locale's decimal mark.
    QString texteTabule(const QLocale& locale) const;

private:
    QList<QStringList> m_colonnes;
};

#endif
