#ifndef PILOTAGEANALYSE_H
#define PILOTAGEANALYSE_H

#include "analyse/AcquisitionsOrdinateur.h"
#include "analyse/AnalyseCourbe.h"

#include <QSize>
#include <QWidget>

// The data logger as its analysis window drives it: the runs, the analysis
// and its choices, the reading cursor, the grid, the picture and the runs'
// files. The window knows the logger only through it, and shows it again
// on its signal and on the runs'.
class PilotageAnalyse : public QWidget
{
    Q_OBJECT

public:
    using QWidget::QWidget;

    virtual const AcquisitionsOrdinateur& modele() const = 0;

    virtual const AnalyseCourbe& analyse() const = 0;
    // -1: the latest run.
    virtual int acquisitionAnalysee() const = 0;
    virtual void setAcquisitionAnalysee(int indice) = 0;
    virtual void setDeriveeAffichee(bool affichee) = 0;
    virtual void setVoisins(int voisins) = 0;
    virtual void setEquivalenceDerivee(bool cherchee) = 0;
    virtual void effacerPlages() = 0;
    virtual QStringList resultatsAnalyse() const = 0;
    virtual bool grille() const = 0;
    virtual void setGrille(bool grille) = 0;
    // "x ; left ; right" of the reading cursor's sample; empty without one.
    virtual QString texteLecture() const = 0;

    // A PNG or SVG picture (by the file's suffix) of the given size.
    virtual bool enregistrerImage(const QString& fichier, const QSize& taille, QString* raison = nullptr) const = 0;
    // Once saved, the runs have nothing to lose.
    virtual bool sauvegarderAcquisitions(const QString& fichier, QString* raison = nullptr) = 0;
    virtual bool ouvrirAcquisitions(const QString& fichier, QString& erreur) = 0;

signals:
    // The analysis, its choices or the reading cursor changed.
    void analyseChangee();
};

#endif
