#ifndef SAISIEREEL_H
#define SAISIEREEL_H

#include "model/Bornes.h"

#include <QDoubleSpinBox>
#include <cfloat>

// A decimal spin box that shows its value as the files write it, with
// TexteNombre::chiffresSignificatifs significant digits in the shortest of
// fixed and exponent notation (in the box's locale, as any spin box), reads
// a number typed in either notation, and keeps the value it is given
// without rounding it: an editor opened and accepted without a change sends
// back what it was given. Its range comes from the bounds the file readers
// take (setBornes). A box set to no decimals (setDecimals(0)) rounds to
// whole numbers and takes neither a decimal point nor an exponent.
class SaisieReel : public QDoubleSpinBox
{
    Q_OBJECT

public:
    // The most decimals a spin box takes: rounded to that many, every double
    // comes back as it was.
    static constexpr int toutesDecimales = DBL_MAX_10_EXP + DBL_DIG;

    explicit SaisieReel(QWidget* parent = nullptr);

    void setBornes(const Bornes& bornes);

    QString textFromValue(double valeur) const override;
    double valueFromText(const QString& texte) const override;
    QValidator::State validate(QString& texte, int& position) const override;
    QSize sizeHint() const override;

private:
    // The number alone: without prefix, suffix, spaces and group separators.
    QString nombre(const QString& texte) const;
    // What may still become a number as the user goes on typing.
    bool debutDeNombre(const QString& nombre) const;
};

#endif
