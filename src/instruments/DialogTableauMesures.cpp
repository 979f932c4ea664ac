/*
 * Fills a table widget from the exported columns and copies the same table to the clipboard as
 * text in the current locale. The table is held by reference, so it must outlive the dialog, and
 * actualiser must run again when its contents change.
 */
#include "instruments/DialogTableauMesures.h"

#include "instruments/TableauExport.h"
#include "ui_DialogTableauMesures.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLocale>

DialogTableauMesures::DialogTableauMesures(const TableauExport& tableau, QWidget* parent)
    : QDialog(parent)
    , ui(new Ui::DialogTableauMesures)
    , m_tableau(tableau)
{
    ui->setupUi(this);
    actualiser();
}

DialogTableauMesures::~DialogTableauMesures()
{
    delete ui;
}

// Column 0 of the table holds the row numbers: they become the rows'
// headers. Values show with the locale's decimal mark, as they paste.
void DialogTableauMesures::actualiser()
{
    const QList<QStringList>& colonnes = m_tableau.colonnes();
    const QString point(QLocale().decimalPoint());
    // The first cell of a column is its title, hence one row fewer. At least the column of row
    // numbers must exist.
    const int lignes = colonnes.constFirst().size() - 1;
    ui->Tableau->clear();
    ui->Tableau->setColumnCount(colonnes.size() - 1);
    ui->Tableau->setRowCount(lignes);
    for (int c = 1; c < colonnes.size(); ++c) {
        ui->Tableau->setHorizontalHeaderItem(c - 1, new QTableWidgetItem(colonnes[c].constFirst()));
        // Titles and row numbers shift both indices by one: colonnes[2][3] goes to row 2, column
        // 1. A null string leaves its cell without an item.
        for (int r = 1; r < colonnes[c].size(); ++r)
            if (!colonnes[c][r].isNull())
                ui->Tableau->setItem(
                    r - 1, c - 1, new QTableWidgetItem(QString(colonnes[c][r]).replace(QLatin1Char('.'), point)));
    }
}

void DialogTableauMesures::on_Copier_clicked()
{
    QGuiApplication::clipboard()->setText(m_tableau.texteTabule(QLocale()));
}
