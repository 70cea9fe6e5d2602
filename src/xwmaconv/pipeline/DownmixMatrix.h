#pragma once

#include <vector>

namespace tembrix::xwmaconv::pipeline {

// Mixing weights from `inputChannels` channels whose positions are unknown to one or two
// output channels, row by row (output channel times `inputChannels` plus input channel). For
// two outputs the input channels alternate left and right, as WAV files pair them; every
// output is the mean of its inputs, so the mix cannot clip where its inputs do not.
std::vector<double> downmixMatrix(int inputChannels, int outputChannels);

}  // namespace tembrix::xwmaconv::pipeline
