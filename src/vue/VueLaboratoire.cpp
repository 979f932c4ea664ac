/*
 * Builds the bench's child widgets and ties them to the Paillasse, which holds the state shown
 * here. Each mesuresPrises signal refreshes the tool tips, feeds the shown instruments and asks
 * for a repaint, which reads the laboratory directly. Input goes the other way: the tap's slider
 * sets the Paillasse, and keys become signals or calls on the instruments. The children are
 * created before they are connected, and instruments start hidden until afficher() shows them.
 */
#include "vue/VueLaboratoire.h"

#include "engine/Geometrie.h"
#include "engine/Grandeur.h"
#include "engine/Paillasse.h"
#include "files/Dossiers.h"
#include "instruments/Chronometre.h"
#include "instruments/Colorimetre.h"
#include "instruments/Conductimetre.h"
#include "instruments/FenetreDialogue.h"
#include "instruments/ImageScene.h"
#include "instruments/ordinateur/Ordinateur.h"
#include "instruments/PHMetre.h"
#include "instruments/Thermometre.h"
#include "model/TexteNombre.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPainter>
#include <QSlider>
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

// Hidden from the start, in step with m_visibles, which begins all false. The concrete type is
// returned so that the caller can store and connect the instrument without a cast.
template<typename T>
T* placer(T* instrument, int x, int y, const char* nom)
{
    instrument->setObjectName(QString::fromLatin1(nom));
    instrument->move(x, y);
    instrument->hide();
    return instrument;
}

// The instrument hears every tick's measures, and is fed while shown.
template <typename Alimenter>
void ecouter(
    Paillasse* paillasse, const VueLaboratoire* vue, Appareil appareil, QObject* instrument, Alimenter alimenter)
{
    // Visibility is tested at each tick, so showing or hiding needs no reconnection; an instrument
    // just shown gets its first new measures at the next tick. With the instrument as context
    // object, the connection ends when it is destroyed.
    QObject::connect(paillasse, &Paillasse::mesuresPrises, instrument, [vue, appareil, alimenter](const Mesures& m) {
        if (vue->visible(appareil))
            alimenter(m);
    });
}

} // namespace

VueLaboratoire::VueLaboratoire(Paillasse* paillasse, Experience* experience, QWidget* parent)
    : QWidget(parent)
    , m_paillasse(paillasse)
    , m_experience(experience)
{
    setFixedSize(Geometrie::largeurScene, Geometrie::hauteurScene);
    // The scene's paint writes every pixel of the bench: its background
    // filled first by the toolkit would be millions of pixels written for
    // nothing at every tick, zoomed in on a high-density screen.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::ClickFocus);
    // This order matters: relierInstruments copies the instrument pointers into its lambdas, so
    // they must be set by then.
    creerEnfants();
    relierInstruments();
}

void VueLaboratoire::creerEnfants()
{
    m_chronometre = placer(new Chronometre(m_paillasse->chronometrage(), this), Geometrie::chronometreX,
        Geometrie::chronometreY, "chronometre");
    // The keyboard's way to the chronometer: keyPressEvent emits these signals, and they land on
    // the clicked slots.
    connect(this, &VueLaboratoire::chronoStart, m_chronometre, &Chronometre::startClicked);
    connect(this, &VueLaboratoire::chronoReset, m_chronometre, &Chronometre::resetClicked);
    connect(this, &VueLaboratoire::chronoMode, m_chronometre, &Chronometre::modeClicked);
    m_conductimetre = placer(
        new Conductimetre(this), Geometrie::conductimetreX, Geometrie::conductimetreY, "conductimetre");
    m_thermometre
        = placer(new Thermometre(this), Geometrie::thermometreX, Geometrie::thermometreY, "thermometre");
    m_phmetre = placer(new PHMetre(this), Geometrie::phmetreX, Geometrie::phmetreY, "phmetre");
    m_colorimetre
        = placer(new Colorimetre(this), Geometrie::colorimetreX, Geometrie::colorimetreY, "colorimetre");

    m_imageOrdinateur = creerImage(Dossiers::image(QStringLiteral("ordinateur.png")), this, Geometrie::ordinateurX,
        Geometrie::ordinateurY, "imageOrdinateur");
    m_ordinateur = new Ordinateur(m_imageOrdinateur);
    connect(m_colorimetre, &Colorimetre::couleurChoisie, m_ordinateur, &Ordinateur::setCouleurColorimetre);
    m_imageOrdinateur->hide();
    connect(m_ordinateur, &Ordinateur::assimilationClic, m_chronometre, &Chronometre::bloquerBoutons);
    connect(m_ordinateur, &Ordinateur::assimilationClic, m_colorimetre, &Colorimetre::bloquerBoutons);
    // The order must be that of indice(), by which afficher() picks the widget; two entries
    // swapped would show one instrument while feeding another. The computer is represented by its
    // picture, so it is the picture that is shown or hidden.
    m_widgetsAppareils = {m_chronometre, m_thermometre, m_phmetre, m_conductimetre, m_colorimetre, m_imageOrdinateur};

    // These first pictures must be the ones for factor 1, the value the m_facteurImage fields
    // start with: majImagesVerrerie loads nothing while the factor is unchanged.
    m_imageBecher = creerImage(Dossiers::image(QStringLiteral("becher100.png")), this, Geometrie::imageBecherX,
        Geometrie::imageBecherY, "imageBecher");
    m_imageBecher->setToolTip(QStringLiteral("0 mL"));
    m_imageBurette = creerImage(Dossiers::image(QStringLiteral("burette25.png")), this, Geometrie::imageBuretteX,
        Geometrie::imageBuretteY, "imageBurette");
    m_imageBurette->setToolTip(QStringLiteral("0 mL"));

    m_robinet = new QSlider(Qt::Vertical, this);
    m_robinet->setObjectName(QStringLiteral("robinet"));
    m_robinet->setFixedSize(Geometrie::largeurRobinet, Geometrie::hauteurRobinet);
    m_robinet->move(Geometrie::robinetX, Geometrie::robinetY);
    // The range comes before the value, since a slider clamps its value to the range it has, 0 to
    // 99 by default. The value comes before the connection, so that setting up the slider sends
    // nothing to the Paillasse.
    m_robinet->setRange(0, Paillasse::robinetFerme);
    m_robinet->setValue(m_paillasse->robinet());
    connect(m_robinet, &QSlider::valueChanged, m_paillasse, &Paillasse::setRobinet);
    // The two connections form a loop that settles by itself: a slider emits valueChanged only
    // when its value really changes, so the value coming back stops there.
    connect(m_paillasse, &Paillasse::robinetChange, m_robinet, &QSlider::setValue);
}

// After each tick, in this order: the vessels' tool tips, every shown meter
// and the logger, which all read the same measures of this tick, then the
// bench's picture. Connections are called in the order they were made.
void VueLaboratoire::relierInstruments()
{
    connect(m_paillasse, &Paillasse::mesuresPrises, this, &VueLaboratoire::majInfoBulles);
    // The chronometer ignores the measures: the tick only tells it to refresh, its time coming
    // from the chronometrage object it was built with.
    ecouter(m_paillasse, this, Appareil::Chronometre, m_chronometre,
        [c = m_chronometre](const Mesures&) { c->actualiser(); });
    ecouter(m_paillasse, this, Appareil::Thermometre, m_thermometre,
        [t = m_thermometre](const Mesures& m) { t->actualiser(Grandeur::valeur(Grandeur::TemperatureCelsius, m, m)); });
    ecouter(m_paillasse, this, Appareil::PHMetre, m_phmetre,
        [p = m_phmetre](const Mesures& m) { p->actualiser(Grandeur::valeur(Grandeur::PH, m, m)); });
    ecouter(m_paillasse, this, Appareil::Conductimetre, m_conductimetre,
        [c = m_conductimetre](const Mesures& m) { c->actualiser(Grandeur::valeur(Grandeur::Conductivite, m, m)); });
    ecouter(m_paillasse, this, Appareil::Colorimetre, m_colorimetre,
        [c = m_colorimetre](const Mesures& m) { c->actualiser(m.absorbances[0], m.absorbances[1], m.absorbances[2]); });
    ecouter(m_paillasse, this, Appareil::Ordinateur, m_ordinateur,
        [o = m_ordinateur](const Mesures& m) { o->actualiser(m); });
    connect(m_paillasse, &Paillasse::mesuresPrises, this, [this] { repaint(); });
    // Vessel sizes are checked after a fill, not at every tick.
    connect(m_paillasse, &Paillasse::remplissageFait, this, &VueLaboratoire::majImagesVerrerie);
}

void VueLaboratoire::setCouleurFond(const QColor& couleur)
{
    m_couleurFond = couleur;
    update();
}

void VueLaboratoire::afficher(Appareil appareil, bool montrer)
{
    // The flag is kept apart from the widget's own state because isVisible() is also false while a
    // parent is hidden; feeding follows what was asked for here.
    m_visibles[indice(appareil)] = montrer;
    m_widgetsAppareils[indice(appareil)]->setVisible(montrer);
}

namespace {

// Rounded to the nearest tenth of a millilitre: 12.36 gives floor(123.6 + 0.5) = 124, shown as
// "12.4 mL". A whole volume loses its decimal: 20 reads "20 mL".
QString volumeTexte(double volume)
{
    return TexteNombre::reel(std::floor(volume * 10 + 0.5) / 10) + QStringLiteral(" mL");
}

} // namespace

// Runs at every tick, while the rounded text seldom changes: comparing first spares the label a
// tool tip change event each time.
void VueLaboratoire::majInfoBulles()
{
    const Laboratoire& laboratoire = m_paillasse->laboratoire();
    const QString becher = volumeTexte(laboratoire.volumeBecher());
    if (m_imageBecher->toolTip() != becher)
        m_imageBecher->setToolTip(becher);
    const QString burette = volumeTexte(laboratoire.volumeBurette());
    if (m_imageBurette->toolTip() != burette)
        m_imageBurette->setToolTip(burette);
}

// The pictures follow the vessels' sizes.
void VueLaboratoire::majImagesVerrerie()
{
    const Laboratoire& laboratoire = m_paillasse->laboratoire();
    // The factor last used is remembered, so a fill that keeps the vessel's size does not load the
    // picture again. The file name carries the capacity: factor 2 asks for the picture numbered 2
    // x millilitresBecher, which must exist among the images.
    if (m_facteurImageBecher != laboratoire.facteurBecher()) {
        m_facteurImageBecher = laboratoire.facteurBecher();
        m_imageBecher->setImage(Dossiers::image(QStringLiteral("becher%1.png").arg(Geometrie::millilitresBecher * m_facteurImageBecher)));
    }
    if (m_facteurImageBurette != laboratoire.facteurBurette()) {
        m_facteurImageBurette = laboratoire.facteurBurette();
        m_imageBurette->setImage(
            Dossiers::image(QStringLiteral("burette%1.png").arg(Geometrie::millilitresBurette * m_facteurImageBurette)));
    }
}

const AcquisitionsOrdinateur& VueLaboratoire::acquisitions() const
{
    return m_ordinateur->modele();
}

// ---------------------------------------------------------------- drawing

std::vector<bool> VueLaboratoire::especesVisibles() const
{
    // Without a source the list is empty, and since species past its end are drawn, all of them
    // appear.
    return m_especesVisibles ? m_especesVisibles() : std::vector<bool>();
}

void VueLaboratoire::paintEvent(QPaintEvent* event)
{
    QWidget::paintEvent(event);
    QPainter painter(this);
    // The laboratory's present state is painted, not the measures of the last tick, so a repaint
    // for another reason, such as a new background colour, is up to date too.
    m_dessin.peindre(painter, m_paillasse->laboratoire(), m_couleurFond, especesVisibles());
}

// ---------------------------------------------------------------- keyboard

void VueLaboratoire::keyPressEvent(QKeyEvent* event)
{
    // Keys meant for an instrument do nothing while it is hidden. Space only emits pause():
    // nothing is stopped here.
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
        // The call blocks until answered. No is the default button and also the one Escape picks,
        // so pressing Escape twice or Escape then Enter leaves the program running.
        if (QMessageBox::question(FenetreDialogue::de(this), QStringLiteral("Quitter"),
                QStringLiteral("Quitter Ondivar ?"), QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
            == QMessageBox::Yes)
            QApplication::quit();
        break;
    // Other keys end here: the base class is not called to ignore the event, so it stays accepted
    // and does not go on to a parent widget.
    default:
        break;
    }
}
