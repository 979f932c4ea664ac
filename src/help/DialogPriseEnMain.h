#ifndef DIALOGPRISEENMAIN_H
#define DIALOGPRISEENMAIN_H

#include <QStringList>
#include <QWidget>

namespace Ui {
class DialogPriseEnMain;
}

// The getting-started tour: a window of its own that pages through the tour
// file, one titled page at a time, while the laboratory keeps running. It
// is freed when closed; each new window starts on the first page.
class DialogPriseEnMain : public QWidget
{
    Q_OBJECT

public:
    explicit DialogPriseEnMain(QWidget* parent = nullptr);
    ~DialogPriseEnMain() override;

private slots:
    void on_Precedent_clicked();
    void on_Suivant_clicked();
    void on_Quitter_clicked();

private:
    void chargerPages();
    void afficherPage();

    Ui::DialogPriseEnMain* ui;
    QStringList m_titres;
    QStringList m_explications;
    int m_pageCourante = 0;
};

#endif
