#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "xwmaconv/codec/PcmAudio.h"

namespace tembrix::xwmaconv::testing {

// A 16-bit PCM WAV file of `audio` (samples rounded and clipped).
std::string waveFile(const codec::PcmAudio& audio);

struct DecodedAudio {
    int sampleRate = 0;
    std::vector<std::vector<float>> channels;  // 16-bit units
    std::vector<std::string> complaints;       // warnings and errors FFmpeg logged
};

// Decodes a file through FFmpeg's demuxer and decoder, flushing the decoder at the end.
DecodedAudio decodeWithFfmpeg(const std::filesystem::path& file);

// Signal-to-noise ratio of `decoded` against `source` over the source's length, at lag 0.
double snrDb(const std::vector<float>& source, const std::vector<float>& decoded);

// `samples` with everything above `edgeHz` removed (linear phase, no delay).
std::vector<float> lowPassed(const std::vector<float>& samples, int sampleRate, double edgeHz);

}  // namespace tembrix::xwmaconv::testing
