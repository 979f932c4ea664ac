#include "files/FichierTexte.h"

#include "files/NomFichier.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTextCodec>

FichierTexte::FichierTexte()
    : m_chemin(QStringLiteral("null"))
{
}

FichierTexte::FichierTexte(const QString& chemin)
{
    charger(chemin);
}

// A FIFO would block the program and a device never end, and a file can
// hold anything: the checks come before a byte is read, and a file that grew
// since never brings more than the limit into memory.
bool FichierTexte::charger(const QString& chemin, qint64 tailleMax)
{
    m_raison.clear();
    const QFileInfo info(chemin);
    if (!info.exists() && !info.isSymLink()) {
        m_raison = QStringLiteral("fichier introuvable");
        return false;
    }
    if (!info.isFile()) {
        m_raison = QStringLiteral("ce n'est pas un fichier ordinaire");
        return false;
    }
    if (info.size() > tailleMax) {
        m_raison = tropVolumineux(tailleMax);
        return false;
    }
    QFile file(chemin);
    if (!file.open(QIODevice::ReadOnly) || file.isSequential()) {
        m_raison = QStringLiteral("Impossible d'ouvrir le fichier");
        return false;
    }
    // Asking for the limit itself would reserve that much for every file;
    // one byte past the size seen catches a file grown beyond the limit.
    QByteArray bytes = file.read(qMin(info.size(), tailleMax) + 1);
    if (bytes.size() > tailleMax) {
        m_raison = tropVolumineux(tailleMax);
        return false;
    }
    const int nul = bytes.indexOf('\0');
    if (nul >= 0)
        bytes.truncate(nul);
    QTextCodec::ConverterState etat(QTextCodec::IgnoreHeader);
    QTextCodec::codecForName("UTF-8")->toUnicode(bytes.constData(), bytes.size(), &etat);
    m_texte = nul < 0 && etat.invalidChars == 0 && etat.remainingChars == 0;
    if (!m_texte)
        m_raison = QStringLiteral("ce n'est pas du texte UTF-8");

    m_lignes = QString::fromUtf8(bytes).split(QLatin1Char('\n'));
    for (QString& l : m_lignes)
        l.remove(QLatin1Char('\r'));
    m_chemin = chemin;
    return true;
}

QString FichierTexte::tropVolumineux(qint64 tailleMax)
{
    return QStringLiteral("fichier trop volumineux : plus de %1 Ko").arg(tailleMax / 1024);
}

// The file is replaced atomically: the lines go to a temporary file beside
// it, which takes the file's place only once every byte was written, so a
// failed save leaves the previous file as it was. A folder where no
// temporary file can be made keeps its file: writing in place would leave
// it cut short by a full disk or a kill. Unbuffered, a short write (full
// disk, size limit) shows in the count written.
bool FichierTexte::sauvegarder(const QString& chemin, QString* raison, qint64 tailleMax) const
{
    const QString refus = refusDuLecteur(tailleMax);
    if (!refus.isEmpty()) {
        if (raison)
            *raison = refus;
        return false;
    }
    return sauvegarderEnMorceaux(
        chemin.isEmpty() ? m_chemin : chemin,
        [this](
            QIODevice& sortie) { return ecrireLignes(sortie, m_lignes.size(), [this](int i) { return m_lignes[i]; }); },
        raison);
}

// A save never reports a file that does not reopen as it was written (a
// byte-order mark at its very start aside: the format has none, and the
// reader drops it).
QString FichierTexte::refusDuLecteur(qint64 tailleMax) const
{
    qint64 octets = m_lignes.isEmpty() ? 0 : m_lignes.size() - 1;
    for (const QString& ligne : m_lignes) {
        if (tenable(ligne) != ligne)
            return QStringLiteral("le texte contient un caractère qu'un fichier ne peut pas garder "
                                  "(caractère nul, retour chariot ou caractère incomplet)");
        octets += ligne.toUtf8().size();
    }
    return octets > tailleMax ? tropVolumineux(tailleMax) : QString();
}

bool FichierTexte::sauvegarderEnMorceaux(
    const QString& chemin, const std::function<bool(QIODevice&)>& ecrire, QString* raison)
{
    QString pourquoi;
    const bool ok = enregistrer(chemin, ecrire, pourquoi);
    if (raison)
        *raison = ok ? QString() : pourquoi;
    return ok;
}

bool FichierTexte::ecrireLignes(QIODevice& sortie, int nombre, const std::function<QString(int)>& ligne)
{
    QByteArray morceau;
    for (int i = 0; i < nombre; ++i) {
        if (i > 0)
            morceau += '\n';
        morceau += ligne(i).toUtf8();
        if (morceau.size() >= tailleMorceau || i == nombre - 1) {
            if (sortie.write(morceau) != morceau.size())
                return false;
            morceau.clear();
        }
    }
    return true;
}

bool FichierTexte::enregistrer(const QString& cible, const std::function<bool(QIODevice&)>& ecrire, QString& raison)
{
    const QFileInfo info(cible);
    if (info.fileName().toUtf8().size() > NomFichier::octetsNomMax) {
        raison = QStringLiteral("nom de fichier trop long (plus de 255 octets)");
        return false;
    }
    QSaveFile file(cible);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        const QFileInfo dossier(info.absolutePath());
        if (!dossier.isDir())
            raison = QStringLiteral("le dossier n'existe pas");
        else if (info.isDir())
            raison = QStringLiteral("un dossier porte ce nom");
        else if (!dossier.isWritable())
            raison = QStringLiteral("le dossier n'accepte pas de fichier temporaire : l'ancien fichier est gardé");
        else
            raison = QStringLiteral("le fichier n'a pas pu être créé");
        return false;
    }
    if (!ecrire(file)) {
        raison = QStringLiteral("écriture interrompue (disque plein ?) : l'ancien fichier est gardé");
        return false;
    }
    if (!file.commit()) {
        raison = QStringLiteral("le fichier n'a pas pu être remplacé : l'ancien fichier est gardé");
        return false;
    }
    return true;
}

// What a line of the file may hold: a line break in a text typed or pasted
// by the user would split it into two lines and shift every line after it.
QString FichierTexte::surUneLigne(QString texte)
{
    return texte.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
}

QString FichierTexte::tenable(QString texte)
{
    texte.remove(QChar(0)).remove(QLatin1Char('\r'));
    for (int i = texte.size() - 1; i >= 0; --i) {
        const QChar c = texte.at(i);
        const bool paire = c.isHighSurrogate() ? i + 1 < texte.size() && texte.at(i + 1).isLowSurrogate()
                                               : !c.isLowSurrogate() || (i > 0 && texte.at(i - 1).isHighSurrogate());
        if (!paire)
            texte.remove(i, 1);
    }
    return texte;
}

QString FichierTexte::ligneTenable(const QString& texte)
{
    return tenable(surUneLigne(texte));
}

QString FichierTexte::premiereLigneTenable(const QString& texte)
{
    QString ligne = ligneTenable(texte);
    const QChar marque(0xFEFF);
    int debut = 0;
    while (debut < ligne.size() && ligne.at(debut) == marque)
        ++debut;
    return ligne.mid(debut);
}

int FichierTexte::nombreLignes() const
{
    return m_lignes.size();
}

QString FichierTexte::ligne(int i) const
{
    return m_lignes.at(i);
}

QStringList FichierTexte::lignesSansSautFinal() const
{
    QStringList lignes = m_lignes;
    if (!lignes.isEmpty() && lignes.constLast().isEmpty())
        lignes.removeLast();
    return lignes;
}

void FichierTexte::setLigne(int i, const QString& texte)
{
    m_lignes[i] = texte;
}

void FichierTexte::ajouter(const QString& texte)
{
    m_lignes.append(texte);
}

void FichierTexte::ajouter(const QStringList& textes)
{
    for (const QString& t : textes)
        ajouter(t);
}

QString FichierTexte::chemin() const
{
    return m_chemin;
}
