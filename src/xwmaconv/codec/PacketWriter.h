#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <span>
#include <vector>

#include "xwmaconv/codec/BitWriter.h"
#include "xwmaconv/codec/StreamParameters.h"

namespace tembrix::xwmaconv::codec {

// Takes each packet, complete with its header, as soon as it is cut.
using PacketSink = std::function<void(std::span<const uint8_t> packet)>;

struct EncodedStream {
    std::vector<uint32_t> dpds;  // decoded bytes after each packet
    int64_t inputFrames = 0;     // frames of input encoded
};

// Collects frames back to back in one bit string and cuts it into packets with headers. A
// packet goes to the sink once the frames reach past its end; only the bits of packets not
// yet cut are held.
class PacketWriter {
  public:
    PacketWriter(const StreamParameters& params, PacketSink sink);

    BitWriter& stream() { return stream_; }
    size_t position() const { return stream_.bitCount(); }
    // Marks the end of the frame just written to stream() and cuts the packets it completes.
    void endFrame();
    // True when the last frame started and ended in the same packet.
    bool lastFrameWhole() const;

    // Cuts the last packets; returns the dpds table.
    std::vector<uint32_t> finish();

  private:
    // Cuts the next packet from the `available` bits of its payload written.
    void cutPacket(size_t available, bool last);
    size_t frameCount() const { return dropped_ + frameEnds_.size(); }
    size_t frameEnd(size_t frame) const { return frameEnds_[frame - dropped_]; }
    size_t frameStart(size_t frame) const {
        return frame == dropped_ ? droppedEnd_ : frameEnd(frame - 1);
    }

    const StreamParameters& params_;
    PacketSink sink_;
    BitWriter stream_;
    std::deque<size_t> frameEnds_;  // of the frames from dropped_ on
    size_t dropped_ = 0;            // frames forgotten: they ended in packets already cut
    size_t droppedEnd_ = 0;         // where the last of them ended
    size_t ended_ = 0;              // frames that ended in packets already cut
    std::vector<uint32_t> dpds_;
};

}  // namespace tembrix::xwmaconv::codec
