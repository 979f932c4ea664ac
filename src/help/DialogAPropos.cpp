/*
 * Fills the dialog with its pictures and the running Qt version, and answers its two buttons.
 * setupUi connects the slots by name, so a button and its slot must be renamed together.
 */
#include "help/DialogAPropos.h"
#include "files/Dossiers.h"
#include "ui_DialogAPropos.h"

#include "help/Adresses.h"

#include <QDesktopServices>
#include <QIcon>
#include <QPixmap>
#include <QUrl>

DialogAPropos::DialogAPropos(QWidget* parent)
    : QDialog(parent)
    , ui(new Ui::DialogAPropos)
{
    ui->setupUi(this);
    // Closing deletes the dialog, so it must be created with new.
    setAttribute(Qt::WA_DeleteOnClose);
    ui->Img->setPixmap(QPixmap(Dossiers::image(QStringLiteral("splash.png"))));
    ui->Qt->setIcon(QIcon(Dossiers::image(QStringLiteral("qt.png"))));
    ui->Qt->setIconSize(QSize(64, 64));
    // The toolkit the program runs on, which need not be the one it was
    // built with.
    ui->label_5->setText(QStringLiteral("Basé sur une version non modifiée de Qt %1 sous licence GPL/LGPL")
                             .arg(QString::fromLatin1(qVersion())));
}

DialogAPropos::~DialogAPropos()
{
    // Frees only the structure of pointers: the widgets belong to the dialog.
    delete ui;
}

void DialogAPropos::on_Qt_clicked()
{
    QDesktopServices::openUrl(QUrl(QString::fromLatin1(Adresses::siteQt)));
}

void DialogAPropos::on_Fermer_clicked()
{
    reject();
}
