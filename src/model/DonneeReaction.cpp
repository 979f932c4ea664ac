/*
 * Edits a reaction's participants and works out what follows from them: the rate constant, the pH
 * share, the heating of the water, the equation text and the products' colour. Values, species
 * pointers and ids sit in parallel lists, so every addition, removal and merge touches the three
 * lists of a group at the same index. Ids outlast pointers: relierEspeces rebuilds the pointers
 * from them against a species list, leaving null where an id names no species, and
 * participantsValides then tells whether any null remains.
 */
#include "model/DonneeReaction.h"

#include "model/Constantes.h"
#include "model/DonneeParticule.h"
#include "model/TexteNombre.h"

#include <QStringList>
#include <algorithm>
#include <cmath>
#include <limits>

namespace {

const double constanteGaz = 8.31446261815324;

// An index past the end is ignored, but a negative one is not caught here: callers return on it
// first.
template<typename T>
void retirer(QList<T>& liste, int i)
{
    if (i < liste.size())
        liste.removeAt(i);
}

// The later entries of a species folded into its first one with reunir.
template <typename T, typename Reunir>
void fusionner(QList<T>& valeurs, QList<DonneeParticule*>& especes, QList<int>& ids, Reunir reunir)
{
    // Going down from the end, a removal at j shifts only entries already compared, so none is
    // skipped. With ids 4, 7, 4 and coefficients 1, 2, 3 to be summed, the last entry joins the
    // first and leaves ids 4, 7 with coefficients 4, 2.
    for (int i = 0; i < ids.size(); ++i)
        for (int j = ids.size() - 1; j > i; --j)
            if (ids.at(j) == ids.at(i)) {
                valeurs[i] = reunir(valeurs.at(i), valeurs.at(j));
                retirer(valeurs, j);
                retirer(especes, j);
                ids.removeAt(j);
            }
}

QString termes(const QList<int>& coefficients, const QList<DonneeParticule*>& especes)
{
    QStringList textes;
    for (int i = 0; i < especes.size(); ++i) {
        // A participant whose id named no species has a null pointer; its term keeps the
        // coefficient with an empty formula.
        const QString formule = especes.at(i) ? especes.at(i)->formule() : QString();
        const int n = coefficients.at(i);
        textes << (n == 1 ? formule : TexteNombre::entier(n) + formule);
    }
    return textes.join(QStringLiteral(" + "));
}

// The heat with its unit: MJ from a million joules, kJ from a thousand.
QString chaleur(double joules)
{
    // Expects a magnitude: a negative heat would fall through to plain joules whatever its size,
    // so equation removes the sign before calling. 2500 is shown as 2.5 with kJ.
    if (joules >= 1e6)
        return TexteNombre::reel(joules / 1e6) + QStringLiteral("MJ");
    if (joules >= 1000)
        return TexteNombre::reel(joules / 1000) + QStringLiteral("kJ");
    return TexteNombre::reel(joules) + QStringLiteral("J");
}

} // namespace

DonneeReaction::DonneeReaction(int id)
    : m_id(id)
{
}

// The species must not be null, since its id is read here; the reaction keeps the pointer without
// owning the species.
void DonneeReaction::ajouterReactif(int coefficient, DonneeParticule* espece)
{
    m_coefficientsReactifs.append(coefficient);
    m_reactifs.append(espece);
    m_idReactifs.append(espece->id());
}

void DonneeReaction::ajouterProduit(int coefficient, DonneeParticule* espece)
{
    m_coefficientsProduits.append(coefficient);
    m_produits.append(espece);
    m_idProduits.append(espece->id());
}

void DonneeReaction::ajouterCatalyseur(double energie, DonneeParticule* espece)
{
    m_energiesActivationCatalyseurs.append(energie);
    m_catalyseurs.append(espece);
    m_idCatalyseurs.append(espece->id());
}

// The pointer and the id change together, otherwise the next relierEspeces would bring the former
// species back. The coefficient stays, and i must be an existing entry.
void DonneeReaction::setReactif(int i, DonneeParticule* espece)
{
    m_reactifs[i] = espece;
    m_idReactifs[i] = espece->id();
}

void DonneeReaction::setProduit(int i, DonneeParticule* espece)
{
    m_produits[i] = espece;
    m_idProduits[i] = espece->id();
}

void DonneeReaction::setCatalyseur(int i, DonneeParticule* espece)
{
    m_catalyseurs[i] = espece;
    m_idCatalyseurs[i] = espece->id();
}

void DonneeReaction::setCoefficientReactif(int i, int n)
{
    m_coefficientsReactifs[i] = n;
}

void DonneeReaction::setCoefficientProduit(int i, int n)
{
    m_coefficientsProduits[i] = n;
}

void DonneeReaction::setEnergieActivationCatalyseur(int i, double e)
{
    m_energiesActivationCatalyseurs[i] = e;
}

void DonneeReaction::supprimerReactif(int i)
{
    if (i < 0)
        return;
    retirer(m_coefficientsReactifs, i);
    retirer(m_reactifs, i);
    retirer(m_idReactifs, i);
}

void DonneeReaction::supprimerProduit(int i)
{
    if (i < 0)
        return;
    retirer(m_coefficientsProduits, i);
    retirer(m_produits, i);
    retirer(m_idProduits, i);
}

void DonneeReaction::supprimerCatalyseur(int i)
{
    if (i < 0)
        return;
    retirer(m_energiesActivationCatalyseurs, i);
    retirer(m_catalyseurs, i);
    retirer(m_idCatalyseurs, i);
}

void DonneeReaction::fusionnerDoublons()
{
    // Only the rule for joining two values differs between groups: coefficients add up, activation
    // energies keep the smaller.
    const auto somme = [](int a, int b) { return a + b; };
    fusionner(m_coefficientsReactifs, m_reactifs, m_idReactifs, somme);
    fusionner(m_coefficientsProduits, m_produits, m_idProduits, somme);
    fusionner(m_energiesActivationCatalyseurs, m_catalyseurs, m_idCatalyseurs,
        [](double a, double b) { return std::min(a, b); });
}

// Worth asking again after fusionnerDoublons: two entries of 600, each within bounds, merge into
// 1200, above the maximum of 1000.
bool DonneeReaction::coefficientsDansBornes() const
{
    for (const QList<int>* coefficients : {&m_coefficientsReactifs, &m_coefficientsProduits})
        for (int c : *coefficients)
            if (c < coefficientMin || c > coefficientMax)
                return false;
    return true;
}

void DonneeReaction::relierEspeces(const QList<DonneeParticule*>& especes)
{
    auto relier = [&especes](QList<DonneeParticule*>& pointeurs, const QList<int>& ids) {
        for (int i = 0; i < pointeurs.size(); ++i) {
            const int id = ids.at(i);
            // Position and id are the same number in the list given, so the lookup is a plain
            // index, checked at both ends.
            pointeurs[i] = (id >= 0 && id < especes.size()) ? especes.at(id) : nullptr;
        }
    };
    relier(m_reactifs, m_idReactifs);
    relier(m_produits, m_idProduits);
    relier(m_catalyseurs, m_idCatalyseurs);
}

bool DonneeReaction::participantsValides() const
{
    return !m_reactifs.contains(nullptr) && !m_produits.contains(nullptr)
        && !m_catalyseurs.contains(nullptr);
}

void DonneeReaction::setPH(double a, double b)
{
    m_pHA = a;
    m_pHB = b;
}

double DonneeReaction::constanteVitesse(double temperature, int catalyseur) const
{
    // Any negative number means no catalyst; otherwise it must be a valid index of the catalyst
    // list.
    const double energie = catalyseur < 0 ? m_energieActivation
                                          : m_energiesActivationCatalyseurs.at(catalyseur);
    // The temperature comes in °C and the law needs kelvins: at 25 °C, rt is 298.15 x 8.314, about
    // 2479 J/mol. An activation energy of 50000 J/mol then gives exp(-20.17), about 1.7e-9, to
    // multiply by the factor.
    const double rt = (temperature + Constantes::celsiusEnKelvin) * constanteGaz;
    // A zero factor would meet an infinite exponential (0 x inf), and at
    // absolute zero the exponent has no value: nothing reacts in either
    // case. An overflowing exponential gives the largest rate, which fires
    // as surely as an infinite one without becoming one.
    if (m_facteurPreExponentiel == 0 || rt <= 0)
        return 0;
    return std::min(m_facteurPreExponentiel * std::exp(-energie / rt), std::numeric_limits<double>::max());
}

double DonneeReaction::influencePH(double pH) const
{
    // A logistic curve, at one half where pH = -pHB. A positive pHA lets less through as the pH
    // rises, a negative one more, and zero gives one half everywhere. With the defaults 1 and -99,
    // pH 7 gives exp(-92), so practically everything passes. An exponential that overflows to
    // infinity gives 0.
    return 1.0 / (std::exp((pH + m_pHB) * m_pHA) + 1.0);
}

// One particle's worth (a micromole) heats or cools volume mL of water.
double DonneeReaction::variationTemperature(double volume) const
{
    // An empty beaker has no water to heat.
    if (volume <= 0)
        return 0;
    // 4.18 J warms one gram of water, taken as one mL, by one degree. With 418000 J/mol in 100 mL,
    // a micromole releases 0.418 J and the result is 0.001 °C; a negative energy cools.
    return 1e-6 * m_energieThermique / 4.18 / volume;
}

QString DonneeReaction::equation() const
{
    if (m_reactifs.isEmpty())
        return QStringLiteral("Réaction invalide");
    QString texte = termes(m_coefficientsReactifs, m_reactifs) + QStringLiteral("   ->   ")
        + (m_produits.isEmpty() ? QStringLiteral("cH2O")
                                : termes(m_coefficientsProduits, m_produits));
    // Heat released is written among the products and heat absorbed in front of the reactants,
    // each as a positive amount; a zero heat is not written.
    if (m_energieThermique > 0)
        texte += QStringLiteral(" + ") + chaleur(m_energieThermique);
    else if (m_energieThermique < 0)
        texte = chaleur(-m_energieThermique) + QStringLiteral(" + ") + texte;
    return texte;
}

QColor DonneeReaction::couleurProduits() const
{
    // Returning grey here also keeps the division below away from a zero count.
    if (m_produits.isEmpty())
        return QColor(128, 128, 128);
    int r = 0, g = 0, b = 0;
    for (const DonneeParticule* p : m_produits) {
        if (!p)
            continue;
        r += p->couleur().red();
        g += p->couleur().green();
        b += p->couleur().blue();
    }
    const int n = m_produits.size();
    // A plain mean per channel, whatever the coefficients, rounded down: 255 and 0 give 127.
    return QColor(r / n, g / n, b / n);
}
