#ifndef PANNEAUPROTOCOLE_H
#define PANNEAUPROTOCOLE_H

#include <QWidget>

class QLabel;
class QTextBrowser;

// The loaded simulation's protocol kept in sight beside the laboratory: its
// name as a title, its description below, scrolled when long. Nothing is
// edited here; the description changes with the loaded simulation.
class PanneauProtocole : public QWidget
{
    Q_OBJECT

public:
    explicit PanneauProtocole(QWidget* parent = nullptr);

    void setProtocole(const QString& nom, const QString& description);
    // What the panel shows, cut and broken as TexteCourt does for display.
    QString titre() const;
    QString texte() const;

private:
    QLabel* m_titre;
    QTextBrowser* m_texte;
};

#endif
