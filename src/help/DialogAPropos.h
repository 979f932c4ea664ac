#ifndef DIALOGAPROPOS_H
#define DIALOGAPROPOS_H

#include <QDialog>

namespace Ui {
class DialogAPropos;
}

// Who made the program and with what: the splash picture, the authors and a
// button to the toolkit's web site. Deletes itself when closed; Fermer
// rejects it, as closing its window does.
class DialogAPropos : public QDialog
{
    Q_OBJECT

public:
    explicit DialogAPropos(QWidget* parent = nullptr);
    ~DialogAPropos() override;

private slots:
    void on_Qt_clicked();
    void on_Fermer_clicked();

private:
    Ui::DialogAPropos* ui;
};

#endif
