/*
 * One row of a file list, made cheap until it is needed. A row built from a Lecteur reads its file
 * the first time its name or description is asked for, and makes its widgets when construire is
 * called. disposer places the rows that match a search and builds those in or near the visible
 * part, so a long list need not create every form at once.
 */
#include "library/DescriptionFichier.h"
#include "ui_DescriptionFichier.h"

#include "library/TexteCourt.h"

DescriptionFichier::DescriptionFichier(const QString& nom, const QString& description,
                                       const QString& chemin, QWidget* parent)
    : QWidget(parent)
    , m_nom(TexteCourt::nom(nom))
    , m_description(TexteCourt::description(description))
    , m_chemin(chemin)
{
    construire();
}

DescriptionFichier::DescriptionFichier(const QString& chemin, Lecteur lecteur, QWidget* parent)
    : QWidget(parent)
    , m_lecteur(std::move(lecteur))
    , m_chemin(chemin)
{
}

DescriptionFichier::~DescriptionFichier()
{
    delete ui;
}

void DescriptionFichier::lire() const
{
    if (!m_lecteur)
        return;
    QString nom, description;
    m_lecteur(nom, description);
    // Cleared so that the file is read once; later calls return at the test above and the texts
    // stay as first read.
    m_lecteur = nullptr;
    m_nom = TexteCourt::nom(nom);
    m_description = TexteCourt::description(description);
}

QString DescriptionFichier::nom() const
{
    lire();
    return m_nom;
}

QString DescriptionFichier::description() const
{
    lire();
    return m_description;
}

void DescriptionFichier::construire()
{
    if (ui)
        return;
    lire();
    ui = new Ui::DescriptionFichier;
    ui->setupUi(this);
    TexteCourt::couperPartout(ui->Nom);
    TexteCourt::couperPartout(ui->Description);
    ui->Nom->setPlainText(m_nom);
    ui->Description->setPlainText(m_description);
    // Hands over a tick set before the form existed. From here on the box alone holds the state
    // and m_cochee is no longer updated.
    ui->Case->setChecked(m_cochee);
    // Boxes made in a row already shown stay hidden unless told.
    if (isVisible())
        for (QWidget* enfant : findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
            enfant->show();
}

bool DescriptionFichier::estCochee() const
{
    return ui ? ui->Case->isChecked() : m_cochee;
}

void DescriptionFichier::setCochee(bool cochee)
{
    if (ui)
        ui->Case->setChecked(cochee);
    else
        m_cochee = cochee;
}

void DescriptionFichier::on_Case_toggled()
{
    // Only ticking is announced; unticking emits nothing.
    if (ui->Case->isChecked())
        emit coche(m_chemin);
}

bool DescriptionFichier::correspond(const QString& recherche) const
{
    // Returning early matters: nom() would read the file of each row not yet read, just to match
    // an empty search.
    if (recherche.isEmpty())
        return true;
    const QString texte = recherche.toLower();
    return nom().toLower().contains(texte) || description().toLower().contains(texte);
}

void DescriptionFichier::disposer(const QList<DescriptionFichier*>& lignes, QWidget* conteneur,
                                  int largeurListe, int hauteur, const QString& recherche)
{
    const int largeur = qMax(largeurListe, 430) - 25;
    conteneur->setFixedSize(largeur, hauteur * lignes.size());
    // Scrolled, the container moves up in the list's viewport.
    const int marge = 1080;
    // With the container at y = -500 in a viewport 600 high, haut is 500 and bas is 500 + 600 +
    // 1080 = 2180. Rows 100 high are then built from place 5 to place 21.
    const int haut = -conteneur->y();
    const int bas = haut + (conteneur->parentWidget() ? conteneur->parentWidget()->height() : 0) + marge;
    int places = 0;
    for (DescriptionFichier* ligne : lignes) {
        if (ligne->correspond(recherche)) {
            // Counted in matching rows, so hidden ones leave no gap.
            const int y = hauteur * places;
            if (ligne->width() != largeur || ligne->height() != hauteur)
                ligne->setFixedSize(largeur, hauteur);
            ligne->move(0, y);
            // Rows outside the band are placed and shown without a form; a later call builds them
            // once scrolling has brought them into it.
            if (y + hauteur > haut && y < bas)
                ligne->construire();
            ligne->show();
            ++places;
        } else {
            ligne->hide();
        }
    }
}
