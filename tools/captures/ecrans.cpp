// Takes the README's screenshots (docs/*.png) from the running program, full
// screen on the display it is given: run under a virtual screen of the size
// wanted (tools/captures/ecrans.sh runs it in Xvfb at 1366 x 768), from a
// folder holding a copy of data/, with the docs folder as the only argument.
// Each picture is the whole screen, as the window system shows it.

#include "app/MainWindow.h"
#include "app/Traductions.h"
#include "files/Dossiers.h"
#include "files/ErreursLecture.h"
#include "files/FichierSimulation.h"
#include "instruments/ordinateur/Ordinateur.h"
#include "model/DonneeParticule.h"
#include "model/Experience.h"
#include "model/Remplissage.h"
#include "OutilsCaptures.h"
#include "engine/Paillasse.h"
#include "vue/VueLaboratoire.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QEventLoop>
#include <QPushButton>
#include <QScreen>
#include <QSlider>
#include <QTimer>
#include <cstdio>

namespace {

QDir documentation;

using OutilsCaptures::attendre;

void capturerEcran(const char* nom)
{
    const QString chemin = documentation.filePath(QString::fromLatin1(nom));
    const QPixmap ecran = QGuiApplication::primaryScreen()->grabWindow(0);
    if (!ecran.save(chemin))
        std::fprintf(stderr, "ecrans: %s not written\n", qPrintable(chemin));
    else
        std::printf("%s %dx%d\n", qPrintable(chemin), ecran.width(), ecran.height());
}

int indiceEspece(const Experience& experience, const QString& formule)
{
    return OutilsCaptures::indiceEspece(experience, formule, "ecrans");
}

} // namespace

int main(int argc, char* argv[])
{
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    QApplication application(argc, argv);
    Traductions::installer(application);
    Dossiers::utiliser(QDir::currentPath());
    if (argc < 2) {
        std::fprintf(stderr, "usage: ondivar_ecrans <docs folder>\n");
        return 1;
    }
    documentation = QDir(QString::fromLocal8Bit(argv[1]));

    MainWindow fenetre;
    fenetre.setAttribute(Qt::WA_DeleteOnClose, false);
    fenetre.show();
    fenetre.findChild<QAction*>(QStringLiteral("actionPleinEcran"))->trigger();
    // Xvfb has no window manager to lay a full-screen window over the screen.
    fenetre.setGeometry(fenetre.screen()->geometry());
    attendre(500);

    ErreursLecture erreurs;
    std::unique_ptr<Experience> titrage = FichierSimulation::lire(QStringLiteral("titrage_acide_chlorhydrique.ovsim"), erreurs);
    if (!titrage) {
        std::fprintf(stderr, "ecrans: %s\n", qPrintable(erreurs.texte()));
        return 1;
    }
    fenetre.simulationChargee(std::move(*titrage));
    const Experience& experience = *fenetre.experience();
    VueLaboratoire* vue = fenetre.vue();
    Paillasse* paillasse = fenetre.paillasse();
    paillasse->remplir(Remplissage(Remplissage::Becher, 1, 20, 25,
        {indiceEspece(experience, QStringLiteral("H3O+")), indiceEspece(experience, QStringLiteral("Cl-"))},
        {0.01, 0.01}));
    paillasse->remplir(Remplissage(Remplissage::Burette, 1, 25, 25,
        {indiceEspece(experience, QStringLiteral("HO-")), indiceEspece(experience, QStringLiteral("Na+"))},
        {0.01, 0.01}));

    // The tap a little open, as the tour says, until a few millilitres fell.
    vue->findChild<QSlider*>(QStringLiteral("robinet"))->setValue(80);
    attendre(6000);
    capturerEcran("laboratoire.png");

    vue->afficher(Appareil::PHMetre, true);
    vue->afficher(Appareil::Conductimetre, true);
    vue->afficher(Appareil::Thermometre, true);
    attendre(3000);
    capturerEcran("instruments.png");

    // pH and conductivity against the poured volume, recorded while the
    // burette empties.
    vue->afficher(Appareil::Ordinateur, true);
    auto* ordinateur = vue->findChild<Ordinateur*>();
    auto* grandeur = ordinateur->findChild<QComboBox*>(QStringLiteral("Grandeur"));
    grandeur->setCurrentIndex(2);
    ordinateur->findChild<QPushButton*>(QStringLiteral("Abscisse"))->click();
    grandeur->setCurrentIndex(5);
    ordinateur->findChild<QPushButton*>(QStringLiteral("OrdonneeG"))->click();
    grandeur->setCurrentIndex(8);
    ordinateur->findChild<QPushButton*>(QStringLiteral("OrdonneeD"))->click();
    ordinateur->findChild<QDoubleSpinBox*>(QStringLiteral("DeltaT"))->setValue(0.25);
    ordinateur->findChild<QDoubleSpinBox*>(QStringLiteral("TotalT"))->setValue(120);
    vue->findChild<QSlider*>(QStringLiteral("robinet"))->setValue(45);
    ordinateur->findChild<QPushButton*>(QStringLiteral("Assimiler"))->click();
    for (int i = 0; i < 120 && paillasse->laboratoire().mesures().volumeVerse < 24.99; ++i)
        attendre(500);
    attendre(1000);
    ordinateur->findChild<QPushButton*>(QStringLiteral("Assimiler"))->click();
    attendre(500);
    capturerEcran("ordinateur.png");
    return 0;
}
