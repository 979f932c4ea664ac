#include "app/Traductions.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

bool Traductions::installer(QCoreApplication& application)
{
    const QString dossier = QLibraryInfo::location(QLibraryInfo::TranslationsPath);
    auto* traducteur = new QTranslator(&application);
    // qt_fr gathers the toolkit's modules' catalogues; qtbase_fr alone holds
    // the widgets' texts, should a distribution ship only that one.
    const bool trouve = traducteur->load(QStringLiteral("qt_fr"), dossier)
        || traducteur->load(QStringLiteral("qtbase_fr"), dossier);
    if (!trouve) {
        delete traducteur;
        return false;
    }
    application.installTranslator(traducteur);
    return true;
}
