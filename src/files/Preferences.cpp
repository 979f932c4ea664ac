#include "files/Preferences.h"
#include "files/Dossiers.h"

#include "model/TexteNombre.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringList>
#include <cmath>

namespace {

const char* const lignesParDefaut[Preferences::NombreLignes] = {
    "Thème Sombre : Non",
    "Fond.R : 140",
    "Fond.G : 140",
    "Fond.B : 140",
    "Afficher FPS : Non",
    "Plein écran : Non",
    "Déjà lancé : Non",
    "Zoom : Ajusté",
    "Protocole : Oui",
};

const int zoomMin = 25, zoomMax = 400;

QString ouiNon(bool oui)
{
    return oui ? QStringLiteral("Oui") : QStringLiteral("Non");
}

} // namespace

Preferences::Preferences()
{
    completer();
}

QString Preferences::chemin()
{
    return Dossiers::preferences();
}

QString Preferences::ligneParDefaut(int ligne)
{
    return QString::fromUtf8(lignesParDefaut[ligne]);
}

void Preferences::creerSiAbsent(const QString& chemin)
{
    if (QFile::exists(chemin))
        return;
    FichierTexte fichier;
    for (int i = 0; i < NombreLignes; ++i)
        fichier.ajouter(ligneParDefaut(i));
    // The configuration folder is made with the first file.
    QDir().mkpath(QFileInfo(chemin).path());
    fichier.sauvegarder(chemin);
}

// A short file is completed in memory with the default lines, so that every
// line can be read and rewritten. The writes go to the given path even when
// it could not be read.
bool Preferences::charger(const QString& chemin)
{
    m_chemin = chemin;
    const bool lu = m_fichier.charger(chemin, tailleMax);
    completer();
    return lu;
}

void Preferences::completer()
{
    for (int i = m_fichier.nombreLignes(); i < NombreLignes; ++i)
        m_fichier.ajouter(ligneParDefaut(i));
}

QString Preferences::ligne(int i) const
{
    return m_fichier.ligne(i);
}

bool Preferences::finitPar(int ligne, const QString& fin) const
{
    return this->ligne(ligne).endsWith(fin, Qt::CaseSensitive);
}

bool Preferences::themeSombre() const
{
    return finitPar(ThemeSombre, QStringLiteral("Oui"));
}

bool Preferences::afficherTps() const
{
    return finitPar(AfficherTps, QStringLiteral("Oui"));
}

bool Preferences::pleinEcran() const
{
    return finitPar(PleinEcran, QStringLiteral("Oui"));
}

bool Preferences::premierLancement() const
{
    return finitPar(DejaLance, QStringLiteral("Non"));
}

// The percentage after "Zoom : ", 0 when the line holds none in range.
static int pourcentageZoom(const QString& ligne)
{
    const QString prefixe = QStringLiteral("Zoom : ");
    int valeur = 0;
    if (!ligne.startsWith(prefixe) || !TexteNombre::lireEntier(ligne.mid(prefixe.size()), zoomMin, zoomMax, valeur))
        return 0;
    return valeur;
}

bool Preferences::zoomAjuste() const
{
    return pourcentageZoom(ligne(Zoom)) == 0;
}

double Preferences::zoom() const
{
    const int pourcentage = pourcentageZoom(ligne(Zoom));
    return pourcentage == 0 ? 1.0 : pourcentage / 100.0;
}

bool Preferences::afficherProtocole() const
{
    return !finitPar(Protocole, QStringLiteral("Non"));
}

// The line is cut at every single space and its third part read as the
// value, so "Fond.R :  140" (two spaces) gives an empty part and 0.
int Preferences::composante(int ligne) const
{
    const QStringList parties = this->ligne(ligne).split(QLatin1Char(' '));
    const int parDefaut = TexteNombre::versEntier(ligneParDefaut(ligne).split(QLatin1Char(' ')).at(2));
    int valeur = 0;
    if (parties.size() < 3)
        return parDefaut;
    if (TexteNombre::lireEntier(parties.at(2), 0, 255, valeur))
        return valeur;
    // A text that is no number reads as 0 in this file; a number outside
    // the range gives the default.
    static const QRegularExpression entier(QStringLiteral("^\\s*[+-]?[0-9]+\\s*$"));
    return entier.match(parties.at(2)).hasMatch() ? parDefaut : 0;
}

QColor Preferences::couleurFond() const
{
    return QColor(composante(FondR), composante(FondG), composante(FondB), 255);
}

void Preferences::ecrire(int ligne, const QString& texte)
{
    m_fichier.setLigne(ligne, texte);
}

void Preferences::enregistrer()
{
    if (!m_chemin.isEmpty()) {
        QDir().mkpath(QFileInfo(m_chemin).path());
        m_fichier.sauvegarder(m_chemin);
    }
}

void Preferences::setThemeSombre(bool actif)
{
    ecrire(ThemeSombre, QStringLiteral("Thème Sombre : ") + ouiNon(actif));
    enregistrer();
}

void Preferences::setAfficherTps(bool actif)
{
    ecrire(AfficherTps, QStringLiteral("Afficher FPS : ") + ouiNon(actif));
    enregistrer();
}

void Preferences::setPleinEcran(bool actif)
{
    ecrire(PleinEcran, QStringLiteral("Plein écran : ") + ouiNon(actif));
    enregistrer();
}

void Preferences::setDejaLance()
{
    ecrire(DejaLance, QStringLiteral("Déjà lancé : Oui"));
    enregistrer();
}

void Preferences::setCouleurFond(const QColor& couleur)
{
    ecrire(FondR, QStringLiteral("Fond.R : ") + TexteNombre::entier(couleur.red()));
    ecrire(FondG, QStringLiteral("Fond.G : ") + TexteNombre::entier(couleur.green()));
    ecrire(FondB, QStringLiteral("Fond.B : ") + TexteNombre::entier(couleur.blue()));
    enregistrer();
}

void Preferences::setZoom(bool ajuste, double echelle)
{
    const int pourcentage = qBound(zoomMin, static_cast<int>(std::lround(echelle * 100)), zoomMax);
    ecrire(Zoom, ajuste ? QStringLiteral("Zoom : Ajusté") : QStringLiteral("Zoom : ") + TexteNombre::entier(pourcentage));
    enregistrer();
}

void Preferences::setAfficherProtocole(bool actif)
{
    ecrire(Protocole, QStringLiteral("Protocole : ") + ouiNon(actif));
    enregistrer();
}
