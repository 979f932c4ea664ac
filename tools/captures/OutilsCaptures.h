#ifndef OUTILSCAPTURES_H
#define OUTILSCAPTURES_H

#include "model/DonneeParticule.h"
#include "model/Experience.h"

#include <QEventLoop>
#include <QString>
#include <QTimer>

#include <cstdio>

// What the two picture programs share: letting the window run a while, and
// finding a species of the loaded experiment by its formula.
namespace OutilsCaptures {

inline void attendre(int ms)
{
    QEventLoop boucle;
    QTimer::singleShot(ms, &boucle, &QEventLoop::quit);
    boucle.exec();
}

// The species' index; 0, with a message naming the program, when the
// experiment has none of that formula.
inline int indiceEspece(const Experience& experience, const QString& formule, const char* programme)
{
    for (int i = 0; i < experience.nombreParticules(); ++i)
        if (experience.particule(i)->formule() == formule)
            return i;
    std::fprintf(stderr, "%s: no species %s\n", programme, qPrintable(formule));
    return 0;
}

} // namespace OutilsCaptures

#endif
