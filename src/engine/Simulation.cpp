/*
 * Runs the laboratory scene as a widget: one particle list, spread by height between burette and
 * beaker, is advanced tick by tick, then measured and painted. A single-shot timer keeps calling
 * loop(), which waits out pauses and the target rate and hands the elapsed time to avancer().
 * There the tap pours, extents are computed, particles move, reactions fire, spent particles go,
 * and the remaining counts feed the colours and instruments. The pH found at the end of one tick
 * serves the reactions of the next. Filling a vessel replaces its own particles and lifts the
 * dialogs' pause.
 */
#include "engine/Simulation.h"

#include "instruments/Chronometre.h"
#include "instruments/Colorimetre.h"
#include "instruments/Conductimetre.h"
#include "model/General.h"
#include "engine/Images.h"
#include "instruments/Ordinateur.h"
#include "instruments/PHMetre.h"
#include "editors/ParticuleListe.h"
#include "model/TexteNombre.h"
#include "instruments/Thermometre.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QSlider>
#include <QTimer>
#include <algorithm>
#include <cmath>

namespace {

// The parent owns the label. It is sized by hand because no layout does it, so the tooltip area
// matches the picture.
QLabel* creerImage(const QString& chemin, QWidget* parent, int x, int y, const char* nom)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(nom));
    const QPixmap image = Images::tiers(chemin);
    label->setPixmap(image);
    label->resize(image.size());
    label->move(x, y);
    return label;
}

// Returns the pointer it was given, so that creation and placement fit in one expression.
// Instruments start hidden, in step with the afficher... methods that show them.
template<typename T>
T* placer(T* instrument, int x, int y, const char* nom)
{
    instrument->setObjectName(QString::fromLatin1(nom));
    instrument->move(x, y);
    instrument->hide();
    return instrument;
}

QString volumeTexte(double volume)
{
    // Rounds half up to a tenth: 12.36 gives floor(124.1) / 10 = 12.4.
    return TexteNombre::reel(std::floor(volume * 10 + 0.5) / 10) + QStringLiteral(" mL");
}

} // namespace

// The list behind lignesEspeces is kept by pointer and read at every measure and painting, so it
// must outlive this widget.
Simulation::Simulation(QList<ParticuleListe*>* lignesEspeces, General* general, QWidget* parent)
    : QWidget(parent)
    , m_general(general)
    , m_lignesEspeces(lignesEspeces)
    , m_mouvement(m_occupation, m_reactions, m_alea)
{
    setFixedSize(1700, 1000);
    setFocusPolicy(Qt::ClickFocus);
    creerEnfants();
    // The clocks start before the first loop() is queued, because loop() reads them straight away.
    m_horloge.start();
    m_chronoTick.start();
    m_chronoSeconde.start();
    programmerLoop();
}

// The stopwatch and the colorimeter must exist before the computer, whose signal is connected to
// both.
void Simulation::creerEnfants()
{
    m_chronometre = placer(new Chronometre(m_general, this), 250, 10, "chronometre");
    connect(this, &Simulation::chronoStart, m_chronometre, &Chronometre::startClicked);
    connect(this, &Simulation::chronoReset, m_chronometre, &Chronometre::resetClicked);
    connect(this, &Simulation::chronoMode, m_chronometre, &Chronometre::modeClicked);
    m_conductimetre = placer(new Conductimetre(m_general, this), 605, 578, "conductimetre");
    m_thermometre = placer(new Thermometre(m_general, this), 570, 480, "thermometre");
    m_phmetre = placer(new PHMetre(m_general, this), 120, 620, "phmetre");
    m_colorimetre = placer(new Colorimetre(m_general, this), 200, 400, "colorimetre");

    m_imageOrdinateur = creerImage(QStringLiteral("data/assets/ordinateur.png"), this, 570, 10,
                                   "imageOrdinateur");
    // A child of the picture label, not of the scene: hiding or showing the label takes the
    // computer along.
    m_ordinateur = new Ordinateur(m_imageOrdinateur);
    m_imageOrdinateur->hide();
    connect(m_ordinateur, &Ordinateur::assimiliationClic, m_chronometre, &Chronometre::bloquerBoutons);
    connect(m_ordinateur, &Ordinateur::assimiliationClic, m_colorimetre, &Colorimetre::bloquerBoutons);

    m_imageBecher = creerImage(QStringLiteral("data/assets/becher100.png"), this, 450, 700, "imageBecher");
    m_imageBecher->setToolTip(QStringLiteral("0 mL"));
    m_imageBurette = creerImage(QStringLiteral("data/assets/burette25.png"), this, 550, 0, "imageBurette");
    m_imageBurette->setToolTip(QStringLiteral("0 mL"));

    // The scale is reversed: 100 is the closed tap and 0 the fully open one, as ecoulerRobinet
    // reads it. The tap starts closed.
    m_robinet = new QSlider(Qt::Vertical, this);
    m_robinet->setObjectName(QStringLiteral("robinet"));
    m_robinet->setFixedSize(12, 45);
    m_robinet->move(580, 695);
    m_robinet->setRange(0, 100);
    m_robinet->setValue(100);
}

// The y of the beaker's surface in whole pixels, growing downwards: 931 when empty, 165 - 165 +
// 766 = 766 when full. Dividing by facteur gives 200 mL in a 200 mL beaker the same height as 100
// mL in a 100 mL one.
int Simulation::surfaceBecher(double volume, int facteur)
{
    return static_cast<int>(165 - (volume / facteur) * 1.65 + 766);
}

// Same principle for the burette, at 26.6 pixels per mL: 695 when empty, 665 - 266 + 30 = 429 for
// 10 mL, 30 for a full 25 mL.
int Simulation::niveauBurette(double volume, int facteur)
{
    return static_cast<int>(665 - (volume / facteur) * 26.6 + 30);
}

// Two independent requests, the user's and the dialogs'; the paused time
// is kept off the simulation clock.
void Simulation::suspendre(bool actif, bool parUtilisateur)
{
    (parUtilisateur ? m_pauseUtilisateur : m_pauseDialogue) = actif;
    if (m_pauseUtilisateur || m_pauseDialogue) {
        // The stopwatch starts only when running turns into paused. A dialog opened during the
        // user's pause would otherwise restart it and lose the time already counted.
        if (!m_enPause)
            m_chronoPause.start();
        m_enPause = true;
    } else {
        // Time is added once, when the last of the two requests ends. alimenterInstruments
        // subtracts the total from the clock.
        if (m_enPause)
            m_tempsPause += m_chronoPause.elapsed();
        m_enPause = false;
    }
}

void Simulation::vider()
{
    m_particules.clear();
    m_volumeBecher = m_volumeBurette = 0;
    m_temperatureBecher = m_temperatureBurette = 0;
    m_reactions.oublierAvancements();
    m_gazDegage.clear();
    // The zones counted on the last tick describe particles that are gone, so avancer must not
    // look for partners in them before a new count.
    m_zonesReactionPretes = false;
}

// A particle whose species no longer exists cannot be drawn or moved: it goes.
void Simulation::relierEspeces()
{
    const int especes = m_general->nombreParticules();
    // Removal comes first, so that the loop below asks the description only for indices it has.
    // The survivors then point at whatever species now holds their index.
    retirerParticules([especes](const ParticuleMobile& p) { return p.idEspece() >= especes; });
    for (ParticuleMobile& p : m_particules)
        p.setEspece(m_general->particule(p.idEspece()));
}

// Turns the quantity number chosen for an axis of the computer into a value, mostly from the
// instruments, which alimenterInstruments refreshes beforehand when they are shown. An unknown
// number gives 0.
double Simulation::valeurGrandeur(int k) const
{
    switch (k) {
    case 1: return m_chronometre->valeur();
    // The volume poured since the burette was last filled.
    case 2: return m_volumeInitialBurette - m_volumeBurette;
    case 3: return m_thermometre->valeur();
    case 4: return m_thermometre->valeur() + 273.15;
    case 5: return m_phmetre->valeur();
    // Concentrations are derived back from the pH, the hydroxide's with an ionic product of
    // 10^-14: pH 12 gives 10^-12 here and 10^-2 on the next line.
    case 6: return std::pow(10.0, -m_phmetre->valeur());
    case 7: return std::pow(10.0, -(14 - m_phmetre->valeur()));
    case 8: return m_conductimetre->valeur();
    case 9: return m_colorimetre->valeur();
    // Transmittance in percent: an absorbance of 0 gives 100, an absorbance of 1 gives 10.
    case 10: return std::pow(10.0, 2 - m_colorimetre->valeur());
    default: return 0;
    }
}

void Simulation::setCouleurFond(const QColor& couleur)
{
    m_couleurFond = couleur;
    update();
}

void Simulation::setVolumeBecher(double volume)
{
    m_volumeBecher = volume;
}

void Simulation::setTemperatureBecher(double temperature)
{
    m_temperatureBecher = temperature;
}

// The flag, not isVisible(), decides whether ticks feed the instrument and keys act on it;
// isVisible() is also false while a parent is hidden.
void Simulation::afficherChronometre(bool afficher)
{
    m_chronometreVisible = afficher;
    m_chronometre->setVisible(afficher);
}

void Simulation::afficherThermometre(bool afficher)
{
    m_thermometreVisible = afficher;
    m_thermometre->setVisible(afficher);
}

void Simulation::afficherPHMetre(bool afficher)
{
    m_phmetreVisible = afficher;
    m_phmetre->setVisible(afficher);
}

void Simulation::afficherConductimetre(bool afficher)
{
    m_conductimetreVisible = afficher;
    m_conductimetre->setVisible(afficher);
}

void Simulation::afficherColorimetre(bool afficher)
{
    m_colorimetreVisible = afficher;
    m_colorimetre->setVisible(afficher);
}

void Simulation::afficherOrdinateur(bool afficher)
{
    m_ordinateurVisible = afficher;
    m_imageOrdinateur->setVisible(afficher);
}

// ---------------------------------------------------------------- timing

void Simulation::programmerLoop()
{
    // Each path through loop() must end here, or the simulation stops. Since the next call is
    // queued only after the tick, a slow tick cannot pile up others behind it.
    QTimer::singleShot(1, this, &Simulation::loop);
}

void Simulation::loop()
{
    // Tested before the pause, so the report still goes out once a second while the simulation is
    // suspended.
    if (m_chronoSeconde.elapsed() > 999)
        rapporterSeconde();
    if (m_enPause) {
        // Keeps the pause out of the next step: without it, the first tick after resuming would
        // cover the whole suspended time.
        m_chronoTick.restart();
        programmerLoop();
        return;
    }
    // Compared in nanoseconds because the interval is seldom a whole number of milliseconds: a
    // target of 60 asks for about 16.67 ms.
    if (m_chronoTick.nsecsElapsed() < (1000.0 / m_tpsCible) * 1e6) {
        programmerLoop();
        return;
    }
    // The step is expressed in sixtieths of a second, so speeds do not depend on the actual rate:
    // 50 ms gives f = 3.
    const double f = m_chronoTick.restart() * 60.0 / 1000.0;
    executerTick(f);
    programmerLoop();
}

// After the first 60 ticks, a step more than three times the previous one is dropped rather than
// simulated, and the stopwatch is told its length in milliseconds. The dropped step becomes the
// reference: after f = 1, a step of 6 is skipped, but a second 6 runs because it is below 18.
void Simulation::executerTick(double f)
{
    if (f > 3 * m_facteurPrecedent && m_ticksTotal > 59) {
        m_facteurPrecedent = f;
        m_chronometre->retirerRetard(f * 1000 / 60);
        return;
    }
    avancer(f);
}

void Simulation::rapporterSeconde()
{
    m_chronoSeconde.restart();
    m_tps = m_ticksSeconde;
    m_ticksSeconde = 0;

    QString texte;
    if (m_afficherTps)
        texte = TexteNombre::entier(m_tps) + QStringLiteral(" TPS");
    bool avertir = m_chuteDetectee;
    // A paused second has no ticks and would pass for a slow one.
    if (!m_enPause) {
        if (m_tps < m_tpsCible / 2) {
            ++m_secondesLentes;
            // It takes a fourth slow second in a row; one second at half the target rate or above
            // sets the count back to 0.
            m_chuteDetectee = m_secondesLentes > 3;
            avertir = m_chuteDetectee;
        } else {
            m_secondesLentes = 0;
        }
    }
    if (avertir)
        texte += (m_afficherTps ? QStringLiteral(" - ") : QString())
            + QStringLiteral("Chute importante de la fréquence de la simulation detectée !");
    // Sent even when empty, which lets the receiver clear an earlier message.
    emit lagging(texte);
}

// ---------------------------------------------------------------- one tick

void Simulation::avancer(double f)
{
    ++m_ticksTotal;
    m_facteurPrecedent = f;
    ++m_ticksSeconde;
    m_alea.setGenerateur(m_general->generateur());
    // Must precede everything that indexes a table by species, since it gives those tables their
    // size.
    preparerEspeces();

    // The level before pouring; the difference after it tells the movement how far the burette's
    // liquid sank. Going from 10 to 9.5 mL moves it from 429 to 442, so dyBurette is 13.
    const int yl0 = niveauBurette(m_volumeBurette, m_facteurBurette);
    ecoulerRobinet(f);
    majInfoBulles();

    m_occupation.compterAvantMouvement(m_particules, m_etats);
    m_occupation.choisirZonesDenses(m_alea);
    m_reactions.calculerAvancements(*m_general, m_occupation, m_particules, m_temperatureBecher, m_pH);
    // Partners come from the zones the previous tick counted. The flag is false until such a count
    // exists for the current species and contents.
    if (m_zonesReactionPretes)
        m_reactions.construirePartenairePresent(m_occupation);

    Mouvement::Contexte c;
    c.f = f;
    c.ys = surfaceBecher(m_volumeBecher, m_facteurBecher);
    c.dyBurette = niveauBurette(m_volumeBurette, m_facteurBurette) - yl0;
    c.p = static_cast<int>(m_compteBecher / 14018.0 + 1);
    // Grows with the logarithm of the temperature: 25 gives log10(27.5 / 2.75) = 1. Zero and
    // negative temperatures give 0, which keeps the logarithm's argument positive.
    c.tau = m_temperatureBecher > 0 ? std::log10((m_temperatureBecher + 2.5) / 2.75) : 0;
    c.zonesReactionPretes = m_zonesReactionPretes;
    m_compteBecher += m_mouvement.deplacer(m_particules, m_etats, c);

    // Counted again after the movement, because reactions fire between particles that now share a
    // zone.
    m_occupation.compterZonesReaction(m_particules);
    m_zonesReactionPretes = true;
    m_temperatureBecher += m_reactions.reagir(*m_general, m_occupation, m_particules, m_alea,
                                              m_temperatureBecher, m_pH, m_volumeBecher, f);
    // Takes the surface the movement used, as gases are recognised by their exact distance from
    // it. It also makes the counts that the next two calls read.
    supprimerEtCompter(c.ys);
    majMesures();
    alimenterInstruments();
    // Paints at once instead of queuing an update, so the drawing time counts in the tick.
    repaint();
}

// The tables derived from the description follow it when it changes.
void Simulation::preparerEspeces()
{
    // The reactions lower the description's changed flag once they have
    // followed it too.
    const int especes = m_general->nombreParticules();
    // The count is compared as well as the flag, so the tables still follow if the flag was
    // lowered before they did.
    if (!m_general->modifie() && especes == m_occupation.especes())
        return;
    m_etats.resize(especes);
    for (int e = 0; e < especes; ++e)
        m_etats[e] = m_general->particule(e)->etat();
    if (especes != m_occupation.especes()) {
        m_occupation.redimensionner(especes);
        m_reactions.redimensionner(especes);
        // The earlier zone counts are laid out for another number of species.
        m_zonesReactionPretes = false;
    }
}

// A fully open tap pours 2 mL a second; the beaker's temperature becomes the
// volume-weighted mean.
void Simulation::ecoulerRobinet(double f)
{
    const int v = m_robinet->value();
    if (v == 100)
        return;
    // 100 mL for a factor of 1. A full beaker or an empty burette closes the tap, and nothing
    // flows on that tick.
    const double capacite = 100.0 * m_facteurBecher;
    if (m_volumeBecher >= capacite) {
        m_volumeBecher = capacite;
        m_robinet->setValue(100);
    } else if (m_volumeBurette <= 0) {
        m_volumeBurette = 0;
        m_robinet->setValue(100);
    } else {
        // In mL for this step: a half-open tap (v = 50) with f = 1 gives 0.5 / 60 * 2, about
        // 0.017.
        const double q = ((100 - v) / 100.0) / 60 * 2 * f;
        // Must come before the volumes change, since it weighs the beaker's old volume: 50 mL at
        // 20 receiving 1 mL at 71 gives 1071 / 51 = 21. An empty beaker takes the burette's
        // temperature.
        m_temperatureBecher = (m_volumeBecher * m_temperatureBecher + m_temperatureBurette * q)
            / (m_volumeBecher + q);
        m_volumeBecher += q;
        m_volumeBurette -= q;
    }
}

// The text changes only by tenths of a mL, so the comparison spares most ticks a tooltip change.
void Simulation::majInfoBulles()
{
    const QString becher = volumeTexte(m_volumeBecher);
    if (m_imageBecher->toolTip() != becher)
        m_imageBecher->setToolTip(becher);
    const QString burette = volumeTexte(m_volumeBurette);
    if (m_imageBurette->toolTip() != burette)
        m_imageBurette->setToolTip(burette);
}

// ---------------------------------------------------------------- end of tick

// Gases that reached the surface escape; consumed and escaped particles
// go; the others are counted on their side.
void Simulation::supprimerEtCompter(int ys)
{
    const int especes = m_general->nombreParticules();
    // Escaped gas accumulates from tick to tick, so the table is extended without losing its
    // values, while the two counts below restart from 0.
    if (static_cast<int>(m_gazDegage.size()) < especes)
        m_gazDegage.resize(especes, 0);
    m_nombreBecher.assign(especes, 0);
    m_nombreBurette.assign(especes, 0);
    // The test also counts, so it must run exactly once per particle.
    retirerParticules([&](ParticuleMobile& p) {
        const int e = p.idEspece();
        if (m_etats[e] == DonneeParticule::Gazeux && p.yi() == ys + 3) {
            p.setASupprimer(true);
            ++m_gazDegage[e];
        }
        if (p.aSupprimer())
            return true;
        ++(p.y() <= 763 ? m_nombreBurette : m_nombreBecher)[e];
        return false;
    });
}

namespace {

// The colour of a solution from its absorbances for red, green and blue.
QColor couleurSolution(const double absorbance[3])
{
    // Without absorbance the colour is (192, 192, 200) at alpha 128; an absorbance of 1 brings red
    // down to 19. Opacity rises with the sum: 3 gives 254, and the cap holds it at 255 beyond.
    const int alpha = static_cast<int>((absorbance[0] + absorbance[1] + absorbance[2]) * 42 + 128);
    return QColor(static_cast<int>(std::pow(10.0, 2 - absorbance[0]) * 1.92),
                  static_cast<int>(std::pow(10.0, 2 - absorbance[1]) * 1.92),
                  static_cast<int>(std::pow(10.0, 2 - absorbance[2]) * 2),
                  std::min(alpha, 255));
}

} // namespace

// The panel's value lines, the colours of the two solutions and what the
// conductimeter and the colorimeter read.
void Simulation::majMesures()
{
    double becher[3] = {0, 0, 0};
    double burette[3] = {0, 0, 0};
    m_conductivite = 0;
    std::fill(std::begin(m_absorbances), std::end(m_absorbances), 0.0);
    const int especes = m_general->nombreParticules();
    for (int s = 0; s < especes; ++s) {
        const DonneeParticule& espece = *m_general->particule(s);
        // One particle stands for one micromole: 10000 of them in 100 mL make 0.01 mol, hence 0.1
        // mol/L.
        const double quantite = m_nombreBecher[s] / 1e6;
        const double absorbance[3] = {espece.absorbanceRouge(), espece.absorbanceVert(),
                                      espece.absorbanceBleu()};
        QString texte = QStringLiteral("[Becher Vide]");
        if (m_volumeBecher != 0) {
            const double concentration = quantite / (m_volumeBecher / 1000);
            // The solution's colour leaves out species whose maximum absorbance is 0, while the
            // colorimeter's totals below take them all.
            if (espece.absorbanceMax() != 0 && quantite != 0)
                for (int k = 0; k < 3; ++k)
                    becher[k] += absorbance[k] * concentration;
            m_conductivite += espece.conductiviteMolaire() * concentration;
            for (int k = 0; k < 3; ++k)
                m_absorbances[k] += absorbance[k] * concentration;
            texte = m_afficherConcentration
                ? TexteNombre::reel(concentration, 4) + QStringLiteral(" mol.L⁻¹")
                : TexteNombre::reel(quantite, 4) + QStringLiteral(" mol");
            if (espece.etat() == DonneeParticule::Gazeux)
                texte += QStringLiteral(" (") + TexteNombre::reel(m_gazDegage[s] / 1e6, 4)
                    + QStringLiteral(" mol dégagée)");
        }
        if (m_volumeBurette != 0 && m_nombreBurette[s] != 0 && espece.absorbanceMax() != 0) {
            const double concentration = (m_nombreBurette[s] / 1e6) / (m_volumeBurette / 1000);
            for (int k = 0; k < 3; ++k)
                burette[k] += absorbance[k] * concentration;
        }
        // The panel may hold fewer rows than the description has species.
        if (s < m_lignesEspeces->size())
            m_lignesEspeces->at(s)->setValeur(texte);
    }
    m_couleurBecher = couleurSolution(becher);
    m_couleurBurette = couleurSolution(burette);
}

// The pH follows the excess of one ion over the other: 0.01 mol/L of hydronium in excess gives 2,
// the same excess of hydroxide gives 14 - 2 = 12. Equal amounts, or two zeros, give 7, as does a
// description without pH mode.
void Simulation::calculerPH(double hydroxyde, double hydronium)
{
    if (!m_general->modePH()) {
        m_pH = 7;
        return;
    }
    const double d = hydronium - hydroxyde;
    m_pH = d == 0 ? 7 : (d > 0 ? -std::log10(d) : 14 + std::log10(-d));
}

void Simulation::alimenterInstruments()
{
    // The computer plots against the stopwatch's value, so the stopwatch runs for it even when
    // hidden.
    if (m_chronometreVisible || m_ordinateurVisible)
        m_chronometre->actualiser(static_cast<int>(m_horloge.elapsed() - m_tempsPause));
    if (m_thermometreVisible)
        m_thermometre->actualiser(m_temperatureBecher);
    // Guards the division by the volume and the indexing below: either ion may be absent from the
    // description, with a negative index.
    const bool ions = m_general->modePH() && m_volumeBecher != 0
        && m_general->indiceHydroxyde() >= 0 && m_general->indiceHydroxonium() >= 0;
    auto concentration = [this](int s) { return m_nombreBecher[s] / 1e6 / (m_volumeBecher / 1000); };
    // Computed even with the pH meter hidden, because the next tick's extents and reactions depend
    // on m_pH.
    calculerPH(ions ? concentration(m_general->indiceHydroxyde()) : 0,
               ions ? concentration(m_general->indiceHydroxonium()) : 0);
    if (m_phmetreVisible)
        m_phmetre->actualiser(m_pH);
    if (m_conductimetreVisible)
        m_conductimetre->actualiser(m_conductivite);
    if (m_colorimetreVisible)
        m_colorimetre->actualiser(m_absorbances[0], m_absorbances[1], m_absorbances[2]);
    if (m_ordinateurVisible) {
        const bool mesure = m_ordinateur->enAssimilation();
        m_ordinateur->actualiser(m_chronometre->valeur(),
                                 mesure ? valeurGrandeur(m_ordinateur->indiceAbscisse()) : 0,
                                 mesure ? valeurGrandeur(m_ordinateur->indiceOrdonneeG()) : 0,
                                 mesure ? valeurGrandeur(m_ordinateur->indiceOrdonneeD()) : 0);
    }
}

// ---------------------------------------------------------------- filling

void Simulation::donneeRemplissageRecu(Remplissage remplir)
{
    if (remplir.becher())
        remplirBecher(remplir);
    else
        remplirBurette(remplir);
    // Lifts only the dialogs' request; a pause set by the user holds.
    suspendre(false, false);
}

void Simulation::donneeAnnuler()
{
    suspendre(false, false);
}

// w scaled to k: an integer from 0 to k - 1.
quint32 Simulation::tirageEntier(quint32 k)
{
    // The high half of a 64-bit product does the scaling without a division: k = 172 and a draw of
    // 2^31 give 86. In 32 bits the product would overflow.
    return static_cast<quint32>((quint64(k) * m_general->generateur()->generate()) >> 32);
}

// An entry naming no species of the description (an empty dialog row, or
// an index past the list) fills nothing.
DonneeParticule* Simulation::especeDuRemplissage(const Remplissage& remplir, int entree) const
{
    const int indice = remplir.indicesParticules().at(entree);
    if (indice < 0 || indice >= m_general->nombreParticules())
        return nullptr;
    return m_general->particule(indice);
}

namespace {

// One particle per micromole.
int nombreDeParticules(double volume, double concentration)
{
    // Volume in mL, concentration in mol/L: 10 mL at 0.1 makes 1000 particles. A fraction of a
    // particle is dropped.
    return static_cast<int>((volume / 1000) * 1e6 * concentration);
}

int entrees(const Remplissage& remplir)
{
    // The shorter list sets the limit, so at() stays in range on both.
    return std::min(remplir.indicesParticules().size(), remplir.concentrations().size());
}

} // namespace

void Simulation::remplirBurette(const Remplissage& remplir)
{
    // At least 1, since the factor divides volumes and names the picture: 2 loads burette50.png.
    m_facteurBurette = std::max(1, remplir.maximum());
    m_imageBurette->setPixmap(Images::tiers(
        QStringLiteral("data/assets/burette%1.png").arg(25 * m_facteurBurette)));
    m_volumeBurette = m_volumeInitialBurette = remplir.volume();
    m_temperatureBurette = remplir.temperature();
    retirerParticules([](const ParticuleMobile& p) { return p.y() < 763; });

    const int yl = niveauBurette(m_volumeBurette, m_facteurBurette);
    const double haut = yl + 71;
    for (int entree = 0; entree < entrees(remplir); ++entree) {
        DonneeParticule* espece = especeDuRemplissage(remplir, entree);
        const int n = nombreDeParticules(remplir.volume(), remplir.concentrations().at(entree));
        if (!espece || n <= 0)
            continue;
        // Spreads n particles evenly between haut and 762, leaving both ends free. With yl = 30
        // and n = 3 the gap is 661 / 4 = 165.25, giving 266.25, 431.5 and 596.75.
        const double ecart = (691.0 - yl) / (n + 1);
        double position = haut;
        for (int k = 0; k < n; ++k) {
            position += ecart;
            // A shift of up to 8 pixels breaks the regular spacing; the clamp keeps it from
            // carrying a particle out of the burette's range.
            const double y = std::clamp(position + (16 * m_general->generateur()->generateDouble() - 8),
                                        haut, 762.0);
            m_particules.emplace_back(556.0 + tirageEntier(8), y, espece);
        }
    }
}

void Simulation::remplirBecher(const Remplissage& remplir)
{
    m_facteurBecher = std::max(1, remplir.maximum());
    m_imageBecher->setPixmap(Images::tiers(
        QStringLiteral("data/assets/becher%1.png").arg(100 * m_facteurBecher)));
    m_volumeBecher = remplir.volume();
    m_temperatureBecher = remplir.temperature();
    retirerParticules([](const ParticuleMobile& p) { return p.y() >= 763; });

    const int haut = surfaceBecher(m_volumeBecher, m_facteurBecher) + 3;
    // Signed arithmetic comes first: with 0.5 mL the surface is at 930 and haut at 933, and the
    // resulting -1 would become a huge unsigned range.
    const quint32 hauteur = static_cast<quint32>(std::max(1, 932 - haut));
    int crees = 0;
    for (int entree = 0; entree < entrees(remplir); ++entree) {
        DonneeParticule* espece = especeDuRemplissage(remplir, entree);
        const int n = nombreDeParticules(remplir.volume(), remplir.concentrations().at(entree));
        if (!espece || n <= 0)
            continue;
        m_particules.reserve(m_particules.size() + n);
        for (int k = 0; k < n; ++k) {
            // From 471 to 642, inside the liquid drawn from 470 over 175 pixels.
            const double x = 471.0 + tirageEntier(172);
            m_particules.emplace_back(x, double(haut) + tirageEntier(hauteur), espece);
        }
        crees += n;
    }
    m_compteBecher = crees;
    // The gas that escaped belonged to the former contents. supprimerEtCompter sizes the table
    // again before majMesures reads it.
    m_gazDegage.clear();
}

// ---------------------------------------------------------------- drawing

// Background, the two solutions, the burette tip and the drip cone.
void Simulation::dessinerSolutions(QPainter& painter) const
{
    painter.fillRect(0, 0, 2000, 1000, m_couleurFond);
    // Same scale as surfaceBecher, so the painted liquid ends where the particles' surface lies;
    // the two must change together.
    const double hBecher = (m_volumeBecher / m_facteurBecher) * 1.65;
    painter.fillRect(470, static_cast<int>(165 - hBecher + 766), 175, static_cast<int>(hBecher),
                     m_couleurBecher);
    const double hBurette = (m_volumeBurette / m_facteurBurette) * 26.6;
    painter.fillRect(555, static_cast<int>(665 - hBurette + 30), 10, static_cast<int>(hBurette),
                     m_couleurBurette);
    painter.fillRect(555, 694, 10, 44, m_couleurBurette);
    const QPoint cone[] = {{555, 738}, {558, 762}, {563, 762}, {565, 738}};
    painter.setPen(Qt::NoPen);
    painter.setBrush(m_couleurBurette);
    painter.drawPolygon(cone, 4);
}

// The colour of each species whose row's Visible box is checked, 0 for the others.
std::vector<QRgb> Simulation::couleursVisibles() const
{
    // 0 can mean hidden because rgb() sets full alpha: a black species is 0xff000000. A species
    // without a row is drawn.
    std::vector<QRgb> couleurs(m_general->nombreParticules(), 0);
    for (int s = 0; s < static_cast<int>(couleurs.size()); ++s)
        if (s >= m_lignesEspeces->size() || m_lignesEspeces->at(s)->visibleCoche())
            couleurs[s] = m_general->particule(s)->couleur().rgb();
    return couleurs;
}

void Simulation::peindre(QPainter& painter)
{
    if (m_image.size() != size())
        m_image = QImage(size(), QImage::Format_ARGB32_Premultiplied);
    {
        // The block ends this painter before m_tampon works on the same image.
        QPainter surImage(&m_image);
        dessinerSolutions(surImage);
    }
    m_tampon.dessiner(m_image, m_particules, couleursVisibles());
    painter.drawImage(0, 0, m_image);
}

// Draws the same scene through the painter alone, one particle at a time and without m_image. A
// particle whose index exceeds the colour table is skipped.
void Simulation::peindreParLePeintre(QPainter& painter) const
{
    dessinerSolutions(painter);
    const std::vector<QRgb> couleurs = couleursVisibles();
    for (const ParticuleMobile& p : m_particules) {
        const QRgb couleur = p.idEspece() < static_cast<int>(couleurs.size()) ? couleurs[p.idEspece()] : 0;
        if (couleur != 0)
            TamponParticules::peindreUne(painter, p.xi(), p.yi(), QColor(couleur));
    }
}

void Simulation::paintEvent(QPaintEvent* event)
{
    QWidget::paintEvent(event);
    QPainter painter(this);
    peindre(painter);
}

// ---------------------------------------------------------------- keyboard

void Simulation::keyPressEvent(QKeyEvent* event)
{
    // Keys arrive only once the scene has focus, which a click gives. Those meant for an
    // instrument do nothing while it is hidden.
    switch (event->key()) {
    case Qt::Key_Space:
        emit pause();
        break;
    case Qt::Key_A:
        if (m_ordinateurVisible)
            m_ordinateur->assimiler();
        break;
    case Qt::Key_M:
        if (m_chronometreVisible)
            emit chronoMode();
        break;
    case Qt::Key_R:
        if (m_chronometreVisible)
            emit chronoReset();
        break;
    case Qt::Key_S:
        if (m_chronometreVisible)
            emit chronoStart();
        break;
    case Qt::Key_Escape:
        // No is the default button, so Enter does not quit. The box runs its own event loop, in
        // which the timer keeps the simulation going.
        if (QMessageBox::question(this, QStringLiteral("Quitter"), QStringLiteral("Quitter Ondivar ?"),
                                  QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
            == QMessageBox::Yes)
            QApplication::quit();
        break;
    default:
        break;
    }
}
