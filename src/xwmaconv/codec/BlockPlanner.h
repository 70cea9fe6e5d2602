#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "xwmaconv/codec/PcmAudio.h"
#include "xwmaconv/codec/StreamParameters.h"

namespace tembrix::xwmaconv::codec {

// Splits frames into shorter blocks around attacks so that the quantisation noise of a
// transient does not spread ahead of it (pre-echo). Frames must be planned in order.
class BlockPlanner {
  public:
    explicit BlockPlanner(const StreamParameters& params);

    // Block size indices, in order, for the frame whose blocks are centred on input samples
    // [coreStart, coreStart + frameLen).
    void plan(const PcmAudio& audio, int64_t coreStart, std::vector<int>& sizeIndices);

  private:
    static constexpr int kSegments = 16;
    static constexpr int kHistory = 4;

    void measure(const PcmAudio& audio, int64_t coreStart);
    void split(int start, int length, std::vector<int>& sizeIndices) const;

    int frameLen_;
    int shortestIndex_;
    std::array<bool, kSegments> attack_{};
    std::array<double, kHistory> history_{};
};

}  // namespace tembrix::xwmaconv::codec
