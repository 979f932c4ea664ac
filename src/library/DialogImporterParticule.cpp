/*
 * Appends the species of the ticked particle files to the caller's Experience. lister makes the
 * rows, each with a function that opens its file on demand, and refaireListe lays them out after a
 * scroll, a resize or an edited search. on_Importer_clicked passes the ticked paths, in list
 * order, to importer, which handles them one by one and carries on after a failure. What was added
 * before or after a refused file therefore stays, and the returned text names only the refusals.
 */
#include "library/DialogImporterParticule.h"
#include "ui_DialogImporterParticule.h"

#include "files/FichierParticule.h"
#include "files/FichierTexte.h"
#include "files/Dossiers.h"
#include "library/DescriptionFichier.h"
#include "library/TexteCourt.h"
#include "model/DonneeParticule.h"
#include "model/Experience.h"

#include <QDir>
#include <QFileInfo>
#include <QIcon>
#include <QMessageBox>
#include <QScrollBar>
#include <algorithm>

namespace {

const int hauteurLigne = 50;
const QString extensionParticule = QStringLiteral(".ovpart");
const QString marquePersonnelle = QStringLiteral(" (personnelle)");

QString ligneOuVide(const FichierTexte& fichier, int i)
{
    // Lines count from 0. A file with too few lines gives an empty text rather than a read past
    // its end.
    return i < fichier.nombreLignes() ? fichier.ligne(i) : QString();
}

} // namespace

DialogImporterParticule::DialogImporterParticule(Experience* experience, QWidget* parent)
    : QDialog(parent)
    , ui(new Ui::DialogImporterParticule)
    , m_experience(experience)
{
    ui->setupUi(this);
    setAttribute(Qt::WA_DeleteOnClose);
    // The rows must exist before the first layout, which builds those in view.
    lister();
    refaireListe();
    connect(ui->Liste->verticalScrollBar(), &QScrollBar::valueChanged, this,
            &DialogImporterParticule::refaireListe);
}

DialogImporterParticule::~DialogImporterParticule()
{
    // Makes refaireListe do nothing from here on, as the rows and then ui are about to go.
    m_fermeture = true;
    qDeleteAll(m_lignes);
    m_lignes.clear();
    delete ui;
}

// Each row shows the formula (line 2) over the name (line 1), of the files
// the import takes: the same checks, made before a byte is read. A file is
// read only when its row comes into view or a search looks at it: a
// library of thousands of species opens at once.
void DialogImporterParticule::lister()
{
    for (const Dossiers::Bibliotheque bibliotheque : {Dossiers::Installee, Dossiers::Utilisateur}) {
        const bool personnelle = bibliotheque == Dossiers::Utilisateur;
        // When both libraries are the same folder, its files are already listed.
        if (personnelle && !Dossiers::bibliothequesDistinctes())
            break;
        const QDir dossier(Dossiers::particules(bibliotheque), QStringLiteral("*") + extensionParticule,
                           QDir::Name | QDir::IgnoreCase, QDir::Files);
        for (const QString& chemin : dossier.entryList()) {
            QString nomBase;
            if (!FichierParticule::entreeDeLaListe(chemin, nomBase, bibliotheque))
                continue;
            const QString complet = dossier.filePath(chemin);
            // The row stores a bare name for a shipped file and a whole path for a user's, a
            // difference importer reads back. The function captures complet by value because it
            // needs the whole path in both cases, and runs after the loop has moved on.
            m_lignes << new DescriptionFichier(
                personnelle ? complet : chemin,
                [complet, personnelle](QString& nom, QString& description) {
                    FichierTexte fichier;
                    // A file that fails to load, or exceeds tailleMax, leaves both texts
                    // untouched; its row stays in the list.
                    if (!fichier.charger(complet, FichierParticule::tailleMax))
                        return;
                    nom = ligneOuVide(fichier, 1);
                    description = personnelle ? ligneOuVide(fichier, 0) + marquePersonnelle : ligneOuVide(fichier, 0);
                },
                ui->Liste->widget());
        }
    }
    // A user's file sits beside the shipped one of the same name, after it.
    std::stable_sort(m_lignes.begin(), m_lignes.end(), [](const DescriptionFichier* a, const DescriptionFichier* b) {
        // Comparing paths rather than displayed names lets the sort run without opening a file.
        // Equal names keep their order of insertion, so the shipped library has to be walked
        // first.
        return QFileInfo(a->chemin()).fileName().compare(QFileInfo(b->chemin()).fileName(), Qt::CaseInsensitive) < 0;
    });
}

void DialogImporterParticule::on_Importer_clicked()
{
    QStringList fichiers;
    for (const DescriptionFichier* ligne : qAsConst(m_lignes))
        if (ligne->estCochee())
            fichiers << ligne->chemin();
    if (fichiers.isEmpty()) {
        reject();
        return;
    }
    const QString erreurs = importer(fichiers);
    // An empty text is the sign of full success; either way the dialog is then accepted, since
    // some species may have been added.
    if (erreurs.isEmpty())
        QMessageBox::information(
            this, QStringLiteral("Chargement"), QStringLiteral("Toutes les particules ont été chargées"));
    else
        QMessageBox::critical(this, QStringLiteral("Erreur(s)"), TexteCourt::messages(erreurs));
    accept();
}

QString DialogImporterParticule::importer(const QStringList& fichiers)
{
    QString erreurs;
    for (const QString& chemin : fichiers) {
        // The user's own files are listed by their whole path.
        const bool personnelle = chemin.contains(QLatin1Char('/'));
        // Takes off the folder and the 7 characters of the extension: /x/eau.ovpart gives eau.
        const QString nomBase = QFileInfo(chemin).fileName().chopped(extensionParticule.size());
        // The count is read again for each file because it is the index the species will have once
        // appended. With 3 species present, the first file gets 3; if it is refused, the next one
        // gets 3 too, otherwise 4.
        DonneeParticule espece(m_experience->nombreParticules());
        QString raison;
        const FichierParticule::Resultat lu = FichierParticule::lire(nomBase, m_experience->nombreParticules(), espece,
            personnelle ? Dossiers::Utilisateur : Dossiers::Installee, &raison);
        // The duplicate test runs only on a species that was really read. It looks at the
        // Experience as it grows, so of two ticked files holding the same ion, the second is
        // refused.
        const int present = lu == FichierParticule::Lu ? m_experience->ionDejaPresent(espece) : -1;
        if (lu != FichierParticule::Lu)
            erreurs += QStringLiteral("\n") + FichierParticule::messageEchec(nomBase, lu, raison);
        else if (present >= 0)
            erreurs += QStringLiteral("\n")
                + FichierParticule::messageIonEnDouble(nomBase, *m_experience->particule(present));
        else
            m_experience->ajouterParticule(espece);
    }
    // Each message starts with a line break, so the first character is dropped: "\nA\nB" becomes
    // "A\nB". With no message the result is still empty.
    return erreurs.mid(1);
}

void DialogImporterParticule::on_Annuler_clicked()
{
    reject();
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
