/*
 * Shows the logger's runs through a table model and copies them as text. The display goes through
 * m_modele, refreshed by actualiser, while copying builds its text from the runs themselves.
 */
#include "instruments/ordinateur/DialogTableauMesures.h"

#include "analyse/AcquisitionsOrdinateur.h"
#include "instruments/ordinateur/ModeleTableauMesures.h"
#include "ui_DialogTableauMesures.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLocale>

// The runs are held by reference and must outlive the window. The view does not own its model,
// which is deleted as a child of this dialog.
DialogTableauMesures::DialogTableauMesures(const AcquisitionsOrdinateur& acquisitions, QWidget* parent)
    : QDialog(parent)
    , ui(new Ui::DialogTableauMesures)
    , m_acquisitions(acquisitions)
    , m_modele(new ModeleTableauMesures(acquisitions, this))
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
    QGuiApplication::clipboard()->setText(m_acquisitions.tableau().texteTabule(QLocale()));
}
