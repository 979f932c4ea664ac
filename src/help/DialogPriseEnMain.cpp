#include "help/DialogPriseEnMain.h"
#include "ui_DialogPriseEnMain.h"

#include "files/FichierPriseEnMain.h"
#include "library/TexteCourt.h"

#include <QIcon>

DialogPriseEnMain::DialogPriseEnMain(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::DialogPriseEnMain)
{
    ui->setupUi(this);
    // A title wider than the window wraps rather than widening it.
    ui->Titre->setWordWrap(true);
    setAttribute(Qt::WA_DeleteOnClose);
    chargerPages();
    afficherPage();
}

DialogPriseEnMain::~DialogPriseEnMain()
{
    delete ui;
}

void DialogPriseEnMain::chargerPages()
{
    FichierPriseEnMain fichier;
    fichier.charger();
    m_titres = fichier.titres();
    m_explications = fichier.explications();
}

void DialogPriseEnMain::on_Precedent_clicked()
{
    --m_pageCourante;
    afficherPage();
}

void DialogPriseEnMain::on_Suivant_clicked()
{
    ++m_pageCourante;
    afficherPage();
}

void DialogPriseEnMain::on_Quitter_clicked()
{
    close();
}

// Without any page the placeholders stay and neither page button works.
void DialogPriseEnMain::afficherPage()
{
    const int nombre = m_titres.size();
    ui->Precedent->setEnabled(m_pageCourante > 0);
    ui->Suivant->setEnabled(m_pageCourante + 1 < nombre);
    if (m_pageCourante < 0 || m_pageCourante >= nombre)
        return;
    // Cut to what lays out at once; the wrapping chosen before the text
    // goes in, which lays it out.
    ui->Titre->setText(
        TexteCourt::motsCoupables(TexteCourt::nom(m_titres.at(m_pageCourante)), TexteCourt::longueurMotTitre));
    const QString explication = TexteCourt::couper(m_explications.at(m_pageCourante), TexteCourt::longueurPage);
    ui->Explication->setWordWrapMode(TexteCourt::coupure(explication));
    ui->Explication->setPlainText(explication);
    ui->Pages->setText(QStringLiteral("%1/%2").arg(m_pageCourante + 1).arg(nombre));
}
