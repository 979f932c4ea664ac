#ifndef EXPORTCSVORDINATEUR_H
#define EXPORTCSVORDINATEUR_H

class QWidget;
class TableauExport;

// The data logger's CSV export as the user asks for it: the decimal mark,
// the field separator and the file, then the table written to it; a file
// that cannot be written is reported.
class ExportCsvOrdinateur
{
public:
    static void demander(QWidget* parent, const TableauExport& tableau);
};

#endif
