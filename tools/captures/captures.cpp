// Takes the pictures of the user manual from the running program, as a user
// would see them after loading the titration of the library. Run from a
// folder holding a copy of data/ (assets-src/aide/captures.sh does it), with
// the folder where the pictures go as the only argument.

#include "app/MainWindow.h"
#include "editors/DialogRemplissage.h"
#include "editors/ParticuleAjout.h"
#include "engine/Simulation.h"
#include "files/FichierSimulation.h"
#include "library/DescriptionFichier.h"
#include "library/DialogChargerSimulation.h"
#include "model/DonneeParticule.h"
#include "model/General.h"
#include "model/Remplissage.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QEventLoop>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QSlider>
#include <QTimer>
#include <cstdio>

namespace {

QDir sortie;

void attendre(int ms)
{
    QEventLoop boucle;
    QTimer::singleShot(ms, &boucle, &QEventLoop::quit);
    boucle.exec();
}

void enregistrer(const QPixmap& image, const char* nom)
{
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

int indiceEspece(const General& general, const QString& formule)
{
    for (int i = 0; i < general.nombreParticules(); ++i)
        if (general.particule(i)->formule() == formule)
            return i;
    std::fprintf(stderr, "captures: no species %s\n", qPrintable(formule));
    return 0;
}

void capturerChargement(MainWindow& fenetre)
{
    auto* dialogue = new DialogChargerSimulation(fenetre.general(), &fenetre);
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
    const General& general = *fenetre.general();
    auto* dialogue = new DialogRemplissage(true, 1, fenetre.general(), &fenetre);
    dialogue->findChild<QDoubleSpinBox*>(QStringLiteral("Remplir"))->setValue(20);
    const QStringList formules{QStringLiteral("H3O+"), QStringLiteral("Cl-")};
    for (const QString& formule : formules) {
        dialogue->findChild<QPushButton*>(QStringLiteral("Ajouter"))->click();
        ParticuleAjout* ligne = dialogue->lignes().last();
        ligne->findChild<QComboBox*>(QStringLiteral("Particule"))->setCurrentIndex(indiceEspece(general, formule));
        ligne->findChild<QDoubleSpinBox*>(QStringLiteral("Concentration"))->setValue(0.01);
    }
    dialogue->show();
    attendre(200);
    enregistrer(dialogue->grab(), "remp");
    fenetre.simulation()->donneeRemplissageRecu(dialogue->requete());
    delete dialogue;
}

void remplirBurette(MainWindow& fenetre)
{
    const General& general = *fenetre.general();
    fenetre.simulation()->donneeRemplissageRecu(
        Remplissage(false, 1, 25, 25, {indiceEspece(general, QStringLiteral("HO-")), indiceEspece(general, QStringLiteral("Na+"))},
                    {0.01, 0.01}));
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: ondivar_captures <output folder>\n");
        return 1;
    }
    sortie = QDir(QString::fromLocal8Bit(argv[1]));

    MainWindow fenetre;
    fenetre.setAttribute(Qt::WA_DeleteOnClose, false);
    fenetre.resize(720, 580);
    fenetre.show();
    attendre(300);

    capturerMenu(fenetre, 0, "mfic");
    capturerMenu(fenetre, 2, "mins");
    capturerMenu(fenetre, 3, "maff");
    capturerChargement(fenetre);

    QString erreurs;
    General* titrage = FichierSimulation::lire(QStringLiteral("titrage_acide_chlorhydrique.ovsim"), erreurs);
    if (!titrage) {
        std::fprintf(stderr, "captures: %s\n", qPrintable(erreurs));
        return 1;
    }
    fenetre.dialogQuit(3, titrage);
    remplirBecher(fenetre);
    remplirBurette(fenetre);

    // The tap a little open, as the tour says, until a few millilitres fell.
    fenetre.simulation()->findChild<QSlider*>()->setValue(80);
    attendre(6000);
    enregistrer(fenetre.grab(), "labo");
    enregistrer(fenetre.simulation()->grab(QRect(440, 560, 240, 390)), "robi");
    enregistrer(fenetre.findChild<QWidget*>(QStringLiteral("elementsBox"))->grab(), "pann");
    return 0;
}
