/*
 * Keeps one row widget per species, row i standing for species i of the simulation, and gives the
 * rows their colours, names and published amounts. refaireLignes only adds rows, so effacerLignes
 * must come first when a simulation with fewer species takes over, or surplus rows stay. The
 * drawing reads the boxes back in the same index order.
 */
#include "vue/PanneauEspeces.h"

#include "engine/Geometrie.h"
#include "model/DonneeParticule.h"
#include "model/Experience.h"
#include "vue/ParticuleListe.h"

#include <algorithm>

PanneauEspeces::PanneauEspeces(const Experience* experience, QWidget* parent)
    : QWidget(parent)
    , m_experience(experience)
{
}

void PanneauEspeces::refaireLignes(int hauteurVisible)
{
    const int especes = m_experience->nombreParticules();
    // The size is read before the append, so it is the new row's index: the third row lands at y =
    // 2 x hauteurLigneEspece.
    while (m_lignes.size() < especes) {
        auto* ligne = new ParticuleListe(Geometrie::hauteurLigneEspece * m_lignes.size(), this);
        m_lignes.append(ligne);
        // A child added to a panel already on screen stays hidden until shown.
        ligne->show();
    }
    afficherNoms(m_formules);
    for (int i = 0; i < m_lignes.size() && i < especes; ++i)
        m_lignes.at(i)->setCouleur(m_experience->particule(i)->couleur());

    const int hauteur = Geometrie::hauteurLigneEspece * m_lignes.size();
    const int largeur = hauteurVisible < hauteur ? Geometrie::largeurPanneauDefilant : Geometrie::largeurPanneau;
    setFixedSize(largeur, hauteur);
    for (ParticuleListe* ligne : qAsConst(m_lignes))
        ligne->setFixedSize(largeur, Geometrie::hauteurLigneEspece);
}

void PanneauEspeces::effacerLignes()
{
    qDeleteAll(m_lignes);
    m_lignes.clear();
}

void PanneauEspeces::afficherNoms(bool formules)
{
    m_formules = formules;
    for (int i = 0; i < m_lignes.size() && i < m_experience->nombreParticules(); ++i) {
        const DonneeParticule& espece = *m_experience->particule(i);
        m_lignes.at(i)->setFormule(formules ? espece.formule() : espece.nom());
    }
}

std::vector<bool> PanneauEspeces::especesVisibles() const
{
    std::vector<bool> visibles(m_lignes.size());
    for (int s = 0; s < m_lignes.size(); ++s)
        visibles[s] = m_lignes.at(s)->visibleCoche();
    return visibles;
}

void PanneauEspeces::afficherValeurs(const QStringList& valeurs)
{
    // Rows past the last value keep the text they had.
    const int lignes = std::min(m_lignes.size(), valeurs.size());
    for (int s = 0; s < lignes; ++s)
        m_lignes.at(s)->setValeur(valeurs.at(s));
}
