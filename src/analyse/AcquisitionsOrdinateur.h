#ifndef ACQUISITIONSORDINATEUR_H
#define ACQUISITIONSORDINATEUR_H

#include "analyse/EcheancierMesures.h"
#include "engine/Mesures.h"
#include "files/EnregistrementOrdinateur.h"
#include "files/TableauExport.h"

#include <QObject>

// The data logger's recorded runs, apart from any window: the quantities
// chosen for the abscissa and the two ordinates, the period and the
// duration, the acquisitions in progress and done, each with its colours,
// and their samples, taken from the laboratory's measures at each tick.
// The logger's plot and its table of samples read them from here; they are
// saved to and restored from a file of runs.
class AcquisitionsOrdinateur : public QObject
{
    Q_OBJECT

public:
    using Axe = EnregistrementOrdinateur::Axe;
    using Acquisition = EnregistrementOrdinateur::Acquisition;
    using Echantillon = EnregistrementOrdinateur::Echantillon;

    explicit AcquisitionsOrdinateur(QObject* parent = nullptr);

    // The quantity of an axis, by its index in Grandeur (0: none).
    int indice(Axe axe) const { return m_indices[axe]; }
    void setIndice(Axe axe, int indice) { m_indices[axe] = indice; }
    bool gaucheChoisie() const { return m_indices[EnregistrementOrdinateur::Gauche] != 0; }
    bool droiteChoisie() const { return m_indices[EnregistrementOrdinateur::Droite] != 0; }
    // The quantity's name (a column's header) and unit (after a value).
    QString nom(Axe axe) const;
    QString unite(Axe axe) const;

    // In s, within EnregistrementOrdinateur's bounds.
    double periode() const { return m_periode; }
    void setPeriode(double periode) { m_periode = periode; }
    double duree() const { return m_duree; }
    void setDuree(double duree) { m_duree = duree; }
    // The colorimeter's colour (0 red, 1 green, 2 blue), the logger's
    // setting as the meter's: the absorbance and the transmittance sampled
    // are those for it.
    void setCouleurColorimetre(int couleur) { m_couleurColorimetre = couleur; }

    bool enAssimilation() const { return m_enAssimilation; }
    // Starts or ends an acquisition; refused (false, nothing changed)
    // without an abscissa or without any ordinate.
    bool assimiler();

    // One tick: the laboratory's measures, from which the chosen quantities
    // are sampled during an acquisition.
    void actualiser(const Mesures& mesures);
    // One tick: t is the stopwatch's reading; x, g, d the chosen quantities
    // during an acquisition (0 otherwise).
    void actualiser(double t, double x, double g, double d);

    // Every run goes, with its colours; the choices and settings stay.
    void vider();
    // Samples were recorded since the runs were last saved to or read from
    // a file: clearing them or quitting loses them.
    bool nonEnregistrees() const { return m_nonEnregistrees; }
    // The runs as they stand were saved to a file.
    void marquerEnregistrees() { m_nonEnregistrees = false; }

    // The runs in the order they were taken; the last one grows during an
    // acquisition.
    const QVector<Acquisition>& acquisitions() const { return m_acquisitions; }
    qint64 nombreEchantillons() const { return m_echantillons; }
    // The table of the samples, read from the runs as long as they last.
    TableauExport tableau() const;

    // The runs with the settings, as saved to a file (the plot's limits
    // left as a record has them).
    EnregistrementOrdinateur enregistrement() const;
    // Replaces the runs and settings with saved ones; refused (nothing
    // changed, erreur says why) during an acquisition or when a quantity is
    // unknown here.
    bool restaurer(const EnregistrementOrdinateur& enregistrement, QString& erreur);

signals:
    // An acquisition started or ended (by the user or at its duration).
    void assimilationChangee(bool enCours);
    // A sample was added to the last run: the chosen quantities as they
    // were read, the unchosen ones included.
    void echantillonAjoute(double x, double g, double d);
    // The runs were cleared or replaced.
    void change();

private:
    void commencer();
    void avancerCouleurs();
    void noms(QString noms[EnregistrementOrdinateur::NombreAxes]) const;

    int m_indices[EnregistrementOrdinateur::NombreAxes] = {0, 0, 0};
    double m_periode = 0.1;
    double m_duree = 60;
    bool m_enAssimilation = false;
    int m_couleurG = -1;
    int m_couleurD = -1;
    EcheancierMesures m_echeancier;
    // The last tick's measures, and those of the tick the acquisition
    // started at (the volume of the beaker before any pouring).
    Mesures m_mesures;
    Mesures m_debut;
    int m_couleurColorimetre = 0;
    QVector<Acquisition> m_acquisitions;
    qint64 m_echantillons = 0;
    bool m_nonEnregistrees = false;
};

#endif
