/*
 * Replaces the text conversion, validation and width of a decimal spin box so that it can show and
 * read exponents. Typed text first goes through nombre, which strips the decoration, and the
 * locale then converts what remains.
 */
#include "editors/SaisieReel.h"

#include "model/TexteNombre.h"

#include <QFontMetrics>
#include <QLocale>

namespace {

// Of the widest text six significant digits take: a point and a
// three-digit exponent, with a sign in a box that takes negative values.
const double valeurLaPlusLongue = 8.88888e-100;

} // namespace

SaisieReel::SaisieReel(QWidget* parent)
    : QDoubleSpinBox(parent)
{
    // With the default two decimals the box would round 0.00123 to 0.
    setDecimals(toutesDecimales);
}

void SaisieReel::setBornes(const Bornes& bornes)
{
    setRange(bornes.min, bornes.max);
}

QString SaisieReel::textFromValue(double valeur) const
{
    QString texte = locale().toString(valeur, 'g', TexteNombre::chiffresSignificatifs);
    // The locale may group digits, as in 123,456; they are removed unless the box is set to show
    // them.
    if (!isGroupSeparatorShown())
        texte.remove(locale().groupSeparator());
    return texte;
}

double SaisieReel::valueFromText(const QString& texte) const
{
    return locale().toDouble(nombre(texte));
}

QValidator::State SaisieReel::validate(QString& texte, int& position) const
{
    Q_UNUSED(position)
    const QString n = nombre(texte);
    if (!debutDeNombre(n))
        return QValidator::Invalid;
    bool lu = false;
    const double valeur = locale().toDouble(n, &lu);
    // Unfinished or out-of-range numbers stay Intermediate so that typing can go on: "1e" does not
    // convert yet, and with a minimum of 10 the "1" of "15" is still too small.
    return lu && valeur >= minimum() && valeur <= maximum() ? QValidator::Acceptable : QValidator::Intermediate;
}

// A spin box makes room for the texts of its bounds only ("1e+18"); a value
// between them may need more.
QSize SaisieReel::sizeHint() const
{
    QSize taille = QDoubleSpinBox::sizeHint();
    if (decimals() == 0)
        return taille;
    const QFontMetrics mesure(fontMetrics());
    const double plusLong = minimum() < 0 ? -valeurLaPlusLongue : valeurLaPlusLongue;
    // Only the width lacking beyond the wider bound is added, and the hint never shrinks.
    const int manque = mesure.horizontalAdvance(textFromValue(plusLong))
        - qMax(mesure.horizontalAdvance(textFromValue(minimum())), mesure.horizontalAdvance(textFromValue(maximum())));
    taille.rwidth() += qMax(0, manque);
    return taille;
}

QString SaisieReel::nombre(const QString& texte) const
{
    QString n = texte;
    if (!prefix().isEmpty() && n.startsWith(prefix()))
        n.remove(0, prefix().size());
    // The prefix and suffix are matched before trimming, as either may contain a space that
    // belongs to it.
    if (!suffix().isEmpty() && n.endsWith(suffix()))
        n.chop(suffix().size());
    n.remove(locale().groupSeparator());
    return n.trimmed();
}

bool SaisieReel::debutDeNombre(const QString& nombre) const
{
    const QLocale l = locale();
    QString permis = QStringLiteral("0123456789");
    permis.append(l.negativeSign()).append(l.positiveSign());
    if (decimals() > 0)
        permis.append(l.decimalPoint()).append(l.exponential().toLower()).append(l.exponential().toUpper());
    // Checks characters, not their order: "1e-" passes, and so does "--", which validate then
    // leaves Intermediate because it does not convert.
    for (const QChar c : nombre)
        if (!permis.contains(c))
            return false;
    return true;
}
