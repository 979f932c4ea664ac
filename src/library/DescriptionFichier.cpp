#include "library/DescriptionFichier.h"
#include "ui_DescriptionFichier.h"

DescriptionFichier::DescriptionFichier(const QString& nom, const QString& description,
                                       const QString& chemin, QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::DescriptionFichier)
    , m_nom(nom)
    , m_description(description)
    , m_chemin(chemin)
{
    ui->setupUi(this);
    ui->Nom->setPlainText(nom);
    ui->Description->setPlainText(description);
}

DescriptionFichier::~DescriptionFichier()
{
    delete ui;
}

bool DescriptionFichier::estCochee() const
{
    return ui->Case->isChecked();
}

void DescriptionFichier::setCochee(bool cochee)
{
    ui->Case->setChecked(cochee);
}

void DescriptionFichier::on_Case_toggled()
{
    if (ui->Case->isChecked())
        emit coche(m_chemin);
}
