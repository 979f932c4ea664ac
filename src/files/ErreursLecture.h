#ifndef ERREURSLECTURE_H
#define ERREURSLECTURE_H

#include <QString>
#include <QStringList>

// The messages of a reading, for the caller to show one per line. A damaged
// file can give any number of them: the first few are kept and every one is
// counted, so that the caller can tell how many more there were.
class ErreursLecture
{
public:
    static constexpr int nombreGardes = 20;

    void ajouter(const QString& message);

    bool estVide() const { return m_nombre == 0; }
    // Every message, kept or not.
    int nombre() const { return m_nombre; }
    // Counted but not kept.
    int nombreOmis() const { return m_nombre - m_gardes.size(); }
    // The first nombreGardes messages, in order.
    const QStringList& gardes() const { return m_gardes; }
    // The kept messages, one per line.
    QString texte() const;

private:
    QStringList m_gardes;
    int m_nombre = 0;
};

#endif
