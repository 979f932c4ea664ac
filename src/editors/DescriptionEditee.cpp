#include "editors/DescriptionEditee.h"

DescriptionEditee::~DescriptionEditee()
{
    detruire();
    delete m_general;
}

General DescriptionEditee::rendre()
{
    const General rendu = *m_general;
    *m_general = General();
    return rendu;
}

void DescriptionEditee::detruire()
{
    m_general->detruireContenu();
}
