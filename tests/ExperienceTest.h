#ifndef EXPERIENCETEST_H
#define EXPERIENCETEST_H

#include "BibliothequeTest.h"
#include "DossierTest.h"
#include "engine/DessinLaboratoire.h"
#include "engine/Geometrie.h"
#include "engine/Laboratoire.h"
#include "files/ErreursLecture.h"
#include "files/FichierSimulation.h"
#include "model/DonneeParticule.h"
#include "model/Experience.h"
#include "model/Remplissage.h"

#include <QColor>
#include <QImage>
#include <QList>
#include <QPainter>
#include <QPair>
#include <QScopedPointer>
#include <QString>

// One experiment of the shipped library, loaded from a copy of it into a
// seeded laboratory without widget, and driven as its description tells
// the student: fills by species formula, tap, ticks.
class ExperienceBibliotheque
{
public:
    using Solution = QList<QPair<QString, double>>;

    // fils: the laboratory's threads, 0 for the machine's.
    explicit ExperienceBibliotheque(const QString& fichier, int fils = 0)
    {
        if (!BibliothequeTest::copier())
            return;
        ErreursLecture erreurs;
        std::unique_ptr<Experience> lu = FichierSimulation::lire(fichier, erreurs);
        if (!lu || !erreurs.estVide())
            return;
        experience = *lu;
        labo.reset(new Laboratoire(&experience, fils));
        labo->setGraine(20240611);
    }
    ~ExperienceBibliotheque()
    {
        labo.reset();
    }

    bool chargee() const { return !labo.isNull(); }
    // The description tells the student this, word for word: a test checks
    // what it claims, and fails once the claim is rewritten.
    bool dit(const QString& passage) const { return experience.description().contains(passage); }

    // Position of the species of that formula, -1 when there is none.
    int indice(const QString& formule) const
    {
        for (int i = 0; i < experience.nombreParticules(); ++i)
            if (experience.particule(i)->formule() == formule)
                return i;
        return -1;
    }
    void remplir(bool becher, double volume, const Solution& solution, double temperature = 25,
                 int maximum = 1)
    {
        QList<int> indices;
        QList<double> concentrations;
        for (const auto& ligne : solution) {
            indices << indice(ligne.first);
            concentrations << ligne.second;
        }
        labo->remplir(Remplissage(becher ? Remplissage::Becher : Remplissage::Burette, maximum, volume, temperature,
            indices, concentrations));
    }
    void ticks(int n)
    {
        for (int i = 0; i < n; ++i)
            robinet = labo->avancer(1.0, robinet);
    }
    // Beaker side, as measured by the last tick.
    int nombre(const QString& formule) const { return labo->nombreBecher(indice(formule)); }
    // Every particle of the species, wherever it is: right after a fill too.
    int particules(const QString& formule) const
    {
        const int i = indice(formule);
        int n = 0;
        for (const ParticuleMobile& p : labo->particules())
            n += p.idEspece() == i ? 1 : 0;
        return n;
    }
    qint64 degage(const QString& formule) const { return labo->gazDegage(indice(formule)); }
    double verse() const { return labo->volumeInitialBurette() - labo->volumeBurette(); }
    // Ticks until the burette has poured that volume (or is empty).
    void verserJusque(double volume)
    {
        while (verse() < volume && labo->volumeBurette() > 0)
            ticks(1);
    }
    // The beaker's liquid as the student sees it: the mean colour of its
    // pixels once the scene is painted.
    QColor couleurVue() const
    {
        QImage image(1700, 1000, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::black);
        {
            QPainter painter(&image);
            DessinLaboratoire dessin(1, 0);
            dessin.peindre(painter, *labo, QColor(140, 140, 140), {});
        }
        const int haut = Geometrie::surfaceBecher(labo->volumeBecher(), labo->facteurBecher()) + 3;
        double r = 0, g = 0, b = 0;
        int n = 0;
        for (int y = haut; y <= Geometrie::becherFond; ++y)
            for (int x = Geometrie::becherGauche; x <= Geometrie::becherDroite; ++x) {
                const QRgb c = image.pixel(x, y);
                r += qRed(c);
                g += qGreen(c);
                b += qBlue(c);
                ++n;
            }
        return n == 0 ? QColor() : QColor(qRound(r / n), qRound(g / n), qRound(b / n));
    }

    DossierTest dossier;
    Experience experience;
    QScopedPointer<Laboratoire> labo;
    int robinet = 100;
};

#endif
