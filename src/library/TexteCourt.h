#ifndef TEXTECOURT_H
#define TEXTECOURT_H

#include <QString>
#include <QTextOption>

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
// The most a box lays out, some ten pages: the shipped descriptions and help
// pages hold under 2,000 characters. Laying out costs about its length
// again on every resize, and a megabyte took seconds even in short words.
constexpr int longueurPage = 20000;
// The longest word wrapped as usual (at the ends of words, within a word
// only where it does not fit a line). That wrapping looks for the word's
// end again on every line it breaks, which grows with the square of the
// word: a text with a longer one wraps anywhere instead, which stays linear
// and looks the same for the long word itself.
constexpr int longueurMot = 500;
// The longest piece of a word a title's label shows between break points
// (motsCoupables): a label wraps only between words.
constexpr int longueurMotTitre = 30;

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
// The longest run of the text where no line may break (a word with what
// sticks to it), as the layout sees it.
int plusLongMot(const QString& texte);
// How a box should wrap the text: as usual, or anywhere when it holds a
// word longer than longueurMot.
QTextOption::WrapMode coupure(const QString& texte);
// The text with an invisible break point (a zero-width space) every
// longueur characters of a word longer than that, for a label, which can
// only wrap at the ends of words. Only for showing: the text changes.
QString motsCoupables(const QString& texte, int longueur);

} // namespace TexteCourt

#endif
