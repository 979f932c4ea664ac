/*
 * Holds a private copy of the description and lets it be changed in three ways: the species
 * editor, the reaction editor and the switch to pH mode. Each child editor hands back a whole
 * description through its sauvegarder signal, and donneeRecu stores it for the next editor to
 * start from. Nothing reaches the caller until OK emits the final state; Cancel emits annuler and
 * the copy goes away with the dialog.
 */
#include "editors/DialogSimulation.h"
#include "ui_DialogSimulation.h"

#include "editors/DialogParticules.h"
#include "editors/DialogReactions.h"
#include "editors/Modale.h"
#include "model/DonneeParticule.h"
#include "model/DonneeReaction.h"

#include <QIcon>
#include <QMessageBox>

namespace {

// Properties not set here keep the values the DonneeParticule constructor gives them.
DonneeParticule ion(int id, const QString& nom, const QString& formule, const QColor& couleur,
                    double conductivite, int typeIon)
{
    DonneeParticule espece(id);
    espece.setNom(nom);
    espece.setFormule(formule);
    espece.setCouleur(couleur);
    espece.setConductiviteMolaire(conductivite);
    espece.setTypeIon(typeIon);
    return espece;
}

} // namespace

DialogSimulation::DialogSimulation(const Experience& simulation, QWidget* parent)
    : QDialog(parent)
    , ui(new Ui::DialogSimulation)
    , m_description(simulation)
{
    ui->setupUi(this);
    // A description already in pH mode must not go through activerModePH again, which would append
    // a second neutralisation reaction.
    ui->pH->setEnabled(!m_description.modePH());

    setAttribute(Qt::WA_DeleteOnClose);
    connect(this, &QDialog::accepted, this, &DialogSimulation::renvoyerDonnees);
    connect(this, &QDialog::rejected, this, &DialogSimulation::envoyerAnnuler);
}

DialogSimulation::~DialogSimulation()
{
    delete ui;
}

// The two tests guard the ions only: the reaction is appended on every call, so call this once per
// description.
void DialogSimulation::activerModePH(Experience& simulation)
{
    simulation.setModePH(true);
    // An ion imported before is the one the pH is read from: only a missing
    // one is added, a second would hold ions the pH meter does not see.
    if (simulation.indiceHydroxonium() < 0)
        simulation.ajouterParticule(ion(simulation.nombreParticules(), QStringLiteral("Ion Hydroxonium"),
            QStringLiteral("H3O+"), QColor(196, 98, 98), 34.97, -1));
    // The count is read again after the first addition, so each id is the position the ion takes:
    // with 3 species and both ions missing, they get 3 and 4.
    if (simulation.indiceHydroxyde() < 0)
        simulation.ajouterParticule(ion(simulation.nombreParticules(), QStringLiteral("Ion Hydroxyde"),
            QStringLiteral("HO-"), QColor(98, 98, 196), 19.85, 1));

    // The reactants are the species the description now holds, not the
    // temporaries above.
    DonneeReaction eau(simulation.nombreReactions());
    // Both lookups need the additions above, since an absent ion has a negative index. The ions
    // react one for one and no product is declared.
    eau.ajouterReactif(1, simulation.particule(simulation.indiceHydroxonium()));
    eau.ajouterReactif(1, simulation.particule(simulation.indiceHydroxyde()));
    simulation.ajouterReaction(eau);
}

void DialogSimulation::on_pH_clicked()
{
    const auto reponse = QMessageBox::question(this, QStringLiteral("Action irréversible"),
                                               QStringLiteral("Activer le mode pH ?"),
                                               QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
    // Any answer but Yes, which is not the default button, leaves the description untouched.
    if (reponse != QMessageBox::Yes)
        return;
    activerModePH(m_description);
    ui->pH->setEnabled(false);
}

void DialogSimulation::on_Particules_clicked()
{
    auto* editeur = new DialogParticules(m_description, this);
    connect(editeur, &DialogParticules::sauvegarder, this, &DialogSimulation::donneeRecu);
    Modale::ouvrir(editeur);
}

void DialogSimulation::on_Interactions_clicked()
{
    auto* editeur = new DialogReactions(m_description, this);
    connect(editeur, &DialogReactions::sauvegarder, this, &DialogSimulation::donneeRecu);
    Modale::ouvrir(editeur);
}

// Replaces the description outright, with no merging, so an editor must return the parts it did
// not change as well.
void DialogSimulation::donneeRecu(Experience simulation)
{
    m_description = std::move(simulation);
}

void DialogSimulation::renvoyerDonnees()
{
    emit sauvegarder(m_description);
}

void DialogSimulation::envoyerAnnuler()
{
    emit annuler();
}
