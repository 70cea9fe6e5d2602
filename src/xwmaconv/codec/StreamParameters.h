#pragma once

#include <vector>

#include "xwmaconv/codec/StreamFormat.h"

namespace tembrix::xwmaconv::codec {

// Everything the decoder derives from the stream's format. The encoder must use exactly
// these, so they are computed once, the decoder's way.
struct StreamParameters : StreamFormat {
    int frameLenBits = 0;
    int frameLen = 0;
    int blockSizeCount = 0;  // block sizes frameLen >> 0 .. frameLen >> (count - 1)
    int sizeCodeBits = 0;
    int byteOffsetBits = 0;
    bool noiseCoding = false;
    int coefTablePair = 0;

    // Per block size index k.
    std::vector<std::vector<int>> exponentBands;
    std::vector<int> coefsEnd;
    // With noise coding: the first coefficient of the high bands, and the width of every
    // exponent band (clipped to [highBandStart, coefsEnd)) that may be replaced by noise.
    std::vector<int> highBandStart;
    std::vector<std::vector<int>> highBands;

    int packetHeaderBits = 0;
    int payloadBits = 0;   // per packet
    int maxSpillBits = 0;  // largest bit offset field value
    double frameTargetBits = 0;

    int blockLen(int sizeIndex) const { return frameLen >> sizeIndex; }
};

StreamParameters deriveStreamParameters(const StreamFormat& format);

}  // namespace tembrix::xwmaconv::codec
