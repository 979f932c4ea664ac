/*
 * Turns a set of recorded runs and its settings into tab-separated lines and back. Writing goes
 * from sauvegarder, which first tests the totals with depassement, through lignes to the file.
 * Reading goes from charger, which gets the lines out of the file, to lire, which takes them one
 * at a time through a Lecteur in the same fixed order: header, period, duration, three axes,
 * limits, then the runs. The two directions share the keywords, the field counts and the bounds,
 * so a change of layout in lignes must be matched in lire.
 */
#include "files/EnregistrementOrdinateur.h"

#include "files/FichierTexte.h"
#include "model/TexteNombre.h"

#include <algorithm>
#include <cmath>

// Compared whole with the first line, so a file whose header differs by one character, the final
// number included, is refused.
const QString EnregistrementOrdinateur::entete = QStringLiteral("ONDIVAR ACQUISITIONS 1");
const QString EnregistrementOrdinateur::extension = QStringLiteral("ovacq");

namespace {

const QLatin1Char tab('\t');
// Indexed by Axe: the words must stay in the order of the enum, for the writer and the reader
// alike.
const char* const motsAxes[EnregistrementOrdinateur::NombreAxes] = {"abscisse", "gauche", "droite"};
// Limits as the logger's hand-set limits allow them.
const double limiteMax = 1e300;

QString reelExact(double valeur)
{
    // Seventeen significant digits bring any double back to the same value: 0.1 is written
    // 0.10000000000000001.
    return QString::number(valeur, 'g', 17);
}

// Reads the lines one by one; the first fault stops the reading with the
// line's number in the message.
class Lecteur
{
public:
    explicit Lecteur(const QStringList& lignes)
        : m_lignes(lignes)
    {
    }

    bool fin() const { return m_indice >= m_lignes.size(); }
    int numero() const { return m_indice + 1; }
    QString erreur;

    // The fields of the next line, which must start with the keyword and
    // have exactly n fields (at least n when libre).
    bool champs(const QString& mot, int n, QStringList& resultat, bool libre = false)
    {
        // A failed test leaves m_indice on the line at fault, which echec then names. Once the
        // line is taken, faults in its fields go through echecPrecedente instead.
        if (fin())
            return echec(QStringLiteral("le fichier s'arrête avant « %1 »").arg(mot));
        resultat = m_lignes[m_indice].split(tab);
        // An empty keyword skips this test, for lines that start with a value. The first field
        // exists even on an empty line, since split then gives one empty string.
        if (!mot.isEmpty() && resultat.constFirst() != mot)
            return echec(QStringLiteral("« %1 » attendu").arg(mot));
        if (resultat.size() != n && !(libre && resultat.size() >= n))
            return echec(QStringLiteral("%1 champs attendus, %2 trouvés").arg(n).arg(resultat.size()));
        ++m_indice;
        return true;
    }
    bool entier(const QString& texte, int min, int max, int& valeur)
    {
        return TexteNombre::lireEntier(texte, min, max, valeur)
            || echecPrecedente(QStringLiteral("entier de %1 à %2 attendu : « %3 »").arg(min).arg(max).arg(texte));
    }
    bool reel(const QString& texte, double min, double max, double& valeur)
    {
        // Cut to 40 characters, so that a damaged line of any length still gives a short message.
        return TexteNombre::lireReel(texte, min, max, valeur)
            || echecPrecedente(QStringLiteral("nombre attendu : « %1 »").arg(texte.left(40)));
    }
    bool echec(const QString& message)
    {
        // Returns false like the tests do, so that a caller can report and give up in one return.
        erreur = QStringLiteral("ligne %1 : %2").arg(numero()).arg(message);
        return false;
    }
    // The line was taken already: its number is the previous one.
    bool echecPrecedente(const QString& message)
    {
        // The index counts from 0 and has moved on by one, so it equals the taken line's number
        // from 1: after the first line it is 1.
        erreur = QStringLiteral("ligne %1 : %2").arg(m_indice).arg(message);
        return false;
    }

private:
    // A reference, not a copy: the list must outlive the reader.
    const QStringList& m_lignes;
    int m_indice = 0;
};

} // namespace

QStringList EnregistrementOrdinateur::lignes() const
{
    QStringList l;
    l << entete;
    l << QStringLiteral("periode") + tab + reelExact(periode);
    l << QStringLiteral("duree") + tab + reelExact(duree);
    // A tab inside a name would make a fourth field, and lire accepts exactly three here; it
    // becomes a space.
    for (int a = 0; a < NombreAxes; ++a)
        l << QLatin1String(motsAxes[a]) + tab + TexteNombre::entier(indices[a]) + tab
                + FichierTexte::ligneTenable(noms[a]).replace(tab, QLatin1Char(' '));
    QStringList champs {
        QStringLiteral("limites"), TexteNombre::entier(limitesManuelles), TexteNombre::entier(limitesFixes)};
    for (double v : limites)
        champs << reelExact(v);
    l << champs.join(tab);
    for (const Acquisition& a : acquisitions) {
        // The number of samples goes ahead of them, since nothing marks the end of a run: the
        // reader takes that many lines, then expects another run or the end.
        l << QStringList {QStringLiteral("acquisition"), TexteNombre::entier(a.couleurG),
            TexteNombre::entier(a.couleurD), TexteNombre::entier(a.echantillons.size())}
                 .join(tab);
        for (const Echantillon& e : a.echantillons)
            l << reelExact(e.x) + tab + reelExact(e.g) + tab + reelExact(e.d);
    }
    return l;
}

int EnregistrementOrdinateur::colonnesParAcquisition() const
{
    // Index 0 stands for no quantity. With both ordinates chosen a run takes 3 columns, with one
    // it takes 2.
    return 1 + (indices[Gauche] != 0) + (indices[Droite] != 0);
}

QString EnregistrementOrdinateur::depassement(int nombreAcquisitions, qint64 echantillons, qint64 lignesTableau) const
{
    if (nombreAcquisitions > acquisitionsMax)
        return QStringLiteral("plus de %1 acquisitions").arg(acquisitionsMax);
    if (echantillons > echantillonsMax)
        return QStringLiteral("plus de %1 échantillons en tout").arg(echantillonsMax);
    // In 64 bits, as the product can pass an int: 2000000 rows by 3000 columns is 6000000000. With
    // 1000 runs of 3 columns, casesMax (8388608) leaves at most 2796 rows.
    const qint64 colonnes = qint64(nombreAcquisitions) * colonnesParAcquisition();
    if (lignesTableau * colonnes > casesMax)
        return QStringLiteral("tableau de %1 lignes sur %2 colonnes : plus de %3 cases")
            .arg(lignesTableau)
            .arg(colonnes)
            .arg(casesMax);
    return QString();
}

// Runs beyond the reader's bounds are not written: the file would never
// reopen.
bool EnregistrementOrdinateur::sauvegarder(const QString& chemin, QString* raison) const
{
    // The sum is held to echantillonsMax; the longest run gives the table's rows, as the runs
    // stand side by side in it.
    qint64 echantillons = 0, lignesTableau = 0;
    for (const Acquisition& a : acquisitions) {
        echantillons += a.echantillons.size();
        lignesTableau = std::max<qint64>(lignesTableau, a.echantillons.size());
    }
    const QString trop = depassement(acquisitions.size(), echantillons, lignesTableau);
    if (!trop.isEmpty()) {
        if (raison)
            *raison = trop;
        return false;
    }
    FichierTexte fichier;
    fichier.ajouter(lignes());
    return fichier.sauvegarder(chemin, raison);
}

bool EnregistrementOrdinateur::charger(const QString& chemin, QString& erreur)
{
    FichierTexte fichier;
    if (!fichier.charger(chemin, tailleMax)) {
        erreur = fichier.raisonEchec().isEmpty() ? QStringLiteral("le fichier n'a pas pu être ouvert")
                                                 : fichier.raisonEchec();
        return false;
    }
    if (!fichier.estTexte()) {
        erreur
            = fichier.raisonEchec().isEmpty() ? QStringLiteral("ce n'est pas un fichier texte") : fichier.raisonEchec();
        return false;
    }
    return lire(fichier.lignesSansSautFinal(), erreur);
}

bool EnregistrementOrdinateur::lire(const QStringList& lignes, QString& erreur)
{
    // Everything is read into this separate record, so that a fault at any line leaves the current
    // one untouched.
    EnregistrementOrdinateur lu;
    Lecteur l(lignes);
    QStringList c;
    // Called on the spot: each fault returns from the lambda alone, and the message is handed over
    // in one place below.
    const bool ok = [&] {
        if (l.fin() || lignes.constFirst() != entete)
            return l.echec(QStringLiteral("ce n'est pas un fichier d'acquisitions d'Ondivar"));
        // Only steps past the header. It cannot fail, as the line was just found equal to entete,
        // which holds no tab.
        l.champs(QString(), 1, c);
        if (!l.champs(QStringLiteral("periode"), 2, c) || !l.reel(c[1], periodeMin, periodeMax, lu.periode))
            return false;
        if (!l.champs(QStringLiteral("duree"), 2, c) || !l.reel(c[1], dureeMin, dureeMax, lu.duree))
            return false;
        for (int a = 0; a < NombreAxes; ++a) {
            if (!l.champs(QLatin1String(motsAxes[a]), 3, c) || !l.entier(c[1], 0, indiceMax, lu.indices[a]))
                return false;
            lu.noms[a] = FichierTexte::surUneLigne(c[2]);
        }
        // A graph needs an abscissa and at least one ordinate; past this test a run has 2 or 3
        // columns.
        if (lu.indices[Abscisse] == 0 || (lu.indices[Gauche] == 0 && lu.indices[Droite] == 0))
            return l.echec(QStringLiteral("aucune grandeur en abscisse ou en ordonnée"));
        int manuelles = 0, fixes = 0;
        // Nine fields: the keyword, the two flags, then a minimum and a maximum for each of the
        // three axes.
        if (!l.champs(QStringLiteral("limites"), 3 + 2 * NombreAxes, c) || !l.entier(c[1], 0, 1, manuelles)
            || !l.entier(c[2], 0, 1, fixes))
            return false;
        lu.limitesManuelles = manuelles;
        lu.limitesFixes = fixes;
        for (int i = 0; i < 2 * NombreAxes; ++i)
            if (!l.reel(c[3 + i], -limiteMax, limiteMax, lu.limites[i]))
                return false;
        // Equal limits pass; only a minimum above its maximum is refused.
        for (int a = 0; a < NombreAxes; ++a)
            if (!(lu.limites[2 * a] <= lu.limites[2 * a + 1]))
                return l.echec(QStringLiteral("limites inversées"));
        qint64 echantillons = 0, lignesTableau = 0;
        while (!l.fin()) {
            Acquisition acquisition;
            int nombre = 0;
            // The count cannot exceed the lines of the whole file, which stops an absurd number at
            // once. A colour of -1 means no curve on that side.
            if (!l.champs(QStringLiteral("acquisition"), 4, c)
                || !l.entier(c[1], -1, nombreCouleurs - 1, acquisition.couleurG)
                || !l.entier(c[2], -1, nombreCouleurs - 1, acquisition.couleurD)
                || !l.entier(c[3], 0, lignes.size(), nombre))
                return false;
            // A side has a colour exactly when its quantity is chosen: with index 0 on the right,
            // couleurD must be -1.
            if ((lu.indices[Gauche] != 0) != (acquisition.couleurG >= 0)
                || (lu.indices[Droite] != 0) != (acquisition.couleurD >= 0))
                return l.echec(QStringLiteral("couleurs qui ne répondent pas aux grandeurs choisies"));
            // Checked before the samples are read, so that no more than
            // the bounds is ever held.
            echantillons += nombre;
            lignesTableau = std::max<qint64>(lignesTableau, nombre);
            // The run being read is not in the list yet, hence the + 1.
            const QString trop = lu.depassement(lu.acquisitions.size() + 1, echantillons, lignesTableau);
            if (!trop.isEmpty())
                return l.echecPrecedente(trop);
            acquisition.echantillons.reserve(nombre);
            // Sample lines bear no keyword and hold three numbers even when only one ordinate is
            // chosen. A file cut short fails in champs, at its end.
            for (int i = 0; i < nombre; ++i) {
                Echantillon e;
                if (!l.champs(QString(), 3, c) || !l.reel(c[0], -limiteMax, limiteMax, e.x)
                    || !l.reel(c[1], -limiteMax, limiteMax, e.g) || !l.reel(c[2], -limiteMax, limiteMax, e.d))
                    return false;
                acquisition.echantillons.append(e);
            }
            lu.acquisitions.append(acquisition);
        }
        return true;
    }();
    if (!ok) {
        erreur = l.erreur;
        return false;
    }
    *this = lu;
    return true;
}
