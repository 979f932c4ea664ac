#ifndef MODELETABLEAUMESURES_H
#define MODELETABLEAUMESURES_H

#include <QAbstractTableModel>

class AcquisitionsOrdinateur;

// The data logger's table as the table window's view reads it: a cell's
// text is made from the runs when the view draws it, so that a table of
// many rows and columns costs the view only the cells on screen. Column 0
// of the table, the row numbers, gives the rows' headers.
class ModeleTableauMesures : public QAbstractTableModel
{
    Q_OBJECT

public:
    ModeleTableauMesures(const AcquisitionsOrdinateur& acquisitions, QObject* parent);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    // Values show with the locale's decimal mark, as they paste.
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    // The runs changed: the view reads them anew.
    void actualiser();

private:
    const AcquisitionsOrdinateur& m_acquisitions;
};

#endif
