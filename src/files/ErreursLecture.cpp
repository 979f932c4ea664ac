/*
 * Stores messages up to the cap, then only counts, so the omitted number is a plain difference.
 */
#include "files/ErreursLecture.h"

void ErreursLecture::ajouter(const QString& message)
{
    if (m_gardes.size() < nombreGardes)
        m_gardes << message;
    ++m_nombre;
}

QString ErreursLecture::texte() const
{
    return m_gardes.join(QLatin1Char('\n'));
}
