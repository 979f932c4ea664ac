#ifndef ENREGISTREMENTORDINATEUR_H
#define ENREGISTREMENTORDINATEUR_H

#include <QString>
#include <QVector>

// The data logger's recorded runs with the settings they were taken with,
// as a file of their own ("*.ovacq") that reopens them later. The text
// layout is described in the README; numbers are written in the C locale
// with every digit a double holds, so that a run reopens to the same points.
class EnregistrementOrdinateur
{
public:
    struct Echantillon
    {
        double x = 0;
        double g = 0; // left ordinate (0 when not chosen)
        double d = 0; // right ordinate (0 when not chosen)
    };
    struct Acquisition
    {
        int couleurG = -1;
        int couleurD = -1;
        QVector<Echantillon> echantillons;
    };
    enum Axe { Abscisse, Gauche, Droite, NombreAxes };

    static const QString entete;
    static const QString extension;
    // About a million samples of three values each.
    static constexpr qint64 tailleMax = 96 * 1024 * 1024;
    static constexpr int nombreCouleurs = 12;
    // More than any logger offers; the logger checks its own table.
    static constexpr int indiceMax = 999;
    // The logger's settings, in s: its controls take the same ranges, so
    // that settings read from a file are saved back as they were.
    static constexpr double periodeMin = 0.001;
    static constexpr double periodeMax = 3600;
    static constexpr double dureeMin = 0;
    static constexpr double dureeMax = 1e7;
    // The graph, the table of the samples and its CSV export are made from
    // the runs: each run adds a column per quantity to the table, whose
    // rows are those of the longest run. Bounded, any file read shows and
    // exports in bounded memory and time.
    static constexpr int acquisitionsMax = 1000;
    static constexpr qint64 echantillonsMax = 2000000;
    static constexpr qint64 casesMax = 8 * 1024 * 1024; // rows × columns of the table

    double periode = 0.1;
    double duree = 60;
    int indices[NombreAxes] = {0, 0, 0};
    QString noms[NombreAxes];
    bool limitesManuelles = false;
    bool limitesFixes = false;
    // min, max of the abscissa, the left and the right ordinate.
    double limites[2 * NombreAxes] = {0, 1, 0, 1, 0, 1};
    QVector<Acquisition> acquisitions;

    // False when the file cannot be written whole; raison tells why.
    bool sauvegarder(const QString& chemin, QString* raison = nullptr) const;
    // Replaces this record only when the whole file reads; otherwise it is
    // left as it was and erreur says, in French, what is wrong and where.
    bool charger(const QString& chemin, QString& erreur);
    // The same from lines already read (the fuzz target's entry).
    bool lire(const QStringList& lignes, QString& erreur);

    QStringList lignes() const;

    // The columns a run adds to the table: the abscissa and each ordinate chosen.
    int colonnesParAcquisition() const;
    // Why that many runs of that many samples in all, the longest of
    // lignesTableau, are beyond the bounds; empty when they are within.
    QString depassement(int nombreAcquisitions, qint64 echantillons, qint64 lignesTableau) const;
};

#endif
