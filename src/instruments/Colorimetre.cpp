/*
 * Keeps three absorbances, one per light, and shows the one for the chosen colour, either as it is
 * or converted to a transmittance. The index 0, 1 or 2 ties together the buttons, the tints, the
 * stored absorbances and the emitted signal, so their order must stay the same everywhere. New
 * values come in through actualiser, which stores them and then writes the digits through
 * afficher.
 */
#include "instruments/Colorimetre.h"
#include "files/Dossiers.h"

#include "instruments/TexteAfficheur.h"
#include "model/Constantes.h"
#include "model/TexteNombre.h"

#include <QPushButton>
#include <cmath>

namespace {
const int chiffres = 8;
}

Colorimetre::Colorimetre(QWidget* parent)
    : Instrument(parent)
    , m_imageAbsorbance(Dossiers::image(QStringLiteral("colorimetreA.png")))
    , m_imageTransmittance(Dossiers::image(QStringLiteral("colorimetreT.png")))
{
    poserImage(m_imageAbsorbance);
    poserAfficheur(chiffres, QRect(140, 62, 150, 36), QString(chiffres, QLatin1Char('-')));
    m_couleurs[0] = poserBouton(QStringLiteral("Rouge (633 nm)"), QRect(10, 56, 110, 23));
    m_couleurs[1] = poserBouton(QStringLiteral("Vert (528 nm)"), QRect(10, 78, 110, 23));
    m_couleurs[2] = poserBouton(QStringLiteral("Bleu (470 nm)"), QRect(10, 100, 110, 23));
    QPushButton* mode = poserBouton(QStringLiteral("Mode"), QRect(10, 133, 110, 23));
    // The chosen colour's button stays pressed.
    for (QPushButton* bouton : m_couleurs) {
        bouton->setCheckable(true);
        bouton->setAutoExclusive(true);
    }
    // Presses and tints the default button. The signal emitted here comes before code outside the
    // constructor can connect to it, so a listener has to read the initial colour through
    // couleur().
    choisirCouleur(m_couleur);
    connect(m_couleurs[0], &QPushButton::clicked, this, &Colorimetre::rougeClique);
    connect(m_couleurs[1], &QPushButton::clicked, this, &Colorimetre::vertClicked);
    connect(m_couleurs[2], &QPushButton::clicked, this, &Colorimetre::bleuClicked);
    connect(mode, &QPushButton::clicked, this, &Colorimetre::modeClicked);
}

void Colorimetre::actualiser(double rouge, double vert, double bleu)
{
    m_absorbances[0] = rouge;
    m_absorbances[1] = vert;
    m_absorbances[2] = bleu;
    afficher();
}

void Colorimetre::rougeClique()
{
    choisirCouleur(0);
}

void Colorimetre::vertClicked()
{
    choisirCouleur(1);
}

void Colorimetre::bleuClicked()
{
    choisirCouleur(2);
}

// Pressed and tinted with its light: the chosen colour shows at a glance.
void Colorimetre::choisirCouleur(int couleur)
{
    static const QColor teintes[3] = {QColor(0xf2, 0xb8, 0xb8), QColor(0xb8, 0xe6, 0xb8), QColor(0xb8, 0xcc, 0xf2)};
    m_couleur = couleur;
    m_couleurs[couleur]->setChecked(true);
    for (int i = 0; i < 3; ++i) {
        // Starts from a fresh copy of the widget's palette each time, so the button that loses the
        // choice gets its plain look back. setColor without a colour group covers the disabled
        // state too: the tint stays visible while the buttons are locked.
        QPalette teinte = palette();
        teinte.setColor(QPalette::Button, teintes[i]);
        teinte.setColor(QPalette::ButtonText, Qt::black);
        m_couleurs[i]->setPalette(i == couleur ? teinte : palette());
    }
    emit couleurChoisie(couleur);
}

void Colorimetre::modeClicked()
{
    m_modeAbsorbance = !m_modeAbsorbance;
    changerImage(m_modeAbsorbance ? m_imageAbsorbance : m_imageTransmittance);
}

// Only the choice of colour is locked; Mode stays free because it changes the presentation, not
// the colour measured.
void Colorimetre::bloquerBoutons(bool bloquer)
{
    for (QPushButton* bouton : m_couleurs)
        bouton->setEnabled(!bloquer);
}

void Colorimetre::afficher()
{
    const double absorbance = m_absorbances[m_couleur];
    const double x = m_modeAbsorbance ? absorbance : Constantes::transmittancePourcent(absorbance);
    // Every transmittance text ends with a space, in the display's last cell.
    const QString fin = m_modeAbsorbance ? QString() : QStringLiteral(" ");
    QString texte;
    // The order of the tests matters: infinities and NaN go first, then numbers whose text has an
    // exponent. Of those, one below 1, such as 1e-7, is shown as zero, and a large one as an
    // error.
    if (!std::isfinite(x))
        texte = TexteAfficheur::erreur();
    else if (TexteNombre::reel(x).contains(QLatin1Char('e')))
        texte = x < 1 ? TexteAfficheur::fixerDecimales(QStringLiteral("0"), m_modeAbsorbance ? 4 : 3)
                      : TexteAfficheur::erreur();
    else {
        texte = TexteAfficheur::fixerDecimales(TexteNombre::reel(x), m_modeAbsorbance ? 4 : 3);
        // The length counts the decimal point but not the final space, which is added afterwards.
        if (texte.length() > chiffres)
            texte = TexteAfficheur::erreur();
    }
    afficherTexte(texte + fin);
}
