#include "files/VerrouBibliotheque.h"

#include "files/Dossiers.h"

#include <QDir>

namespace {

// The lock lies in the library, made by the first save.
QString cheminDansLaBibliotheque()
{
    QDir().mkpath(Dossiers::utilisateur());
    return VerrouBibliotheque::chemin();
}

} // namespace

VerrouBibliotheque::VerrouBibliotheque()
    : m_verrou(cheminDansLaBibliotheque())
{
    // A save of thousands of species may take longer than the default
    // thirty seconds: only the death of its holder frees the lock.
    m_verrou.setStaleLockTime(0);
    m_autre = !m_verrou.tryLock(0) && m_verrou.error() == QLockFile::LockFailedError;
}

QString VerrouBibliotheque::chemin()
{
    return Dossiers::utilisateur() + QStringLiteral(".sauvegarde.lock");
}

QString VerrouBibliotheque::message()
{
    return QStringLiteral("Une autre sauvegarde est en cours dans la bibliothèque (une autre fenêtre "
                          "d'Ondivar) : rien n'a été écrit. Réessayez dans un instant.");
}
