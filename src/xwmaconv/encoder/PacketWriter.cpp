/*
 * Cuts one long bit string of frames into packets of equal payload, each behind a header with a
 * running number, a frame count and the offset of the first frame that starts there. Callers write
 * to stream() and call endFrame() after each frame; finish() pads the string and comes last. Only
 * a reference to the parameters is kept, so they must outlive the writer.
 */
#include "xwmaconv/encoder/PacketWriter.h"

#include <algorithm>
#include <stdexcept>

namespace tembrix::wma {
namespace {

constexpr int kMaxFrameCountField = 15;

}  // namespace

PacketWriter::PacketWriter(const StreamParameters& params) : params_(params) {}

bool PacketWriter::lastFrameWhole() const {
    if (frameEnds_.empty()) return false;
    const auto payload = static_cast<size_t>(params_.payloadBits);
    const size_t last = frameEnds_.size() - 1;
    // Compares the packets of the first and last bit; the - 1 lets a frame that ends exactly on a
    // boundary count as whole.
    return frameStart(last) / payload == (frameEnds_[last] - 1) / payload;
}

EncodedStream PacketWriter::finish() {
    const auto payload = static_cast<size_t>(params_.payloadBits);
    const size_t totalBits = stream_.bitCount();
    // Moves the last partial byte into bytes() for copyFrom(); totalBits is taken before, so the
    // padding is not counted as frame data.
    stream_.flush();
    const size_t packets = (totalBits + payload - 1) / payload;
    const auto bytesPerFrame = static_cast<uint32_t>(params_.frameLen * params_.channels * 2);
    EncodedStream result;
    BitWriter out;
    size_t ended = 0;  // frames that ended in earlier packets
    for (size_t p = 0; p < packets; ++p) {
        const size_t begin = p * payload, end = begin + payload;
        size_t first = ended;
        // With payload 1000 and frame ends 600, 1200 and 1900, packet 1 skips the frame begun at
        // 600, has offset 200 and holds one whole frame.
        if (first < frameEnds_.size() && frameStart(first) < begin) {
            if (frameEnds_[first] > end) throw std::logic_error("a frame spans three packets");
            ++first;
        }
        const size_t firstStart = first < frameEnds_.size() ? frameStart(first) : end;
        int whole = 0;  // frames that start and end here
        for (size_t f = first; f < frameEnds_.size() && frameEnds_[f] <= end; ++f) ++whole;
        const size_t offset = firstStart - begin;
        if (whole == 0) throw std::logic_error("a packet holds no whole frame");
        if (whole + 1 > kMaxFrameCountField)
            throw std::logic_error("a packet holds more than 14 whole frames");
        if (offset > static_cast<size_t>(params_.maxSpillBits))
            throw std::logic_error("a frame spills too far into the next packet");
        out.put(static_cast<uint32_t>(p & 15), 4);
        out.put(static_cast<uint32_t>(whole + 1), 4);
        out.put(static_cast<uint32_t>(offset), params_.byteOffsetBits + 3);
        const size_t available = std::min(end, totalBits) - begin;
        out.copyFrom(stream_.bytes(), begin, available);
        for (size_t pad = available; pad < payload; pad += 24)
            out.put(0, static_cast<int>(std::min<size_t>(24, payload - pad)));
        ended = first + static_cast<size_t>(whole);
        const size_t decodedFrames = p + 1 == packets ? frameEnds_.size() : ended;
        // The total stays one frame behind: three frames ended at 8192 bytes each give 16384.
        result.dpds.push_back(static_cast<uint32_t>(decodedFrames - 1) * bytesPerFrame);
    }
    out.flush();
    result.data = out.bytes();
    return result;
}

}  // namespace tembrix::wma
