#include "help/DialogAide.h"
#include "ui_DialogAide.h"

#include "files/FichierAide.h"
#include "library/TexteCourt.h"

#include <QAbstractTextDocumentLayout>
#include <QEvent>
#include <QGuiApplication>
#include <QIcon>
#include <QImage>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextImageFormat>
#include <QUrl>
#include <QVector>
#include <algorithm>
#include <cmath>

namespace {
// On a picture shown from a shrunk copy, the address of its file.
const int proprieteSource = QTextFormat::UserProperty + 1;
} // namespace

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
    ui->Aide->installEventFilter(this);
}

DialogAide::~DialogAide()
{
    delete ui;
}

void DialogAide::on_Sommaire_itemClicked(QListWidgetItem* item)
{
    afficherPage(m_entrees.indexOf(item));
}

void DialogAide::on_Fermer_clicked()
{
    reject();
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
    ajusterImages();
}

bool DialogAide::eventFilter(QObject* objet, QEvent* event)
{
    // After the page has taken its new size and laid itself out at it.
    if (objet == ui->Aide && (event->type() == QEvent::Resize || event->type() == QEvent::Show))
        QMetaObject::invokeMethod(this, &DialogAide::ajusterImages, Qt::QueuedConnection);
    return QDialog::eventFilter(objet, event);
}

// Each picture at its own size, or at the page's width keeping its
// proportions when the page is narrower. The width counts the vertical
// scroll bar as if it were there: a picture's size that decided whether the
// page scrolls would otherwise change the width it is fitted to, again and
// again. Before the page is laid out on screen, its width means nothing:
// the pictures keep their sizes until it is.
void DialogAide::ajusterImages()
{
    if (!ui->Aide->isVisible())
        return;
    QTextDocument* document = ui->Aide->document();
    const int barre = ui->Aide->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr,
                                                     ui->Aide->verticalScrollBar());
    // The page draws a picture's size scaled by its resolution against the
    // screen's (as the toolkit's text layout does): the size given is the
    // room divided by that factor.
    qreal resolution = 1;
    const QPaintDevice* support = document->documentLayout()->paintDevice();
    const QScreen* ecran = QGuiApplication::primaryScreen();
    if (support && ecran && !QCoreApplication::testAttribute(Qt::AA_Use96Dpi))
        resolution = support->logicalDpiY() / qreal(qRound(ecran->logicalDotsPerInchY()));
    else if (support)
        resolution = support->logicalDpiY() / qreal(96);
    const qreal largeur =
        (ui->Aide->width() - 2 * ui->Aide->frameWidth() - barre - 2 * document->documentMargin()) / resolution;
    if (largeur <= 0)
        return;
    struct Ajustement
    {
        int debut;
        int longueur;
        QTextImageFormat format;
    };
    QVector<Ajustement> ajustements;
    for (QTextBlock bloc = document->begin(); bloc.isValid(); bloc = bloc.next())
        for (QTextBlock::iterator it = bloc.begin(); !it.atEnd(); ++it) {
            const QTextFragment morceau = it.fragment();
            if (!morceau.charFormat().isImageFormat())
                continue;
            QTextImageFormat format = morceau.charFormat().toImageFormat();
            const QString source = format.hasProperty(proprieteSource) ? format.stringProperty(proprieteSource)
                                                                       : format.name();
            const QImage image = document->resource(QTextDocument::ImageResource, QUrl(source)).value<QImage>();
            if (image.isNull())
                continue;
            // Whole pixels: the picture is drawn without a blurred edge.
            const int l = std::min(image.width(), static_cast<int>(largeur));
            const int h = static_cast<int>(std::lround(double(image.height()) * l / image.width()));
            if (format.width() == l && format.height() == h)
                continue;
            // The page draws a picture at the size it is given without
            // smoothing: a shrunk screenshot's text would break up. It is
            // given a copy scaled smoothly to the device pixels it covers.
            QString nom = source;
            if (l < image.width()) {
                // An address of its own, that the document does not read
                // from a file.
                nom = QStringLiteral("reduite:%1:%2").arg(l).arg(source);
                if (document->resource(QTextDocument::ImageResource, QUrl(nom)).isNull()) {
                    const qreal pixels = resolution * ui->Aide->devicePixelRatioF();
                    const QSize taille(static_cast<int>(std::lround(l * pixels)),
                                       static_cast<int>(std::lround(h * pixels)));
                    document->addResource(QTextDocument::ImageResource, QUrl(nom),
                                          image.scaled(taille, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
                }
            }
            format.setProperty(proprieteSource, source);
            format.setName(nom);
            format.setWidth(l);
            format.setHeight(h);
            ajustements.append({morceau.position(), morceau.length(), format});
        }
    for (const Ajustement& a : ajustements) {
        QTextCursor curseur(document);
        curseur.setPosition(a.debut);
        curseur.setPosition(a.debut + a.longueur, QTextCursor::KeepAnchor);
        curseur.setCharFormat(a.format);
    }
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
