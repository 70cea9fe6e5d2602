/*
 * Cuts a continuous bit string of frames into payloads of equal size, puts a header before each
 * and hands the packets to the sink in order. The caller writes a frame to stream() and then calls
 * endFrame(), which cuts whatever packets are complete; finish() comes once, last, and cuts the
 * rest. Both go through cutPacket(), which takes the packet index from the size of dpds_ and then
 * lets go of the bits and frame ends it has used.
 */
#include "xwmaconv/codec/PacketWriter.h"

#include <algorithm>
#include <stdexcept>

namespace tembrix::xwmaconv::codec {
namespace {

constexpr int kMaxFrameCountField = 15;

}  // namespace

PacketWriter::PacketWriter(const StreamParameters& params, PacketSink sink)
    : params_(params), sink_(std::move(sink)) {}

void PacketWriter::endFrame() {
    frameEnds_.push_back(stream_.bitCount());
    const auto payload = static_cast<size_t>(params_.payloadBits);
    while ((dpds_.size() + 1) * payload <= stream_.completeBits()) cutPacket(payload, false);
}

bool PacketWriter::lastFrameWhole() const {
    if (frameEnds_.empty()) return false;
    const auto payload = static_cast<size_t>(params_.payloadBits);
    const size_t last = frameCount() - 1;
    // The end is exclusive, hence the minus one: with a payload of 1000, a frame from 600 to 1000
    // gives 0 on both sides and counts as whole.
    return frameStart(last) / payload == (frameEnd(last) - 1) / payload;
}

std::vector<uint32_t> PacketWriter::finish() {
    const auto payload = static_cast<size_t>(params_.payloadBits);
    const size_t totalBits = stream_.bitCount();
    stream_.flush();
    const size_t packets = (totalBits + payload - 1) / payload;
    while (dpds_.size() < packets) {
        const size_t begin = dpds_.size() * payload;
        cutPacket(std::min(begin + payload, totalBits) - begin, dpds_.size() + 1 == packets);
    }
    // The packet index goes with the table, so no frame may follow.
    return std::move(dpds_);
}

void PacketWriter::cutPacket(size_t available, bool last) {
    const auto payload = static_cast<size_t>(params_.payloadBits);
    const size_t p = dpds_.size();
    const size_t begin = p * payload, end = begin + payload;
    size_t first = ended_;
    // With a payload of 1000 and frames ending at 400, 900, 1300 and 2000, packet 1 skips the
    // frame begun at 900, finds offset 300 and one whole frame, and writes a count of 2.
    if (first < frameCount() && frameStart(first) < begin) {
        if (frameEnd(first) > end) throw std::logic_error("a frame spans three packets");
        ++first;
    }
    const size_t firstStart = first < frameCount() ? frameStart(first) : end;
    int whole = 0;  // frames that start and end here
    for (size_t f = first; f < frameCount() && frameEnd(f) <= end; ++f) ++whole;
    const size_t offset = firstStart - begin;
    if (whole == 0) throw std::logic_error("a packet holds no whole frame");
    if (whole + 1 > kMaxFrameCountField)
        throw std::logic_error("a packet holds more than 14 whole frames");
    if (offset > static_cast<size_t>(params_.maxSpillBits))
        throw std::logic_error("a frame spills too far into the next packet");

    BitWriter out;
    out.put(static_cast<uint32_t>(p & 15), 4);
    out.put(static_cast<uint32_t>(whole + 1), 4);
    out.put(static_cast<uint32_t>(offset), params_.byteOffsetBits + 3);
    out.copyFrom(stream_.bytes(), begin - stream_.heldFrom(), available);
    for (size_t pad = available; pad < payload; pad += 24)
        out.put(0, static_cast<int>(std::min<size_t>(24, payload - pad)));
    out.flush();
    sink_(out.bytes());

    ended_ = first + static_cast<size_t>(whole);
    const size_t decodedFrames = last ? frameCount() : ended_;
    const auto bytesPerFrame = static_cast<uint32_t>(params_.frameLen * params_.channels * 2);
    // One frame fewer than have ended: in that example 2, then 4 ended frames give the bytes of 1,
    // then 3.
    dpds_.push_back(static_cast<uint32_t>(decodedFrames - 1) * bytesPerFrame);
    // Frames that ended are needed no more, but the last frame gives lastFrameWhole() its answer.
    while (dropped_ < std::min(ended_, frameCount() - 1)) {
        droppedEnd_ = frameEnds_.front();
        frameEnds_.pop_front();
        ++dropped_;
    }
    stream_.discardBefore(end);
}

}  // namespace tembrix::xwmaconv::codec
