#ifndef DESCRIPTIONFICHIER_H
#define DESCRIPTIONFICHIER_H

#include <QList>
#include <QString>
#include <QWidget>

#include <functional>

namespace Ui {
class DescriptionFichier;
}

// One file of the library in a list: a tick box, the name and a preview of
// the description. chemin is the file's name with its extension, relative
// to its library folder, or its whole path for a file of the user's own
// library. Name and description are kept, shown and searched
// as cut for display (TexteCourt).
//
// A library can hold thousands of files: a row made with a Lecteur reads
// its file only when its texts are first needed (shown, searched), and any
// row builds its boxes only when the list lays it out in view (construire);
// until then it is a bare widget of the list.
class DescriptionFichier : public QWidget
{
    Q_OBJECT

public:
    // Gives the name and the description of the row's file.
    using Lecteur = std::function<void(QString& nom, QString& description)>;

    // Built at once, boxes included.
    DescriptionFichier(const QString& nom, const QString& description, const QString& chemin,
                       QWidget* parent = nullptr);
    // Read and built when needed.
    DescriptionFichier(const QString& chemin, Lecteur lecteur, QWidget* parent = nullptr);
    ~DescriptionFichier() override;

    QString nom() const;
    QString description() const;
    // Builds the boxes (reading the file first) unless already built.
    void construire();
    bool estConstruite() const { return ui != nullptr; }
    QString chemin() const { return m_chemin; }
    bool estCochee() const;
    void setCochee(bool cochee);
    // The search, ignoring case, finds its name or its description.
    bool correspond(const QString& recherche) const;

    // The rows of a library list, one under the other in their container,
    // each hauteur high; those the search does not find are hidden and
    // leave no gap. The container keeps the height of every row, and the
    // rows never get narrower than 405 pixels, however narrow the list.
    // The rows in view, and a screen's height below, are built; an empty
    // search reads no file.
    static void disposer(const QList<DescriptionFichier*>& lignes, QWidget* conteneur,
                         int largeurListe, int hauteur, const QString& recherche);

signals:
    // Only when the box becomes ticked: unticking names no choice.
    void coche(QString chemin);

public slots:
    void on_Case_toggled();

private:
    void lire() const;

    Ui::DescriptionFichier* ui = nullptr;
    mutable Lecteur m_lecteur;
    mutable QString m_nom;
    mutable QString m_description;
    QString m_chemin;
    bool m_cochee = false;
};

#endif
