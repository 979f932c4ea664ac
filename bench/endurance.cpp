// Runs the library's hydrochloric acid titration in the main window for an
// hour of laboratory time (216,000 ticks of 1/60 s) as a patient student
// would: the tap opened and closed in turns, the beaker filled anew every
// ten minutes, the burette whenever it runs dry, every instrument shown and
// the computer recording V, pH and conductivity all along. Then checks that
//  1. the resident memory at the end is within 5 % of its value after the
//     first minute;
//  2. every particle is accounted for, species by species: those present
//     are those the fills made, plus those the reactions made, less those
//     they consumed, the gases released and what the fills emptied;
//  3. the final pH and conductivity are those of the amounts left in the
//     beaker, computed here from the particles and the volume.
// Prints one figure a line as "name: value"; exits 1 when a check fails.
//
// Works in a temporary folder holding a copy of data/, so the program's own
// data/ is never written.

#include "DossierBanc.h"

#include "app/MainWindow.h"
#include "engine/Geometrie.h"
#include "engine/Paillasse.h"
#include "vue/VueLaboratoire.h"
#include "files/ErreursLecture.h"
#include "files/FichierSimulation.h"
#include "instruments/Conductimetre.h"
#include "instruments/ordinateur/Ordinateur.h"
#include "instruments/PHMetre.h"
#include "model/DonneeParticule.h"
#include "model/DonneeReaction.h"
#include "model/Experience.h"
#include "model/Remplissage.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QCommandLineParser>
#include <QDoubleSpinBox>
#include <QElapsedTimer>
#include <QFile>
#include <QPushButton>
#include <QSlider>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

namespace {

const char* const fichierExperience = "titrage_acide_chlorhydrique.ovsim";

struct Options
{
    qint64 ticks = 216000;
    // The memory reference: after the first minute.
    qint64 reference = 3600;
    // The beaker is filled anew every ten minutes.
    qint64 recharge = 36000;
    // The tap's slider while open: 80 pours 0.4 mL a second.
    int ouverture = 80;
    double margeMemoire = 5;
    bool verifierMemoire = true;
};

bool lireOptions(const QCoreApplication& application, Options& o)
{
    QCommandLineParser p;
    p.addHelpOption();
    const QCommandLineOption ticks("ticks", "Ticks to run (60 a second of laboratory time).", "N", "216000");
    const QCommandLineOption reference("reference", "Tick of the memory reference.", "N", "3600");
    const QCommandLineOption recharge("recharge", "Ticks between two fills of the beaker.", "N", "36000");
    const QCommandLineOption ouverture("ouverture", "Tap slider while open (100 closed, 0 wide open).", "V",
                                       "80");
    const QCommandLineOption marge("marge", "Allowed memory growth, in percent.", "P", "5");
    const QCommandLineOption sansMemoire("sans-memoire",
                                         "Skip the memory check (sanitizer builds: their quarantine and "
                                         "shadow memory make the resident size meaningless).");
    p.addOptions({ticks, reference, recharge, ouverture, marge, sansMemoire});
    p.process(application);
    bool ok[5];
    o.ticks = p.value(ticks).toLongLong(&ok[0]);
    o.reference = p.value(reference).toLongLong(&ok[1]);
    o.recharge = p.value(recharge).toLongLong(&ok[2]);
    o.ouverture = p.value(ouverture).toInt(&ok[3]);
    o.margeMemoire = p.value(marge).toDouble(&ok[4]);
    o.verifierMemoire = !p.isSet(sansMemoire);
    for (bool b : ok)
        if (!b)
            return false;
    return o.ticks > 0 && o.reference > 0 && o.reference <= o.ticks && o.recharge > 0 && o.ouverture >= 0
        && o.ouverture < 100;
}

// VmRSS of /proc/self/status, in kB.
qint64 memoireResidente()
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& ligne : f.readAll().split('\n'))
        if (ligne.startsWith("VmRSS:"))
            return ligne.mid(6).trimmed().split(' ').first().toLongLong();
    return -1;
}

// Every particle of the laboratory: what the fills brought and emptied,
// what escaped as gas, against what the reactions say they made and took.
class Bilan
{
public:
    explicit Bilan(const Laboratoire& labo)
        : m_labo(labo)
        , m_especes(labo.experience().nombreParticules())
        , m_remplies(m_especes, 0)
        , m_videes(m_especes, 0)
        , m_degagees(m_especes, 0)
    {
    }

    // Before a fill: what it will empty and what it will bring, the
    // released gases counting from a beaker fill on.
    void avantRemplissage(const Remplissage& r)
    {
        for (const ParticuleMobile& p : m_labo.particules())
            if (r.becher() ? Geometrie::appartientAuBecher(p.y()) : Geometrie::videParRemplissageBurette(p.y()))
                ++m_videes[p.idEspece()];
        for (int e = 0; e < r.indicesParticules().size() && e < r.concentrations().size(); ++e) {
            const int n = static_cast<int>(r.volume() / 1000 * 1e6 * r.concentrations().at(e));
            if (n > 0)
                m_remplies[r.indicesParticules().at(e)] += n;
        }
        if (r.becher())
            cumulerDegagees();
    }
    void cumulerDegagees()
    {
        for (int s = 0; s < m_especes; ++s)
            m_degagees[s] += m_labo.gazDegage(s);
    }

    qint64 presentes(int s) const
    {
        qint64 n = 0;
        for (const ParticuleMobile& p : m_labo.particules())
            n += p.idEspece() == s;
        return n;
    }
    qint64 degagees(int s) const { return m_degagees[s] + m_labo.gazDegage(s); }
    qint64 attendues(int s) const
    {
        const Reactions& r = m_labo.reactions();
        return m_remplies[s] + r.crees(s) - r.consommees(s) - degagees(s) - m_videes[s];
    }
    bool tient() const
    {
        for (int s = 0; s < m_especes; ++s)
            if (presentes(s) != attendues(s)
                || presentes(s) != m_labo.nombreBecher(s) + m_labo.nombreBurette(s))
                return false;
        return true;
    }
    void imprimer() const
    {
        const Reactions& r = m_labo.reactions();
        for (int s = 0; s < m_especes; ++s) {
            const QByteArray nom = m_labo.experience().particule(s)->formule().toUtf8();
            std::printf("species_%s: present %lld, filled %lld + created %lld - consumed %lld - escaped %lld"
                        " - emptied by fills %lld = %lld\n",
                        nom.constData(), presentes(s), m_remplies[s], r.crees(s), r.consommees(s), degagees(s),
                        m_videes[s], attendues(s));
        }
        for (int k = 0; k < m_labo.experience().nombreReactions(); ++k)
            std::printf("reaction_%d_fired: %lld (%s)\n", k, r.declenchements(k),
                        m_labo.experience().reaction(k)->equation().toUtf8().constData());
    }

private:
    const Laboratoire& m_labo;
    int m_especes;
    std::vector<qint64> m_remplies, m_videes, m_degagees;
};

// pH and conductivity of the beaker from its particles and volume, by the
// laboratory's formulas: c = n / V, pH from the excess of oxonium over
// hydroxide, sigma the sum of the molar conductivities times c.
struct MesuresBecher
{
    double pH = 7;
    double conductivite = 0;
};

MesuresBecher mesurerBecher(const Laboratoire& labo)
{
    const Experience& g = labo.experience();
    std::vector<qint64> n(g.nombreParticules(), 0);
    for (const ParticuleMobile& p : labo.particules())
        if (Geometrie::compteCoteBecher(p.y()))
            ++n[p.idEspece()];
    MesuresBecher m;
    const double volume = labo.volumeBecher();
    if (volume == 0)
        return m;
    auto c = [&](int s) { return (n[s] / 1e6) / (volume / 1000); };
    for (int s = 0; s < g.nombreParticules(); ++s)
        m.conductivite += g.particule(s)->conductiviteMolaire() * c(s);
    if (g.modePH()) {
        const double d = c(g.indiceHydroxonium()) - c(g.indiceHydroxyde());
        m.pH = d == 0 ? 7 : (d > 0 ? -std::log10(d) : 14 + std::log10(-d));
    }
    return m;
}

bool egaux(double a, double b)
{
    return a == b || std::abs(a - b) <= 1e-12 * std::max(std::abs(a), std::abs(b));
}

template<typename T>
T* enfant(QObject* parent, const char* nom)
{
    return parent->findChild<T*>(QLatin1String(nom));
}

// The computer records V poured, pH and conductivity once a second of its
// clock, the stopwatch's, which follows the wall clock. Its points are kept,
// and that growth is the only one allowed: a sample is two points of 24
// bytes in a vector (twice that at worst with its spare room) and four short
// texts in the export table, under 0.5 kB in all, so a 20-minute run records
// 1,200 samples in under 600 kB, about 1 % of the 48 MB resident, well
// within the 5 %. "logger_points" below says how many there were.
void preparerOrdinateur(Ordinateur* o)
{
    auto* grandeur = enfant<QComboBox>(o, "Grandeur");
    const std::pair<int, const char*> choix[] = {{2, "Abscisse"}, {5, "OrdonneeG"}, {8, "OrdonneeD"}};
    for (const auto& c : choix) {
        grandeur->setCurrentIndex(c.first);
        enfant<QPushButton>(o, c.second)->click();
    }
    enfant<QDoubleSpinBox>(o, "DeltaT")->setValue(1);
    enfant<QDoubleSpinBox>(o, "TotalT")->setValue(86400);
}

} // namespace

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    Options options;
    if (!lireOptions(application, options)) {
        std::fprintf(stderr, "ondivar-endurance: bad option\n");
        return 2;
    }

    DossierBanc dossier;
    if (!dossier.pret()) {
        std::fprintf(stderr, "ondivar-endurance: cannot prepare the working folder\n");
        return 2;
    }

    auto* fenetre = new MainWindow;
    fenetre->show();
    // As the load dialog reports a loaded simulation.
    ErreursLecture erreurs;
    std::unique_ptr<Experience> lue = FichierSimulation::lire(QString::fromLatin1(fichierExperience), erreurs);
    if (!lue || !erreurs.estVide()) {
        std::fprintf(stderr, "ondivar-endurance: cannot load %s\n", fichierExperience);
        return 2;
    }
    fenetre->simulationChargee(std::move(*lue));
    Experience& experience = *fenetre->experience();
    fenetre->paillasse()->setGraine(20240611);

    Paillasse* simulation = fenetre->paillasse();
    const Laboratoire& labo = simulation->laboratoire();
    // The engine's own timer is held by the Pause box: the ticks are the
    // program's, and the event loop still runs between them.
    enfant<QAbstractButton>(fenetre, "Pause")->click();
    for (const char* action : {"actionChronometre", "actionThermometre", "actionPHMetre", "actionConductimetre",
                               "actionColorimetre", "actionOrdinateur"})
        enfant<QAction>(fenetre, action)->trigger();
    auto* ordinateur = fenetre->vue()->findChild<Ordinateur*>();
    preparerOrdinateur(ordinateur);
    QSlider* robinet = enfant<QSlider>(fenetre->vue(), "robinet");

    auto indice = [&](const char* formule) {
        for (int i = 0; i < experience.nombreParticules(); ++i)
            if (experience.particule(i)->formule() == QLatin1String(formule))
                return i;
        return -1;
    };
    // The fills the experiment's description asks for.
    const Remplissage becher(Remplissage::Becher, 1, 20, 25, {indice("H3O+"), indice("Cl-")}, {0.01, 0.01});
    const Remplissage burette(Remplissage::Burette, 1, 25, 25, {indice("HO-"), indice("Na+")}, {0.01, 0.01});
    Bilan bilan(labo);
    int remplissagesBecher = 0, remplissagesBurette = 0;
    auto remplir = [&](const Remplissage& r) {
        bilan.avantRemplissage(r);
        // As the fill dialog does: the engine paused for it, the fill lifts it.
        simulation->suspendre(true, HorlogeTicks::Pause::Dialogue);
        simulation->remplir(r);
        ++(r.becher() ? remplissagesBecher : remplissagesBurette);
    };
    auto acquisition = [&]() {
        if (ordinateur->enAssimilation())
            enfant<QPushButton>(ordinateur, "Assimiler")->click();
        enfant<QPushButton>(ordinateur, "Assimiler")->click();
    };
    remplir(becher);
    remplir(burette);
    acquisition();

    // Ten seconds open, five closed.
    const int cycle = 900, ouvert = 600;
    qint64 memoireReference = 0;
    qint64 premierDesequilibre = -1;
    QElapsedTimer chrono;
    chrono.start();
    for (qint64 t = 1; t <= options.ticks; ++t) {
        // None at the very end: the last check reads a titration in progress.
        if (t % options.recharge == 0 && t < options.ticks) {
            remplir(becher);
            // A new titration, a new series on the same graph.
            acquisition();
        }
        const int phase = static_cast<int>(t % cycle);
        if (phase == 0)
            robinet->setValue(options.ouverture);
        else if (phase == ouvert)
            robinet->setValue(100);
        simulation->avancer(1.0);
        QCoreApplication::processEvents();
        // Before any fill, while the tick's counts still hold.
        if (premierDesequilibre < 0 && !bilan.tient())
            premierDesequilibre = t;
        if (labo.volumeBurette() <= 0)
            remplir(burette);
        if (t == options.reference)
            memoireReference = memoireResidente();
    }
    const double secondes = chrono.nsecsElapsed() / 1e9;
    const qint64 memoireFin = memoireResidente();

    const MesuresBecher calcul = mesurerBecher(labo);
    // What the meters were given on the last tick: the laboratory's measures.
    const double pHMetre = labo.mesures().pH;
    const double conductimetre = labo.mesures().conductivite;
    const bool pHJuste = egaux(calcul.pH, labo.pH()) && egaux(calcul.pH, pHMetre);
    const bool conductiviteJuste = egaux(calcul.conductivite, labo.conductivite())
        && egaux(calcul.conductivite, conductimetre);
    const double croissance = 100.0 * (memoireFin - memoireReference) / memoireReference;
    const bool memoireTient = !options.verifierMemoire
        || (memoireReference > 0 && memoireFin > 0 && std::abs(croissance) <= options.margeMemoire);
    const bool bilanTient = premierDesequilibre < 0;

    std::printf("ticks: %lld\n", options.ticks);
    std::printf("laboratory_seconds: %.1f\n", options.ticks / 60.0);
    std::printf("wall_seconds: %.1f\n", secondes);
    std::printf("ms_per_tick: %.3f\n", 1000 * secondes / options.ticks);
    std::printf("beaker_fills: %d\n", remplissagesBecher);
    std::printf("burette_fills: %d\n", remplissagesBurette);
    std::printf("particles_end: %zu\n", labo.particules().size());
    std::printf("logger_points: %d\n", ordinateur->graphique().nombrePoints());
    std::printf("rss_kb_at_reference_tick_%lld: %lld\n", options.reference, memoireReference);
    std::printf("rss_kb_end: %lld\n", memoireFin);
    std::printf("rss_growth_percent: %.2f\n", croissance);
    std::printf("memory_check: %s\n", options.verifierMemoire ? (memoireTient ? "ok" : "FAILED") : "skipped");
    bilan.imprimer();
    std::printf("balance_check: %s", bilanTient ? "ok\n" : "FAILED");
    if (!bilanTient)
        std::printf(" from tick %lld\n", premierDesequilibre);
    std::printf("beaker_volume_ml: %.6g\n", labo.volumeBecher());
    std::printf("pH_engine: %.17g\n", labo.pH());
    std::printf("pH_meter: %.17g\n", pHMetre);
    std::printf("pH_formula: %.17g\n", calcul.pH);
    std::printf("conductivity_engine: %.17g\n", labo.conductivite());
    std::printf("conductivity_meter: %.17g\n", conductimetre);
    std::printf("conductivity_formula: %.17g\n", calcul.conductivite);
    std::printf("measures_check: %s\n", pHJuste && conductiviteJuste ? "ok" : "FAILED");

    delete fenetre;
    return memoireTient && bilanTient && pHJuste && conductiviteJuste ? 0 : 1;
}
