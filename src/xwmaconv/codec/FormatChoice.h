#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "xwmaconv/codec/StreamFormat.h"

namespace tembrix::xwmaconv::codec {

// What a stream made from the input will carry, and what that changed.
struct FormatChoice {
    StreamFormat format;
    std::vector<std::string> notices;  // one line per change made to what was asked for
};

// Keeps the input's rate and the requested bit rate where xWMA can carry them; otherwise
// takes the nearest bit rate xWMA knows and the nearest rate that carries it.
FormatChoice chooseOutputFormat(int inputRate, int inputChannels, uint32_t requestedBitRate);

// Whether players accept a WMA v2 stream of this sample rate at this bit rate.
bool isAcceptedRatePair(int sampleRate, int bitRate);

}  // namespace tembrix::xwmaconv::codec
