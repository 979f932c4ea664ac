#include "instruments/Chronometre.h"
#include "files/Dossiers.h"

#include "files/Images.h"
#include "instruments/TexteAfficheur.h"

#include <QPushButton>

namespace {
// Up to 99 hours on the clock, 27 years in seconds: what a cell of a
// legible size allows in the picture.
const int chiffres = 11;
}

Chronometre::Chronometre(Experience* experience, QWidget* parent)
    : Instrument(experience, parent)
{
    poserImage(Images::tiers(Dossiers::image(QStringLiteral("chronometre.png"))));
    poserAfficheur(chiffres, QRect(16, 28, 164, 36), QString(chiffres, QLatin1Char('-')));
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

// While an acquisition runs the stopwatch is the logger's clock: the keys
// S and R, which still reach these slots, must not stop or rewind it.
void Chronometre::startClicked()
{
    if (!m_bloque)
        basculer();
}

void Chronometre::basculer()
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
    if (m_bloque)
        return;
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

void Chronometre::bloquerBoutons(bool bloquer)
{
    m_bloque = bloquer;
    m_start->setEnabled(!bloquer);
    m_reset->setEnabled(!bloquer);
    if (bloquer && m_arrete) {
        basculer();
        m_demarreParAssimilation = true;
    } else if (!bloquer && m_demarreParAssimilation) {
        basculer();
        m_demarreParAssimilation = false;
    }
}

void Chronometre::afficher()
{
    const QString texte = m_modeSecondes ? TexteAfficheur::nombre(valeur(), 3, chiffres)
                                         : TexteAfficheur::horloge(valeur());
    afficherTexte(TexteAfficheur::cases(texte) > chiffres ? TexteAfficheur::erreur() : texte);
}
