#ifndef FENETREDIALOGUE_H
#define FENETREDIALOGUE_H

class QWidget;

// The window a dialog opened from a widget belongs to. The laboratory is
// drawn scaled in a graphics view through a proxy: a dialog whose parent
// lives in that scene would be embedded in it too, drawn scaled, its
// clicks offset by a title bar, its file views black. Its window is then
// the view's own window, a real one at the screen's scale.
class FenetreDialogue
{
public:
    // Null when the widget stands in a scene that no view shows.
    static QWidget* de(QWidget* widget);
};

#endif
