#ifndef BORNES_H
#define BORNES_H

// The range a number of a record may take, bounds included: what its file
// reader accepts and its editor offers, so that whatever is read can be
// shown and sent back unchanged.
struct Bornes
{
    double min;
    double max;
};

#endif
