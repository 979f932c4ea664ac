#include "help/DialogAide.h"
#include "ui_DialogAide.h"

#include "files/FichierAide.h"
#include "library/TexteCourt.h"

#include <QIcon>
#include <QImage>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextImageFormat>
#include <QUrl>

DialogAide::DialogAide(QWidget* parent)
    : QDialog(parent)
    , ui(new Ui::DialogAide)
{
    ui->setupUi(this);
    setAttribute(Qt::WA_DeleteOnClose);

    FichierAide fichier;
    fichier.charger();
    for (const QString& entree : fichier.entrees()) {
        auto* item = new QListWidgetItem(entree, ui->Sommaire);
        m_entrees << item;
    }
    m_pages = fichier.pages();
    afficherPage(0);
}

DialogAide::~DialogAide()
{
    emit termine();
    delete ui;
}

void DialogAide::on_Sommaire_itemClicked(QListWidgetItem* item)
{
    afficherPage(m_entrees.indexOf(item));
}

void DialogAide::on_Fermer_clicked()
{
    close();
}

// An entry without a page of its own shows nothing. A page lays out at
// most TexteCourt::longueurPage characters of its text; it is built wrapping
// anywhere, which lays out any word in linear time, then wraps as usual
// unless it holds a word too long for that.
void DialogAide::afficherPage(int indice)
{
    if (indice < 0 || indice >= m_pages.size())
        return;
    ui->Aide->setWordWrapMode(QTextOption::WrapAnywhere);
    int reste = TexteCourt::longueurPage;
    for (const FichierAide::Morceau& morceau : FichierAide::decouper(m_pages.at(indice))) {
        if (reste <= 0)
            break;
        const QString contenu = morceau.genre == FichierAide::Morceau::Image
            ? morceau.contenu
            : TexteCourt::couper(morceau.contenu, reste);
        if (morceau.genre != FichierAide::Morceau::Image)
            reste -= morceau.contenu.size();
        switch (morceau.genre) {
        case FichierAide::Morceau::Texte:
            ui->Aide->setText(contenu);
            break;
        case FichierAide::Morceau::Image:
            insererImage(contenu);
            break;
        case FichierAide::Morceau::Paragraphe:
            ui->Aide->append(contenu);
            break;
        }
    }
    ui->Aide->setWordWrapMode(TexteCourt::coupure(ui->Aide->toPlainText()));
}

// The picture becomes a resource of the page's document, so a missing file
// leaves an empty picture in its place rather than a broken-image mark.
void DialogAide::insererImage(const QString& nom)
{
    const QString chemin = FichierAide::cheminImage(nom);
    const QUrl adresse(QStringLiteral("file://%1").arg(chemin));
    const QImage image(chemin);
    ui->Aide->document()->addResource(QTextDocument::ImageResource, adresse, image);

    QTextCursor curseur(ui->Aide->document());
    curseur.movePosition(QTextCursor::End);
    QTextImageFormat format;
    format.setName(adresse.toString());
    format.setWidth(image.width());
    format.setHeight(image.height());
    curseur.insertImage(format);
}
