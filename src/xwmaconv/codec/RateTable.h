#pragma once

#include <span>
#include <utility>

#include "xwmaconv/codec/StreamParameters.h"

namespace tembrix::xwmaconv::codec {

// A setting tuned at a few points: (x, value) pairs in rising order of x. Returns the value at
// x, on straight lines between the pairs and held level beyond the first and the last.
double valueAt(std::span<const std::pair<double, double>> table, double x);

double ratePerChannel(const StreamParameters& params);

// Bits per sample of one channel: what a coded coefficient can cost, whatever the sample rate.
double bitsPerSample(const StreamParameters& params);

}  // namespace tembrix::xwmaconv::codec
