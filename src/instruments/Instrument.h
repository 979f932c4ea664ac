#ifndef INSTRUMENT_H
#define INSTRUMENT_H

#include <QWidget>

class ImageScene;
class AfficheurSegments;
class QPushButton;

// Base of the meters: a picture of the device with a seven-segment display
// on it, over the laboratory. It only displays what the laboratory gives it:
// nothing reads a measure back from a meter.
class Instrument : public QWidget
{
    Q_OBJECT

public:
    explicit Instrument(QWidget* parent);

    // What the display shows now.
    QString texteAffiche() const { return m_texte; }

protected:
    // The picture of that file at one third of its size, crisp at any
    // scale; the meter takes its size.
    void poserImage(const QString& chemin);
    void changerImage(const QString& chemin);
    // The display fills the window its picture draws for it.
    void poserAfficheur(int chiffres, const QRect& geometrie, const QString& attente);
    void afficherTexte(const QString& texte);
    QPushButton* poserBouton(const QString& texte, const QRect& geometrie);

private:
    ImageScene* m_image = nullptr;
    AfficheurSegments* m_afficheur = nullptr;
    QString m_texte;
};

#endif
