/*
 * Holds a table of running byte totals against the packet count, the frame size and a per-packet
 * ceiling, and words the first mismatch as a reason. The block align and channel count must be
 * non-zero, as both end up as divisors.
 */
#include "xwmaconv/container/DpdsTable.h"

namespace tembrix::xwmaconv::container {
std::string dpdsTableFault(const XwmaLayout& layout, std::uint64_t maxFramesPerPacket) {
    const auto& dpds = layout.dpds;
    if (dpds.empty()) return {};
    const std::size_t packets = layout.dataSize / layout.format.blockAlign;
    if (dpds.size() != packets) {
        return "the 'dpds' table has " + std::to_string(dpds.size()) + " entries for " +
               std::to_string(packets) + " packets";
    }
    const std::uint32_t frameBytes = 2u * layout.format.channels;
    for (std::size_t i = 0; i < dpds.size(); ++i) {
        const std::uint32_t previous = i == 0 ? 0 : dpds[i - 1];
        if (i > 0 && dpds[i] <= previous)
            return "the 'dpds' table does not grow at entry " + std::to_string(i);
        // Checking the steps is enough: if each is whole frames, so is each total. In stereo a
        // frame is 4 bytes, so 4096 followed by 8190 fails at entry 1.
        if ((dpds[i] - previous) % frameBytes != 0) {
            return "the 'dpds' table's entry " + std::to_string(i) + " is not a whole number of " +
                   std::to_string(frameBytes) + "-byte sample frames";
        }
    }
    const std::uint64_t frames = dpds.back() / frameBytes;
    if (frames > packets * maxFramesPerPacket) {
        return "the 'dpds' table announces " + std::to_string(frames) +
               " sample frames, more than its " + std::to_string(packets) + " packets can hold";
    }
    // Totals must grow strictly, so only a one-entry table holding 0 gets here.
    if (frames == 0) return "the 'dpds' table announces no audio";
    return {};
}

}  // namespace tembrix::xwmaconv::container
