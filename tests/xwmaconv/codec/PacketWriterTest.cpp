#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <vector>

#include "xwmaconv/codec/PacketWriter.h"
#include "xwmaconv/codec/StreamParameters.h"

namespace tembrix::xwmaconv::codec {
namespace {

// Reads bit fields most significant bit first, as FFmpeg's bit reader does.
class BitReader {
  public:
    explicit BitReader(const std::vector<std::uint8_t>& bytes) : bytes_(bytes) {}
    std::uint32_t get(int bits) {
        std::uint32_t value = 0;
        for (int i = 0; i < bits; ++i, ++at_)
            value = value << 1 | ((bytes_[at_ / 8] >> (7 - at_ % 8)) & 1);
        return value;
    }

  private:
    const std::vector<std::uint8_t>& bytes_;
    std::size_t at_ = 0;
};

// Frames of 1/5 to 1/3 of a payload with random bits, cut into packets and read back the way
// the WMA decoder reads a packet with the bit reservoir: 4 bits of packet number, 4 bits of
// frame count, then the bit offset of the first frame that starts in the packet.
TEST(PacketWriter, PacketsCarryTheStreamAndTellWhereFramesStart) {
    const StreamParameters params = deriveStreamParameters({44100, 1, 32000, 1487});
    const auto payload = static_cast<std::size_t>(params.payloadBits);
    std::vector<std::vector<std::uint8_t>> packets;
    PacketWriter writer(params, [&packets](std::span<const std::uint8_t> packet) {
        packets.emplace_back(packet.begin(), packet.end());
    });

    std::minstd_rand random(11);
    std::vector<bool> stream;
    std::vector<std::size_t> frameStarts;
    // As the encoder does, the stream ends with a frame that lies within one packet.
    while (frameStarts.size() < 60 || !writer.lastFrameWhole()) {
        frameStarts.push_back(stream.size());
        const std::size_t length = payload / 5 + random() % (payload / 3 - payload / 5);
        for (std::size_t i = 0; i < length; ++i) {
            const bool bit = random() & 1;
            writer.stream().put(bit, 1);
            stream.push_back(bit);
        }
        writer.endFrame();
    }
    const auto dpds = writer.finish();

    const std::size_t expectedPackets = (stream.size() + payload - 1) / payload;
    ASSERT_EQ(packets.size(), expectedPackets);
    ASSERT_EQ(dpds.size(), expectedPackets);
    for (std::size_t p = 0; p < packets.size(); ++p) {
        SCOPED_TRACE(p);
        ASSERT_EQ(packets[p].size() * 8,
                  payload + static_cast<std::size_t>(params.packetHeaderBits));
        BitReader in(packets[p]);
        EXPECT_EQ(in.get(4), p & 15);
        const std::uint32_t frameCountField = in.get(4);
        const std::uint32_t offset = in.get(params.byteOffsetBits + 3);

        const std::size_t begin = p * payload, end = begin + payload;
        std::size_t startsHere = 0, wholeHere = 0;
        std::size_t firstStart = end;
        for (std::size_t f = 0; f < frameStarts.size(); ++f) {
            const std::size_t start = frameStarts[f];
            const std::size_t frameEnd =
                f + 1 < frameStarts.size() ? frameStarts[f + 1] : stream.size();
            if (start < begin || start >= end) continue;
            if (!startsHere++) firstStart = start;
            if (frameEnd <= end) ++wholeHere;
        }
        EXPECT_EQ(offset, firstStart - begin);
        EXPECT_EQ(frameCountField, wholeHere + 1);
        for (std::size_t bit = begin; bit < end; ++bit)
            ASSERT_EQ(in.get(1), bit < stream.size() && stream[bit]) << "payload bit " << bit;
        if (p > 0) {
            EXPECT_GE(dpds[p], dpds[p - 1]);
        }
    }
    EXPECT_EQ(dpds.back(),
              static_cast<std::uint32_t>((frameStarts.size() - 1) *
                                         static_cast<std::size_t>(params.frameLen) * 2));
}

}  // namespace
}  // namespace tembrix::xwmaconv::codec
