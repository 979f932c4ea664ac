#include "library/ZoneTexteBornee.h"

#include "library/TexteCourt.h"
#include "model/TexteNombre.h"
#include "files/FichierTexte.h"

#include <QMessageBox>
#include <QMimeData>
#include <QTextCursor>

ZoneTexteBornee::ZoneTexteBornee(QWidget* parent)
    : QPlainTextEdit(parent)
{
    // Typing lengthens a word one character at a time: the usual wrapping
    // handles it until it passes longueurMot.
    connect(this, &QPlainTextEdit::textChanged, this, &ZoneTexteBornee::adapterCoupure);
}

void ZoneTexteBornee::setTexte(const QString& texte)
{
    m_tropLong = texte.size() > TexteCourt::longueurPage;
    m_entier = m_tropLong ? texte : QString();
    const QString montre = TexteCourt::couper(texte, TexteCourt::longueurPage);
    setReadOnly(m_tropLong);
    setToolTip(m_tropLong ? QStringLiteral("Texte trop long pour être modifié ici (%1 caractères) : "
                                           "il est conservé tel quel.")
                                .arg(texte.size())
                          : QString());
    // The wrapping first: setting the text lays it out at once.
    setWordWrapMode(TexteCourt::coupure(montre));
    setPlainText(montre);
}

QString ZoneTexteBornee::texte() const
{
    return m_tropLong ? m_entier : toPlainText();
}

void ZoneTexteBornee::adapterCoupure()
{
    const QTextOption::WrapMode mode = TexteCourt::coupure(toPlainText());
    if (mode != wordWrapMode())
        setWordWrapMode(mode);
}

// The pasted text is cut to what the box may still hold, and its wrapping
// chosen before it goes in: the insertion lays it out at once.
void ZoneTexteBornee::insertFromMimeData(const QMimeData* source)
{
    if (!source || !source->hasText() || isReadOnly()) {
        QPlainTextEdit::insertFromMimeData(source);
        return;
    }
    // What a file cannot hold (a NUL) goes before it is in the box.
    const QString colle = FichierTexte::tenable(source->text());
    const int garde = toPlainText().size() - textCursor().selectedText().size();
    const int place = qMax(0, TexteCourt::longueurPage - garde);
    QString insere = colle.left(place);
    if (!insere.isEmpty() && insere.at(insere.size() - 1).isHighSurrogate())
        insere.chop(1);
    if (TexteCourt::plusLongMot(insere) > TexteCourt::longueurMot)
        setWordWrapMode(QTextOption::WrapAnywhere);
    insertPlainText(insere);
    if (insere.size() < colle.size())
        QMessageBox::information(this, QStringLiteral("Texte coupé"),
                                 QStringLiteral("Ce texte est limité à %1 caractères : le texte collé a été "
                                                "coupé après ses %2 premiers.")
                                     .arg(TexteNombre::entier(TexteCourt::longueurPage))
                                     .arg(TexteNombre::entier(insere.size())));
}
