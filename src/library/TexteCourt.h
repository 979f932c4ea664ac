#ifndef TEXTECOURT_H
#define TEXTECOURT_H

#include <QString>

#include "files/FichierSimulation.h"

class ErreursLecture;
class QPlainTextEdit;

// What a file says, cut to what lays out at once: a file whose first line
// is a megabyte of one word, or whose reading yields a hundred thousand
// messages, must not freeze the window that shows it.
namespace TexteCourt {

// Longest texts shown whole; longer ones end with "…" in their place.
constexpr int longueurNom = 200;
constexpr int longueurDescription = 3000;
// Lines of a message box shown before "… et N autres messages.".
constexpr int nombreMessages = 10;

QString couper(const QString& texte, int longueur);
QString nom(const QString& texte);
QString description(const QString& texte);
// The first lines, each cut like a name, then how many were left out.
QString messages(const QString& lignes);
// The same of a reading's messages, counting those it did not keep.
QString messages(const ErreursLecture& erreurs);
// The outcome of a simulation save: its first line and each reason whole,
// the file names cut like a name, at most nombreMessages files.
QString messages(const FichierSimulation::ResultatSauvegarde& resultat);
// A word longer than the box breaks where it reaches the edge.
void couperPartout(QPlainTextEdit* boite);

} // namespace TexteCourt

#endif
