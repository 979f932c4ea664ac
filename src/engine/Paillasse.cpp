/*
 * Drives the simulation from the Qt event loop: each timer firing asks the clock what is due,
 * reports or ticks accordingly, then arms the next firing. A tick that passes the stall test
 * advances the engine, whose results go out as signals. The tap position and the ceiling notice
 * are remembered between ticks, so that they are signalled only on a change.
 */
#include "engine/Paillasse.h"

#include "model/Experience.h"
#include "model/TexteNombre.h"

#include <QLocale>
#include <QTimer>

Paillasse::Paillasse(const Experience* experience, QObject* parent)
    : QObject(parent)
    , m_experience(experience)
    , m_laboratoire(experience)
{
    programmerBoucle();
}

void Paillasse::suspendre(bool actif, HorlogeTicks::Pause pause)
{
    m_horloge.suspendre(actif, pause);
}

void Paillasse::vider()
{
    m_laboratoire.vider();
}

void Paillasse::relierEspeces()
{
    m_laboratoire.relierEspeces();
}

// ---------------------------------------------------------------- timing

void Paillasse::programmerBoucle()
{
    QTimer::singleShot(1, this, &Paillasse::boucle);
}

void Paillasse::boucle()
{
    const HorlogeTicks::Pas pas = m_horloge.boucle();
    if (pas.rapport)
        rapporterSeconde();
    if (pas.tick)
        executerTick(pas.facteur);
    // Armed again only once the work is done: a slow tick delays the next firing instead of
    // letting firings pile up. A return before this line would end the chain.
    programmerBoucle();
}

void Paillasse::executerTick(double f)
{
    if (m_horloge.abandonner(f)) {
        m_laboratoire.chronometrage().retirerRetard(HorlogeTicks::dureeTick(f));
        return;
    }
    avancer(f);
}

void Paillasse::rapporterSeconde()
{
    const bool avertir = m_horloge.rapporterSeconde();
    QString texte;
    if (m_afficherTps)
        texte = TexteNombre::entier(m_horloge.tps()) + QStringLiteral(" TPS");
    // With neither a figure nor a warning the text is empty, and still emitted, so an earlier
    // warning can be cleared.
    if (avertir)
        texte += (m_afficherTps ? QStringLiteral(" - ") : QString())
            + QStringLiteral("Chute importante de la fréquence de la simulation détectée !");
    emit etatFrequence(texte);
}

// ---------------------------------------------------------------- one tick

void Paillasse::avancer(double f)
{
    m_horloge.compterTick(f);
    // Set before the engine advances, since the measures taken there carry this reading.
    m_laboratoire.chronometrage().actualiser(static_cast<double>(m_horloge.tempsSimule()));
    const int robinet = m_laboratoire.avancer(f, m_robinet);
    if (robinet != m_robinet) {
        // Stored before the signal, so a slot that reads robinet() gets the new position.
        m_robinet = robinet;
        emit robinetChange(robinet);
    }
    // Said once, until a fill or an emptying lowers the engine's flag.
    if (m_laboratoire.plafondAtteint() != m_plafondAnnonce) {
        // Stored both ways: false to true announces, true to false silently rearms the message.
        m_plafondAnnonce = m_laboratoire.plafondAtteint();
        if (m_plafondAnnonce)
            emit plafondAtteint(textePlafond());
    }
    emit valeursEspeces(valeurs());
    emit mesuresPrises(m_laboratoire.mesures());
}

QStringList Paillasse::valeurs() const
{
    QStringList lignes;
    const int especes = m_experience->nombreParticules();
    lignes.reserve(especes);
    for (int s = 0; s < especes; ++s)
        lignes.append(m_laboratoire.texteValeur(s, m_afficherConcentration));
    return lignes;
}

QString Paillasse::textePlafond() const
{
    return QStringLiteral("Maximum de %1 particules atteint : les réactions qui en ajouteraient "
                          "ne se produisent plus.")
        .arg(QLocale(QLocale::French).toString(m_laboratoire.plafondParticules()));
}

// ---------------------------------------------------------------- filling

// A fill past the ceiling of particles is refused whole (the fill dialog
// says so before it asks): the vessels stay as they were.
void Paillasse::remplir(const Remplissage& remplissage)
{
    if (m_laboratoire.remplir(remplissage))
        emit remplissageFait();
    // Reached after a refused fill too; a pause asked by the user stays in force.
    suspendre(false, HorlogeTicks::Pause::Dialogue);
}

void Paillasse::annulerRemplissage()
{
    suspendre(false, HorlogeTicks::Pause::Dialogue);
}
