#ifndef INSTRUMENT_H
#define INSTRUMENT_H

#include <QPixmap>
#include <QWidget>

class Experience;
class QLabel;
class AfficheurSegments;
class QPushButton;

// Base of the meters: a picture of the device with a seven-segment display
// on it, over the laboratory. It keeps its last reading, which the data
// logger reads through the engine.
class Instrument : public QWidget
{
    Q_OBJECT

public:
    Instrument(Experience* experience, QWidget* parent);

    double valeur() const { return m_valeur; }
    // What the display shows now.
    QString texteAffiche() const { return m_texte; }

protected:
    void setValeur(double valeur) { m_valeur = valeur; }
    Experience* experience() const { return m_experience; }

    // The picture at one third of its size; the meter takes its size.
    void poserImage(const QPixmap& image);
    void changerImage(const QPixmap& image);
    // The display fills the window its picture draws for it.
    void poserAfficheur(int chiffres, const QRect& geometrie, const QString& attente);
    void afficherTexte(const QString& texte);
    QPushButton* poserBouton(const QString& texte, const QRect& geometrie);

private:
    Experience* m_experience;
    double m_valeur = 0;
    QLabel* m_image = nullptr;
    AfficheurSegments* m_afficheur = nullptr;
    QString m_texte;
};

#endif
