#include "library/DialogImporterParticule.h"
#include "ui_DialogImporterParticule.h"

#include "files/FichierParticule.h"
#include "files/FileText.h"
#include "library/DescriptionFichier.h"
#include "library/TexteCourt.h"
#include "model/DonneeParticule.h"
#include "model/General.h"

#include <QDir>
#include <QIcon>
#include <QMessageBox>
#include <QScrollBar>

namespace {

const int hauteurLigne = 50;
const QString extensionParticule = QStringLiteral(".ovpart");

QString ligneOuVide(const FileText& fichier, int i)
{
    return i < fichier.count() ? fichier.line(i) : QString();
}

} // namespace

DialogImporterParticule::DialogImporterParticule(General* general, QWidget* parent)
    : QDialog(parent)
    , ui(new Ui::DialogImporterParticule)
    , m_general(general)
{
    ui->setupUi(this);
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowIcon(QIcon(QStringLiteral("data/assets/icon.png")));
    lister();
    refaireListe();
    connect(ui->Liste->verticalScrollBar(), &QScrollBar::valueChanged, this,
            &DialogImporterParticule::refaireListe);
}

DialogImporterParticule::~DialogImporterParticule()
{
    m_fermeture = true;
    qDeleteAll(m_lignes);
    m_lignes.clear();
    emit dialogQuit(1);
    delete ui;
}

// Each row shows the formula (line 2) over the name (line 1), of the files
// the import takes: the same checks, made before a byte is read. A file is
// read only when its row comes into view or a search looks at it: a
// library of thousands of species opens at once.
void DialogImporterParticule::lister()
{
    const QDir dossier(FichierParticule::dossier(), QStringLiteral("*") + extensionParticule,
                       QDir::Name | QDir::IgnoreCase, QDir::Files);
    for (const QString& chemin : dossier.entryList()) {
        QString nomBase;
        if (!FichierParticule::entreeDeLaListe(chemin, nomBase))
            continue;
        const QString complet = dossier.filePath(chemin);
        m_lignes << new DescriptionFichier(
            chemin,
            [complet](QString& nom, QString& description) {
                FileText fichier;
                if (!fichier.load(complet, FichierParticule::tailleMax))
                    return;
                nom = ligneOuVide(fichier, 1);
                description = ligneOuVide(fichier, 0);
            },
            ui->Liste->widget());
    }
}

void DialogImporterParticule::on_Importer_clicked()
{
    QStringList fichiers;
    for (const DescriptionFichier* ligne : qAsConst(m_lignes))
        if (ligne->estCochee())
            fichiers << ligne->chemin();
    if (!fichiers.isEmpty()) {
        const QString erreurs = importer(fichiers);
        if (erreurs.isEmpty())
            QMessageBox::information(this, QStringLiteral("Chargement"),
                                     QStringLiteral("Toutes les particules ont été chargées"));
        else
            QMessageBox::critical(this, QStringLiteral("Erreur(s)"), TexteCourt::messages(erreurs));
    }
    close();
}

QString DialogImporterParticule::importer(const QStringList& fichiers)
{
    QString erreurs;
    for (const QString& chemin : fichiers) {
        const QString nomBase = chemin.chopped(extensionParticule.size());
        DonneeParticule espece(m_general->nombreParticules());
        QString raison;
        const FichierParticule::Resultat lu =
            FichierParticule::lire(nomBase, m_general->nombreParticules(), espece, &raison);
        if (lu == FichierParticule::Lu)
            m_general->ajouterParticule(espece);
        else
            erreurs += QStringLiteral("\n") + FichierParticule::messageEchec(nomBase, lu, raison);
    }
    return erreurs.mid(1);
}

void DialogImporterParticule::on_Annuler_clicked()
{
    close();
}

void DialogImporterParticule::on_Recherche_textEdited()
{
    refaireListe();
}

void DialogImporterParticule::refaireListe()
{
    if (!m_fermeture)
        DescriptionFichier::disposer(m_lignes, ui->Liste->widget(), ui->Liste->width(), hauteurLigne,
                                     ui->Recherche->text());
}

void DialogImporterParticule::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    refaireListe();
}
