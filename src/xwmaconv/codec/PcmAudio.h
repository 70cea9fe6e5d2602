#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace tembrix::xwmaconv::codec {

// Planar audio in 16-bit units (full scale 32768), one or two channels: a window of the
// signal that starts at its sample `first` (0 when the window holds the whole signal).
struct PcmAudio {
    int sampleRate = 0;
    int64_t first = 0;
    std::vector<std::vector<float>> channels;

    // Frames held.
    size_t frameCount() const { return channels.empty() ? 0 : channels.front().size(); }
    // The signal's index just past the last frame held.
    int64_t end() const { return first + static_cast<int64_t>(frameCount()); }
    // Sample of channel c at signal index i, silence outside the window.
    float at(size_t c, int64_t i) const {
        const auto& samples = channels[c];
        i -= first;
        return i >= 0 && static_cast<size_t>(i) < samples.size() ? samples[static_cast<size_t>(i)]
                                                                 : 0.0f;
    }
    // Forgets the frames before signal index `start`.
    void discardBefore(int64_t start) {
        const auto count = static_cast<size_t>(
            std::clamp<int64_t>(start - first, 0, static_cast<int64_t>(frameCount())));
        for (auto& samples : channels)
            samples.erase(samples.begin(), samples.begin() + static_cast<std::ptrdiff_t>(count));
        first += static_cast<int64_t>(count);
    }
};

// Hands out a signal a piece at a time, so that no more of it is held than the work needs.
class PcmSource {
  public:
    virtual ~PcmSource() = default;
    // Appends the next frames to `window`, at least `frames` of them unless the signal ends
    // first (possibly more); returns how many were appended, 0 only at the end.
    virtual size_t read(PcmAudio& window, size_t frames) = 0;
    // The frames the whole signal is announced to hold, or 0 when that is not known ahead.
    virtual int64_t expectedFrames() const { return 0; }
};

}  // namespace tembrix::xwmaconv::codec
