/*
 * Shows the measurements in a table view through a model built on the export table, and copies
 * them as tabulated text. The copy is made from the export table directly, not from the view.
 */
#include "instruments/DialogTableauMesures.h"

#include "files/TableauExport.h"
#include "instruments/ModeleTableauMesures.h"
#include "ui_DialogTableauMesures.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLocale>

DialogTableauMesures::DialogTableauMesures(const TableauExport& tableau, QWidget* parent)
    : QDialog(parent)
    , ui(new Ui::DialogTableauMesures)
    , m_tableau(tableau)
    , m_modele(new ModeleTableauMesures(tableau, this))
{
    ui->setupUi(this);
    ui->Tableau->setModel(m_modele);
}

DialogTableauMesures::~DialogTableauMesures()
{
    delete ui;
}

void DialogTableauMesures::actualiser()
{
    m_modele->actualiser();
}

void DialogTableauMesures::on_Copier_clicked()
{
    // The default locale is passed so that the text follows its conventions.
    QGuiApplication::clipboard()->setText(m_tableau.texteTabule(QLocale()));
}
