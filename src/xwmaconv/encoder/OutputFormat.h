#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace tembrix::xwmaconv::encoder {

// What an xWMA file made from the input will carry.
struct OutputFormat {
    int sampleRate = 0;
    int channels = 0;
    int bitRate = 0;
    int blockAlign = 0;
};

struct FormatChoice {
    OutputFormat format;
    std::vector<std::string> notices;  // one line per change made to what was asked for
};

// Keeps the input's rate and the requested bit rate where xWMA can carry them; otherwise
// takes the nearest bit rate xWMA knows and the nearest rate that carries it.
FormatChoice chooseOutputFormat(int inputRate, int inputChannels, uint32_t requestedBitRate);

// Whether players accept a WMA v2 stream of this sample rate at this bit rate.
bool isAcceptedRatePair(int sampleRate, int bitRate);

}  // namespace tembrix::xwmaconv::encoder
