#ifndef ZONETEXTEBORNEE_H
#define ZONETEXTEBORNEE_H

#include <QPlainTextEdit>

class QMimeData;

// A text box that never lays out more than TexteCourt::longueurPage
// characters, and wraps anywhere once it holds a word too long for the
// usual wrapping (TexteCourt::coupure). A text too long for it is shown cut
// and read-only, and given back whole; a paste is cut to the room left,
// and loses what a file cannot hold (FichierTexte::tenable).
class ZoneTexteBornee : public QPlainTextEdit
{
    Q_OBJECT

public:
    explicit ZoneTexteBornee(QWidget* parent = nullptr);

    void setTexte(const QString& texte);
    // The text set, whole when it was too long to edit; otherwise what the
    // box holds now.
    QString texte() const;
    bool tropLong() const { return m_tropLong; }

protected:
    void insertFromMimeData(const QMimeData* source) override;

private:
    void adapterCoupure();

    QString m_entier;
    bool m_tropLong = false;
};

#endif
