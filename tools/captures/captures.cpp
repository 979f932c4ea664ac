// Takes the pictures of the user manual from the running program, as a user
// would see them after loading the titration of the library. Run from a
// folder holding a copy of data/ (assets-src/aide/captures.sh does it), with
// the folder where the pictures go as the only argument.

#include "app/MainWindow.h"
#include "app/Traductions.h"
#include "editors/DialogEditionParticule.h"
#include "editors/DialogEditionReaction.h"
#include "editors/DialogRemplissage.h"
#include "editors/DialogSimulation.h"
#include "editors/ParticuleAjout.h"
#include "engine/Paillasse.h"
#include "vue/VueLaboratoire.h"
#include "instruments/ordinateur/Ordinateur.h"
#include "files/Dossiers.h"
#include "files/ErreursLecture.h"
#include "files/FichierSimulation.h"
#include "library/DescriptionFichier.h"
#include "library/DialogChargerSimulation.h"
#include "library/DialogImporterParticule.h"
#include "library/DialogSauvegardeSimulation.h"
#include "model/DonneeParticule.h"
#include "model/DonneeReaction.h"
#include "model/Experience.h"
#include "model/Remplissage.h"
#include "OutilsCaptures.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QEventLoop>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QSlider>
#include <QTimer>
#include <cstdio>

namespace {

QDir sortie;
QDir documentation;

using OutilsCaptures::attendre;

// The help viewer's pages are laid out for pictures at most this wide; a
// wider window is scaled down to it.
const int largeurAide = 720;

void enregistrer(QPixmap image, const char* nom)
{
    if (image.width() > largeurAide)
        image = image.scaledToWidth(largeurAide, Qt::SmoothTransformation);
    const QString chemin = sortie.filePath(QString::fromLatin1(nom) + QStringLiteral(".png"));
    if (!image.save(chemin))
        std::fprintf(stderr, "captures: %s not written\n", qPrintable(chemin));
    else
        std::printf("%s %dx%d\n", qPrintable(chemin), image.width(), image.height());
}

// The top left of the window with one menu drawn open under its title.
void capturerMenu(MainWindow& fenetre, int indice, const char* nom)
{
    QAction* titre = fenetre.menuBar()->actions().at(indice);
    QMenu* menu = titre->menu();
    menu->ensurePolished();
    menu->adjustSize();
    const QPixmap deroule = menu->grab();
    const QPoint place = fenetre.menuBar()->mapTo(&fenetre, fenetre.menuBar()->actionGeometry(titre).bottomLeft());
    QPixmap image = fenetre.grab(QRect(0, 0, place.x() + deroule.width() + 40, place.y() + deroule.height() + 30));
    QPainter peintre(&image);
    peintre.drawPixmap(place, deroule);
    peintre.setPen(QColor(90, 90, 90));
    peintre.drawRect(QRect(place, deroule.size()).adjusted(0, 0, -1, -1));
    enregistrer(image, nom);
}

int indiceEspece(const Experience& experience, const QString& formule)
{
    return OutilsCaptures::indiceEspece(experience, formule, "captures");
}

void capturerChargement(MainWindow& fenetre)
{
    auto* dialogue = new DialogChargerSimulation(&fenetre);
    dialogue->show();
    if (!dialogue->lignes().isEmpty())
        dialogue->lignes().first()->setCochee(true);
    attendre(200);
    enregistrer(dialogue->grab(), "char");
    delete dialogue;
}

// The beaker's fill as the tour tells it: 20 mL of hydrochloric acid.
void remplirBecher(MainWindow& fenetre)
{
    const Experience& experience = *fenetre.experience();
    auto* dialogue = new DialogRemplissage(Remplissage::Becher, 1, fenetre.experience(), &fenetre);
    dialogue->findChild<QDoubleSpinBox*>(QStringLiteral("Remplir"))->setValue(20);
    const QStringList formules{QStringLiteral("H3O+"), QStringLiteral("Cl-")};
    for (const QString& formule : formules) {
        dialogue->findChild<QPushButton*>(QStringLiteral("Ajouter"))->click();
        ParticuleAjout* ligne = dialogue->lignes().last();
        ligne->findChild<QComboBox*>(QStringLiteral("Particule"))->setCurrentIndex(indiceEspece(experience, formule));
        ligne->findChild<QDoubleSpinBox*>(QStringLiteral("Concentration"))->setValue(0.01);
    }
    dialogue->show();
    attendre(200);
    enregistrer(dialogue->grab(), "remp");
    fenetre.paillasse()->remplir(dialogue->requete());
    delete dialogue;
}

void remplirBurette(MainWindow& fenetre)
{
    const Experience& experience = *fenetre.experience();
    fenetre.paillasse()->remplir(Remplissage(Remplissage::Burette, 1, 25, 25,
        {indiceEspece(experience, QStringLiteral("HO-")), indiceEspece(experience, QStringLiteral("Na+"))},
        {0.01, 0.01}));
}

QWidget* enfant(MainWindow& fenetre, const char* nom)
{
    return fenetre.vue()->findChild<QWidget*>(QString::fromLatin1(nom));
}

// The beaker, the end of the burette and the three meters of the titration,
// cut from the laboratory with some room around them.
void capturerMesures(MainWindow& fenetre)
{
    QRect cadre;
    for (const char* nom : {"phmetre", "thermometre", "conductimetre", "imageBecher", "robinet"})
        cadre |= enfant(fenetre, nom)->geometry();
    cadre = cadre.adjusted(-10, -10, 10, 10) & fenetre.vue()->rect();
    // As wide as the main window's picture, so that the help shows it whole.
    enregistrer(fenetre.vue()->grab(cadre).scaledToWidth(720, Qt::SmoothTransformation), "mesu");
}

// One meter as it shows over the laboratory, after a few readings.
void capturerInstrument(MainWindow& fenetre, const char* nom, const char* image)
{
    enregistrer(enfant(fenetre, nom)->grab(), image);
}

// pH against the poured volume, sampled while the burette keeps flowing.
void capturerOrdinateur(MainWindow& fenetre)
{
    VueLaboratoire* simulation = fenetre.vue();
    simulation->afficher(Appareil::Ordinateur, true);
    auto* ordinateur = simulation->findChild<Ordinateur*>();
    auto* grandeur = ordinateur->findChild<QComboBox*>(QStringLiteral("Grandeur"));
    grandeur->setCurrentIndex(2);
    ordinateur->findChild<QPushButton*>(QStringLiteral("Abscisse"))->click();
    grandeur->setCurrentIndex(5);
    ordinateur->findChild<QPushButton*>(QStringLiteral("OrdonneeG"))->click();
    ordinateur->findChild<QDoubleSpinBox*>(QStringLiteral("DeltaT"))->setValue(0.25);
    ordinateur->findChild<QDoubleSpinBox*>(QStringLiteral("TotalT"))->setValue(120);
    // Wider open than for the meters so that the equivalence is passed in a
    // few seconds of recording.
    simulation->findChild<QSlider*>()->setValue(45);
    ordinateur->findChild<QPushButton*>(QStringLiteral("Assimiler"))->click();
    // Stopped by hand once the burette is empty, so that the curve ends on
    // the plateau and not on a pile of identical points.
    for (int i = 0; i < 120 && fenetre.paillasse()->laboratoire().mesures().volumeVerse < 24.99; ++i)
        attendre(500);
    attendre(1000);
    ordinateur->findChild<QPushButton*>(QStringLiteral("Assimiler"))->click();
    const Mesures& mesures = fenetre.paillasse()->laboratoire().mesures();
    std::printf("V %.2f mL pH %.2f, %d points\n", mesures.volumeVerse, mesures.pH,
                static_cast<int>(ordinateur->graphique().points().size()));
    enregistrer(enfant(fenetre, "imageOrdinateur")->grab(), "ordi");
}

// Each editor gets a copy, as from the menus: the simulation editor owns the
// description it is given.
void capturerEditionSimulation(MainWindow& fenetre)
{
    auto* dialogue = new DialogSimulation(*fenetre.experience(), &fenetre);
    dialogue->show();
    attendre(200);
    enregistrer(dialogue->grab(), "edit");
    delete dialogue;
}

void capturerEditionParticule(MainWindow& fenetre)
{
    const Experience& experience = *fenetre.experience();
    DonneeParticule espece(*experience.particule(indiceEspece(experience, QStringLiteral("H3O+"))));
    auto* dialogue = new DialogEditionParticule(espece, &fenetre);
    dialogue->show();
    attendre(200);
    enregistrer(dialogue->grab(), "part");
    delete dialogue;
}

void capturerEditionReaction(MainWindow& fenetre)
{
    const Experience& experience = *fenetre.experience();
    DonneeReaction neutralisation(*experience.reaction(0));
    auto* dialogue = new DialogEditionReaction(neutralisation, experience.particules(), &fenetre);
    dialogue->show();
    attendre(200);
    enregistrer(dialogue->grab(), "reac");
    delete dialogue;
}

void capturerSauvegarde(MainWindow& fenetre)
{
    auto* dialogue = new DialogSauvegardeSimulation(fenetre.experience(), &fenetre);
    // Wide enough for the whole title and the start of the description.
    dialogue->resize(560, 360);
    dialogue->findChild<QLineEdit*>(QStringLiteral("Nom"))->setCursorPosition(0);
    dialogue->show();
    attendre(200);
    enregistrer(dialogue->grab(), "sauv");
    delete dialogue;
}

void capturerImport(MainWindow& fenetre)
{
    auto* dialogue = new DialogImporterParticule(fenetre.experience(), &fenetre);
    dialogue->show();
    const QList<DescriptionFichier*> lignes = dialogue->lignes();
    for (int i = 0; i < lignes.size() && i < 2; ++i)
        lignes.at(i)->setCochee(true);
    attendre(200);
    enregistrer(dialogue->grab(), "impo");
    delete dialogue;
}

// The whole scene for the README, not the manual.
void capturerLaboratoireLarge(MainWindow& fenetre)
{
    const QString chemin = documentation.filePath(QStringLiteral("instruments.png"));
    if (!fenetre.vue()->grab().save(chemin))
        std::fprintf(stderr, "captures: %s not written\n", qPrintable(chemin));
    else
        std::printf("%s\n", qPrintable(chemin));
}

} // namespace

int main(int argc, char* argv[])
{
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    QApplication application(argc, argv);
    Traductions::installer(application);
    // The copy of data/ in the working folder holds every folder the program uses.
    Dossiers::utiliser(QDir::currentPath());
    if (argc < 3) {
        std::fprintf(stderr, "usage: ondivar_captures <manual folder> <docs folder>\n");
        return 1;
    }
    sortie = QDir(QString::fromLocal8Bit(argv[1]));
    documentation = QDir(QString::fromLocal8Bit(argv[2]));

    MainWindow fenetre;
    fenetre.setAttribute(Qt::WA_DeleteOnClose, false);
    fenetre.resize(720, 580);
    fenetre.show();
    attendre(300);

    capturerMenu(fenetre, 0, "mfic");
    capturerMenu(fenetre, 2, "mins");
    capturerMenu(fenetre, 3, "maff");
    capturerChargement(fenetre);

    ErreursLecture erreurs;
    std::unique_ptr<Experience> titrage = FichierSimulation::lire(QStringLiteral("titrage_acide_chlorhydrique.ovsim"), erreurs);
    if (!titrage) {
        std::fprintf(stderr, "captures: %s\n", qPrintable(erreurs.texte()));
        return 1;
    }
    fenetre.simulationChargee(std::move(*titrage));
    remplirBecher(fenetre);
    remplirBurette(fenetre);

    // The tap a little open, as the tour says, until a few millilitres fell.
    fenetre.vue()->findChild<QSlider*>()->setValue(80);
    attendre(6000);
    enregistrer(fenetre.grab(), "labo");
    enregistrer(fenetre.vue()->grab(QRect(440, 560, 240, 390)), "robi");
    enregistrer(fenetre.findChild<QWidget*>(QStringLiteral("elementsBox"))->grab(), "pann");

    // The meters shown before more of the base falls, so that they read the
    // titration under way.
    VueLaboratoire* simulation = fenetre.vue();
    simulation->afficher(Appareil::PHMetre, true);
    simulation->afficher(Appareil::Conductimetre, true);
    simulation->afficher(Appareil::Thermometre, true);
    attendre(3000);
    capturerMesures(fenetre);
    capturerLaboratoireLarge(fenetre);

    simulation->afficher(Appareil::Chronometre, true);
    simulation->afficher(Appareil::Colorimetre, true);
    attendre(1500);
    capturerInstrument(fenetre, "chronometre", "chro");
    capturerInstrument(fenetre, "colorimetre", "colo");
    simulation->afficher(Appareil::Chronometre, false);
    simulation->afficher(Appareil::Colorimetre, false);

    capturerOrdinateur(fenetre);
    // Last, over the titration just loaded: its species and reaction fill them.
    capturerEditionSimulation(fenetre);
    capturerEditionParticule(fenetre);
    capturerEditionReaction(fenetre);
    capturerSauvegarde(fenetre);
    capturerImport(fenetre);
    return 0;
}
