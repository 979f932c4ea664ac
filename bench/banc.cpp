// Times the engine on a full laboratory: a 400 mL beaker holding 100,000
// (then 400,000) aqueous particles of three species, A + B -> 2 C firing
// slowly, and a burette of 5,000; each tick is one step of the laboratory
// then one paint of its scene into an offscreen image, no widget built.
// The figures come with every core working, and the _1t ones with a single
// thread. The _charge ones come with another program beside: a thread of
// the benchmark, held on one core, spins 3 ms of each 10 ms (a duty cycle
// of 30 %) while the 400,000 are timed with the laboratory's own team and
// with a single thread, a tick of each in turns so that both see the same
// load; the quiet 400,000 are timed the same way, in turns, without it.
// The _pair ones time a one-thread laboratory of 400,000 while another ticks
// beside it on a second core: pair_ratio_400k, twice its tick alone over its
// tick beside the other, is what two cores give two works that share
// nothing but the caches and the memory, the ceiling of the team's ratio.
// The _vue figures time the same 400,000 as shown on screen: the
// laboratory's widget in its scaled view (VueEchelle) at 0.6, 1.0 and 2.0
// (the last at a device pixel ratio of 2), a view of 1600 x 940 (a
// maximised window on a 1920 x 1080 screen) centred on the beaker, each tick
// one step of the widget then one repaint of the view's viewport into the
// window's backing store; the ratio-2 figure comes from the program run
// again under QT_SCALE_FACTOR=2. Prints one figure a line as
// "name: value".

#include "DossierBanc.h"

#include "engine/DessinLaboratoire.h"
#include "engine/Equipe.h"
#include "engine/Laboratoire.h"
#include "engine/Paillasse.h"
#include "model/DonneeParticule.h"
#include "model/DonneeReaction.h"
#include "model/Experience.h"
#include "model/Remplissage.h"
#include "vue/VueEchelle.h"
#include "vue/VueLaboratoire.h"

#include <QElapsedTimer>
#include <QApplication>
#include <QProcess>
#include <QPainter>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <functional>
#include <memory>
#include <thread>
#include <utility>
#include <vector>

#ifdef __linux__
#include <pthread.h>
#include <sched.h>
#endif

namespace {

double mediane(std::vector<double> valeurs)
{
    std::sort(valeurs.begin(), valeurs.end());
    return valeurs[valeurs.size() / 2];
}

double chronometrer(const std::function<void()>& travail)
{
    QElapsedTimer chrono;
    chrono.start();
    travail();
    return chrono.nsecsElapsed() / 1e6;
}

const QColor fond(140, 140, 140);

// Three species with a slow A + B -> 2 C: about one possible reaction in a
// thousand fires each tick.
Experience experienceDuBanc()
{
    Experience experience;
    const QColor couleurs[] = {QColor(220, 60, 60), QColor(60, 90, 220), QColor(240, 200, 40)};
    for (int i = 0; i < 3; ++i) {
        DonneeParticule espece(i);
        espece.setFormule(QStringLiteral("E%1").arg(i));
        espece.setCouleur(couleurs[i]);
        experience.ajouterParticule(espece);
    }
    DonneeReaction reaction(0);
    reaction.ajouterReactif(1, experience.particule(0));
    reaction.ajouterReactif(1, experience.particule(1));
    // Two products for two reactants: the number of particles holds.
    reaction.ajouterProduit(2, experience.particule(2));
    reaction.setFacteurPreExponentiel(21.96);
    experience.ajouterReaction(reaction);
    return experience;
}

// The beaker's 400 mL at facteurConcentration times the base concentrations,
// and 50 mL in the burette.
Remplissage remplissageBecher(double facteurConcentration)
{
    const double c = facteurConcentration;
    return Remplissage(Remplissage::Becher, 4, 400, 25, {0, 1, 2}, {0.1 * c, 0.1 * c, 0.05 * c});
}
const Remplissage remplissageBurette(Remplissage::Burette, 2, 50, 25, {0, 1, 2}, {0.04, 0.04, 0.02});

class Banc
{
public:
    Banc(double facteurConcentration, int fils)
        : experience(experienceDuBanc())
        , labo(&experience, fils)
        , dessin(fils)
    {
        labo.setGraine(1);
        labo.remplir(remplissageBecher(facteurConcentration));
        labo.remplir(remplissageBurette);
    }

    Experience experience;
    Laboratoire labo;
    DessinLaboratoire dessin;
};

struct Durees {
    double step, paint, tick;
};

// The steps and paints of a run of ticks, and their medians.
class Releves
{
public:
    // One tick: the step, then the paint, each timed.
    void tick(const std::function<void()>& pas, const std::function<void()>& peinture)
    {
        const double a = chronometrer(pas);
        const double b = chronometrer(peinture);
        m_pas.push_back(a);
        m_peinture.push_back(b);
        m_total.push_back(a + b);
    }
    Durees medianes() const { return {mediane(m_pas), mediane(m_peinture), mediane(m_total)}; }

private:
    std::vector<double> m_pas, m_peinture, m_total;
};

// The 400,000 of Banc(4.0, 0) in the laboratory's widget, shown through the
// scaled view.
class BancVue
{
public:
    BancVue()
        : experience(experienceDuBanc())
        , paillasse(new Paillasse(&experience))
    {
        paillasse->setGraine(1);
        paillasse->relierEspeces();
        paillasse->remplir(remplissageBecher(4.0));
        paillasse->remplir(remplissageBurette);
        vue = new VueLaboratoire(paillasse.get(), &experience);
        echelle = new VueEchelle(vue);
        echelle->resize(1600, 940);
        echelle->show();
        QCoreApplication::processEvents();
    }
    ~BancVue()
    {
        delete echelle;
    }

    Experience experience;
    std::unique_ptr<Paillasse> paillasse;
    VueLaboratoire* vue;
    VueEchelle* echelle;
};

// Each tick one step of the widget, then the viewport repainted at once
// into the window's backing store, as the window system shows it: at the
// process's device pixel ratio (QT_SCALE_FACTOR).
Durees mesurerVue(BancVue& banc, double echelle, int ticks)
{
    banc.echelle->setEchelle(echelle);
    banc.echelle->centerOn(557, 820);
    QWidget* viewport = banc.echelle->viewport();
    Releves releves;
    for (int i = 0; i < ticks; ++i)
        releves.tick([&] { banc.paillasse->avancer(1.0); }, [&] { viewport->repaint(); });
    return releves.medianes();
}

// The view at a device pixel ratio of 2, as on a 4K screen: the program run
// again under QT_SCALE_FACTOR=2, since the ratio is fixed when the
// application starts.
Durees mesurerVueRatio2(double echelle)
{
    QProcess enfant;
    QProcessEnvironment environnement = QProcessEnvironment::systemEnvironment();
    environnement.insert(QStringLiteral("QT_SCALE_FACTOR"), QStringLiteral("2"));
    enfant.setProcessEnvironment(environnement);
    enfant.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--vue"), QString::number(echelle)});
    enfant.waitForFinished(-1);
    Durees d {-1, -1, -1};
    for (const QByteArray& ligne : enfant.readAllStandardOutput().split('\n')) {
        const QList<QByteArray> champs = ligne.split(':');
        if (champs.size() != 2)
            continue;
        const double valeur = champs[1].trimmed().toDouble();
        if (champs[0] == "step")
            d.step = valeur;
        else if (champs[0] == "paint")
            d.paint = valeur;
        else if (champs[0] == "tick")
            d.tick = valeur;
    }
    return d;
}

// One tick of a laboratory painted into cible.
void tickDuBanc(Releves& releves, Banc& banc, QImage& cible)
{
    releves.tick([&] { banc.labo.avancer(1.0, 100); },
                 [&] {
                     QPainter painter(&cible);
                     banc.dessin.peindre(painter, banc.labo, fond, {});
                 });
}

Durees mesurer(Banc& banc, int ticks)
{
    QImage cible(1700, 1000, QImage::Format_ARGB32_Premultiplied);
    Releves releves;
    for (int i = 0; i < ticks; ++i)
        tickDuBanc(releves, banc, cible);
    return releves.medianes();
}

// Another program beside the laboratory: spins actifMs of each periodeMs,
// on one core of those the process may run on, until destroyed.
class Charge
{
public:
    Charge(int actifMs, int periodeMs)
        : m_fil([this, actifMs, periodeMs] { tourner(actifMs, periodeMs); })
    {
#ifdef __linux__
        cpu_set_t permis;
        if (sched_getaffinity(0, sizeof(permis), &permis) == 0) {
            int dernier = CPU_SETSIZE - 1;
            while (dernier > 0 && !CPU_ISSET(dernier, &permis))
                --dernier;
            cpu_set_t un;
            CPU_ZERO(&un);
            CPU_SET(dernier, &un);
            pthread_setaffinity_np(m_fil.native_handle(), sizeof(un), &un);
        }
#endif
    }
    ~Charge()
    {
        m_arret = true;
        m_fil.join();
    }

private:
    void tourner(int actifMs, int periodeMs)
    {
        using Horloge = std::chrono::steady_clock;
        Horloge::time_point debut = Horloge::now();
        while (!m_arret) {
            volatile unsigned tours = 0;
            while (Horloge::now() - debut < std::chrono::milliseconds(actifMs))
                tours = tours + 1;
            debut += std::chrono::milliseconds(periodeMs);
            std::this_thread::sleep_until(debut);
        }
    }

    std::atomic<bool> m_arret {false};
    std::thread m_fil;
};

// Two laboratories timed a tick of each in turns.
std::pair<Durees, Durees> mesurerEnAlternance(Banc& a, Banc& b, int ticks)
{
    QImage cible(1700, 1000, QImage::Format_ARGB32_Premultiplied);
    Releves releves[2];
    for (int i = 0; i < ticks; ++i) {
        tickDuBanc(releves[0], a, cible);
        tickDuBanc(releves[1], b, cible);
    }
    return {releves[0].medianes(), releves[1].medianes()};
}

// A one-thread laboratory alone, then beside a second one that ticks at the
// same time on another core, a tick of each in turns: two laboratories that
// share nothing but the machine's caches and memory. Twice the tick alone
// over the tick beside the other is what two cores give two independent
// works, the most a team of two threads can give one.
std::pair<Durees, Durees> mesurerSeulEtEnPaire(Banc& a, Banc& b, int ticks)
{
    QImage cibles[2] = {QImage(1700, 1000, QImage::Format_ARGB32_Premultiplied),
                        QImage(1700, 1000, QImage::Format_ARGB32_Premultiplied)};
    Banc* bancs[2] = {&a, &b};
    Equipe paire(2);
    Releves seul, enPaire, autre;
    for (int i = 0; i < ticks; ++i) {
        tickDuBanc(seul, a, cibles[0]);
        paire.repartir([&](int membre, int) {
            tickDuBanc(membre == 0 ? enPaire : autre, *bancs[membre], cibles[membre]);
        });
    }
    return {seul.medianes(), enPaire.medianes()};
}

} // namespace

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);

    // "--profil": a few ticks of the 400,000-particle scene on one thread,
    // short enough to run under a profiler or an instruction counter.
    if (application.arguments().contains(QStringLiteral("--profil"))) {
        Banc tresSeul(4.0, 1);
        const Durees m = mesurer(tresSeul, 5);
        std::printf("tick_ms_400k_1t: %.3f\n", m.tick);
        return 0;
    }

    // "--vue E": the view alone at the scale E, at this process's device
    // pixel ratio; also a short run for a profiler.
    const int optionVue = application.arguments().indexOf(QStringLiteral("--vue"));
    if (optionVue >= 0 && optionVue + 1 < application.arguments().size()) {
        const DossierBanc dossier;
        BancVue banc;
        const Durees m = mesurerVue(banc, application.arguments().at(optionVue + 1).toDouble(), 300);
        std::printf("step: %.3f\npaint: %.3f\ntick: %.3f\n", m.step, m.paint, m.tick);
        return 0;
    }

    Banc grand(1.0, 0);
    const Durees cent = mesurer(grand, 300);

    // The same scene painted particle by particle through the painter.
    QImage cible(1700, 1000, QImage::Format_ARGB32_Premultiplied);
    std::vector<double> litteral, rapide;
    for (int i = 0; i < 20; ++i) {
        litteral.push_back(chronometrer([&] {
            QPainter painter(&cible);
            grand.dessin.peindreParLePeintre(painter, grand.labo, fond, {});
        }));
        rapide.push_back(chronometrer([&] {
            QPainter painter(&cible);
            grand.dessin.peindre(painter, grand.labo, fond, {});
        }));
    }
    const int particules = static_cast<int>(grand.labo.particules().size());

    Banc petit(0.1, 0);
    const Durees dix = mesurer(petit, 300);

    Banc seul(1.0, 1);
    const Durees centSeul = mesurer(seul, 300);

    // The team and one thread a tick of each in turns, as under load
    // below: whatever else the machine runs meanwhile, both see it alike.
    Banc tres(4.0, 0);
    Banc tresSeul(4.0, 1);
    const auto [quatreCents, quatreCentsSeul] = mesurerEnAlternance(tres, tresSeul, 300);
    const int particules400k = static_cast<int>(tres.labo.particules().size());
    const int actifs400k = tres.labo.equipe().actifs();
    const int actifsPeinture400k = tres.dessin.equipe().actifs();

    // Two one-thread laboratories side by side: what the machine allows.
    std::pair<Durees, Durees> paire;
    {
        Banc seulA(4.0, 1);
        Banc seulB(4.0, 1);
        paire = mesurerSeulEtEnPaire(seulA, seulB, 300);
    }

    // The same beaker as shown on screen, at three scales of the view.
    Durees vue[3];
    {
        const DossierBanc dossier;
        BancVue banc;
        vue[0] = mesurerVue(banc, 0.6, 300);
        vue[1] = mesurerVue(banc, 1.0, 300);
    }
    vue[2] = mesurerVueRatio2(2.0);

    // Under load, new laboratories: the team's trial runs under it too.
    std::pair<Durees, Durees> charge;
    int actifsCharge = 0;
    {
        Banc tresCharge(4.0, 0);
        Banc tresSeulCharge(4.0, 1);
        const Charge autreProgramme(3, 10);
        charge = mesurerEnAlternance(tresCharge, tresSeulCharge, 300);
        actifsCharge = tresCharge.labo.equipe().actifs();
    }

    std::printf("threads: %d\n", grand.labo.fils());
    std::printf("particles: %d\n", particules);
    std::printf("particles_10k: %zu\n", petit.labo.particules().size());
    std::printf("particles_400k: %d\n", particules400k);
    std::printf("ticks: %d\n", 300);
    std::printf("step_ms: %.3f\n", cent.step);
    std::printf("paint_ms: %.3f\n", cent.paint);
    std::printf("tick_ms: %.3f\n", cent.tick);
    std::printf("tick_ms_1t: %.3f\n", centSeul.tick);
    std::printf("tick_ms_10k: %.3f\n", dix.tick);
    std::printf("tick_ms_400k: %.3f\n", quatreCents.tick);
    std::printf("tick_ms_400k_1t: %.3f\n", quatreCentsSeul.tick);
    std::printf("tick_ms_400k_vue_0.6: %.3f\n", vue[0].tick);
    std::printf("tick_ms_400k_vue_1.0: %.3f\n", vue[1].tick);
    std::printf("tick_ms_400k_vue_2.0_ratio2: %.3f\n", vue[2].tick);
    std::printf("paint_ms_400k_vue_0.6: %.3f\n", vue[0].paint);
    std::printf("paint_ms_400k_vue_1.0: %.3f\n", vue[1].paint);
    std::printf("paint_ms_400k_vue_2.0_ratio2: %.3f\n", vue[2].paint);
    for (int k = 0; k < 3; ++k)
        std::printf("tick_ratio_vue_%s: %.2f\n", k == 0 ? "0.6" : k == 1 ? "1.0" : "2.0_ratio2",
                    vue[k].tick / quatreCents.tick);
    std::printf("step_ms_400k: %.3f\n", quatreCents.step);
    std::printf("paint_ms_400k: %.3f\n", quatreCents.paint);
    std::printf("paint_ms_400k_1t: %.3f\n", quatreCentsSeul.paint);
    std::printf("tick_ms_400k_charge: %.3f\n", charge.first.tick);
    std::printf("tick_ms_400k_1t_charge: %.3f\n", charge.second.tick);
    std::printf("step_ms_400k_charge: %.3f\n", charge.first.step);
    std::printf("paint_ms_400k_charge: %.3f\n", charge.first.paint);
    std::printf("tick_ms_400k_1t_pair: %.3f\n", paire.second.tick);
    std::printf("pair_ratio_400k: %.2f\n", 2 * paire.first.tick / paire.second.tick);
    std::printf("threads_used_400k: %d\n", actifs400k);
    std::printf("threads_used_400k_charge: %d\n", actifsCharge);
    std::printf("paint_threads_used_400k: %d\n", actifsPeinture400k);
    std::printf("literal_paint_ms: %.3f\n", mediane(litteral));
    std::printf("paint_ratio: %.1f\n", mediane(litteral) / mediane(rapide));
    return 0;
}
