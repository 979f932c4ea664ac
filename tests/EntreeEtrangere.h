#ifndef ENTREEETRANGERE_H
#define ENTREEETRANGERE_H

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <QTest>
#include <QString>
#include <sys/stat.h>

// Entries of a folder that no file of the program is, made at a path for the
// readers to refuse: a FIFO (which would block a reader), a link to
// /dev/zero (which never ends), a folder, a sparse file of 3 GB, binary
// data, and a text file one byte over a reader's limit.
class EntreeEtrangere
{
public:
    static QStringList genres() { return {"fifo", "zero", "dossier", "creux", "binaire", "trop"}; }

    // The rows of a data-driven test over the kinds, in a column "genre";
    // without binary data for the readers that take any bytes.
    static void ajouterLignes(bool avecBinaire = true)
    {
        QTest::addColumn<QString>("genre");
        for (const QString& genre : genres())
            if (avecBinaire || genre != "binaire")
                QTest::newRow(qPrintable(genre)) << genre;
    }

    // Every byte but NUL, line feeds included: lines enough for any format,
    // and no UTF-8.
    static QByteArray binaire()
    {
        QByteArray octets;
        for (int tour = 0; tour < 16; ++tour)
            for (int c = 1; c < 256; ++c)
                octets.append(char(c));
        return octets;
    }

    static bool creer(const QString& genre, const QString& chemin, qint64 tailleMax)
    {
        QDir().mkpath(QFileInfo(chemin).path());
        if (genre == "fifo")
            return ::mkfifo(QFile::encodeName(chemin).constData(), 0600) == 0;
        if (genre == "zero")
            return QFile::link("/dev/zero", chemin);
        if (genre == "dossier")
            return QDir().mkpath(chemin);
        QFile f(chemin);
        if (!f.open(QIODevice::WriteOnly))
            return false;
        if (genre == "creux")
            return f.resize(qint64(3) << 30);
        if (genre == "binaire")
            return f.write(binaire()) > 0;
        if (genre == "trop")
            return f.write(texteDeTaille(tailleMax + 1)) == tailleMax + 1;
        return false;
    }

    // What a reader with that limit says of the entry: the cause, where it
    // is known.
    static QString raison(const QString& genre, qint64 tailleMax)
    {
        if (genre == "fifo" || genre == "zero" || genre == "dossier")
            return QStringLiteral("ce n'est pas un fichier ordinaire");
        if (genre == "binaire")
            return QStringLiteral("ce n'est pas du texte UTF-8");
        return QStringLiteral("fichier trop volumineux : plus de %1 Ko").arg(tailleMax / 1024);
    }

    // Lines of text, exactly taille bytes.
    static QByteArray texteDeTaille(qint64 taille)
    {
        QByteArray octets(int(taille), 'a');
        for (int i = 63; i < octets.size(); i += 64)
            octets[i] = '\n';
        return octets;
    }
};

#endif
