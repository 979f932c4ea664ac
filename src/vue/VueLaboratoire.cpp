#include "vue/VueLaboratoire.h"
#include "files/Dossiers.h"

#include "vue/ParticuleListe.h"
#include "vue/ImageVerrerie.h"
#include "instruments/Chronometre.h"
#include "instruments/Colorimetre.h"
#include "instruments/Conductimetre.h"
#include "instruments/Ordinateur.h"
#include "instruments/PHMetre.h"
#include "instruments/Thermometre.h"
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

ImageVerrerie* creerImage(const QString& chemin, QWidget* parent, int x, int y, const char* nom)
{
    auto* label = new ImageVerrerie(parent);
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
    setFixedSize(1700, 1000);
    setFocusPolicy(Qt::ClickFocus);
    creerEnfants();
    m_horloge.start();
    m_chronoTick.start();
    m_chronoSeconde.start();
    programmerBoucle();
}

void VueLaboratoire::creerEnfants()
{
    m_chronometre = placer(new Chronometre(m_experience, this), 250, 10, "chronometre");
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
    m_imageOrdinateur->hide();
    connect(m_ordinateur, &Ordinateur::assimilationClic, m_chronometre, &Chronometre::bloquerBoutons);
    connect(m_ordinateur, &Ordinateur::assimilationClic, m_colorimetre, &Colorimetre::bloquerBoutons);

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
    (parUtilisateur ? m_pauseUtilisateur : m_pauseDialogue) = actif;
    if (m_pauseUtilisateur || m_pauseDialogue) {
        if (!m_enPause)
            m_chronoPause.start();
        m_enPause = true;
    } else {
        if (m_enPause)
            m_tempsPause += m_chronoPause.elapsed();
        m_enPause = false;
    }
}

void VueLaboratoire::vider()
{
    m_laboratoire.vider();
}

void VueLaboratoire::relierEspeces()
{
    m_laboratoire.relierEspeces();
}

double VueLaboratoire::valeurGrandeur(int k) const
{
    switch (k) {
    case 1: return m_chronometre->valeur();
    case 2: return m_laboratoire.volumeInitialBurette() - m_laboratoire.volumeBurette();
    case 3: return m_thermometre->valeur();
    case 4: return m_thermometre->valeur() + 273.15;
    case 5: return m_phmetre->valeur();
    case 6: return std::pow(10.0, -m_phmetre->valeur());
    case 7: return std::pow(10.0, -(14 - m_phmetre->valeur()));
    case 8: return m_conductimetre->valeur();
    case 9: return m_colorimetre->valeur();
    case 10: return std::pow(10.0, 2 - m_colorimetre->valeur());
    default: return 0;
    }
}

void VueLaboratoire::setCouleurFond(const QColor& couleur)
{
    m_couleurFond = couleur;
    update();
}

void VueLaboratoire::afficherChronometre(bool afficher)
{
    m_chronometreVisible = afficher;
    m_chronometre->setVisible(afficher);
}

void VueLaboratoire::afficherThermometre(bool afficher)
{
    m_thermometreVisible = afficher;
    m_thermometre->setVisible(afficher);
}

void VueLaboratoire::afficherPHMetre(bool afficher)
{
    m_phmetreVisible = afficher;
    m_phmetre->setVisible(afficher);
}

void VueLaboratoire::afficherConductimetre(bool afficher)
{
    m_conductimetreVisible = afficher;
    m_conductimetre->setVisible(afficher);
}

void VueLaboratoire::afficherColorimetre(bool afficher)
{
    m_colorimetreVisible = afficher;
    m_colorimetre->setVisible(afficher);
}

void VueLaboratoire::afficherOrdinateur(bool afficher)
{
    m_ordinateurVisible = afficher;
    m_imageOrdinateur->setVisible(afficher);
}

// ---------------------------------------------------------------- timing

void VueLaboratoire::programmerBoucle()
{
    QTimer::singleShot(1, this, &VueLaboratoire::boucle);
}

void VueLaboratoire::boucle()
{
    if (m_chronoSeconde.elapsed() > 999)
        rapporterSeconde();
    if (m_enPause) {
        m_chronoTick.restart();
        programmerBoucle();
        return;
    }
    if (m_chronoTick.nsecsElapsed() < (1000.0 / m_tpsCible) * 1e6) {
        programmerBoucle();
        return;
    }
    const double f = m_chronoTick.restart() * 60.0 / 1000.0;
    executerTick(f);
    programmerBoucle();
}

void VueLaboratoire::executerTick(double f)
{
    if (f > 3 * m_facteurPrecedent && m_ticksTotal > 59) {
        m_facteurPrecedent = f;
        m_chronometre->retirerRetard(f * 1000 / 60);
        return;
    }
    avancer(f);
}

void VueLaboratoire::rapporterSeconde()
{
    m_chronoSeconde.restart();
    m_tps = m_ticksSeconde;
    m_ticksSeconde = 0;

    QString texte;
    if (m_afficherTps)
        texte = TexteNombre::entier(m_tps) + QStringLiteral(" TPS");
    bool avertir = m_chuteDetectee;
    if (!m_enPause) {
        if (m_tps < m_tpsCible / 2) {
            ++m_secondesLentes;
            m_chuteDetectee = m_secondesLentes > 3;
            avertir = m_chuteDetectee;
        } else {
            m_secondesLentes = 0;
        }
    }
    if (avertir)
        texte += (m_afficherTps ? QStringLiteral(" - ") : QString())
            + QStringLiteral("Chute importante de la fréquence de la simulation détectée !");
    emit etatFrequence(texte);
}

// ---------------------------------------------------------------- one tick

void VueLaboratoire::avancer(double f)
{
    ++m_ticksTotal;
    m_facteurPrecedent = f;
    ++m_ticksSeconde;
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

void VueLaboratoire::alimenterInstruments()
{
    if (m_chronometreVisible || m_ordinateurVisible)
        m_chronometre->actualiser(static_cast<int>(m_horloge.elapsed() - m_tempsPause));
    if (m_thermometreVisible)
        m_thermometre->actualiser(m_laboratoire.temperatureBecher());
    if (m_phmetreVisible)
        m_phmetre->actualiser(m_laboratoire.pH());
    if (m_conductimetreVisible)
        m_conductimetre->actualiser(m_laboratoire.conductivite());
    if (m_colorimetreVisible) {
        const auto& a = m_laboratoire.absorbances();
        m_colorimetre->actualiser(a[0], a[1], a[2]);
    }
    if (m_ordinateurVisible) {
        const bool mesure = m_ordinateur->enAssimilation();
        m_ordinateur->actualiser(m_chronometre->valeur(),
                                 mesure ? valeurGrandeur(m_ordinateur->indiceAbscisse()) : 0,
                                 mesure ? valeurGrandeur(m_ordinateur->indiceOrdonneeG()) : 0,
                                 mesure ? valeurGrandeur(m_ordinateur->indiceOrdonneeD()) : 0);
    }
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
        m_imageBecher->setImage(Dossiers::image(QStringLiteral("becher%1.png").arg(100 * m_facteurImageBecher)));
    }
    if (m_facteurImageBurette != m_laboratoire.facteurBurette()) {
        m_facteurImageBurette = m_laboratoire.facteurBurette();
        m_imageBurette->setImage(
            Dossiers::image(QStringLiteral("burette%1.png").arg(25 * m_facteurImageBurette)));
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
        if (QMessageBox::question(this, QStringLiteral("Quitter"), QStringLiteral("Quitter Ondivar ?"),
                                  QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
            == QMessageBox::Yes)
            QApplication::quit();
        break;
    default:
        break;
    }
}
