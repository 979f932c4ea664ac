/*
 * After rendre a default Experience is left, so the destructor no longer reaches the content
 * handed over.
 */
#include "editors/DescriptionEditee.h"

DescriptionEditee::~DescriptionEditee()
{
    detruire();
    delete m_experience;
}

Experience DescriptionEditee::rendre()
{
    const Experience rendu = *m_experience;
    *m_experience = Experience();
    return rendu;
}

void DescriptionEditee::detruire()
{
    m_experience->detruireContenu();
}
