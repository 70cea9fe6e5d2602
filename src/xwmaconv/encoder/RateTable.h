#pragma once

#include <span>
#include <utility>

#include "xwmaconv/encoder/StreamParameters.h"

namespace tembrix::wma {

// A setting tuned at a few bit rates per channel: (rate per channel, value) pairs in rising
// order. Returns the value for the stream's rate per channel, on straight lines between the
// pairs and held level beyond the first and the last.
double valueAtRatePerChannel(const StreamParameters& params,
                             std::span<const std::pair<double, double>> table);

}  // namespace tembrix::wma
