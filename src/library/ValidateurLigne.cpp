#include "library/ValidateurLigne.h"

#include "files/FichierTexte.h"

#include <QLineEdit>

ValidateurLigne::ValidateurLigne(QObject* parent)
    : QValidator(parent)
{
}

// The field takes the cleaned text in place of the one entered, the cursor
// after what was entered before it.
QValidator::State ValidateurLigne::validate(QString& texte, int& position) const
{
    const QString propre = FichierTexte::ligneTenable(texte);
    if (propre != texte) {
        position = FichierTexte::ligneTenable(texte.left(position)).size();
        texte = propre;
    }
    return Acceptable;
}

void ValidateurLigne::installer(std::initializer_list<QLineEdit*> champs)
{
    for (QLineEdit* champ : champs)
        champ->setValidator(new ValidateurLigne(champ));
}
