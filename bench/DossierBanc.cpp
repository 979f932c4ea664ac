/*
 * Fills the temporary folder step by step; an invalid folder or a failed copy returns early and
 * leaves m_pret false.
 */
#include "DossierBanc.h"

#include "files/Preferences.h"
#include "files/Dossiers.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

DossierBanc::DossierBanc()
{
    if (!m_dossier.isValid())
        return;
    // Must come before the copies and the preferences, whose paths depend on it.
    Dossiers::utiliser(m_dossier.path());
    const QString source = QStringLiteral(ONDIVAR_SOURCE_DIR "/data/");
    if (!copierDossier(source + QStringLiteral("assets"), Dossiers::ressources().chopped(1))
        || !copierDossier(source + QStringLiteral("bibliotheque"),
                          Dossiers::installation() + QStringLiteral("bibliotheque")))
        return;
    Preferences::creerSiAbsent();
    Preferences preferences;
    preferences.charger();
    preferences.setDejaLance();
    m_pret = true;
}

bool DossierBanc::copierDossier(const QString& source, const QString& cible)
{
    QDirIterator it(source, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString fichier = it.next();
        // mid keeps the leading slash: source/aide/a.png becomes cible/aide/a.png, so cible is
        // passed without a final one.
        const QString copie = cible + fichier.mid(source.size());
        // QFile::copy creates no folder and does not overwrite: an existing target ends the whole
        // copy with false.
        if (!QDir().mkpath(QFileInfo(copie).path()) || !QFile::copy(fichier, copie))
            return false;
    }
    return true;
}
