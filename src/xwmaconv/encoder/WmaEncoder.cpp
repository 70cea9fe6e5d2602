/*
 * Turns PCM into packets one frame at a time. For each frame the block sizes are planned one frame
 * ahead, the samples are analysed, the rate control gives limits for the current bit position, and
 * a gain is searched to meet them. The size really written goes back to the rate control, so each
 * frame's limits depend on those before it and the order of calls in the loop matters.
 */
#include "xwmaconv/encoder/WmaEncoder.h"

#include <stdexcept>
#include <vector>

#include "xwmaconv/encoder/BlockPlanner.h"
#include "xwmaconv/encoder/FrameEncoder.h"
#include "xwmaconv/encoder/RateControl.h"

namespace tembrix::wma {
namespace {

constexpr int kLeadInFrames = 2;

// The smallest gain whose frame fits `budget`; frame sizes shrink as the gain grows.
int chooseGain(const FrameEncoder& frame, bool reset, size_t budget) {
    int low = 1, high = frame.silentGain();
    while (low < high) {
        const int mid = low + (high - low) / 2;
        // No cost for a gain counts as too big, so the search moves to a coarser one.
        const auto bits = frame.cost(mid, reset);
        if (bits && *bits <= budget)
            high = mid;
        else
            low = mid + 1;
    }
    // If no tried gain fits, this is the silent gain, whose cost was not tested here; the caller
    // checks the size again.
    return high;
}

}  // namespace

EncodedStream encodeAudio(const PcmAudio& audio, const StreamParameters& params) {
    const int64_t n = params.frameLen;
    const auto inputFrames = static_cast<int64_t>(audio.frameCount());
    // Rounds up to whole frames: 5000 samples at n = 2048 give 3 + 2 = 5.
    const int64_t frameCount = (inputFrames + n - 1) / n + kLeadInFrames;

    BlockPlanner planner(params);
    FrameEncoder frame(params);
    RateControl rate(params);
    PacketWriter packets(params);
    std::vector<int> sizes, nextSizes;
    planner.plan(audio, -kLeadInFrames * n + n / 2, sizes);
    int previousSize = 0;
    // Past the input's end, frames go on until the last one ends whole in its packet.
    for (int64_t f = 0; f < frameCount || !packets.lastFrameWhole(); ++f) {
        const int64_t start = (f - kLeadInFrames) * n;
        // Analysis needs the next frame's first block size, so its plan comes before this frame is
        // coded.
        planner.plan(audio, start + n + n / 2, nextSizes);
        frame.analyse(audio, start, sizes, previousSize, nextSizes.front());

        const size_t startBit = packets.position();
        const RateControl::FrameLimits limits = rate.limitsAt(startBit);
        const int gain = chooseGain(frame, limits.reset, limits.budget);
        // A missing cost becomes one bit over the limit, which leads to dropping the channels.
        size_t bits = frame.cost(gain, limits.reset).value_or(limits.maxBits + 1);
        if (bits > limits.maxBits)
            frame.dropChannels();
        else if (bits < limits.minBits)
            frame.padTo(gain, limits.reset, limits.minBits);
        frame.write(packets.stream(), gain, limits.reset);
        bits = packets.position() - startBit;
        if (bits > limits.maxBits) throw std::logic_error("frame exceeds its packet limits");
        packets.endFrame();
        rate.frameWritten(startBit, bits);

        previousSize = sizes.back();
        std::swap(sizes, nextSizes);
    }
    return packets.finish();
}

}  // namespace tembrix::wma
