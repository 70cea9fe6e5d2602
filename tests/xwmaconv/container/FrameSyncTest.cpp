#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "xwmaconv/container/FrameSync.h"

namespace tembrix::xwmaconv::container {
namespace {

using Bytes = std::vector<std::uint8_t>;

Bytes zerosThen(std::size_t zeros, const Bytes& rest) {
    Bytes bytes(zeros, 0);
    bytes.insert(bytes.end(), rest.begin(), rest.end());
    return bytes;
}

struct SyncCase {
    const char* name;
    Bytes data;
    bool mayBeFrames;
};

// Data the screen calls plain PCM is read as PCM without FFmpeg's longer probe, so it must
// pass every start FFmpeg could take for MP3 or AAC and may refuse only what it cannot.
TEST(FrameSync, PassesEveryStartFfmpegCouldReadAsMp3OrAac) {
    const Bytes mp3Header{0xFF, 0xFB, 0x90, 0x64, 0x00, 0x00, 0x00, 0x00};
    const Bytes adtsHeader{0xFF, 0xF1, 0x50, 0x80, 0x2E, 0x7F, 0xFC, 0x21};
    const SyncCase cases[] = {
        {"Mp3FromTheFirstByte", mp3Header, true},
        {"AdtsFromTheFirstByte", adtsHeader, true},
        {"Mp3AfterLeadingSilence", zerosThen(5000, mp3Header), true},
        {"SyncJustInsideTheWindow", zerosThen(kFrameSyncWindow - 5, mp3Header), true},
        {"SyncPastTheWindow", zerosThen(kFrameSyncWindow, mp3Header), false},
        {"NoiseOfPcm", {0x12, 0xFF, 0xFB, 0x90, 0x64, 0x00, 0x00, 0x00}, false},
        {"HalfASync", {0xFF, 0x7F, 0x90, 0x64, 0x00, 0x00, 0x00, 0x00}, false},
        {"OnlySilence", Bytes(kFrameSyncWindow, 0), false},
        {"SyncInTheLastFourBytes", zerosThen(12, {0xFF, 0xFB, 0x90, 0x64}), false},
        {"ShorterThanAHeader", {0xFF, 0xFB, 0x90}, false},
        {"Empty", {}, false},
    };
    for (const SyncCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(mayStartCompressedFrames(c.data), c.mayBeFrames);
    }
}

}  // namespace
}  // namespace tembrix::xwmaconv::container
