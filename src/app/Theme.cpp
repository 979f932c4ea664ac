/*
 * Builds a dark QPalette and applies it to the whole application, together with the Fusion style
 * and a tool-tip style sheet. The palette first gets its colours for all groups, then a few
 * overrides for single groups.
 */
#include "app/Theme.h"

#include <QApplication>
#include <QStyleFactory>

QPalette Theme::paletteSombre()
{
    const QColor gris(53, 53, 53);
    const QColor bleu(42, 130, 218);
    const QColor desactive(128, 128, 128);

    QPalette palette;
    palette.setColor(QPalette::Window, gris);
    palette.setColor(QPalette::WindowText, Qt::white);
    palette.setColor(QPalette::Base, QColor(25, 25, 25));
    palette.setColor(QPalette::AlternateBase, gris);
    palette.setColor(QPalette::ToolTipBase, bleu);
    palette.setColor(QPalette::ToolTipText, Qt::white);
    palette.setColor(QPalette::Text, Qt::white);
    palette.setColor(QPalette::Button, gris);
    palette.setColor(QPalette::ButtonText, Qt::white);
    palette.setColor(QPalette::Link, bleu);
    palette.setColor(QPalette::Highlight, bleu);
    palette.setColor(QPalette::HighlightedText, Qt::black);
    // Calls without a group set the role in every group, so these overrides must come after them.
    // darker(200) halves the brightness, 128 to 64: buttons are (64, 64, 64) in the active window
    // and stay at 53 elsewhere.
    palette.setColor(QPalette::Active, QPalette::Button, desactive.darker(200));
    palette.setColor(QPalette::Disabled, QPalette::ButtonText, desactive);
    palette.setColor(QPalette::Disabled, QPalette::WindowText, desactive);
    palette.setColor(QPalette::Disabled, QPalette::Text, desactive);
    palette.setColor(QPalette::Disabled, QPalette::Light, gris);
    return palette;
}

void Theme::appliquerSombre(QApplication& application)
{
    application.setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    application.setPalette(paletteSombre());
    // #2a82da is bleu, (42, 130, 218), in hexadecimal: change both together.
    application.setStyleSheet(QStringLiteral(
        "QToolTip { color: #ffffff; background-color: #2a82da; border: 1px solid white; }"));
}
