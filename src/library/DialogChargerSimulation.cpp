/*
 * Lists the simulations of one or two library folders, keeps a single row ticked and loads the
 * file behind it. listerBibliotheque gathers and sorts the entries, the constructor turns them
 * into rows, and refaireListe lays these out again after a scroll, a resize or an edited search. A
 * row's path also tells which library it belongs to, and on_Importer_clicked relies on that to
 * load it. The result stays in m_charge, which owns the object that chargee sends by reference.
 */
#include "library/DialogChargerSimulation.h"
#include "ui_DialogChargerSimulation.h"

#include "library/DescriptionFichier.h"
#include "files/ErreursLecture.h"
#include "library/TexteCourt.h"
#include "files/FichierSimulation.h"
#include "files/Dossiers.h"
#include "model/Experience.h"

#include <QDir>
#include <QFileInfo>
#include <QIcon>
#include <QMessageBox>
#include <QScrollBar>
#include <algorithm>

namespace {

const int hauteurLigne = 100;
const QString marquePersonnelle = QStringLiteral(" (personnelle)");

} // namespace

DialogChargerSimulation::DialogChargerSimulation(QWidget* parent)
    : QDialog(parent)
    , ui(new Ui::DialogChargerSimulation)
{
    ui->setupUi(this);
    setAttribute(Qt::WA_DeleteOnClose);

    QWidget* conteneur = ui->Liste->widget();
    for (const Entree& entree : listerBibliotheque()) {
        // The boxes are built when the row comes into view.
        const QString nom = entree.nom;
        // An unreadable file keeps its place in the list with this text, but its row is disabled
        // and not connected, so the user cannot tick it.
        const QString description = entree.lisible ? entree.description : QStringLiteral("Fichier corrompu");
        // The texts are captured by value: the row may ask for them long after the loop has
        // destroyed the entries.
        DescriptionFichier* ligne = new DescriptionFichier(
            entree.chemin, [nom, description](QString& n, QString& d) { n = nom; d = description; }, conteneur);
        if (entree.lisible)
            connect(ligne, &DescriptionFichier::coche, this, &DialogChargerSimulation::simulationCoche);
        else
            ligne->setEnabled(false);
        m_lignes << ligne;
    }
    refaireListe();
    // Rows are built as they come into view, so without this connection those reached by scrolling
    // would stay bare.
    connect(ui->Liste->verticalScrollBar(), &QScrollBar::valueChanged, this,
            &DialogChargerSimulation::refaireListe);
}

DialogChargerSimulation::~DialogChargerSimulation()
{
    // Set first, so that a scroll or resize during the teardown does not make refaireListe use
    // deleted rows or ui.
    m_fermeture = true;
    qDeleteAll(m_lignes);
    m_lignes.clear();
    delete ui;
}

QString DialogChargerSimulation::cheminCoche() const
{
    // The first ticked row is enough, since simulationCoche unticks the others.
    for (const DescriptionFichier* ligne : m_lignes)
        if (ligne->estCochee())
            return ligne->chemin();
    return QString();
}

QList<DialogChargerSimulation::Entree> DialogChargerSimulation::listerBibliotheque()
{
    QList<Entree> entrees;
    for (const Dossiers::Bibliotheque bibliotheque : {Dossiers::Installee, Dossiers::Utilisateur}) {
        const bool personnelle = bibliotheque == Dossiers::Utilisateur;
        // With one folder serving as both libraries, a second pass would list each file twice.
        if (personnelle && !Dossiers::bibliothequesDistinctes())
            break;
        const QDir dossier(Dossiers::simulations(bibliotheque), QStringLiteral("*.ovsim"),
                           QDir::Name | QDir::IgnoreCase, QDir::Files);
        // The loader's own checks: a file it would refuse whole is not offered.
        for (const QString& chemin : dossier.entryList()) {
            FichierSimulation::Entete entete;
            // A false return drops the file; a true one with complet false keeps it, as an
            // unreadable entry.
            if (FichierSimulation::entreeDeLaListe(chemin, entete, bibliotheque))
                entrees << Entree{personnelle ? entete.nom + marquePersonnelle : entete.nom, entete.description,
                                  personnelle ? dossier.filePath(chemin) : chemin, entete.complet};
        }
    }
    // A user's file sits beside the shipped one of the same name, after it.
    std::stable_sort(entrees.begin(), entrees.end(), [](const Entree& a, const Entree& b) {
        // Folders are left out of the comparison, so a shipped a.ovsim and a user's /x/A.ovsim
        // count as equal. The stable sort then keeps them in the order they were added, shipped
        // first.
        return QFileInfo(a.chemin).fileName().compare(QFileInfo(b.chemin).fileName(), Qt::CaseInsensitive) < 0;
    });
    return entrees;
}

QString DialogChargerSimulation::titreErreur(const Experience* charge, const QString& erreurs)
{
    // No object means the load failed; an object with messages was loaded all the same, and
    // on_Importer_clicked still sends it after showing them.
    if (!charge)
        return QStringLiteral("Erreur");
    return erreurs.isEmpty() ? QString() : QStringLiteral("Erreur(s)");
}

void DialogChargerSimulation::on_Importer_clicked()
{
    const QString chemin = cheminCoche();
    if (!chemin.isEmpty()) {
        ErreursLecture erreurs;
        // The user's own files are listed by their whole path.
        const bool personnelle = chemin.contains(QLatin1Char('/'));
        // The folder is cut off and replaced by the library choice: /x/a.ovsim becomes a.ovsim in
        // Utilisateur.
        std::unique_ptr<Experience> charge = FichierSimulation::lire(QFileInfo(chemin).fileName(), erreurs,
                                                  personnelle ? Dossiers::Utilisateur : Dossiers::Installee);
        const QString titre = titreErreur(charge.get(), erreurs.texte());
        if (!titre.isEmpty())
            QMessageBox::critical(this, titre, TexteCourt::messages(erreurs));
        m_charge = std::move(charge);
    }
    // Reached with nothing ticked as well as after a failed load.
    if (!m_charge) {
        reject();
        return;
    }
    emit chargee(*m_charge);
    accept();
}

void DialogChargerSimulation::on_Annuler_clicked()
{
    reject();
}

void DialogChargerSimulation::on_Recherche_textEdited()
{
    refaireListe();
}

void DialogChargerSimulation::simulationCoche(QString chemin)
{
    // Paths tell apart even two files of the same name, as only the user's has its folder.
    // Unticking does not emit coche, so this slot is not called again from here.
    for (DescriptionFichier* ligne : m_lignes)
        if (ligne->chemin() != chemin)
            ligne->setCochee(false);
}

void DialogChargerSimulation::refaireListe()
{
    if (!m_fermeture)
        DescriptionFichier::disposer(m_lignes, ui->Liste->widget(), ui->Liste->width(), hauteurLigne,
                                     ui->Recherche->text());
}

void DialogChargerSimulation::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    refaireListe();
}
