#pragma once

#include "xwmaconv/codec/StreamParameters.h"

namespace tembrix::xwmaconv::codec {

// How the quantisation noise follows the signal, per stream. 0 everywhere would leave the same
// noise in every band and every frame (the best signal-to-noise ratio); 1 the same
// signal-to-noise ratio everywhere. The more bits there are, the closer to the signal the
// noise is shaped.
struct NoiseShape {
    // Exponents follow band RMS^spectral: how far a band's noise follows its level.
    double spectral = 0;
    // dB the frame's gain moves per dB of the frame's level: how far the noise follows the
    // loudness from frame to frame.
    double temporal = 0;
};

NoiseShape noiseShape(const StreamParameters& params);

}  // namespace tembrix::xwmaconv::codec
