#include "analyse/AcquisitionsOrdinateur.h"

#include "engine/Grandeur.h"

#include <cmath>

namespace {

int couleurSuivante(int couleur)
{
    return (couleur + 1) % EnregistrementOrdinateur::nombreCouleurs;
}

} // namespace

AcquisitionsOrdinateur::AcquisitionsOrdinateur(QObject* parent)
    : QObject(parent)
{
}

QString AcquisitionsOrdinateur::nom(Axe axe) const
{
    return Grandeur::nom(m_indices[axe]);
}

QString AcquisitionsOrdinateur::unite(Axe axe) const
{
    return Grandeur::unite(m_indices[axe]);
}

bool AcquisitionsOrdinateur::assimiler()
{
    if (indice(EnregistrementOrdinateur::Abscisse) == 0 || (!gaucheChoisie() && !droiteChoisie()))
        return false;
    m_enAssimilation = !m_enAssimilation;
    if (m_enAssimilation)
        commencer();
    emit assimilationChangee(m_enAssimilation);
    return true;
}

// Every acquisition of a graph records the same quantities, in a run of
// its own.
void AcquisitionsOrdinateur::commencer()
{
    m_debut = m_mesures;
    avancerCouleurs();
    Acquisition acquisition;
    acquisition.couleurG = gaucheChoisie() ? m_couleurG : -1;
    acquisition.couleurD = droiteChoisie() ? m_couleurD : -1;
    m_acquisitions.append(acquisition);
}

// Pairs (red, cyan), (green, magenta)... with two ordinates; one colour
// after another with one.
void AcquisitionsOrdinateur::avancerCouleurs()
{
    const int nombre = EnregistrementOrdinateur::nombreCouleurs;
    if (gaucheChoisie() && droiteChoisie()) {
        const bool recommencer = m_couleurG == -1 || m_couleurG == nombre - 2;
        m_couleurG = recommencer ? 0 : m_couleurG + 2;
        m_couleurD = m_couleurG + 1;
    } else if (gaucheChoisie()) {
        m_couleurG = couleurSuivante(m_couleurG);
    } else {
        m_couleurD = couleurSuivante(m_couleurD);
    }
}

// A sample whose quantities cannot all be computed (the logarithm of
// zero, the inverse of a time at its start) is left out: a point at an
// infinite place would make the automatic limits infinite.
void AcquisitionsOrdinateur::actualiser(const Mesures& mesures)
{
    m_mesures = mesures;
    const double t = Grandeur::valeur(Grandeur::Temps, mesures, m_debut);
    if (!m_enAssimilation) {
        actualiser(t, 0, 0, 0);
        return;
    }
    const double x = Grandeur::valeur(m_indices[EnregistrementOrdinateur::Abscisse], mesures, m_debut, m_couleurColorimetre);
    const double g = Grandeur::valeur(m_indices[EnregistrementOrdinateur::Gauche], mesures, m_debut, m_couleurColorimetre);
    const double d = Grandeur::valeur(m_indices[EnregistrementOrdinateur::Droite], mesures, m_debut, m_couleurColorimetre);
    if (std::isfinite(x) && std::isfinite(g) && std::isfinite(d)) {
        actualiser(t, x, g, d);
        return;
    }
    // The sampling clock still runs, and the duration still ends the run.
    m_echeancier.mesureDue(t, m_periode);
    if (m_echeancier.termine(t, m_duree))
        assimiler();
}

void AcquisitionsOrdinateur::actualiser(double t, double x, double g, double d)
{
    if (!m_enAssimilation) {
        m_echeancier.attendre(t, m_periode);
        return;
    }
    if (m_echeancier.mesureDue(t, m_periode) && !m_acquisitions.isEmpty()) {
        m_acquisitions.last().echantillons.append({x, gaucheChoisie() ? g : 0, droiteChoisie() ? d : 0});
        ++m_echantillons;
        m_nonEnregistrees = true;
        emit echantillonAjoute(x, g, d);
    }
    if (m_echeancier.termine(t, m_duree))
        assimiler();
}

void AcquisitionsOrdinateur::vider()
{
    m_acquisitions.clear();
    m_echantillons = 0;
    m_couleurG = -1;
    m_couleurD = -1;
    m_nonEnregistrees = false;
    emit change();
}

void AcquisitionsOrdinateur::noms(QString noms[EnregistrementOrdinateur::NombreAxes]) const
{
    for (int a = 0; a < EnregistrementOrdinateur::NombreAxes; ++a)
        noms[a] = nom(Axe(a));
}

TableauExport AcquisitionsOrdinateur::tableau() const
{
    QString entetes[EnregistrementOrdinateur::NombreAxes];
    noms(entetes);
    return TableauExport(m_acquisitions, entetes, gaucheChoisie(), droiteChoisie());
}

EnregistrementOrdinateur AcquisitionsOrdinateur::enregistrement() const
{
    EnregistrementOrdinateur e;
    e.periode = m_periode;
    e.duree = m_duree;
    std::copy(m_indices, m_indices + EnregistrementOrdinateur::NombreAxes, e.indices);
    noms(e.noms);
    e.acquisitions = m_acquisitions;
    return e;
}

// A run's colour of an unchosen ordinate draws nothing: it is dropped, so
// that the runs read as those an acquisition makes.
bool AcquisitionsOrdinateur::restaurer(const EnregistrementOrdinateur& e, QString& erreur)
{
    if (m_enAssimilation) {
        erreur = QStringLiteral("une acquisition est en cours");
        return false;
    }
    for (int a = 0; a < EnregistrementOrdinateur::NombreAxes; ++a)
        if (!Grandeur::valide(e.indices[a])) {
            erreur = QStringLiteral("grandeur inconnue : %1").arg(e.noms[a]);
            return false;
        }
    m_periode = e.periode;
    m_duree = e.duree;
    std::copy(e.indices, e.indices + EnregistrementOrdinateur::NombreAxes, m_indices);
    m_acquisitions = e.acquisitions;
    m_echantillons = 0;
    m_couleurG = m_couleurD = -1;
    for (Acquisition& acquisition : m_acquisitions) {
        if (!gaucheChoisie())
            acquisition.couleurG = -1;
        if (!droiteChoisie())
            acquisition.couleurD = -1;
        m_couleurG = acquisition.couleurG;
        m_couleurD = acquisition.couleurD;
        m_echantillons += acquisition.echantillons.size();
    }
    m_nonEnregistrees = false;
    emit change();
    return true;
}
