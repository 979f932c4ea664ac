#ifndef DIALOGAIDE_H
#define DIALOGAIDE_H

#include <QDialog>
#include <QList>
#include <QStringList>

class QListWidgetItem;

namespace Ui {
class DialogAide;
}

// The user manual: the table of contents on the left, the chosen page on the
// right, both read once from the help file. Opens on the first page, deletes
// itself when closed; Fermer rejects it, as closing its window does. Its
// pictures shrink to a page narrower than them, so that the dialog fits a
// small screen without cutting them.
class DialogAide : public QDialog
{
    Q_OBJECT

public:
    explicit DialogAide(QWidget* parent = nullptr);
    ~DialogAide() override;

    void afficherPage(int indice);

protected:
    bool eventFilter(QObject* objet, QEvent* event) override;

private slots:
    void on_Sommaire_itemClicked(QListWidgetItem* item);
    void on_Fermer_clicked();

private:
    void insererImage(const QString& nom);
    void ajusterImages();

    Ui::DialogAide* ui;
    QList<QListWidgetItem*> m_entrees;
    QStringList m_pages;
};

#endif
