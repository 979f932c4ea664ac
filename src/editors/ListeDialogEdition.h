#ifndef LISTEDIALOGEDITION_H
#define LISTEDIALOGEDITION_H

#include <QColor>
#include <QWidget>

namespace Ui {
class ListeDialogEdition;
}

// One row of the species and reaction lists: a band in the item's colour
// with its label and an "Editer" button that reports the item's position.
// The label is shown only; what the user types into it is never read back.
class ListeDialogEdition : public QWidget
{
    Q_OBJECT

public:
    ListeDialogEdition(int id, const QString& texte, const QColor& couleur, QWidget* parent);
    ~ListeDialogEdition() override;

    int id() const { return m_id; }
    QString texte() const;
    QColor couleur() const { return m_couleur; }

signals:
    void boutonClic(int id);

private slots:
    void on_Editer_pressed();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Ui::ListeDialogEdition* ui;
    int m_id;
    QColor m_couleur;
};

#endif
