/*
 * Turns the measured silences of a line into an FFmpeg filter string and the length that string
 * yields. Both functions leave an all-silent line alone, so the string and the frame count agree.
 */
#include "xwmaconv/pipeline/SilenceTrim.h"

#include <algorithm>

namespace tembrix::xwmaconv::pipeline {

double silenceThresholdDb(std::optional<double> loudness) {
    if (!loudness) return kSilenceFloorDb;
    return std::max(*loudness - kSilenceBelowLoudness, kSilenceFloorDb);
}

std::string trimFilters(const SilenceEnds& ends, int64_t padFrames) {
    if (ends.allSilence()) return {};
    const int64_t lead = ends.speechStart;
    const int64_t trail = ends.frames - ends.speechEnd;
    std::string filters;
    const auto add = [&filters](const std::string& filter) {
        filters += (filters.empty() ? "" : ",") + filter;
    };
    // Cut positions count in the untrimmed line, so atrim comes before the padding. With a pad of
    // 480, a lead of 1000 and a trail of 200, frames from 520 on are kept and 280 appended.
    const int64_t cutFrom = std::max<int64_t>(lead - padFrames, 0);
    const int64_t cutTo = trail > padFrames ? ends.speechEnd + padFrames : ends.frames;
    if (cutFrom > 0 || cutTo < ends.frames)
        add("atrim=start_sample=" + std::to_string(cutFrom) +
            ":end_sample=" + std::to_string(cutTo));
    if (lead < padFrames) add("adelay=delays=" + std::to_string(padFrames - lead) + "S:all=1");
    if (trail < padFrames) add("apad=pad_len=" + std::to_string(padFrames - trail));
    return filters;
}

int64_t framesAfterTrim(const SilenceEnds& ends, int64_t padFrames) {
    if (ends.allSilence()) return ends.frames;
    // Cut or padded, each end holds exactly padFrames.
    return ends.speechEnd - ends.speechStart + 2 * padFrames;
}

}  // namespace tembrix::xwmaconv::pipeline
