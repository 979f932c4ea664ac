/*
 * Fills a scroll area with one row per item and sizes the rows by hand; refaire ends in disposer,
 * which settles the widths.
 */
#include "editors/ConteneurLignes.h"

#include "editors/ListeDialogEdition.h"

#include <QScrollArea>

ConteneurLignes::ConteneurLignes(QScrollArea* zone)
    : m_zone(zone)
{
    m_zone->setWidget(this);
}

void ConteneurLignes::refaire(const QList<Element>& elements)
{
    qDeleteAll(m_lignes);
    m_lignes.clear();
    for (int i = 0; i < elements.size(); ++i) {
        auto* ligne = new ListeDialogEdition(i, elements.at(i).first, elements.at(i).second, this);
        // The width of 681 is provisional: disposer replaces it below.
        ligne->setGeometry(0, hauteurLigne * i, 681, hauteurLigne);
        ligne->show();
        connect(ligne, &ListeDialogEdition::boutonClic, this, &ConteneurLignes::boutonClic);
        m_lignes.append(ligne);
    }
    disposer();
}

void ConteneurLignes::disposer()
{
    const int n = m_lignes.size();
    const int largeur = m_zone->width() - marge(m_zone->height(), n);
    for (ListeDialogEdition* ligne : qAsConst(m_lignes))
        ligne->resize(largeur, hauteurLigne);
    setFixedSize(largeur, hauteurLigne * n);
}

int ConteneurLignes::marge(int hauteurZone, int nombreLignes)
{
    // In a 300 px area, 7 rows (315 px) overflow and cost 19 px of width; 6 rows (270 px) fit and
    // cost 2.
    return hauteurZone < hauteurLigne * nombreLignes ? 19 : 2;
}
