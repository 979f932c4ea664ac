#include "instruments/ordinateur/ModeleTableauMesures.h"

#include "analyse/AcquisitionsOrdinateur.h"

#include <QLocale>

ModeleTableauMesures::ModeleTableauMesures(const AcquisitionsOrdinateur& acquisitions, QObject* parent)
    : QAbstractTableModel(parent)
    , m_acquisitions(acquisitions)
{
}

int ModeleTableauMesures::rowCount(const QModelIndex& parent) const
{
    // A table of 11 lines, its header included, gives 10 rows. A valid parent has none, as cells
    // have no children.
    return parent.isValid() ? 0 : m_acquisitions.tableau().nombreLignes() - 1;
}

int ModeleTableauMesures::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_acquisitions.tableau().nombreColonnes() - 1;
}

QVariant ModeleTableauMesures::data(const QModelIndex& index, int role) const
{
    if (role != Qt::DisplayRole || !index.isValid())
        return QVariant();
    const TableauExport tableau = m_acquisitions.tableau();
    if (index.column() + 1 >= tableau.nombreColonnes() || index.row() + 1 >= tableau.nombreLignes())
        return QVariant();
    // Model cell (0, 0) is the table's cell (1, 1). A null text gives an empty variant.
    QString texte = tableau.cellule(index.column() + 1, index.row() + 1);
    if (texte.isNull())
        return QVariant();
    return texte.replace(QLatin1Char('.'), QLocale().decimalPoint());
}

QVariant ModeleTableauMesures::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return QVariant();
    const TableauExport tableau = m_acquisitions.tableau();
    if (orientation == Qt::Horizontal)
        return section + 1 < tableau.nombreColonnes() ? tableau.cellule(section + 1, 0) : QVariant();
    return section + 1 < tableau.nombreLignes() ? tableau.cellule(0, section + 1) : QVariant();
}

void ModeleTableauMesures::actualiser()
{
    // A full reset, since both the rows and the columns may have changed.
    beginResetModel();
    endResetModel();
}
