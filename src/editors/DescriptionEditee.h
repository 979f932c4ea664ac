#ifndef DESCRIPTIONEDITEE_H
#define DESCRIPTIONEDITEE_H

#include "model/Experience.h"

// The working description an editor owns, with the content it answers for.
// On OK the content goes whole to the receiver, which takes it over
// (rendre); on Cancel it is destroyed (detruire). An editor destroyed
// without ending, as when its parent goes first, destroys it too.
class DescriptionEditee
{
public:
    explicit DescriptionEditee(Experience* experience)
        : m_experience(experience)
    {
    }
    ~DescriptionEditee();
    DescriptionEditee(const DescriptionEditee&) = delete;
    DescriptionEditee& operator=(const DescriptionEditee&) = delete;

    Experience* operator->() const { return m_experience; }
    Experience& operator*() const { return *m_experience; }

    // A handle on the content for a receiver that takes it over with
    // reprendre; this description no longer answers for it.
    Experience rendre();
    void detruire();

private:
    Experience* m_experience;
};

#endif
