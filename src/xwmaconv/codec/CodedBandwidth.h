#pragma once

#include "xwmaconv/codec/StreamParameters.h"

namespace tembrix::xwmaconv::codec {

// Highest frequency, in Hz, the encoder codes for a stream: one fixed edge for the bits each
// channel has per sample. Spending the bits below it buys more than thin, flickering content
// above it.
double codedBandwidth(const StreamParameters& params);

}  // namespace tembrix::xwmaconv::codec
