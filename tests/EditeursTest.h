#ifndef EDITEURSTEST_H
#define EDITEURSTEST_H

#include "model/DonneeParticule.h"
#include "model/Experience.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QtTest>
#include <functional>

// Helpers for driving the editors through their widgets without blocking.
namespace EditeursTest {

template<typename T>
T* enfant(const QObject* parent, const char* nom)
{
    T* trouve = parent->findChild<T*>(QLatin1String(nom));
    if (!trouve)
        qFatal("no child named %s", nom);
    return trouve;
}

// Dialogs delete themselves once closed; this lets the deletion happen.
inline void supprimerDifferes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

inline void bouton(QWidget* dialogue, QDialogButtonBox::StandardButton b)
{
    enfant<QDialogButtonBox>(dialogue, "buttonBox")->button(b)->click();
    supprimerDifferes();
}

// A checkable group box reports clicked() when the user toggles it; Space
// does what a click on its title's box does.
inline void basculer(QGroupBox* boite)
{
    QTest::keyClick(boite, Qt::Key_Space);
}

// Acts on the modal window that opens next (a message box, the colour
// chooser), once its own event loop runs.
inline void repondre(std::function<void(QWidget*)> action)
{
    QTimer::singleShot(0, [action] {
        QWidget* modale = QApplication::activeModalWidget();
        if (modale)
            action(modale);
    });
}

inline void repondreQuestion(QMessageBox::StandardButton reponse)
{
    repondre([reponse](QWidget* w) {
        auto* boite = qobject_cast<QMessageBox*>(w);
        if (boite)
            boite->button(reponse)->click();
    });
}

inline DonneeParticule espece(int id, const QString& nom, const QColor& couleur)
{
    DonneeParticule p(id);
    p.setNom(nom);
    p.setFormule(nom.left(2));
    p.setCouleur(couleur);
    return p;
}

// A description with n species named "Espece i" of distinct colours.
inline Experience* description(int n)
{
    auto* g = new Experience;
    for (int i = 0; i < n; ++i)
        g->ajouterParticule(espece(i, QStringLiteral("Espece %1").arg(i), QColor(20 * i, 100, 200)));
    return g;
}

} // namespace EditeursTest

#endif
