/*
 * Copies a signal from memory to the end of the caller's window, piece by piece, returning 0 once
 * it is used up.
 */
#include "xwmaconv/pipeline/HeldSignal.h"

#include <algorithm>

namespace tembrix::xwmaconv::pipeline {

size_t HeldSignal::read(codec::PcmAudio& window, size_t frames) {
    // The position never passes the frame count, so this unsigned difference cannot wrap.
    const size_t count = std::min(frames, audio_.frameCount() - next_);
    for (size_t c = 0; c < window.channels.size(); ++c) {
        const auto from = audio_.channels[c].begin() + static_cast<std::ptrdiff_t>(next_);
        window.channels[c].insert(window.channels[c].end(), from,
                                  from + static_cast<std::ptrdiff_t>(count));
    }
    next_ += count;
    return count;
}

}  // namespace tembrix::xwmaconv::pipeline
