#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "xwmaconv/encoder/BitWriter.h"
#include "xwmaconv/encoder/StreamParameters.h"

namespace tembrix::wma {

struct EncodedStream {
    std::vector<uint8_t> data;   // whole packets
    std::vector<uint32_t> dpds;  // decoded bytes after each packet
    int64_t inputFrames = 0;     // frames of input encoded
};

// Collects frames back to back in one bit string and cuts it into packets with headers.
class PacketWriter {
  public:
    explicit PacketWriter(const StreamParameters& params);

    BitWriter& stream() { return stream_; }
    size_t position() const { return stream_.bitCount(); }
    // Marks the end of the frame just written to stream().
    void endFrame() { frameEnds_.push_back(stream_.bitCount()); }
    // True when the last frame started and ended in the same packet.
    bool lastFrameWhole() const;

    EncodedStream finish();

  private:
    size_t frameStart(size_t frame) const { return frame == 0 ? 0 : frameEnds_[frame - 1]; }

    const StreamParameters& params_;
    BitWriter stream_;
    std::vector<size_t> frameEnds_;
};

}  // namespace tembrix::wma
