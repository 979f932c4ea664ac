#ifndef MODELETABLEAUMESURES_H
#define MODELETABLEAUMESURES_H

#include <QAbstractTableModel>

class TableauExport;

// The data logger's table as the table window's view reads it: a cell's
// text is taken from the table when the view draws it, so that a table of
// many rows and columns costs the view only the cells on screen. Column 0
// of the table, the row numbers, gives the rows' headers.
class ModeleTableauMesures : public QAbstractTableModel
{
    Q_OBJECT

public:
    ModeleTableauMesures(const TableauExport& tableau, QObject* parent);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    // Values show with the locale's decimal mark, as they paste.
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    // The table changed: the view reads it anew.
    void actualiser();

private:
    const TableauExport& m_tableau;
};

#endif
