#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace tembrix::xwmaconv::pipeline {

// Where a line's leading and trailing silence end and begin, in frames, as FFmpeg's
// silencedetect found them.
struct SilenceEnds {
    int64_t frames = 0;       // the whole line's
    int64_t speechStart = 0;  // the first frame after the leading silence
    int64_t speechEnd = 0;    // just past the last frame before the trailing silence
    bool allSilence() const { return speechEnd <= speechStart; }
};

// The silence threshold for a line of `loudness` LUFS (nothing when it could not be measured):
// kSilenceBelowLoudness under it, but never under kSilenceFloorDb.
inline constexpr double kSilenceBelowLoudness = 40.0;
inline constexpr double kSilenceFloorDb = -60.0;
double silenceThresholdDb(std::optional<double> loudness);

// The filters that bring both silences of `ends` to `padFrames`: the longer one cut, the
// shorter one padded; the silence inside the line is left alone. Empty when there is nothing
// to change, or when the line is all silence.
std::string trimFilters(const SilenceEnds& ends, int64_t padFrames);

// The frames a line of `ends` holds after trimFilters.
int64_t framesAfterTrim(const SilenceEnds& ends, int64_t padFrames);

}  // namespace tembrix::xwmaconv::pipeline
