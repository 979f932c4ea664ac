/*
 * Asks for the decimal mark, the separator and the file in turn, then hands all three to the table
 * for writing. Only the file step can abandon the export.
 */
#include "instruments/ordinateur/ExportCsvOrdinateur.h"

#include "files/TableauExport.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QMessageBox>

// The decimal mark is chosen first, so that the separators offered can
// never be confused with it; cancelling a choice keeps its first item.
void ExportCsvOrdinateur::demander(QWidget* parent, const TableauExport& tableau)
{
    const bool virgule
        = QInputDialog::getItem(parent, QStringLiteral("Point décimal"), QStringLiteral("Quel point décimal ?"),
              {QStringLiteral("Virgule"), QStringLiteral("Point")}, 0, false)
        == QLatin1String("Virgule");
    // The comma is left out as a separator when it is the decimal mark. The first item is the
    // default, so with a decimal comma a cancelled choice gives the semicolon, and with a point
    // the tab.
    const QStringList separateurs = virgule
        ? QStringList {QStringLiteral("Point-virgule"), QStringLiteral("Tabulation")}
        : QStringList {QStringLiteral("Tabulation"), QStringLiteral("Virgule"), QStringLiteral("Point-virgule")};
    const QString choix = QInputDialog::getItem(
        parent, QStringLiteral("Séparateur"), QStringLiteral("Quel séparateur de données ?"), separateurs, 0, false);
    // The tab needs no test, being the starting value. The others are recognised by their
    // displayed label, so a label changed in the list must change here too.
    QString separateur = QStringLiteral("\t");
    if (choix == QLatin1String("Virgule"))
        separateur = QStringLiteral(",");
    else if (choix == QLatin1String("Point-virgule"))
        separateur = QStringLiteral(";");

    // A dialog object rather than the static call, so that a default suffix can be set.
    QFileDialog dialogue(parent, QStringLiteral("Exporter en .csv"), QString(), QStringLiteral("csv (*.csv)"));
    dialogue.setAcceptMode(QFileDialog::AcceptSave);
    dialogue.setDefaultSuffix(QStringLiteral("csv"));
    if (dialogue.exec() != QDialog::Accepted || dialogue.selectedFiles().isEmpty())
        return;
    QString fichier = dialogue.selectedFiles().constFirst();
    if (QFileInfo(fichier).suffix().isEmpty())
        fichier += QStringLiteral(".csv");
    if (!tableau.exporter(fichier, separateur, virgule ? QStringLiteral(",") : QStringLiteral(".")))
        QMessageBox::critical(parent, QStringLiteral("Erreur"),
            QStringLiteral("Le graphique n'a pas pu être exporté dans %1").arg(fichier));
}
