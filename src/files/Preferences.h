#ifndef PREFERENCES_H
#define PREFERENCES_H

#include "files/FichierTexte.h"

#include <QColor>
#include <QString>

// The nine positional lines of preferences.txt (see Dossiers). A line is addressed by
// its position; the text before the colon is only for a human reader. A
// missing line, or a colour line without a value in 0..255, reads as its
// default. A file that cannot be read (no regular file, or larger than
// tailleMax) leaves the lines as they were: the defaults at first.
class Preferences
{
public:
    // The lines after DejaLance came later: a file written before them loads
    // with their defaults, and a reader of the first seven lines reads a
    // longer file as before.
    enum Ligne { ThemeSombre, FondR, FondG, FondB, AfficherTps, PleinEcran, DejaLance, Zoom, Protocole, NombreLignes };

    // Nine short lines make some 160 bytes.
    static constexpr qint64 tailleMax = 4 * 1024;

    Preferences();

    static QString chemin();
    static QString ligneParDefaut(int ligne);
    // Creates the file with its default lines when it does not exist.
    static void creerSiAbsent(const QString& chemin = Preferences::chemin());

    bool charger(const QString& chemin = Preferences::chemin());

    bool themeSombre() const;
    bool afficherTps() const;
    bool pleinEcran() const;
    bool premierLancement() const;
    QColor couleurFond() const;
    // The laboratory's scale: fitted to the window ("Zoom : Ajusté"), or a
    // fixed percentage ("Zoom : 150"); a value that is no percentage within
    // 25..400 reads as fitted.
    bool zoomAjuste() const;
    // The fixed scale (1.0 for 100 %), 1.0 when fitted.
    double zoom() const;
    // The protocol panel shows ("Protocole : Oui", the default).
    bool afficherProtocole() const;

    // Each write replaces its lines and saves the whole file; a failed save
    // is silent and the values stay set in memory.
    void setThemeSombre(bool actif);
    void setAfficherTps(bool actif);
    void setPleinEcran(bool actif);
    void setDejaLance();
    void setCouleurFond(const QColor& couleur);
    // ajuste: fitted, and echelle is not written.
    void setZoom(bool ajuste, double echelle);
    void setAfficherProtocole(bool actif);


private:
    QString ligne(int i) const;
    bool finitPar(int ligne, const QString& fin) const;
    int composante(int ligne) const;
    void completer();
    void ecrire(int ligne, const QString& texte);
    void enregistrer();

    FichierTexte m_fichier;
    QString m_chemin;
};

#endif
