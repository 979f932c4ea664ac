/*
 * Does for reactions what the species list does for species: rows are rebuilt from a working copy,
 * and a clicked position is held until the editor's result replaces the reaction there. The
 * reaction editor also receives the species of this working copy, from which its participants are
 * chosen.
 */
#include "editors/DialogReactions.h"
#include "ui_DialogReactions.h"

#include "editors/ConteneurLignes.h"
#include "editors/DialogEditionReaction.h"
#include "editors/Modale.h"

#include <QIcon>

DialogReactions::DialogReactions(const Experience& simulation, QWidget* parent)
    : QDialog(parent)
    , ui(new Ui::DialogReactions)
    , m_description(simulation)
{
    ui->setupUi(this);
    m_conteneur = new ConteneurLignes(ui->Liste);
    connect(m_conteneur, &ConteneurLignes::boutonClic, this, &DialogReactions::boutonClic);
    // One check is enough, since nothing in this dialog adds or removes species.
    ui->Ajout->setEnabled(m_description.nombreParticules() > 0);
    refaireLignes();

    setAttribute(Qt::WA_DeleteOnClose);
    connect(this, &QDialog::accepted, this, &DialogReactions::renvoyerDonnees);
}

DialogReactions::~DialogReactions()
{
    delete ui;
}

const QList<ListeDialogEdition*>& DialogReactions::lignes() const
{
    return m_conteneur->lignes();
}

DonneeReaction DialogReactions::copiePourEditeur(const DonneeReaction& reaction, int id)
{
    DonneeReaction copie(reaction);
    // The id is set to the row's position, whatever id the stored reaction carried.
    copie.setId(id);
    return copie;
}

void DialogReactions::refaireLignes()
{
    QList<ConteneurLignes::Element> elements;
    for (const DonneeReaction* reaction : m_description.reactions())
        elements.append({reaction->equation(), reaction->couleurProduits()});
    m_conteneur->refaire(elements);
}

void DialogReactions::boutonClic(int ID)
{
    m_indiceEdite = ID;
    // The reaction is copied but the species are passed as pointers into m_description, so they
    // must stay alive while the editor is open.
    auto* editeur = new DialogEditionReaction(copiePourEditeur(*m_description.reaction(ID), ID),
                                              m_description.particules(), this);
    connect(editeur, &DialogEditionReaction::sauvegarder, this,
            &DialogReactions::donneeReactionRecu);
    Modale::ouvrir(editeur);
}

void DialogReactions::donneeReactionRecu(DonneeReaction reaction)
{
    m_description.remplacerReaction(m_indiceEdite, reaction);
    refaireLignes();
}

void DialogReactions::on_Ajout_clicked()
{
    // A new reaction starts without participants and takes the next position as id: with 2
    // reactions stored, it gets 2.
    m_description.ajouterReaction(DonneeReaction(m_description.nombreReactions()));
    refaireLignes();
}

void DialogReactions::renvoyerDonnees()
{
    emit sauvegarder(m_description);
}

void DialogReactions::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    m_conteneur->disposer();
}
