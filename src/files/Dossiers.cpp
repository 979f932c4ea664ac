/*
 * Keeps the program's folder paths in one shared record and builds the more precise paths from it
 * on request. One of the two utiliser overloads fills the record, directly or through initialiser;
 * a getter that finds it unfilled has verifier call initialiser first. Library, preference and
 * picture paths are joined anew at each call, so a later utiliser takes effect at once for the
 * next caller. Apart from that, obstacle and raisonEchec only look at the disk, to explain to the
 * user a write that failed.
 */
#include "files/Dossiers.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

struct Emplacements
{
    bool definis = false;
    QString installation;
    QString utilisateur;
    QString configuration;
    QString ressources;
};

Emplacements& emplacements()
{
    // Built on the first call, so code that runs during static initialisation in another source
    // finds it ready.
    static Emplacements e;
    return e;
}

QString enDossier(const QString& chemin)
{
    // The path is made absolute against the working folder of this moment, so a later change of
    // folder doesn't move it. cleanPath drops the final slash except for the root: "/a/b/../c/"
    // becomes "/a/c" and gets its '/' back, while "/" must not become "//".
    const QString propre = QDir::cleanPath(QDir(chemin).absolutePath());
    return propre.endsWith(QLatin1Char('/')) ? propre : propre + QLatin1Char('/');
}

const QString compilees = QStringLiteral(":/assets/");

QString guillemets(const QString& chemin)
{
    return QStringLiteral("« ") + QDir::toNativeSeparators(QDir::cleanPath(chemin)) + QStringLiteral(" »");
}

} // namespace

void Dossiers::initialiser(const QString& dossierExecutable)
{
    // Installed, the data lie at the same place relative to the executable
    // whatever the prefix; elsewhere (the build tree) the repository's data/
    // is the shipped library.
    const QString installee =
        QDir(dossierExecutable).absoluteFilePath(QStringLiteral(ONDIVAR_DONNEES_RELATIVES));
    // The test is on the bibliotheque subfolder, so a data folder without a library falls back to
    // the repository's.
    const QString installation = QFileInfo(installee + QStringLiteral("/bibliotheque")).isDir()
        ? installee
        : QStringLiteral(ONDIVAR_DONNEES_DEPOT);
    utiliser(installation, QStandardPaths::writableLocation(QStandardPaths::AppDataLocation),
             QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation));
}

void Dossiers::utiliser(const QString& racine)
{
    Emplacements& e = emplacements();
    const QString donnees = enDossier(racine) + QStringLiteral("data/");
    e.installation = donnees;
    // The user's folder is the shipped library itself: with racine "/t", both libraries give
    // "/t/data/bibliotheque/particules/", which is what makes bibliothequesDistinctes false.
    e.utilisateur = donnees + QStringLiteral("bibliotheque/");
    e.configuration = donnees;
    e.ressources = donnees + QStringLiteral("assets/");
    e.definis = true;
}

void Dossiers::utiliser(const QString& installation, const QString& utilisateur,
                        const QString& configuration)
{
    Emplacements& e = emplacements();
    e.installation = enDossier(installation);
    e.utilisateur = enDossier(utilisateur);
    e.configuration = enDossier(configuration);
    e.ressources = compilees;
    e.definis = true;
}

// A call to initialiser or utiliser made earlier wins, since both set definis. Without one, the
// application object must already exist, because applicationDirPath needs it.
void Dossiers::verifier()
{
    if (!emplacements().definis)
        initialiser(QCoreApplication::applicationDirPath());
}

QString Dossiers::installation()
{
    verifier();
    return emplacements().installation;
}

QString Dossiers::utilisateur()
{
    verifier();
    return emplacements().utilisateur;
}

QString Dossiers::configuration()
{
    verifier();
    return emplacements().configuration;
}

QString Dossiers::particules(Bibliotheque bibliotheque)
{
    return bibliotheque == Installee ? installation() + QStringLiteral("bibliotheque/particules/")
                                     : utilisateur() + QStringLiteral("particules/");
}

QString Dossiers::simulations(Bibliotheque bibliotheque)
{
    return bibliotheque == Installee ? installation() + QStringLiteral("bibliotheque/simulations/")
                                     : utilisateur() + QStringLiteral("simulations/");
}

QString Dossiers::preferences()
{
    return configuration() + QStringLiteral("preferences.txt");
}

QString Dossiers::ressources()
{
    verifier();
    return emplacements().ressources;
}

QString Dossiers::image(const QString& nom)
{
    return ressources() + nom;
}

QString Dossiers::aide()
{
    return ressources() + QStringLiteral("aide/");
}

bool Dossiers::bibliothequesDistinctes()
{
    // Compares path texts, which enDossier has normalised; the species folders answer for the
    // simulations too, as both share the same parents.
    return particules(Installee) != particules(Utilisateur);
}

QString Dossiers::raisonEchec(const QString& fichier)
{
    const QString cause = obstacle(fichier);
    return cause.isEmpty() ? QStringLiteral("L'écriture de ") + guillemets(fichier) + QStringLiteral(" a échoué.")
                           : cause;
}

QString Dossiers::obstacle(const QString& fichier)
{
    const QFileInfo cible(fichier);
    // Tested before the permissions: a folder can exist and be writable, and would otherwise pass
    // for a usable file.
    if (cible.isDir())
        return guillemets(fichier) + QStringLiteral(" est un dossier.");
    if (cible.exists() && !cible.isWritable())
        return QStringLiteral("Le fichier ") + guillemets(fichier) + QStringLiteral(" est en lecture seule.");
    const QString dossier = cible.path();
    const QFileInfo contenant(dossier);
    if (contenant.exists()) {
        if (!contenant.isDir())
            return guillemets(dossier) + QStringLiteral(" n'est pas un dossier.");
        // Checked even when the file itself exists and is writable.
        if (!contenant.isWritable())
            return QStringLiteral("Le dossier ") + guillemets(dossier) + QStringLiteral(" est en lecture seule.");
        return QString();
    }
    // The nearest part of the path that exists says why the rest could not
    // be made.
    QString parent = QDir::cleanPath(QDir(dossier).absolutePath());
    QFileInfo existant(parent);
    // Climbs one level at a time: for "/home/a/x/y" with only "/home/a" present, it tries
    // "/home/a/x", then stops at "/home/a". Starting from an absolute path keeps the climb from
    // ending at ".".
    while (!existant.exists() && !existant.isRoot()) {
        parent = QFileInfo(parent).path();
        existant = QFileInfo(parent);
    }
    const QString pasCree = QStringLiteral("Le dossier ") + guillemets(dossier)
        + QStringLiteral(" n'a pas pu être créé");
    if (!existant.isDir())
        return pasCree + QStringLiteral(" : ") + guillemets(parent) + QStringLiteral(" n'est pas un dossier.");
    if (!existant.isWritable())
        return pasCree + QStringLiteral(" : ") + guillemets(parent) + QStringLiteral(" est en lecture seule.");
    // The nearest existing folder accepts writing, so the message gives no cause.
    return pasCree + QLatin1Char('.');
}
