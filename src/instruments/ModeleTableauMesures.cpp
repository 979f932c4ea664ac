/*
 * Presents a TableauExport to a Qt view as a read-only grid. Item 0 of each column is its heading,
 * so cell indices shift by one in both directions before the table is read. The model holds just a
 * reference: the table must outlive it, and whoever changes the table calls actualiser afterwards.
 */
#include "instruments/ModeleTableauMesures.h"

#include "files/TableauExport.h"

#include <QLocale>

ModeleTableauMesures::ModeleTableauMesures(const TableauExport& tableau, QObject* parent)
    : QAbstractTableModel(parent)
    , m_tableau(tableau)
{
}

int ModeleTableauMesures::rowCount(const QModelIndex& parent) const
{
    // One heading and five samples give 5 rows; a valid parent gives 0, since cells have no
    // children.
    return parent.isValid() ? 0 : m_tableau.nombreLignes() - 1;
}

int ModeleTableauMesures::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_tableau.colonnes().size() - 1;
}

QVariant ModeleTableauMesures::data(const QModelIndex& index, int role) const
{
    if (role != Qt::DisplayRole || !index.isValid())
        return QVariant();
    const QStringList& colonne = m_tableau.colonnes().at(index.column() + 1);
    const int ligne = index.row() + 1;
    // A column shorter than the row asked for, or a null string in it, shows as a blank cell.
    if (ligne >= colonne.size() || colonne[ligne].isNull())
        return QVariant();
    return QString(colonne[ligne]).replace(QLatin1Char('.'), QLocale().decimalPoint());
}

QVariant ModeleTableauMesures::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return QVariant();
    const QList<QStringList>& colonnes = m_tableau.colonnes();
    if (orientation == Qt::Horizontal)
        return section + 1 < colonnes.size() ? colonnes[section + 1].constFirst() : QVariant();
    return section + 1 < colonnes.constFirst().size() ? colonnes.constFirst()[section + 1] : QVariant();
}

void ModeleTableauMesures::actualiser()
{
    beginResetModel();
    endResetModel();
}
