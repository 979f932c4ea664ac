#ifndef THEME_H
#define THEME_H

#include <QPalette>

class QApplication;

// The dark look: the Fusion style, a dark palette and blue tool-tips.
class Theme
{
public:
    static QPalette paletteSombre();
    static void appliquerSombre(QApplication& application);
};

#endif
