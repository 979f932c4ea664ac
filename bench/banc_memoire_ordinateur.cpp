// The data logger's memory with many samples: one acquisition of one
// quantity against time, sampled at every call, then painted once. Prints
// the peak resident size before and after, as "name: value" lines; the
// number of samples is the first argument (5,000,000 by default).

#include "instruments/ordinateur/Ordinateur.h"

#include <QApplication>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFile>
#include <QImage>
#include <QPushButton>
#include <QRegularExpression>
#include <cmath>
#include <cstdio>

namespace {

// The process' peak resident size, in MiB, from the kernel's own count.
double picMemoire()
{
    QFile statut(QStringLiteral("/proc/self/status"));
    if (!statut.open(QIODevice::ReadOnly))
        return -1;
    const QRegularExpression ligne(QStringLiteral("VmHWM:\\s+(\\d+) kB"));
    const QRegularExpressionMatch m = ligne.match(QString::fromLatin1(statut.readAll()));
    return m.hasMatch() ? m.captured(1).toDouble() / 1024 : -1;
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    const int echantillons = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 5000000;
    Ordinateur o(nullptr);
    const std::pair<int, const char*> choix[] = {{1, "Abscisse"}, {5, "OrdonneeG"}};
    for (const auto& c : choix) {
        o.findChild<QComboBox*>(QStringLiteral("Grandeur"))->setCurrentIndex(c.first);
        o.findChild<QPushButton*>(QLatin1String(c.second))->click();
    }
    const double periode = 0.001;
    o.findChild<QDoubleSpinBox*>(QStringLiteral("DeltaT"))->setValue(periode);
    o.findChild<QDoubleSpinBox*>(QStringLiteral("TotalT"))->setValue(1e7);
    QImage image(o.size(), QImage::Format_ARGB32_Premultiplied);
    o.render(&image, QPoint(), QRegion(), QWidget::RenderFlags());
    const double avant = picMemoire();
    double t = 0;
    o.actualiser(t, 0, 0, 0);
    o.assimiler();
    for (int i = 0; i < echantillons; ++i) {
        t += periode;
        o.actualiser(t, t, std::sin(t * 0.37), 0);
    }
    o.render(&image, QPoint(), QRegion(), QWidget::RenderFlags());
    const double apres = picMemoire();
    std::printf("samples: %d\n", echantillons);
    std::printf("peak_rss_empty_mib: %.1f\n", avant);
    std::printf("peak_rss_mib: %.1f\n", apres);
    std::printf("bytes_per_sample: %.1f\n", (apres - avant) * 1024 * 1024 / echantillons);
    return 0;
}
