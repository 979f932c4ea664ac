#include "instruments/Instrument.h"

#include <QLCDNumber>
#include <QLabel>
#include <QPushButton>

Instrument::Instrument(General* general, QWidget* parent)
    : QWidget(parent)
    , m_general(general)
{
}

void Instrument::poserImage(const QPixmap& image)
{
    m_image = new QLabel(this);
    m_image->setObjectName(QStringLiteral("image"));
    m_image->move(0, 0);
    changerImage(image);
    resize(image.size());
}

void Instrument::changerImage(const QPixmap& image)
{
    m_image->setPixmap(image);
    m_image->resize(image.size());
}

void Instrument::poserAfficheur(int chiffres, const QPoint& position, const QString& attente)
{
    m_afficheur = new QLCDNumber(chiffres, this);
    m_afficheur->setObjectName(QStringLiteral("afficheur"));
    m_afficheur->setSmallDecimalPoint(true);
    m_afficheur->setFrameShape(QFrame::NoFrame); // the picture draws the window
    m_afficheur->setPalette(QPalette(Qt::black));
    m_afficheur->move(position);
    afficherTexte(attente);
}

void Instrument::afficherTexte(const QString& texte)
{
    m_texte = texte;
    m_afficheur->display(texte);
}

QPushButton* Instrument::poserBouton(const QString& texte, const QRect& geometrie)
{
    auto* bouton = new QPushButton(texte, this);
    bouton->setGeometry(geometrie);
    return bouton;
}
