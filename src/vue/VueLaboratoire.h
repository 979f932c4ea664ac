#ifndef VUELABORATOIRE_H
#define VUELABORATOIRE_H

#include "engine/DessinLaboratoire.h"
#include "instruments/Appareil.h"
#include "model/Constantes.h"

#include <QColor>
#include <QWidget>

#include <array>
#include <functional>
#include <utility>
#include <vector>

class AcquisitionsOrdinateur;
class Chronometre;
class Colorimetre;
class Conductimetre;
class Experience;
class ImageScene;
class Ordinateur;
class Paillasse;
class PHMetre;
class QKeyEvent;
class QSlider;
class Thermometre;

// The laboratory's widget: a 1700 x 1000 scene that draws the running
// laboratory's bench, with the pictures of the glassware, the tap and the
// instruments as children. The instruments listen to the laboratory's
// measures; the widget reads its particles to paint them after each tick.
class VueLaboratoire : public QWidget
{
    Q_OBJECT

public:
    // The laboratory and the description outlive the widget.
    VueLaboratoire(Paillasse* paillasse, Experience* experience, QWidget* parent = nullptr);

    QColor couleurFond() const { return m_couleurFond; }
    void setCouleurFond(const QColor& couleur);

    // Shows or hides an instrument; a hidden one is not fed.
    void afficher(Appareil appareil, bool montrer);
    bool visible(Appareil appareil) const { return m_visibles[indice(appareil)]; }

    // Which species the scene draws: species s if especesVisibles()[s], and
    // every species past its end; asked of the side panel at each paint.
    using SourceVisibles = std::function<std::vector<bool>()>;
    void setEspecesVisibles(SourceVisibles source) { m_especesVisibles = std::move(source); }
    std::vector<bool> especesVisibles() const;

    // The computer's recorded runs, shown or not.
    const AcquisitionsOrdinateur& acquisitions() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

signals:
    void chronoStart();
    void chronoReset();
    void chronoMode();
    void pause();

private:
    void creerEnfants();
    void relierInstruments();
    void majInfoBulles();
    void majImagesVerrerie();

    Paillasse* m_paillasse;
    Experience* m_experience;
    DessinLaboratoire m_dessin;

    QColor m_couleurFond = QColor(Constantes::grisFond, Constantes::grisFond, Constantes::grisFond);
    SourceVisibles m_especesVisibles;
    std::array<bool, nombreAppareils> m_visibles{};
    // What afficher() shows or hides for each instrument.
    std::array<QWidget*, nombreAppareils> m_widgetsAppareils{};

    Chronometre* m_chronometre;
    Thermometre* m_thermometre;
    PHMetre* m_phmetre;
    Conductimetre* m_conductimetre;
    Colorimetre* m_colorimetre;
    ImageScene* m_imageOrdinateur;
    Ordinateur* m_ordinateur;
    ImageScene* m_imageBecher;
    ImageScene* m_imageBurette;
    QSlider* m_robinet;
    int m_facteurImageBecher = 1;
    int m_facteurImageBurette = 1;
};

#endif
