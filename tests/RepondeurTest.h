/*
 * Polls every 5 ms for an active modal message box, records its title, text, size and icon, then
 * closes it with Ok; this works while the tested code waits, because a modal box's own event loop
 * keeps timers running.
 */
#ifndef REPONDEURTEST_H
#define REPONDEURTEST_H

#include <QApplication>
#include <QMessageBox>
#include <QTimer>

// Answers every message box the code under test opens, noting what it said.
class Repondeur
{
public:
    Repondeur()
    {
        m_minuterie.setInterval(5);
        QObject::connect(&m_minuterie, &QTimer::timeout, [this] {
            // Any other modal widget fails the cast and stays open.
            if (auto* boite = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                titres << boite->windowTitle();
                textes << boite->text();
                tailles << boite->sizeHint();
                icones << boite->icon();
                boite->done(QMessageBox::Ok);
            }
        });
        m_minuterie.start();
    }

    QStringList titres;
    QStringList textes;
    QList<QMessageBox::Icon> icones;
    QList<QSize> tailles;

private:
    QTimer m_minuterie;
};

#endif
