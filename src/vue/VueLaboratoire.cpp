#include "vue/VueLaboratoire.h"
#include "files/Dossiers.h"

#include "vue/ParticuleListe.h"
#include "engine/Grandeur.h"
#include "instruments/ImageScene.h"
#include "instruments/Chronometre.h"
#include "instruments/Colorimetre.h"
#include "instruments/Conductimetre.h"
#include "instruments/Ordinateur.h"
#include "instruments/PHMetre.h"
#include "instruments/Thermometre.h"
#include "engine/Geometrie.h"
#include "model/Constantes.h"
#include "model/Experience.h"
#include "model/TexteNombre.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QMessageBox>
#include <QPainter>
#include <QSlider>
#include <QTimer>
#include <algorithm>
#include <cmath>

namespace {

ImageScene* creerImage(const QString& chemin, QWidget* parent, int x, int y, const char* nom)
{
    auto* label = new ImageScene(parent);
    label->setObjectName(QString::fromLatin1(nom));
    label->setImage(chemin);
    label->move(x, y);
    return label;
}

template<typename T>
T* placer(T* instrument, int x, int y, const char* nom)
{
    instrument->setObjectName(QString::fromLatin1(nom));
    instrument->move(x, y);
    instrument->hide();
    return instrument;
}

} // namespace

VueLaboratoire::VueLaboratoire(QList<ParticuleListe*>* lignesEspeces, Experience* experience, QWidget* parent)
    : QWidget(parent)
    , m_experience(experience)
    , m_lignesEspeces(lignesEspeces)
    , m_laboratoire(experience)
{
    setFixedSize(Geometrie::largeurScene, Geometrie::hauteurScene);
    // The scene's paint writes every pixel of the bench: its background
    // filled first by the toolkit would be millions of pixels written for
    // nothing at every tick, zoomed in on a high-density screen.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::ClickFocus);
    creerEnfants();
    programmerBoucle();
}

void VueLaboratoire::creerEnfants()
{
    m_chronometre = placer(new Chronometre(m_laboratoire.chronometrage(), this), 250, 10, "chronometre");
    connect(this, &VueLaboratoire::chronoStart, m_chronometre, &Chronometre::startClicked);
    connect(this, &VueLaboratoire::chronoReset, m_chronometre, &Chronometre::resetClicked);
    connect(this, &VueLaboratoire::chronoMode, m_chronometre, &Chronometre::modeClicked);
    m_conductimetre = placer(new Conductimetre(m_experience, this), 605, 578, "conductimetre");
    m_thermometre = placer(new Thermometre(m_experience, this), 570, 480, "thermometre");
    m_phmetre = placer(new PHMetre(m_experience, this), 120, 620, "phmetre");
    m_colorimetre = placer(new Colorimetre(m_experience, this), 200, 400, "colorimetre");

    m_imageOrdinateur = creerImage(Dossiers::image(QStringLiteral("ordinateur.png")), this, 570, 10,
                                   "imageOrdinateur");
    m_ordinateur = new Ordinateur(m_imageOrdinateur);
    connect(m_colorimetre, &Colorimetre::couleurChoisie, m_ordinateur, &Ordinateur::setCouleurColorimetre);
    m_imageOrdinateur->hide();
    connect(m_ordinateur, &Ordinateur::assimilationClic, m_chronometre, &Chronometre::bloquerBoutons);
    connect(m_ordinateur, &Ordinateur::assimilationClic, m_colorimetre, &Colorimetre::bloquerBoutons);
    m_widgetsAppareils = {m_chronometre, m_thermometre, m_phmetre, m_conductimetre, m_colorimetre, m_imageOrdinateur};

    m_imageBecher = creerImage(Dossiers::image(QStringLiteral("becher100.png")), this, 450, 700, "imageBecher");
    m_imageBecher->setToolTip(QStringLiteral("0 mL"));
    m_imageBurette = creerImage(Dossiers::image(QStringLiteral("burette25.png")), this, 550, 0, "imageBurette");
    m_imageBurette->setToolTip(QStringLiteral("0 mL"));

    m_robinet = new QSlider(Qt::Vertical, this);
    m_robinet->setObjectName(QStringLiteral("robinet"));
    m_robinet->setFixedSize(12, 45);
    m_robinet->move(580, 695);
    m_robinet->setRange(0, 100);
    m_robinet->setValue(100);
}

// Two independent requests, the user's and the dialogs'; the paused time
// is kept off the simulation clock.
void VueLaboratoire::suspendre(bool actif, bool parUtilisateur)
{
    m_horloge.suspendre(actif, parUtilisateur);
}

void VueLaboratoire::vider()
{
    m_laboratoire.vider();
}

void VueLaboratoire::relierEspeces()
{
    m_laboratoire.relierEspeces();
}

void VueLaboratoire::setCouleurFond(const QColor& couleur)
{
    m_couleurFond = couleur;
    update();
}

void VueLaboratoire::afficher(Appareil appareil, bool montrer)
{
    m_visibles[indice(appareil)] = montrer;
    m_widgetsAppareils[indice(appareil)]->setVisible(montrer);
}

// ---------------------------------------------------------------- timing

void VueLaboratoire::programmerBoucle()
{
    QTimer::singleShot(1, this, &VueLaboratoire::boucle);
}

void VueLaboratoire::boucle()
{
    const HorlogeTicks::Pas pas = m_horloge.boucle();
    if (pas.rapport)
        rapporterSeconde();
    if (pas.tick)
        executerTick(pas.facteur);
    programmerBoucle();
}

void VueLaboratoire::executerTick(double f)
{
    if (m_horloge.abandonner(f)) {
        m_laboratoire.chronometrage().retirerRetard(HorlogeTicks::dureeTick(f));
        return;
    }
    avancer(f);
}

void VueLaboratoire::rapporterSeconde()
{
    const bool avertir = m_horloge.rapporterSeconde();
    QString texte;
    if (m_afficherTps)
        texte = TexteNombre::entier(m_horloge.tps()) + QStringLiteral(" TPS");
    if (avertir)
        texte += (m_afficherTps ? QStringLiteral(" - ") : QString())
            + QStringLiteral("Chute importante de la fréquence de la simulation détectée !");
    emit etatFrequence(texte);
}

// ---------------------------------------------------------------- one tick

void VueLaboratoire::avancer(double f)
{
    m_horloge.compterTick(f);
    m_laboratoire.chronometrage().actualiser(static_cast<double>(m_horloge.tempsSimule()));
    m_robinet->setValue(m_laboratoire.avancer(f, m_robinet->value()));
    // Said once, until a fill or an emptying lowers the engine's flag.
    if (m_laboratoire.plafondAtteint() != m_plafondAnnonce) {
        m_plafondAnnonce = m_laboratoire.plafondAtteint();
        if (m_plafondAnnonce)
            emit plafondAtteint(textePlafond());
    }
    majInfoBulles();
    majLignes();
    alimenterInstruments();
    repaint();
}

namespace {

QString volumeTexte(double volume)
{
    return TexteNombre::reel(std::floor(volume * 10 + 0.5) / 10) + QStringLiteral(" mL");
}

} // namespace

QString VueLaboratoire::textePlafond() const
{
    return QStringLiteral("Maximum de %1 particules atteint : les réactions qui en ajouteraient "
                          "ne se produisent plus.")
        .arg(QLocale(QLocale::French).toString(m_laboratoire.plafondParticules()));
}

void VueLaboratoire::majInfoBulles()
{
    const QString becher = volumeTexte(m_laboratoire.volumeBecher());
    if (m_imageBecher->toolTip() != becher)
        m_imageBecher->setToolTip(becher);
    const QString burette = volumeTexte(m_laboratoire.volumeBurette());
    if (m_imageBurette->toolTip() != burette)
        m_imageBurette->setToolTip(burette);
}

void VueLaboratoire::majLignes()
{
    const int lignes = std::min(m_lignesEspeces->size(), m_experience->nombreParticules());
    for (int s = 0; s < lignes; ++s)
        m_lignesEspeces->at(s)->setValeur(m_laboratoire.texteValeur(s, m_afficherConcentration));
}

// Every meter and the logger read the same measures, the laboratory's, of
// this tick; a hidden meter is not redrawn.
void VueLaboratoire::alimenterInstruments()
{
    const Mesures& mesures = m_laboratoire.mesures();
    const Mesures& aucune = mesures;
    if (visible(Appareil::Chronometre))
        m_chronometre->actualiser();
    if (visible(Appareil::Thermometre))
        m_thermometre->actualiser(Grandeur::valeur(Grandeur::TemperatureCelsius, mesures, aucune));
    if (visible(Appareil::PHMetre))
        m_phmetre->actualiser(Grandeur::valeur(Grandeur::PH, mesures, aucune));
    if (visible(Appareil::Conductimetre))
        m_conductimetre->actualiser(Grandeur::valeur(Grandeur::Conductivite, mesures, aucune));
    if (visible(Appareil::Colorimetre))
        m_colorimetre->actualiser(mesures.absorbances[0], mesures.absorbances[1], mesures.absorbances[2]);
    if (visible(Appareil::Ordinateur))
        m_ordinateur->actualiser(mesures);
}

// ---------------------------------------------------------------- filling

void VueLaboratoire::donneeRemplissageRecu(Remplissage remplir)
{
    m_laboratoire.remplir(remplir);
    majImagesVerrerie();
    suspendre(false, false);
}

void VueLaboratoire::donneeAnnuler()
{
    suspendre(false, false);
}

// The pictures follow the vessels' sizes.
void VueLaboratoire::majImagesVerrerie()
{
    if (m_facteurImageBecher != m_laboratoire.facteurBecher()) {
        m_facteurImageBecher = m_laboratoire.facteurBecher();
        m_imageBecher->setImage(Dossiers::image(QStringLiteral("becher%1.png").arg(Geometrie::millilitresBecher * m_facteurImageBecher)));
    }
    if (m_facteurImageBurette != m_laboratoire.facteurBurette()) {
        m_facteurImageBurette = m_laboratoire.facteurBurette();
        m_imageBurette->setImage(
            Dossiers::image(QStringLiteral("burette%1.png").arg(Geometrie::millilitresBurette * m_facteurImageBurette)));
    }
}

// ---------------------------------------------------------------- drawing

std::vector<bool> VueLaboratoire::especesVisibles() const
{
    std::vector<bool> visibles(m_lignesEspeces->size());
    for (int s = 0; s < m_lignesEspeces->size(); ++s)
        visibles[s] = m_lignesEspeces->at(s)->visibleCoche();
    return visibles;
}

void VueLaboratoire::paintEvent(QPaintEvent* event)
{
    QWidget::paintEvent(event);
    QPainter painter(this);
    m_dessin.peindre(painter, m_laboratoire, m_couleurFond, especesVisibles());
}

// ---------------------------------------------------------------- keyboard

void VueLaboratoire::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Space:
        emit pause();
        break;
    case Qt::Key_A:
        if (visible(Appareil::Ordinateur))
            m_ordinateur->assimiler();
        break;
    case Qt::Key_M:
        if (visible(Appareil::Chronometre))
            emit chronoMode();
        break;
    case Qt::Key_R:
        if (visible(Appareil::Chronometre))
            emit chronoReset();
        break;
    case Qt::Key_S:
        if (visible(Appareil::Chronometre))
            emit chronoStart();
        break;
    case Qt::Key_Escape:
        if (QMessageBox::question(this, QStringLiteral("Quitter"), QStringLiteral("Quitter Ondivar ?"),
                                  QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
            == QMessageBox::Yes)
            QApplication::quit();
        break;
    default:
        break;
    }
}
