// Times the data logger's repaint with 10,000 and 1,000,000 points on its
// graph: the first paint (whole plot drawn), a repaint with nothing new, and
// a repaint after one new sample, as each tick of an acquisition does, and a
// full redraw after a sample that widens a limit (median of 50).
// Prints one figure a line as "name: value".

#include "instruments/ordinateur/Ordinateur.h"

#include <QApplication>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QElapsedTimer>
#include <QImage>
#include <QPushButton>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

namespace {

double mediane(std::vector<double> valeurs)
{
    std::sort(valeurs.begin(), valeurs.end());
    return valeurs[valeurs.size() / 2];
}

// The logger itself, without its form's children, as its paintEvent draws it.
double peindre(Ordinateur& o, QImage& image)
{
    QElapsedTimer chrono;
    chrono.start();
    o.render(&image, QPoint(), QRegion(), QWidget::RenderFlags());
    return chrono.nsecsElapsed() / 1e6;
}

struct Durees
{
    double premiere;
    double sansChangement;
    double nouvelEchantillon;
    double redessinComplet;
};

// One acquisition of x = sin, y = cos: after the first period the limits
// stop moving, as they do on a long recording.
Durees mesurer(int points)
{
    Ordinateur o(nullptr);
    const std::pair<int, const char*> choix[] = {{1, "Abscisse"}, {5, "OrdonneeG"}};
    for (const auto& c : choix) {
        o.findChild<QComboBox*>(QStringLiteral("Grandeur"))->setCurrentIndex(c.first);
        o.findChild<QPushButton*>(QLatin1String(c.second))->click();
    }
    o.findChild<QDoubleSpinBox*>(QStringLiteral("DeltaT"))->setValue(0.017);
    o.findChild<QDoubleSpinBox*>(QStringLiteral("TotalT"))->setValue(86400);
    const double periode = 0.017;
    double t = 0;
    o.actualiser(t, 0, 0, 0);
    o.assimiler();
    auto echantillon = [&]() {
        t += periode;
        o.actualiser(t, std::sin(t * 0.37), std::cos(t * 0.23), 0);
    };
    for (int i = 0; i < points; ++i)
        echantillon();

    QImage image(o.size(), QImage::Format_ARGB32_Premultiplied);
    Durees m;
    m.premiere = peindre(o, image);
    std::vector<double> sans, nouveau;
    for (int i = 0; i < 200; ++i)
        sans.push_back(peindre(o, image));
    for (int i = 0; i < 200; ++i) {
        echantillon();
        nouveau.push_back(peindre(o, image));
    }
    // Each of these samples lies beyond the abscissa's automatic limit:
    // the limit widens and the whole plot is drawn again.
    std::vector<double> complets;
    for (int i = 1; i <= 50; ++i) {
        t += periode;
        o.actualiser(t, 1 + 0.01 * i, 0, 0);
        complets.push_back(peindre(o, image));
    }
    m.sansChangement = mediane(sans);
    m.nouvelEchantillon = mediane(nouveau);
    m.redessinComplet = mediane(complets);
    return m;
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    for (int points : {10000, 1000000}) {
        const Durees m = mesurer(points);
        std::printf("points: %d\n", points);
        std::printf("first_paint_ms: %.3f\n", m.premiere);
        std::printf("repaint_unchanged_ms: %.3f\n", m.sansChangement);
        std::printf("repaint_new_sample_ms: %.3f\n", m.nouvelEchantillon);
        std::printf("full_redraw_ms: %.3f\n", m.redessinComplet);
    }
    return 0;
}
