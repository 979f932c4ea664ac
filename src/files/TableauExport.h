#ifndef TABLEAUEXPORT_H
#define TABLEAUEXPORT_H

#include "files/EnregistrementOrdinateur.h"

#include <QList>
#include <QLocale>
#include <QStringList>

class QIODevice;

// The data logger's samples as a table of texts, ready for a CSV file:
// column 0 holds the row numbers under an empty header, then each run adds
// a column for its abscissa and for each chosen ordinate, headed by the
// quantity's name. A cell is absent (a null text) below a shorter run's
// last sample. The texts are made from the runs when asked for, a cell or
// a row at a time: the table is read from the runs it is given, which must
// outlive it, and costs nothing of its own.
class TableauExport
{
public:
    // noms: the quantities' names, abscissa, left, right; gauche, droite:
    // which ordinates the runs record.
    TableauExport(const QVector<EnregistrementOrdinateur::Acquisition>& acquisitions,
        const QString noms[EnregistrementOrdinateur::NombreAxes], bool gauche, bool droite);

    // The header row included.
    int nombreLignes() const { return m_lignes; }
    int nombreColonnes() const { return 1 + m_acquisitions.size() * m_colonnesParAcquisition; }
    // Row 0 is the headers'.
    QString cellule(int colonne, int ligne) const;
    // Each column's cells down to its last present one.
    QList<QStringList> colonnes() const;

    // Whether any sample was recorded.
    bool echantillons() const { return m_lignes > 1; }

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
    const QVector<EnregistrementOrdinateur::Acquisition>& m_acquisitions;
    // The header of each column of a run: the abscissa's, then the chosen
    // ordinates', and which value of a sample it shows.
    QString m_entetes[EnregistrementOrdinateur::NombreAxes];
    EnregistrementOrdinateur::Axe m_axes[EnregistrementOrdinateur::NombreAxes];
    int m_colonnesParAcquisition = 1;
    int m_lignes = 1;
};

#endif
