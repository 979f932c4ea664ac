#ifndef DONNEEPARTICULE_H
#define DONNEEPARTICULE_H

#include "model/Bornes.h"

#include <QColor>
#include <QString>

// One particle species. Its id is its position in the species list of the
// Experience that owns it.
class DonneeParticule
{
public:
    // The numbers the particle files hold. Any int is a state of its own
    // (the editor shows one it does not know as aqueous), hence the fixed
    // underlying type.
    enum Etat : int { Aqueux = 0, Solide = 1, Liquide = 2, Gazeux = 3 };

    explicit DonneeParticule(int id);

    // Absorbances (dimensionless) and molar conductivity (mS.m².mol⁻¹) a
    // particle file may hold and the particle editor offers.
    static constexpr Bornes bornesAbsorbance {0, 1e6};
    static constexpr Bornes bornesConductivite {0, 99.99};

    int id() const { return m_id; }
    QString nom() const { return m_nom; }
    QString formule() const { return m_formule; }
    QColor couleur() const { return m_couleur; }
    Etat etat() const { return m_etat; }
    int typeIon() const { return m_typeIon; }
    double absorbanceRouge() const { return m_absorbanceRouge; }
    double absorbanceVert() const { return m_absorbanceVert; }
    double absorbanceBleu() const { return m_absorbanceBleu; }
    double absorbanceMax() const { return m_absorbanceMax; }
    double conductiviteMolaire() const { return m_conductiviteMolaire; }
    QString fichier() const { return m_fichier; }
    bool fichierDefini() const { return m_fichierDefini; }

    void setId(int id) { m_id = id; }
    void setNom(const QString& nom) { m_nom = nom; }
    void setFormule(const QString& formule) { m_formule = formule; }
    void setCouleur(const QColor& couleur);
    void setEtat(int etat) { m_etat = static_cast<Etat>(etat); }
    void setTypeIon(int typeIon) { m_typeIon = typeIon; }
    void setAbsorbanceRouge(double a);
    void setAbsorbanceVert(double a);
    void setAbsorbanceBleu(double a);
    void setConductiviteMolaire(double c) { m_conductiviteMolaire = c; }
    void setFichier(const QString& fichier) { m_fichier = fichier; }
    void setFichierDefini(bool defini) { m_fichierDefini = defini; }

private:
    void majAbsorbanceMax();

    int m_id;
    QString m_nom = QStringLiteral("Erreur");
    QString m_formule = QStringLiteral("Erreur");
    QColor m_couleur = QColor(0, 0, 0);
    Etat m_etat = Aqueux;
    int m_typeIon = 0;
    double m_absorbanceRouge = 0;
    double m_absorbanceVert = 0;
    double m_absorbanceBleu = 0;
    double m_absorbanceMax = 0;
    double m_conductiviteMolaire = 0;
    QString m_fichier;
    bool m_fichierDefini = false;
};

#endif
