/*
 * Keeps a working copy of the description and shows its species as rows, rebuilding every row from
 * that copy after each change. A click on a row arrives with the row's position, which is
 * remembered while the species editor is open and tells where the edited species goes back.
 * Accepting the dialog sends the whole copy out.
 */
#include "editors/DialogParticules.h"
#include "ui_DialogParticules.h"

#include "editors/ConteneurLignes.h"
#include "editors/DialogEditionParticule.h"
#include "editors/Modale.h"

#include <QIcon>

DialogParticules::DialogParticules(const Experience& simulation, QWidget* parent)
    : QDialog(parent)
    , ui(new Ui::DialogParticules)
    , m_description(simulation)
{
    ui->setupUi(this);
    m_conteneur = new ConteneurLignes(ui->Liste);
    connect(m_conteneur, &ConteneurLignes::boutonClic, this, &DialogParticules::boutonClic);
    refaireLignes();

    setAttribute(Qt::WA_DeleteOnClose);
    connect(this, &QDialog::accepted, this, &DialogParticules::renvoyerDonnees);
}

DialogParticules::~DialogParticules()
{
    delete ui;
}

const QList<ListeDialogEdition*>& DialogParticules::lignes() const
{
    return m_conteneur->lignes();
}

DonneeParticule DialogParticules::nouvelleParticule(int id)
{
    DonneeParticule espece(id);
    espece.setNom(QStringLiteral("Nouvelle particule"));
    espece.setFormule(QStringLiteral("Formule"));
    espece.setCouleur(QColor(64, 64, 64));
    return espece;
}

void DialogParticules::refaireLignes()
{
    // The rows follow the order of particules(), since a row's ID is later used as an index into
    // that same list.
    QList<ConteneurLignes::Element> elements;
    for (const DonneeParticule* espece : m_description.particules())
        elements.append({espece->nom(), espece->couleur()});
    m_conteneur->refaire(elements);
}

// The editor gets a copy; the stored species changes only if it comes back.
void DialogParticules::boutonClic(int ID)
{
    // Kept because the editor's signal carries only the species, not its position.
    m_indiceEdite = ID;
    DonneeParticule copie(*m_description.particule(ID));
    copie.setId(ID);
    auto* editeur = new DialogEditionParticule(copie, this);
    connect(editeur, &DialogEditionParticule::sauvegarder, this,
            &DialogParticules::donneeParticuleRecu);
    Modale::ouvrir(editeur);
}

void DialogParticules::donneeParticuleRecu(DonneeParticule particule)
{
    m_description.remplacerParticule(m_indiceEdite, particule);
    refaireLignes();
}

void DialogParticules::on_Ajout_clicked()
{
    // The current count is the index the appended species will take: with 3 species at 0 to 2, the
    // new one gets id 3.
    m_description.ajouterParticule(nouvelleParticule(m_description.nombreParticules()));
    refaireLignes();
}

void DialogParticules::renvoyerDonnees()
{
    emit sauvegarder(m_description);
}

void DialogParticules::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    m_conteneur->disposer();
}
