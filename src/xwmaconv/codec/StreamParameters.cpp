/*
 * Turns the four numbers of a stream format into codec parameters: frame length, block sizes, band
 * layouts and packet fields. Each step builds on earlier ones: the sample rate sets the frame
 * length, the rate the decoder assumes gives the bits per sample, and these choose noise coding
 * and the coefficient tables. One pass over the block sizes then fills the per-size lists. The
 * average frame share goes by the announced bit rate instead.
 */
#include "xwmaconv/codec/StreamParameters.h"

#include <algorithm>
#include <array>
#include <bit>

#include "xwmaconv/codec/CodecTables.h"

namespace tembrix::xwmaconv::codec {
namespace {

constexpr int kFlags2 = 0x1F;

// Rounds down: 5 gives 2. Zero gives -1.
int log2i(unsigned v) {
    return static_cast<int>(std::bit_width(v)) - 1;
}

std::vector<int> criticalBands(int blockLen, int sampleRate) {
    std::vector<int> bands;
    int lastPos = 0;
    for (int f : kCriticalFrequencies) {
        // Rounds the frequency's coefficient position to the nearest multiple of 4: at 16000 Hz
        // with 512 coefficients, 1100 Hz lies at 70.4 and becomes 72.
        int pos = ((blockLen * 2 * f + 2 * sampleRate) / (4 * sampleRate)) * 4;
        pos = std::min(pos, blockLen);
        // In short blocks neighbouring frequencies can round to the same position; such empty
        // bands are dropped.
        if (pos > lastPos) bands.push_back(pos - lastPos);
        if (pos >= blockLen) break;
        lastPos = pos;
    }
    return bands;
}

// The decoder keeps these comparisons in 32-bit float; so do we.
struct NoiseSetup {
    bool enabled = true;
    float highFreq = 0;
};

// The cutoff starts at half the sample rate and is scaled down, 22050 to 8820 Hz for instance.
// Where noise is turned off it stays at half the rate.
NoiseSetup noiseSetup(int sampleRate, float bps, float bps1) {
    NoiseSetup n{true, static_cast<float>(sampleRate * 0.5)};
    if (sampleRate >= 44100) {
        if (bps1 >= 0.61f)
            n.enabled = false;
        else
            n.highFreq = static_cast<float>(n.highFreq * 0.4);
    } else if (sampleRate >= 22050) {
        if (bps1 >= 1.16f)
            n.enabled = false;
        else if (bps1 >= 0.72f)
            n.highFreq = static_cast<float>(n.highFreq * 0.7);
        else
            n.highFreq = static_cast<float>(n.highFreq * 0.6);
    } else if (sampleRate >= 16000) {
        n.highFreq = static_cast<float>(n.highFreq * (bps > 0.5f ? 0.5 : 0.3));
    } else if (sampleRate >= 11025) {
        n.highFreq = static_cast<float>(n.highFreq * 0.7);
    } else if (bps <= 0.625f) {
        n.highFreq = static_cast<float>(n.highFreq * 0.5);
    } else if (bps > 0.75f) {
        n.enabled = false;
    } else {
        n.highFreq = static_cast<float>(n.highFreq * 0.65);
    }
    return n;
}

// Clips each band to [highStart, coefsEnd) and drops those left empty: widths 4, 4, 8 with the
// range 6 to 14 give 2, 6.
std::vector<int> highBandWidths(const std::vector<int>& bands, int highStart, int coefsEnd) {
    std::vector<int> widths;
    int pos = 0;
    for (int width : bands) {
        const int start = std::max(pos, highStart);
        const int end = std::min(pos + width, coefsEnd);
        if (end > start) widths.push_back(end - start);
        pos += width;
    }
    return widths;
}

// FFmpeg's xWMA reader replaces some header bit rates by lower ones (the rates that
// encoder actually spent for these formats) and derives the codec parameters from those.
// The stream must be laid out for the rate the decoder derives its parameters from.
int decoderBitRate(int sampleRate, int channels, int bitRate) {
    struct Override {
        int sampleRate, channels, bitRate, decoded;
    };
    constexpr std::array<Override, 9> kOverrides = {{
        {22050, 1, 48000, 20000},
        {22050, 1, 192000, 20000},
        {22050, 2, 48000, 32000},
        {22050, 2, 192000, 32000},
        {32000, 1, 48000, 20000},
        {32000, 1, 192000, 20000},
        {32000, 2, 192000, 48000},
        {44100, 1, 96000, 48000},
        {44100, 1, 192000, 48000},
    }};
    for (const Override& o : kOverrides)
        if (o.sampleRate == sampleRate && o.channels == channels && o.bitRate == bitRate)
            return o.decoded;
    return bitRate;
}

}  // namespace

// Channels and sample rate must be above zero, as both are divisors here.
StreamParameters deriveStreamParameters(const StreamFormat& format) {
    StreamParameters p;
    static_cast<StreamFormat&>(p) = format;
    const auto [sampleRate, channels, bitRate, blockAlign] = format;
    p.frameLenBits = sampleRate <= 16000 ? 9 : sampleRate <= 22050 ? 10 : 11;
    p.frameLen = 1 << p.frameLenBits;
    const int codecBitRate = decoderBitRate(sampleRate, channels, bitRate);

    int sizes = ((kFlags2 >> 3) & 3) + 1;
    if (codecBitRate / channels >= 32000) sizes += 2;
    // Halving stops at 128 samples: a frame of 2048 (11 bits) allows 4 halvings, so 5 block sizes.
    sizes = std::min(sizes, p.frameLenBits - 7);
    p.blockSizeCount = sizes + 1;
    // Wide enough for the largest size index: with 5 sizes that is 4, which takes 3 bits.
    p.sizeCodeBits = log2i(static_cast<unsigned>(p.blockSizeCount - 1)) + 1;

    const float bps = static_cast<float>(codecBitRate) / static_cast<float>(channels * sampleRate);
    const float bps1 = channels == 2 ? bps * 1.6f : bps;
    p.byteOffsetBits = log2i(static_cast<unsigned>(bps * p.frameLen / 8.0 + 0.5)) + 2;

    const NoiseSetup noise = noiseSetup(sampleRate, bps, bps1);
    p.noiseCoding = noise.enabled;
    p.coefTablePair = 2;
    if (sampleRate >= 32000) {
        if (bps1 < 0.72f)
            p.coefTablePair = 0;
        else if (bps1 < 1.16f)
            p.coefTablePair = 1;
    }

    for (int k = 0; k < p.blockSizeCount; ++k) {
        const int blockLen = p.frameLen >> k;
        // Counts up from the 128-sample block, which is 0; only lengths 128, 256 and 512 can use
        // the fixed bands.
        const int fromSmallest = p.frameLenBits - 7 - k;
        if (fromSmallest < 3 && sampleRate >= 22050) {
            const auto fixed = fixedExponentBands(sampleRate, fromSmallest);
            p.exponentBands.emplace_back(fixed.begin(), fixed.end());
        } else {
            p.exponentBands.push_back(criticalBands(blockLen, sampleRate));
        }
        // The 9 % cut is made on the whole frame and then shifted. For 2048 that is 1864, and 116
        // at k = 4; cutting the 128-sample block itself would give 117.
        p.coefsEnd.push_back((p.frameLen - (p.frameLen * 9) / 100) >> k);
        const int highStart = static_cast<int>((blockLen * 2 * noise.highFreq) / sampleRate + 0.5);
        p.highBandStart.push_back(highStart);
        // Without noise coding an empty list is still added, so that index k fits every per-size
        // list.
        p.highBands.push_back(
            p.noiseCoding ? highBandWidths(p.exponentBands.back(), highStart, p.coefsEnd.back())
                          : std::vector<int>{});
    }

    p.packetHeaderBits = 8 + p.byteOffsetBits + 3;
    p.payloadBits = 8 * blockAlign - p.packetHeaderBits;
    // The offset field has byteOffsetBits + 3 bits: 10 gives a 13-bit field and a limit of 8191.
    p.maxSpillBits = (1 << (p.byteOffsetBits + 3)) - 1;
    const double framesPerPacket =
        8.0 * blockAlign * sampleRate / (static_cast<double>(bitRate) * p.frameLen);
    // Sharing out the payload, not the whole packet, makes the frames pay for the packet headers.
    p.frameTargetBits = p.payloadBits / framesPerPacket;
    return p;
}

}  // namespace tembrix::xwmaconv::codec
