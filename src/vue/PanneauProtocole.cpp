#include "vue/PanneauProtocole.h"

#include "library/TexteCourt.h"

#include <QLabel>
#include <QTextBrowser>
#include <QVBoxLayout>

PanneauProtocole::PanneauProtocole(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("protocole"));
    auto* disposition = new QVBoxLayout(this);
    disposition->setContentsMargins(0, 0, 0, 0);
    m_titre = new QLabel(this);
    m_titre->setObjectName(QStringLiteral("protocoleTitre"));
    m_titre->setWordWrap(true);
    // font() is read as a copy: the bold weight shows only once it is set back on the label.
    QFont gras = m_titre->font();
    gras.setBold(true);
    m_titre->setFont(gras);
    m_texte = new QTextBrowser(this);
    m_texte->setObjectName(QStringLiteral("protocoleTexte"));
    m_texte->setOpenLinks(false);
    m_texte->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_texte->setLineWrapMode(QTextEdit::WidgetWidth);
    // Room for a few lines, shrinking before the species' rows do.
    m_texte->setMinimumHeight(60);
    disposition->addWidget(m_titre);
    disposition->addWidget(m_texte, 1);
    setProtocole(QString(), QString());
}

// The description is the user's plain text: no markup is read in it. Both
// are cut to what lays out at once, as in the other views: a file's
// megabyte of one word froze the window for minutes. The wrapping goes
// first, since setting the text lays it out.
void PanneauProtocole::setProtocole(const QString& nom, const QString& description)
{
    const QString titre = TexteCourt::motsCoupables(TexteCourt::nom(nom), TexteCourt::longueurMotTitre);
    m_titre->setText(nom.isEmpty() ? QStringLiteral("Protocole") : QStringLiteral("Protocole : ") + titre);
    const QString texte = description.isEmpty() ? QStringLiteral("Aucune simulation chargée.")
                                                : TexteCourt::couper(description, TexteCourt::longueurPage);
    m_texte->setWordWrapMode(TexteCourt::coupure(texte));
    m_texte->setPlainText(texte);
}

QString PanneauProtocole::titre() const
{
    // The title as shown, prefix included: for the name "Dosage" it is "Protocole : Dosage", not
    // the bare name.
    return m_titre->text();
}

QString PanneauProtocole::texte() const
{
    return m_texte->toPlainText();
}
