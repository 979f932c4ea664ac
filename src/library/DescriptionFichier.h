#ifndef DESCRIPTIONFICHIER_H
#define DESCRIPTIONFICHIER_H

#include <QList>
#include <QString>
#include <QWidget>

namespace Ui {
class DescriptionFichier;
}

// One file of the library in a list: a tick box, the name and a preview of
// the description. chemin is the file's name with its extension, relative
// to its library folder, or its whole path for a file of the user's own
// library. Name and description are kept, shown and searched
// as cut for display (TexteCourt).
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
    // The search, ignoring case, finds its name or its description.
    bool correspond(const QString& recherche) const;

    // The rows of a library list, one under the other in their container,
    // each hauteur high; those the search does not find are hidden and
    // leave no gap. The container keeps the height of every row, and the
    // rows never get narrower than 405 pixels, however narrow the list.
    static void disposer(const QList<DescriptionFichier*>& lignes, QWidget* conteneur,
                         int largeurListe, int hauteur, const QString& recherche);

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
