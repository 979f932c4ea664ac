#include "instruments/Instrument.h"

#include "instruments/AfficheurSegments.h"
#include "instruments/ImageScene.h"

#include <QFontMetrics>
#include <QPushButton>

Instrument::Instrument(QWidget* parent)
    : QWidget(parent)
{
}

void Instrument::poserImage(const QString& chemin)
{
    m_image = new ImageScene(this);
    m_image->setObjectName(QStringLiteral("image"));
    m_image->move(0, 0);
    changerImage(chemin);
    resize(m_image->size());
}

void Instrument::changerImage(const QString& chemin)
{
    m_image->setImage(chemin);
}

void Instrument::poserAfficheur(int chiffres, const QRect& geometrie, const QString& attente)
{
    m_afficheur = new AfficheurSegments(chiffres, this);
    m_afficheur->setObjectName(QStringLiteral("afficheur"));
    m_afficheur->setFrameShape(QFrame::NoFrame); // the picture draws the window
    // Dark segments on the picture's liquid-crystal glass.
    QPalette encre = m_afficheur->palette();
    encre.setColor(QPalette::WindowText, QColor(0x1b, 0x1f, 0x23));
    m_afficheur->setPalette(encre);
    // The pictures draw the display's window at this place and size.
    m_afficheur->setGeometry(geometrie);
    afficherTexte(attente);
}

void Instrument::afficherTexte(const QString& texte)
{
    m_texte = texte;
    m_afficheur->afficher(texte);
}

// The buttons have fixed sizes: a label that would not fit takes a smaller
// font rather than being cut.
QPushButton* Instrument::poserBouton(const QString& texte, const QRect& geometrie)
{
    auto* bouton = new QPushButton(texte, this);
    bouton->setGeometry(geometrie);
    QFont police = bouton->font();
    while (police.pointSizeF() > 6 && QFontMetrics(police).horizontalAdvance(texte) > geometrie.width() - 10)
        police.setPointSizeF(police.pointSizeF() - 0.5);
    bouton->setFont(police);
    return bouton;
}
