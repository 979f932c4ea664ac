#ifndef DESCRIPTIONEDITEE_H
#define DESCRIPTIONEDITEE_H

#include "model/General.h"

// The working description an editor owns, with the content it answers for.
// On OK the content goes whole to the receiver, which takes it over
// (rendre); on Cancel it is destroyed (detruire). An editor destroyed
// without ending, as when its parent goes first, destroys it too.
class DescriptionEditee
{
public:
    explicit DescriptionEditee(General* general)
        : m_general(general)
    {
    }
    ~DescriptionEditee();
    DescriptionEditee(const DescriptionEditee&) = delete;
    DescriptionEditee& operator=(const DescriptionEditee&) = delete;

    General* operator->() const { return m_general; }
    General& operator*() const { return *m_general; }

    // A handle on the content for a receiver that takes it over with
    // reprendre; this description no longer answers for it.
    General rendre();
    void detruire();

private:
    General* m_general;
};

#endif
