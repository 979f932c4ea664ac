#include "instruments/Chronometre.h"
#include "files/Dossiers.h"

#include "engine/Images.h"
#include "instruments/TexteAfficheur.h"

#include <QPushButton>

namespace {
const int chiffres = 16;
}

Chronometre::Chronometre(General* general, QWidget* parent)
    : Instrument(general, parent)
{
    poserImage(Images::tiers(Dossiers::image(QStringLiteral("chronometre.png"))));
    poserAfficheur(chiffres, QPoint(25, 30), QString(chiffres, QLatin1Char('-')));
    m_start = poserBouton(QStringLiteral("[S]tart"), QRect(195, 8, 65, 23));
    m_reset = poserBouton(QStringLiteral("[R]eset"), QRect(195, 30, 65, 23));
    QPushButton* mode = poserBouton(QStringLiteral("[M]ode"), QRect(195, 52, 65, 23));
    connect(m_start, &QPushButton::clicked, this, &Chronometre::startClicked);
    connect(m_reset, &QPushButton::clicked, this, &Chronometre::resetClicked);
    connect(mode, &QPushButton::clicked, this, &Chronometre::modeClicked);
}

double Chronometre::lecture() const
{
    return m_tempsActuel - m_origine + m_decalage;
}

void Chronometre::actualiser(int tempsMs)
{
    m_tempsActuel = tempsMs / 1000.0;
    if (m_arrete)
        return;
    setValeur(lecture());
    afficher();
}

void Chronometre::retirerRetard(double ms)
{
    m_decalage -= ms / 1000.0;
}

void Chronometre::startClicked()
{
    if (m_arrete) {
        m_origine = m_tempsActuel;
        m_decalage = m_valeurFigee;
    } else {
        m_valeurFigee = lecture();
    }
    m_arrete = !m_arrete;
}

void Chronometre::resetClicked()
{
    m_origine = m_tempsActuel;
    m_decalage = 0;
    m_valeurFigee = 0;
    setValeur(0);
    afficher();
}

void Chronometre::modeClicked()
{
    m_modeSecondes = !m_modeSecondes;
    afficher();
}

// The keys S and R still reach the slots while the buttons are locked.
void Chronometre::bloquerBoutons(bool bloquer)
{
    m_start->setEnabled(!bloquer);
    m_reset->setEnabled(!bloquer);
    if (bloquer && m_arrete) {
        startClicked();
        m_demarreParAssimilation = true;
    } else if (!bloquer && m_demarreParAssimilation) {
        startClicked();
        m_demarreParAssimilation = false;
    }
}

void Chronometre::afficher()
{
    if (!m_modeSecondes) {
        afficherTexte(TexteAfficheur::horloge(valeur()));
        return;
    }
    const QString texte = TexteAfficheur::nombre(valeur(), 3, chiffres);
    afficherTexte(texte.length() > chiffres + 1 ? TexteAfficheur::erreur() : texte);
}
