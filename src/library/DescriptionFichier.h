#ifndef DESCRIPTIONFICHIER_H
#define DESCRIPTIONFICHIER_H

#include <QString>
#include <QWidget>

namespace Ui {
class DescriptionFichier;
}

// One file of the library in a list: a tick box, the name and a preview of
// the description. chemin is the file's name with its extension, relative
// to its library folder.
class DescriptionFichier : public QWidget
{
    Q_OBJECT

public:
    DescriptionFichier(const QString& nom, const QString& description, const QString& chemin,
                       QWidget* parent = nullptr);
    ~DescriptionFichier() override;

    QString nom() const { return m_nom; }
    QString description() const { return m_description; }
    QString chemin() const { return m_chemin; }
    bool estCochee() const;
    void setCochee(bool cochee);

signals:
    // Only when the box becomes ticked: unticking names no choice.
    void coche(QString chemin);

public slots:
    void on_Case_toggled();

private:
    Ui::DescriptionFichier* ui;
    QString m_nom;
    QString m_description;
    QString m_chemin;
};

#endif
