#include "MainWindow.h"
#include "ui_MainWindow.h"

#include <QIcon>

MainWindow::MainWindow(QWidget* parent)
    : QMainWindow(parent)
    , ui(new Ui::MainWindow)
{
    ui->setupUi(this);
    lirePreferences();
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowIcon(QIcon(QStringLiteral("data/assets/icon.png")));
}

MainWindow::~MainWindow()
{
    delete ui;
}

void MainWindow::lirePreferences()
{
    m_preferences.charger();
    if (m_preferences.pleinEcran())
        showFullScreen();
    if (m_preferences.premierLancement())
        m_preferences.setDejaLance();
}
