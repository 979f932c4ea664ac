#ifndef COLORIMETRE_H
#define COLORIMETRE_H

#include "instruments/Instrument.h"

// Reads the absorbance of the beaker's solution for red, green or blue
// light, shown as absorbance or as transmittance in percent. The chosen
// colour goes to the laboratory, whose measures carry its absorbance.
class Colorimetre : public Instrument
{
    Q_OBJECT

public:
    explicit Colorimetre(QWidget* parent);

    void actualiser(double rouge, double vert, double bleu);

    int couleur() const { return m_couleur; }
    bool modeAbsorbance() const { return m_modeAbsorbance; }

public slots:
    void rougeClique();
    void vertClicked();
    void bleuClicked();
    void modeClicked();
    void bloquerBoutons(bool bloquer);

signals:
    void couleurChoisie(int couleur);

private:
    void afficher();
    void choisirCouleur(int couleur);

    // The pictures' files.
    QString m_imageAbsorbance;
    QString m_imageTransmittance;
    QPushButton* m_couleurs[3];
    double m_absorbances[3] = {0, 0, 0};
    int m_couleur = 0; // 0 red, 1 green, 2 blue
    bool m_modeAbsorbance = true;
};

#endif
