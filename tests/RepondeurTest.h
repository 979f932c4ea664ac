#ifndef REPONDEURTEST_H
#define REPONDEURTEST_H

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

// Answers every message box the code under test opens, noting what it said:
// with the given button when the box has it, otherwise as its Ok would.
class Repondeur
{
public:
    explicit Repondeur(QMessageBox::StandardButton reponse = QMessageBox::NoButton)
    {
        m_minuterie.setInterval(5);
        QObject::connect(&m_minuterie, &QTimer::timeout, [this, reponse] {
            if (auto* boite = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                titres << boite->windowTitle();
                textes << boite->text();
                tailles << boite->sizeHint();
                icones << boite->icon();
                defauts << boite->standardButton(boite->defaultButton());
                if (QAbstractButton* bouton = boite->button(reponse))
                    bouton->click();
                else
                    boite->done(QMessageBox::Ok);
            }
        });
        m_minuterie.start();
    }

    QStringList titres;
    QStringList textes;
    QList<QMessageBox::Icon> icones;
    QList<QSize> tailles;
    QList<QMessageBox::StandardButton> defauts;

private:
    QTimer m_minuterie;
};

#endif
