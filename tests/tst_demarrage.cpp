#include "DossierTest.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QtTest>

namespace {

const QString absenceDAffichage =
    QStringLiteral("Ondivar : aucun écran graphique disponible (DISPLAY n'est pas défini).");

// The program started with no display of any kind in its environment.
QProcess* lancerSansAffichage(const QStringList& arguments)
{
    auto* programme = new QProcess;
    QProcessEnvironment environnement = QProcessEnvironment::systemEnvironment();
    for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environnement.remove(QString::fromLatin1(variable));
    // The user's folders in the test's own (the working folder).
    environnement.insert(QStringLiteral("XDG_CONFIG_HOME"), QDir::current().filePath(QStringLiteral("config")));
    environnement.insert(QStringLiteral("XDG_DATA_HOME"), QDir::current().filePath(QStringLiteral("donnees")));
    programme->setProcessEnvironment(environnement);
    programme->start(QStringLiteral(ONDIVAR_PROGRAMME), arguments);
    return programme;
}

} // namespace

// The command line reaches the toolkit untouched.
class TestDemarrage : public QObject
{
    Q_OBJECT

private slots:
    void sansAffichageUneLigne()
    {
        DossierTest dossier;
        QScopedPointer<QProcess> programme(lancerSansAffichage({}));
        QVERIFY(programme->waitForFinished(30000));
        QCOMPARE(programme->exitCode(), 1);
        QCOMPARE(QString::fromUtf8(programme->readAllStandardError()).trimmed(), absenceDAffichage);
    }

    // With a platform named on the command line the laboratory starts: it
    // writes its preferences and keeps running until it is stopped.
    void plateformeEnArgument()
    {
        DossierTest dossier;
        QScopedPointer<QProcess> programme(lancerSansAffichage({"-platform", "offscreen"}));
        QVERIFY(programme->waitForStarted());
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists("config/ondivar/preferences.txt"), 30000);
        QCOMPARE(programme->state(), QProcess::Running);
        programme->kill();
        programme->waitForFinished();
        QVERIFY(!QString::fromUtf8(programme->readAllStandardError()).contains(absenceDAffichage));
    }
};

QTEST_GUILESS_MAIN(TestDemarrage)
#include "tst_demarrage.moc"
