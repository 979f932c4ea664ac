#ifndef CONTENEURLIGNES_H
#define CONTENEURLIGNES_H

#include <QColor>
#include <QList>
#include <QPair>
#include <QWidget>

class ListeDialogEdition;
class QScrollArea;

// The content of a list editor's scroll area: one ListeDialogEdition per
// item, 45 px high, rebuilt whole after every change and laid out to the
// area's width. The rows' "Editer" presses come out of boutonClic.
class ConteneurLignes : public QWidget
{
    Q_OBJECT

public:
    using Element = QPair<QString, QColor>; // label and colour of one item

    static const int hauteurLigne = 45;

    // Takes the place of the area's content.
    explicit ConteneurLignes(QScrollArea* zone);

    const QList<ListeDialogEdition*>& lignes() const { return m_lignes; }
    void refaire(const QList<Element>& elements);
    void disposer();

    // Room left for the vertical scroll bar when the rows overflow the area.
    static int marge(int hauteurZone, int nombreLignes);

signals:
    void boutonClic(int id);

private:
    QScrollArea* m_zone;
    QList<ListeDialogEdition*> m_lignes;
};

#endif
