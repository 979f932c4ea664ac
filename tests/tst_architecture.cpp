#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QStringList>
#include <QtTest>

#include <functional>

namespace {

// The folders of src/ from the bottom up: a folder includes only from the
// folders of a lower rank (and from itself). Folders of one rank stand side
// by side and know nothing of each other.
const QHash<QString, int>& rangs()
{
    static const QHash<QString, int> r{
        {"model", 0}, {"files", 1}, {"engine", 2}, {"analyse", 3}, {"library", 3},
        {"editors", 4}, {"help", 4}, {"instruments", 4}, {"vue", 5}, {"app", 6},
    };
    return r;
}

QString racineSources()
{
    return QStringLiteral(ONDIVAR_SOURCE_DIR "/src");
}

// One quoted include. A file and what it includes belong to the top folder
// of their paths from src/: a folder within src/engine stands in the
// engine's layer.
struct Inclusion {
    QString fichier;
    QString dossier;
    QString texte;
    // Empty when the include names no folder.
    QString cible;
    // A form's header, generated in the build.
    bool formulaire = false;
};

QList<Inclusion> inclusions()
{
    static const QRegularExpression include(
        QStringLiteral("^#include \"([^\"]+)\""), QRegularExpression::MultilineOption);
    static const QRegularExpression parDossier(QStringLiteral("^([a-z]+)(/[A-Za-z0-9_]+)*/[A-Za-z0-9_]+\\.h$"));
    static const QRegularExpression formulaire(QStringLiteral("^ui_[A-Za-z0-9_]+\\.h$"));
    QList<Inclusion> liste;
    QDirIterator it(racineSources(), {"*.h", "*.cpp"}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString chemin = it.next();
        const QString relatif = QDir(racineSources()).relativeFilePath(chemin);
        QFile f(chemin);
        if (!f.open(QIODevice::ReadOnly))
            continue;
        auto trouvees = include.globalMatch(QString::fromUtf8(f.readAll()));
        while (trouvees.hasNext()) {
            const QString texte = trouvees.next().captured(1);
            liste.append({relatif, relatif.section('/', 0, 0), texte, parDossier.match(texte).captured(1),
                formulaire.match(texte).hasMatch()});
        }
    }
    return liste;
}

} // namespace

// How the source folders depend on each other, read from the includes.
class TestArchitecture : public QObject
{
    Q_OBJECT

private slots:
    void chaqueDossierALeSienRang()
    {
        const QStringList dossiers = QDir(racineSources()).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
        QVERIFY(dossiers.size() >= 9);
        for (const QString& d : dossiers)
            QVERIFY2(rangs().contains(d), qPrintable(d + " has no rank among the source folders"));
    }

    void inclusionsVersLeBasSeulement()
    {
        const QList<Inclusion> liste = inclusions();
        QVERIFY(liste.size() > 100);
        for (const Inclusion& i : liste) {
            if (i.formulaire)
                continue;
            QVERIFY2(!i.cible.isEmpty(), qPrintable(i.fichier + " includes " + i.texte + " without its folder"));
            if (i.cible == i.dossier)
                continue;
            QVERIFY2(rangs().contains(i.cible), qPrintable(i.fichier + " includes from unknown folder " + i.cible));
            QVERIFY2(rangs().value(i.cible) < rangs().value(i.dossier),
                     qPrintable(i.fichier + " includes from " + i.cible + ", which is not below " + i.dossier));
        }
    }

    // No file reaches itself through what it includes (a header and its
    // source counted as one): a circle would make two files one piece that
    // can only be understood, and built, together.
    void aucunCercleDInclusions()
    {
        QHash<QString, QStringList> inclus;
        const auto unite = [](const QString& chemin) { return chemin.section('.', 0, 0); };
        for (const Inclusion& i : inclusions())
            if (!i.formulaire && unite(i.texte) != unite(i.fichier))
                inclus[unite(i.fichier)] << unite(i.texte);
        // Depth first, each file once: a file met again while still on the
        // path closes a circle.
        QHash<QString, int> etat;
        QStringList chemin;
        std::function<QString(const QString&)> visiter = [&](const QString& f) -> QString {
            etat[f] = 1;
            chemin << f;
            for (const QString& g : inclus.value(f)) {
                if (etat.value(g) == 1)
                    return (chemin.mid(chemin.indexOf(g)) << g).join(QStringLiteral(" -> "));
                if (etat.value(g) == 0) {
                    const QString cercle = visiter(g);
                    if (!cercle.isEmpty())
                        return cercle;
                }
            }
            chemin.removeLast();
            etat[f] = 2;
            return QString();
        };
        QVERIFY(inclus.size() > 50);
        for (auto it = inclus.cbegin(); it != inclus.cend(); ++it)
            if (etat.value(it.key()) == 0) {
                const QString cercle = visiter(it.key());
                QVERIFY2(cercle.isEmpty(), qPrintable(cercle));
            }
    }
};

QTEST_GUILESS_MAIN(TestArchitecture)
#include "tst_architecture.moc"
