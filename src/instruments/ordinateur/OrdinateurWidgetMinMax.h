#ifndef ORDINATEURWIDGETMINMAX_H
#define ORDINATEURWIDGETMINMAX_H

#include "instruments/ordinateur/AxeGraphique.h"

#include <QWidget>

namespace Ui {
class OrdinateurWidgetMinMax;
}

// Translucent panel over the data logger's graph where the user sets the
// six axis limits by hand, and whether they may still grow with new data.
class OrdinateurWidgetMinMax : public QWidget
{
    Q_OBJECT

public:
    explicit OrdinateurWidgetMinMax(QWidget* parent);
    ~OrdinateurWidgetMinMax() override;

    // The limits are set by hand (otherwise they follow the data).
    bool manuelles() const;
    // Hand-set limits that do not grow with new data.
    bool fixes() const;
    AxeGraphique abscisse() const;
    AxeGraphique ordonneeG() const;
    AxeGraphique ordonneeD() const;

signals:
    void changement();

protected:
    void paintEvent(QPaintEvent* event) override;

private slots:
    void on_XMin_valueChanged(double);
    void on_XMax_valueChanged(double);
    void on_YGMin_valueChanged(double);
    void on_YGMax_valueChanged(double);
    void on_YDMin_valueChanged(double);
    void on_YDMax_valueChanged(double);
    void on_Auto_toggled(bool);
    void on_Limite_toggled(bool);
    void on_Sauvegarder_clicked();

private:
    void valider();

    Ui::OrdinateurWidgetMinMax* ui;
};

#endif
