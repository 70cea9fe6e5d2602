#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace tembrix::wma {

// Planar audio in 16-bit units (full scale 32768), one or two channels.
struct PcmAudio {
    int sampleRate = 0;
    std::vector<std::vector<float>> channels;

    size_t frameCount() const { return channels.empty() ? 0 : channels.front().size(); }
    // Sample of channel c at index i, silence outside the signal.
    float at(size_t c, int64_t i) const {
        const auto& samples = channels[c];
        return i >= 0 && static_cast<size_t>(i) < samples.size() ? samples[static_cast<size_t>(i)]
                                                                 : 0.0f;
    }
};

}  // namespace tembrix::wma
