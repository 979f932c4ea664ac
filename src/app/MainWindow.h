#ifndef MAINWINDOW_H
#define MAINWINDOW_H

#include "Preferences.h"

#include <QMainWindow>

namespace Ui {
class MainWindow;
}

// The program's only top-level window. It is deleted when closed.
class MainWindow : public QMainWindow
{
    Q_OBJECT

public:
    explicit MainWindow(QWidget* parent = nullptr);
    ~MainWindow() override;

private:
    void lirePreferences();

    Ui::MainWindow* ui;
    Preferences m_preferences;
};

#endif
