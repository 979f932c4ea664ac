// The simulation file and the particle files it names, under any bytes.
// The input is cut at each line "%%%%": the first part is the simulation
// file; each other part is a particle file whose first line is its base
// name (a name the reader itself would refuse is not written). Whatever
// loads only points at species it holds, each reaction on the species the
// file's list names at its positions (never another one when a file is
// missing), a file without its end markers never loads in silence, and
// saved back loads the same. The save is taken further: the species filed
// anew under names derived from the input's text (any length, any script,
// NULs and line breaks in them) save and load back as the save left them,
// or the save fails with its message; and a save stopped at any of its
// steps leaves the simulation whole, as it was or as saved.
#include "DossierFuzz.h"
#include "files/FichierParticule.h"
#include "files/ErreursLecture.h"
#include "files/FichierSimulation.h"
#include "files/NomFichier.h"
#include "model/DonneeParticule.h"
#include "model/DonneeReaction.h"
#include "model/Experience.h"
#include "files/FichierTexte.h"
#include "model/TexteNombre.h"

#include <QList>
#include <QStringList>
#include <QColor>
#include <QFileInfo>

namespace {

const QByteArray separateur("\n%%%%\n");
const int particulesMax = 16;

QList<QByteArray> parties(const QByteArray& entree)
{
    QList<QByteArray> morceaux;
    int debut = 0;
    for (int fin; (fin = entree.indexOf(separateur, debut)) >= 0; debut = fin + separateur.size())
        morceaux << entree.mid(debut, fin - debut);
    morceaux << entree.mid(debut);
    return morceaux;
}

// The library is emptied between inputs, so that each one reads alone.
void viderBibliotheque()
{
    QDir(FichierParticule::dossier()).removeRecursively();
    QDir(FichierSimulation::dossier()).removeRecursively();
    EXIGER(QDir().mkpath(FichierParticule::dossier()) && QDir().mkpath(FichierSimulation::dossier()));
}

void ecrireParticules(const QList<QByteArray>& morceaux)
{
    for (int k = 1; k < morceaux.size() && k <= particulesMax; ++k) {
        const QByteArray& morceau = morceaux.at(k);
        const int saut = morceau.indexOf('\n');
        const QString nom = QString::fromUtf8(saut < 0 ? morceau : morceau.left(saut));
        if (NomFichier::valide(nom))
            DossierFuzz::ecrire(FichierParticule::chemin(nom), saut < 0 ? QByteArray() : morceau.mid(saut + 1));
    }
}

void verifierParticipants(const QList<DonneeParticule*>& especes, const QList<int>& ids,
                          const QList<DonneeParticule*>& pointeurs, int valeurs)
{
    EXIGER(ids.size() == valeurs && pointeurs.size() == valeurs);
    for (int j = 0; j < ids.size(); ++j) {
        EXIGER(ids.at(j) >= 0 && ids.at(j) < especes.size());
        EXIGER(pointeurs.at(j) == especes.at(ids.at(j)));
    }
}

void verifier(const Experience& experience)
{
    const QList<DonneeParticule*> especes = experience.particules();
    for (int i = 0; i < especes.size(); ++i)
        EXIGER(especes.at(i)->id() == i && especes.at(i)->fichierDefini());
    for (int k = 0; k < experience.nombreReactions(); ++k) {
        const DonneeReaction* r = experience.reaction(k);
        EXIGER(r->id() == k);
        verifierParticipants(especes, r->idReactifs(), r->reactifs(), r->coefficientsReactifs().size());
        verifierParticipants(especes, r->idProduits(), r->produits(), r->coefficientsProduits().size());
        verifierParticipants(especes, r->idCatalyseurs(), r->catalyseurs(),
                             r->energiesActivationCatalyseurs().size());
        // What the lists of the editors show right after loading.
        EXIGER(!r->equation().isEmpty());
        EXIGER(r->couleurProduits().isValid());
    }
}

// The file as its reader splits it into lines.
QStringList lignesDe(const QByteArray& octets)
{
    QStringList lignes = QString::fromUtf8(octets).split(QLatin1Char('\n'));
    for (QString& l : lignes)
        l.remove(QLatin1Char('\r'));
    return lignes;
}

bool estMarqueur(const QString& l)
{
    return l == QLatin1String("ENDOFTHEDESCRIPTION") || l == QLatin1String("ENDPARTICLES")
        || l == QLatin1String("ENDLIST") || l == QLatin1String("ENDREACTION") || l == QLatin1String("ENDREACTIONS");
}

// Read here on its own, from the text: the entries of the species list, and
// the reaction blocks (each a list of lists) that come after it.
struct Structure
{
    QStringList entrees;
    QList<QList<QStringList>> blocs;
    bool finParticules = false;
    bool finReactions = false;
};

Structure structure(const QStringList& lignes)
{
    Structure s;
    int i = lignes.indexOf(QStringLiteral("ENDOFTHEDESCRIPTION"), 1);
    if (i < 0)
        return s;
    for (++i; i < lignes.size() && !estMarqueur(lignes.at(i)); ++i)
        s.entrees << lignes.at(i);
    s.finParticules = i < lignes.size() && lignes.at(i) == QLatin1String("ENDPARTICLES");
    if (s.finParticules)
        ++i;
    QList<QStringList> bloc{QStringList()};
    for (; i < lignes.size(); ++i) {
        const QString& l = lignes.at(i);
        if (l == QLatin1String("ENDREACTIONS")) {
            s.finReactions = true;
            break;
        }
        if (l == QLatin1String("ENDREACTION")) {
            s.blocs << bloc;
            bloc = {QStringList()};
        } else if (l == QLatin1String("ENDLIST")) {
            bloc << QStringList();
        } else {
            bloc.last() << l;
        }
    }
    return s;
}

// The entries named by the positions of one kind of participant, each once
// however often it is named, and whether each one is a valid position.
bool entreesNommees(const QList<QStringList>& bloc, int liste, const Structure& s, QStringList& noms)
{
    if (bloc.size() <= liste + 1 || bloc.at(liste + 1).size() < bloc.at(liste).size())
        return false;
    QList<int> vues;
    for (int j = 0; j < bloc.at(liste).size(); ++j) {
        bool ok = false;
        const int p = bloc.at(liste + 1).at(j).toInt(&ok);
        if (!ok || p < 0 || p >= s.entrees.size())
            return false;
        // An entry named twice in a list is one participant.
        if (vues.contains(p))
            continue;
        vues << p;
        noms << s.entrees.at(p);
    }
    return true;
}

QStringList fichiers(const QList<DonneeParticule*>& especes)
{
    QStringList noms;
    for (const DonneeParticule* e : especes)
        noms << e->fichier();
    return noms;
}

// Each species loaded is, in order, an entry of the list whose file read,
// but for a second species of an ion type of pH mode; each reaction that
// loaded binds to the entries its positions name, and one naming an entry
// that did not load is left out with its message.
void verifierLiaisons(const Experience& experience, const ErreursLecture& erreurs, const Structure& s)
{
    QStringList chargees;
    QList<int> ions;
    for (const QString& entree : s.entrees) {
        DonneeParticule espece(0);
        if (FichierParticule::lire(entree, 0, espece) != FichierParticule::Lu)
            continue;
        if (espece.typeIon() != 0) {
            if (ions.contains(espece.typeIon()))
                continue;
            ions << espece.typeIon();
        }
        chargees << entree;
    }
    EXIGER(chargees == fichiers(experience.particules()));
    // The messages name each block left out, unless there were too many
    // to keep.
    if (erreurs.nombreOmis() > 0)
        return;
    int r = 0;
    for (int k = 0; k < s.blocs.size(); ++k) {
        const QString echec = QStringLiteral("La réaction n°%1 n'a pas pu être chargée").arg(k);
        bool laissee = false;
        for (const QString& m : erreurs.gardes())
            laissee = laissee || m == echec || m.startsWith(echec + QStringLiteral(" ("));
        const QList<QStringList>& bloc = s.blocs.at(k);
        QStringList reactifs, produits, catalyseurs;
        const bool lisible = entreesNommees(bloc, 0, s, reactifs) && entreesNommees(bloc, 2, s, produits)
            && entreesNommees(bloc, 4, s, catalyseurs);
        if (lisible) {
            bool absente = false;
            for (const QString& n : reactifs + produits + catalyseurs)
                absente = absente || !chargees.contains(n);
            if (absente)
                EXIGER(laissee);
        }
        if (laissee)
            continue;
        EXIGER(lisible && r < experience.nombreReactions());
        const DonneeReaction* reaction = experience.reaction(r++);
        EXIGER(fichiers(reaction->reactifs()) == reactifs && fichiers(reaction->produits()) == produits
               && fichiers(reaction->catalyseurs()) == catalyseurs);
    }
    EXIGER(r == experience.nombreReactions());
}

// Everything a simulation shows once loaded, the species files' names
// aside when avecFichiers is false: its name and description, each species
// as its file holds it, each reaction with every number as written.
QStringList signature(const Experience& g, bool avecFichiers = true)
{
    QStringList s {g.nom(), g.description()};
    for (const DonneeParticule* p : g.particules()) {
        if (avecFichiers)
            s << p->fichier();
        s << FichierParticule::lignes(*p);
    }
    const auto entiers = [](const QList<int>& v) {
        QStringList t;
        for (int x : v)
            t << TexteNombre::entier(x);
        return t.join(QLatin1Char(','));
    };
    for (const DonneeReaction* r : g.reactions()) {
        QStringList energies;
        for (double e : r->energiesActivationCatalyseurs())
            energies << TexteNombre::reel(e);
        s << entiers(r->coefficientsReactifs()) + QLatin1Char('/') + entiers(r->idReactifs()) + QLatin1Char('>')
                + entiers(r->coefficientsProduits()) + QLatin1Char('/') + entiers(r->idProduits()) + QLatin1Char('@')
                + energies.join(QLatin1Char(',')) + QLatin1Char('/') + entiers(r->idCatalyseurs())
          << TexteNombre::reel(r->facteurPreExponentiel()) << TexteNombre::reel(r->energieActivation())
          << TexteNombre::reel(r->energieThermique()) << TexteNombre::reel(r->pHA()) << TexteNombre::reel(r->pHB());
    }
    return s;
}

// What nomFichier loads as now, without message.
QStringList signatureLue(const QString& nomFichier, bool avecFichiers = true)
{
    ErreursLecture erreurs;
    const std::unique_ptr<Experience> lu = FichierSimulation::lire(nomFichier, erreurs);
    EXIGER(lu != nullptr);
    EXIGER(erreurs.estVide());
    verifier(*lu);
    return signature(*lu, avecFichiers);
}

// Saved, the simulation loads as the save left it, and the save wrote what
// it was given: the texts as a file holds them, the same numbers.
bool sauvegarder(Experience& experience, const QString& nomBase, const QString& nom, const QString& description,
    bool remplacer = false)
{
    const QStringList donnee = signature(experience, false).mid(2);
    const FichierSimulation::ResultatSauvegarde r
        = FichierSimulation::ecrire(experience, nomBase, nom, description, remplacer);
    if (!r.reussi) {
        EXIGER(!r.message.isEmpty());
        return false;
    }
    EXIGER(signature(experience, false).mid(2) == donnee);
    EXIGER(experience.nom() == FichierTexte::premiereLigneTenable(nom));
    EXIGER(experience.description() == FichierTexte::tenable(description));
    EXIGER(signatureLue(nomBase + QStringLiteral(".ovsim")) == signature(experience));
    for (const DonneeParticule* p : experience.particules())
        EXIGER(
            QFileInfo(FichierParticule::chemin(p->fichier())).fileName().toUtf8().size() <= NomFichier::octetsNomMax);
    return true;
}

// What the reader gave saves and loads back the same.
void verifierRetour(Experience& experience)
{
    if (!FichierSimulation::descriptionValide(experience.description()))
        return;
    EXIGER(sauvegarder(experience, QStringLiteral("retour"), experience.nom(), experience.description()));
}

// The input's text as typed or pasted, NULs and broken sequences included.
QString texteBrut(const QByteArray& octets)
{
    return QString::fromUtf8(octets.constData(), octets.size());
}

// The species filed anew, named from the input: their files take names
// derived from any text, and the texts lose only what a file cannot hold.
void verifierNouveaux(const Experience& experience, const QByteArray& entree)
{
    Experience nouvelle = experience;
    const QString brut = texteBrut(entree);
    for (int i = 0; i < nouvelle.nombreParticules(); ++i) {
        DonneeParticule* p = nouvelle.particule(i);
        p->setFichierDefini(false);
        if (i % 2 == 0)
            p->setNom(brut.mid(i * 61));
    }
    // The input's own marker would always refuse the save; one the save's
    // cleaning puts together (a NUL inside it) must refuse it.
    QString description = brut.left(4096);
    description.remove(QStringLiteral("ENDOFTHEDESCRIPTION"));
    if (!sauvegarder(nouvelle, QStringLiteral("nouveaux"), brut.left(512), description))
        EXIGER(!FichierSimulation::descriptionValide(FichierTexte::tenable(description)));
}

// The simulation saved as "retour", edited, saved again over itself and
// stopped before the step the input picks: it loads whole, as it was or
// as edited; the next save completes it.
void verifierInterruption(const Experience& enregistree, const QByteArray& entree)
{
    const QStringList avant = signatureLue(QStringLiteral("retour.ovsim"), false);
    Experience modifiee = enregistree;
    for (DonneeParticule* p : modifiee.particules())
        p->setCouleur(QColor((p->couleur().red() + 1) % 256, p->couleur().green(), p->couleur().blue()));
    const QString nom = modifiee.nom() + QStringLiteral(" bis");
    modifiee.setNom(nom);
    const QStringList apres = signature(modifiee, false);
    const bool remplacer = qHash(entree) % 2 == 0;
    const int arret = int(qHash(entree) / 2 % uint(2 * modifiee.nombreParticules() + 5));
    FichierSimulation::ecrire(modifiee, QStringLiteral("retour"), nom, modifiee.description(), remplacer,
        [arret](int etape) { return etape < arret; });
    const QStringList lue = signatureLue(QStringLiteral("retour.ovsim"), false);
    EXIGER(lue == avant || lue == apres);
    EXIGER(sauvegarder(modifiee, QStringLiteral("retour"), nom, modifiee.description(), remplacer));
    EXIGER(signature(modifiee, false) == apres);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille)
{
    DossierFuzz::entrer();
    viderBibliotheque();
    const QList<QByteArray> morceaux = parties(DossierFuzz::octets(donnees, taille));
    EXIGER(DossierFuzz::ecrire(FichierSimulation::chemin(QStringLiteral("fuzz")), morceaux.first()));
    ecrireParticules(morceaux);

    // A file refused whole (not text, too many species) says why.
    ErreursLecture erreurs;
    const std::unique_ptr<Experience> experience = FichierSimulation::lire(QStringLiteral("fuzz.ovsim"), erreurs);
    if (!experience) {
        EXIGER(!erreurs.estVide());
        return 0;
    }
    verifier(*experience);
    // A list without its end marker is reported, whatever else loads.
    const Structure s = structure(lignesDe(morceaux.first()));
    EXIGER((s.finParticules && s.finReactions) || !erreurs.estVide());
    verifierLiaisons(*experience, erreurs, s);
    verifierRetour(*experience);
    if (!FichierSimulation::descriptionValide(experience->description()))
        return 0;
    verifierInterruption(*experience, morceaux.first());
    verifierNouveaux(*experience, morceaux.first());
    return 0;
}
