#ifndef REMPLISSAGE_H
#define REMPLISSAGE_H

#include "model/Constantes.h"

#include <QList>

// One request to fill the beaker or the burette, built by the fill dialog
// and carried out by the engine. A fill replaces the vessel's content.
class Remplissage
{
public:
    enum Recipient { Becher, Burette };

    Remplissage() = default;
    // indices and concentrations (mol/L) are read in pairs by position.
    Remplissage(Recipient recipient, int maximum, double volume, double temperature, const QList<int>& indices,
        const QList<double>& concentrations)
        : m_recipient(recipient)
        , m_maximum(maximum)
        , m_volume(volume)
        , m_temperature(temperature)
        , m_indicesParticules(indices)
        , m_concentrations(concentrations)
    {
    }

    Recipient recipient() const { return m_recipient; }
    bool becher() const { return m_recipient == Becher; }
    void setRecipient(Recipient recipient) { m_recipient = recipient; }
    int maximum() const { return m_maximum; }
    void setMaximum(int maximum) { m_maximum = maximum; }
    double volume() const { return m_volume; }
    void setVolume(double volume) { m_volume = volume; }
    double temperature() const { return m_temperature; }
    void setTemperature(double temperature) { m_temperature = temperature; }
    QList<int> indicesParticules() const { return m_indicesParticules; }
    void setIndicesParticules(const QList<int>& indices) { m_indicesParticules = indices; }
    QList<double> concentrations() const { return m_concentrations; }
    void setConcentrations(const QList<double>& concentrations) { m_concentrations = concentrations; }

private:
    Recipient m_recipient = Becher;
    int m_maximum = 1;
    double m_volume = 0;
    double m_temperature = Constantes::temperatureAmbiante;
    QList<int> m_indicesParticules;
    QList<double> m_concentrations;
};

#endif
