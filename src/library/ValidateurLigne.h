#ifndef VALIDATEURLIGNE_H
#define VALIDATEURLIGNE_H

#include <QValidator>

#include <initializer_list>

class QLineEdit;

// What a one-line field reaching a file may hold, kept as it is typed,
// pasted or set: the text on one line, without what a file cannot hold
// (FichierTexte::ligneTenable). A NUL pasted into a name would make a file
// the reader refuses, a line break would split the name over two lines.
class ValidateurLigne : public QValidator
{
    Q_OBJECT

public:
    explicit ValidateurLigne(QObject* parent = nullptr);

    State validate(QString& texte, int& position) const override;

    // Gives each field a validator of its own.
    static void installer(std::initializer_list<QLineEdit*> champs);
};

#endif
