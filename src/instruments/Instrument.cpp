#include "instruments/Instrument.h"

Instrument::Instrument(General* general, QWidget* parent)
    : QWidget(parent)
    , m_general(general)
{
}
