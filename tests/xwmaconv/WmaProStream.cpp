#include "WmaProStream.h"

#include "ToolRun.h"
#include "XwmaBytes.h"
#include "xwmaconv/container/WaveFormat.h"

namespace tembrix::xwmaconv::testing {
namespace {

// Appends bit fields most significant bit first.
struct BitString {
    std::vector<std::uint8_t> bytes;
    int used = 8;  // bits of the last byte in use

    void put(std::uint32_t value, int count) {
        while (count-- > 0) {
            if (used == 8) bytes.push_back(0), used = 0;
            bytes.back() |= static_cast<std::uint8_t>(((value >> count) & 1) << (7 - used++));
        }
    }
};

}  // namespace

// A 5.1 WMA Pro stream of silent frames, one per packet, written bit by bit: FFmpeg has no WMA
// Pro encoder. FFmpeg's xWMA reader gives the decoder frames with a length prefix, up to 16
// subframes and a gain field; a 64-byte packet makes each length field 10 bits.
std::vector<std::uint8_t> silentWmaPro(int packets) {
    std::vector<std::uint8_t> data;
    for (int p = 0; p < packets; ++p) {
        BitString bits;
        bits.put(p & 15, 4);    // packet sequence number
        bits.put(0, 2);         // unused
        bits.put(0, 10);        // no bits that complete a frame of the packet before
        bits.put(40, 10);       // the frame's length in bits
        bits.put(0b10, 2);      // every channel the same tiling, one subframe of full length
        bits.put(0, 1);         // no post-processing transform
        bits.put(0, 8);         // dynamic range gain
        bits.put(0, 1);         // nothing trimmed
        bits.put(0, 3);         // subframe: no extended header, reserved bit, transform bit
        bits.put(0b111111, 6);  // the channels form one group ...
        bits.put(0, 1);         // ... without a transform
        bits.put(0, 6);         // no channel carries coefficients: silence
        bits.put(0, 2);         // padding bit; no further frame in this packet
        bits.bytes.resize(kProPacketSize);
        data.insert(data.end(), bits.bytes.begin(), bits.bytes.end());
    }
    return data;
}

std::string wmaProFile(int packets, bool extensible) {
    container::WaveFormat format;
    format.formatTag = container::kFormatWmaPro;
    format.channels = kProChannels;
    format.sampleRate = 48000;
    format.avgBytesPerSec = 12000;
    format.blockAlign = kProPacketSize;
    std::vector<std::uint32_t> dpds;
    for (int p = 1; p <= packets; ++p) dpds.push_back(p * kProFrameLength * kProChannels * 2);
    const auto bytes = xwmaconv::testing::buildXwmaFile(format, dpds, silentWmaPro(packets));
    std::string file(bytes.begin(), bytes.end());
    if (extensible) makeFormatExtensible(file, container::kFormatWmaPro, kProChannels);
    return file;
}

}  // namespace tembrix::xwmaconv::testing
