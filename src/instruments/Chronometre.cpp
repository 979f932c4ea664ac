/*
 * Shows the reading of a stopwatch object on a digit display and passes the clicks on its buttons
 * back to that object. The stopwatch keeps the time; the face holds only the choice between
 * seconds and clock format. Reset and Mode redraw at once through actualiser, which reads the
 * stopwatch afresh, while Start only forwards the click.
 */
#include "instruments/Chronometre.h"
#include "files/Dossiers.h"

#include "engine/Chronometrage.h"
#include "instruments/TexteAfficheur.h"

#include <QPushButton>

namespace {
// Up to 99 hours on the clock, 27 years in seconds: what a cell of a
// legible size allows in the picture.
const int chiffres = 11;
}

Chronometre::Chronometre(Chronometrage& chronometrage, QWidget* parent)
    : Instrument(parent)
    , m_chronometrage(chronometrage)
{
    poserImage(Dossiers::image(QStringLiteral("chronometre.png")));
    poserAfficheur(chiffres, QRect(16, 28, 164, 36), QString(chiffres, QLatin1Char('-')));
    m_start = poserBouton(QStringLiteral("[S]tart"), QRect(195, 8, 65, 23));
    m_reset = poserBouton(QStringLiteral("[R]eset"), QRect(195, 30, 65, 23));
    QPushButton* mode = poserBouton(QStringLiteral("[M]ode"), QRect(195, 52, 65, 23));
    connect(m_start, &QPushButton::clicked, this, &Chronometre::startClicked);
    connect(m_reset, &QPushButton::clicked, this, &Chronometre::resetClicked);
    connect(mode, &QPushButton::clicked, this, &Chronometre::modeClicked);
}

void Chronometre::startClicked()
{
    m_chronometrage.demarrerOuArreter();
}

void Chronometre::resetClicked()
{
    m_chronometrage.remettreAZero();
    actualiser();
}

void Chronometre::modeClicked()
{
    m_modeSecondes = !m_modeSecondes;
    actualiser();
}

// Locks the stopwatch object along with its two buttons. Mode stays usable, since it only changes
// how the reading is written.
void Chronometre::bloquerBoutons(bool bloquer)
{
    m_chronometrage.bloquer(bloquer);
    m_start->setEnabled(!bloquer);
    m_reset->setEnabled(!bloquer);
}

void Chronometre::actualiser()
{
    const double valeur = m_chronometrage.lecture();
    const QString texte = m_modeSecondes ? TexteAfficheur::nombre(valeur, 3, chiffres)
                                         : TexteAfficheur::horloge(valeur);
    // Both formats pass this test: a text needing 12 cells or more gives way to the error text.
    afficherTexte(TexteAfficheur::cases(texte) > chiffres ? TexteAfficheur::erreur() : texte);
}
