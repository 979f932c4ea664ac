/*
 * Edits a private copy of a reaction through rows of participants and a few numeric fields. Row i
 * of a role in m_lignes stands for participant i of that role in m_reaction, so adding or removing
 * must change both together. The numbers typed stay in the widgets until reactionEditee reads them
 * into a fresh copy; accept calls it to check the coefficients, then renvoyerDonnees calls it
 * again to send the result. The rows have no layout manager: disposer places them after each
 * change of rows, tab or size.
 */
#include "editors/DialogEditionReaction.h"
#include "ui_DialogEditionReaction.h"

#include "editors/ListeParticuleReaction.h"

#include <QIcon>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

const int hauteurLigne = 50;
const int largeurMinimale = 430;

} // namespace

// The list is copied but the species are not: its pointers are borrowed and must stay valid as
// long as the dialog.
DialogEditionReaction::DialogEditionReaction(DonneeReaction reaction,
                                             const QList<DonneeParticule*>& especes,
                                             QWidget* parent)
    : QDialog(parent)
    , ui(new Ui::DialogEditionReaction)
    , m_reaction(reaction)
    , m_especes(especes)
{
    ui->setupUi(this);
    // Needs the form's Reaction widget, and must come before the rows, whose parents are the
    // containers it creates.
    construireOnglets();

    for (int role = 0; role < RoleParticipant::nombreRoles; ++role) {
        const QList<double> nombres = RoleParticipant::nombres(m_reaction, role);
        const QList<int> ids = RoleParticipant::ids(m_reaction, role);
        for (int i = 0; i < nombres.size(); ++i)
            nouvelleLigne(role)->setValeurs(nombres.at(i), ids.at(i));
    }

    // The boxes take whatever the simulation file may hold, as it is.
    ui->CinetiqueA->setBornes(DonneeReaction::bornesFacteurPreExponentiel);
    ui->CinetiqueEa->setBornes(DonneeReaction::bornesEnergieActivation);
    ui->TemperatureJ->setBornes(DonneeReaction::bornesEnergieThermique);
    ui->pHA->setBornes(DonneeReaction::bornesPH);
    ui->pHB->setBornes(DonneeReaction::bornesPH);
    ui->Cinetique->setChecked(cinetiqueChoisie(m_reaction));
    ui->CinetiqueA->setValue(m_reaction.facteurPreExponentiel());
    ui->CinetiqueEa->setValue(m_reaction.energieActivation());
    ui->Temperature->setChecked(m_reaction.energieThermique() != 0);
    ui->TemperatureJ->setValue(m_reaction.energieThermique());
    ui->pH->setChecked(influencePHChoisie(m_reaction));
    ui->pHA->setValue(m_reaction.pHA());
    ui->pHB->setValue(m_reaction.pHB());

    setAttribute(Qt::WA_DeleteOnClose);
    connect(this, &QDialog::accepted, this, &DialogEditionReaction::renvoyerDonnees);
    // Connected only now because adding the first tab already changes the current one: disposer
    // would then run while the other roles' containers are still null.
    connect(m_onglets, &QTabWidget::currentChanged, this, &DialogEditionReaction::refaireListe);
    m_onglets->resize(438, 100);
    disposer();
}

// The tabs go first, while this object is whole: taking them down changes
// the current tab, which must not lay out rows any more.
DialogEditionReaction::~DialogEditionReaction()
{
    m_sansDisposition = true;
    // The scroll areas, containers and rows go with the tabs, as their children.
    delete m_onglets;
    delete ui;
}

void DialogEditionReaction::construireOnglets()
{
    auto* boite = new QVBoxLayout(ui->Reaction);
    m_onglets = new QTabWidget(ui->Reaction);
    m_onglets->setObjectName(QStringLiteral("Onglets"));
    const QStringList titres = {QStringLiteral("Réactifs"), QStringLiteral("Produits"),
                                QStringLiteral("Catalyseurs")};
    // Tabs are added in role order, since ajouterParticuleClic takes the current tab's index as
    // the role.
    for (int role = 0; role < RoleParticipant::nombreRoles; ++role) {
        auto* zone = new QScrollArea;
        zone->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        // The container keeps the size disposer gives it, so it can be taller than the area and
        // scroll.
        zone->setWidgetResizable(false);
        m_conteneurs[role] = new QWidget;
        zone->setWidget(m_conteneurs[role]);
        m_onglets->addTab(zone, titres.at(role));
    }
    m_ajout = new QPushButton(QStringLiteral("Ajouter une particule"), ui->Reaction);
    m_ajout->setObjectName(QStringLiteral("AjouterParticule"));
    // A participant is one of the species: without any there is nothing to add.
    m_ajout->setEnabled(!m_especes.isEmpty());
    boite->addWidget(m_onglets);
    boite->addWidget(m_ajout);
    connect(m_ajout, &QPushButton::clicked, this, &DialogEditionReaction::ajouterParticuleClic);
}

ListeParticuleReaction* DialogEditionReaction::nouvelleLigne(int role)
{
    auto* ligne = new ListeParticuleReaction(role == RoleParticipant::Catalyseurs, m_especes,
                                             m_conteneurs[role]);
    m_lignes[role].append(ligne);
    // The signal does not say which row sent it; supprimerParticuleClic finds it by asking each
    // row aSupprimer.
    connect(ligne, &ListeParticuleReaction::supprime, this,
            &DialogEditionReaction::supprimerParticuleClic);
    return ligne;
}

bool DialogEditionReaction::cinetiqueChoisie(const DonneeReaction& reaction)
{
    // These must stay the values reactionEditee writes when the box is unticked, or an unticked
    // reaction would reopen ticked. A reaction with exactly 200 and 0 opens unticked.
    return reaction.facteurPreExponentiel() != 200 || reaction.energieActivation() != 0;
}

bool DialogEditionReaction::influencePHChoisie(const DonneeReaction& reaction)
{
    // The same pair is written by on_pH_clicked to switch the influence off.
    return reaction.pHA() != 1 || reaction.pHB() != -99;
}

void DialogEditionReaction::ajouterParticuleClic()
{
    // The first species is only a starting value: reactionEditee later overwrites it with the
    // row's choice. Without one, nothing is added to either list.
    DonneeParticule* premiere = RoleParticipant::espece(m_especes, 0);
    if (!premiere)
        return;
    const int role = m_onglets->currentIndex();
    RoleParticipant::ajouter(m_reaction, role, premiere);
    // A child created under a visible parent stays hidden until shown; the constructor's rows
    // appear with the dialog.
    nouvelleLigne(role)->show();
    disposer();
}

// From the last row to the first, so that the positions still to be
// examined stay those of their participants.
void DialogEditionReaction::supprimerParticuleClic()
{
    for (int role = 0; role < RoleParticipant::nombreRoles; ++role) {
        QList<ListeParticuleReaction*>& lignes = m_lignes[role];
        for (int i = lignes.size() - 1; i >= 0; --i) {
            if (!lignes.at(i)->aSupprimer())
                continue;
            // The row is still inside its own click.
            lignes.at(i)->hide();
            lignes.at(i)->deleteLater();
            // The row and its participant leave at the same position. Removing only one would make
            // reactionEditee write the later rows' values to the wrong participants.
            lignes.removeAt(i);
            RoleParticipant::supprimer(m_reaction, role, i);
        }
    }
    disposer();
}

void DialogEditionReaction::refaireListe()
{
    disposer();
}

void DialogEditionReaction::disposer()
{
    if (m_sansDisposition)
        return;
    // Tabs 438 wide give rows of 413; tabs 300 wide count as 430 and give 405.
    const int largeur = qMax(m_onglets->width(), largeurMinimale) - 25;
    for (int role = 0; role < RoleParticipant::nombreRoles; ++role) {
        QWidget* conteneur = m_conteneurs[role];
        // Three rows make a container 150 high, with rows at 0, 50 and 100; a role without rows
        // gets height 0.
        conteneur->setFixedSize(largeur, hauteurLigne * m_lignes[role].size());
        for (int i = 0; i < m_lignes[role].size(); ++i) {
            m_lignes[role].at(i)->move(0, hauteurLigne * i);
            m_lignes[role].at(i)->setFixedSize(conteneur->width(), hauteurLigne);
        }
    }
}

void DialogEditionReaction::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    disposer();
}

void DialogEditionReaction::on_Temperature_clicked()
{
    // reactionEditee reads the heat without looking at the box, so unticking must set it to 0.
    if (!ui->Temperature->isChecked())
        ui->TemperatureJ->setValue(0);
}

void DialogEditionReaction::on_pH_clicked()
{
    if (ui->pH->isChecked())
        return;
    ui->pHA->setValue(1);
    ui->pHB->setValue(-99);
}

DonneeReaction DialogEditionReaction::reactionEditee() const
{
    // Works on a copy, because merging duplicates in m_reaction would shift its participants away
    // from their rows while the dialog may still stay open.
    DonneeReaction reaction(m_reaction);
    for (int role = 0; role < RoleParticipant::nombreRoles; ++role) {
        for (int i = 0; i < m_lignes[role].size(); ++i) {
            const ListeParticuleReaction* ligne = m_lignes[role].at(i);
            RoleParticipant::modifier(reaction, role, i, ligne->nombre(),
                                      RoleParticipant::espece(m_especes, ligne->indiceParticule()));
        }
    }
    // Here the box decides, not the fields: unticking leaves the typed numbers in place, and
    // ticking again brings them back into use.
    if (ui->Cinetique->isChecked()) {
        reaction.setFacteurPreExponentiel(ui->CinetiqueA->value());
        reaction.setEnergieActivation(ui->CinetiqueEa->value());
    } else {
        reaction.setFacteurPreExponentiel(200);
        reaction.setEnergieActivation(0);
    }
    reaction.setEnergieThermique(ui->TemperatureJ->value());
    reaction.setPH(ui->pHA->value(), ui->pHB->value());
    // Merging comes last, since the loop above addresses participants by row position.
    reaction.fusionnerDoublons();
    return reaction;
}

// Two rows of one species make one participant: their coefficients added
// must stay what a simulation file holds, or the saved simulation would not
// reopen.
void DialogEditionReaction::accept()
{
    if (!reactionEditee().coefficientsDansBornes()) {
        QMessageBox::warning(this, QStringLiteral("Coefficient trop grand"),
                             QStringLiteral("Les lignes d'une même espèce s'additionnent : le coefficient d'une "
                                            "espèce ne peut pas dépasser %1.")
                                 .arg(DonneeReaction::coefficientMax));
        // Returning before QDialog::accept keeps the dialog open with its rows intact, and nothing
        // is sent.
        return;
    }
    QDialog::accept();
}

void DialogEditionReaction::renvoyerDonnees()
{
    emit sauvegarder(reactionEditee());
}
