#include "library/DialogChargerSimulation.h"
#include "ui_DialogChargerSimulation.h"

#include "library/DescriptionFichier.h"
#include "files/ErreursLecture.h"
#include "library/TexteCourt.h"
#include "files/FichierSimulation.h"
#include "model/General.h"

#include <QDir>
#include <QIcon>
#include <QMessageBox>
#include <QScrollBar>
#include <QMetaMethod>

namespace {

const int hauteurLigne = 100;

} // namespace

DialogChargerSimulation::DialogChargerSimulation(General* general, QWidget* parent)
    : QDialog(parent)
    , ui(new Ui::DialogChargerSimulation)
    , m_general(general)
{
    ui->setupUi(this);
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowIcon(QIcon(QStringLiteral("data/assets/icon.png")));

    QWidget* conteneur = ui->Liste->widget();
    for (const Entree& entree : listerBibliotheque()) {
        // The boxes are built when the row comes into view.
        const QString nom = entree.nom;
        const QString description = entree.lisible ? entree.description : QStringLiteral("Fichier corrompu");
        DescriptionFichier* ligne = new DescriptionFichier(
            entree.chemin, [nom, description](QString& n, QString& d) { n = nom; d = description; }, conteneur);
        if (entree.lisible)
            connect(ligne, &DescriptionFichier::coche, this, &DialogChargerSimulation::simulationCoche);
        else
            ligne->setEnabled(false);
        m_lignes << ligne;
    }
    refaireListe();
    connect(ui->Liste->verticalScrollBar(), &QScrollBar::valueChanged, this,
            &DialogChargerSimulation::refaireListe);
}

// Emitted from here so that every way of closing the dialog hands the
// result over exactly once.
DialogChargerSimulation::~DialogChargerSimulation()
{
    m_fermeture = true;
    qDeleteAll(m_lignes);
    m_lignes.clear();

    General* charge = m_charge;
    m_charge = nullptr;
    // Nobody to take it over: it would be lost.
    if (charge && !isSignalConnected(QMetaMethod::fromSignal(&DialogChargerSimulation::dialogQuit))) {
        charge->detruireContenu();
        delete charge;
        charge = nullptr;
    }
    emit dialogQuit(3, charge);
    delete ui;
}

QString DialogChargerSimulation::cheminCoche() const
{
    for (const DescriptionFichier* ligne : m_lignes)
        if (ligne->estCochee())
            return ligne->chemin();
    return QString();
}

QList<DialogChargerSimulation::Entree> DialogChargerSimulation::listerBibliotheque()
{
    QList<Entree> entrees;
    const QDir dossier(FichierSimulation::dossier(), QStringLiteral("*.ovsim"),
                       QDir::Name | QDir::IgnoreCase, QDir::Files);
    // The loader's own checks: a file it would refuse whole is not offered.
    for (const QString& chemin : dossier.entryList()) {
        FichierSimulation::Entete entete;
        if (FichierSimulation::entreeDeLaListe(chemin, entete))
            entrees << Entree{entete.nom, entete.description, chemin, entete.complet};
    }
    return entrees;
}

QString DialogChargerSimulation::titreErreur(const General* charge, const QString& erreurs)
{
    if (!charge)
        return QStringLiteral("Erreur");
    return erreurs.isEmpty() ? QString() : QStringLiteral("Erreur(s)");
}

void DialogChargerSimulation::on_Importer_clicked()
{
    const QString chemin = cheminCoche();
    if (!chemin.isEmpty()) {
        ErreursLecture erreurs;
        General* charge = FichierSimulation::lire(chemin, erreurs);
        const QString titre = titreErreur(charge, erreurs.texte());
        if (!titre.isEmpty())
            QMessageBox::critical(this, titre, TexteCourt::messages(erreurs));
        if (m_charge) {
            m_charge->detruireContenu();
            delete m_charge;
        }
        m_charge = charge;
    }
    close();
}

void DialogChargerSimulation::on_Annuler_clicked()
{
    close();
}

void DialogChargerSimulation::on_Recherche_textEdited()
{
    refaireListe();
}

void DialogChargerSimulation::simulationCoche(QString chemin)
{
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
