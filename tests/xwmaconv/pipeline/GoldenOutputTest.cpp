/*
 * Pins the encoder's output byte for byte. fixedSignal makes a reproducible input, encodeAudioFile
 * turns it into a file in a temporary folder, and sha256Hex reduces that whole file to a string to
 * compare with a stored hash. The hash covers the container as well as the coded audio, so a
 * change in either fails.
 */
#include <gtest/gtest.h>

extern "C" {
#include <libavutil/mem.h>
#include <libavutil/sha.h>
}

#include <cstdint>
#include <cstdio>
#include <memory>
#include <random>
#include <string>

#include "TestAudio.h"
#include "ToolRun.h"
#include "xwmaconv/pipeline/EncodeAudioFile.h"

namespace tembrix::xwmaconv::pipeline {
namespace {

using codec::PcmAudio;

using testing::waveFile;
using xwmaconv::testing::TempFolder;

std::string sha256Hex(const std::string& bytes) {
    // The context is allocated by libavutil, so it is released with av_free, not delete, when the
    // function returns.
    std::unique_ptr<AVSHA, decltype(&av_free)> sha(av_sha_alloc(), &av_free);
    av_sha_init(sha.get(), 256);
    av_sha_update(sha.get(), reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
    std::uint8_t digest[32];
    av_sha_final(sha.get(), digest);
    std::string hex;
    for (const std::uint8_t byte : digest) {
        // Two digits and the terminating zero. The format keeps a leading zero, 5 giving "05", so
        // 32 bytes always make 64 lower-case characters, as in the stored hashes.
        char pair[3];
        std::snprintf(pair, sizeof pair, "%02x", byte);
        hex += pair;
    }
    return hex;
}

// Integer arithmetic only, so that every system's build encodes the same samples: a triangle
// wave, a slower square wave on the second channel and a fixed pseudo-random noise.
PcmAudio fixedSignal(int rate, int channels, int frames) {
    PcmAudio audio;
    audio.sampleRate = rate;
    // The C++ standard fixes this generator's sequence. It is shared by the channels, so the
    // second one continues the noise instead of repeating it; a changed loop order would change
    // the hashes.
    std::minstd_rand noise(20240601);
    for (int c = 0; c < channels; ++c) {
        std::vector<float> samples(static_cast<std::size_t>(frames));
        for (int i = 0; i < frames; ++i) {
            const int phase = i % 100;
            // Runs from -8000 at phase 0 to 8000 at phase 50 and back down.
            const int triangle = (phase < 50 ? phase : 100 - phase) * 320 - 8000;
            const int square = c == 1 && (i / 441) % 2 ? 4000 : 0;
            // The remainder is taken while the value is unsigned, then shifted to -1000..1000. The
            // sum of all three parts stays within -9000..13000, so it fits 16 bits and a float
            // holds it exactly.
            const int hiss = static_cast<int>(noise() % 2001) - 1000;
            samples[static_cast<std::size_t>(i)] = static_cast<float>(triangle + square + hiss);
        }
        audio.channels.push_back(std::move(samples));
    }
    return audio;
}

struct GoldenCase {
    const char* name;
    int rate;
    int channels;
    std::uint32_t bitRate;
    const char* sha256;
};

// Any change to these hashes changes the bitstream: its commit says why.
TEST(EncoderGoldenOutput, WholeFileKeepsItsHash) {
    const GoldenCase cases[] = {
        {"stereo44k48", 44100, 2, 48000,
         "869f6383675b34b65ff89eea382c1f764f860043e64b19cf5c5964fea85c76c1"},
        {"mono22k32", 22050, 1, 32000,
         "9f5f2f513c5a375f4570698a54678bcb662c5f33529f1623b1e40755c316a24d"},
        {"stereo48k160", 48000, 2, 160000,
         "ba5de17d121aee2c023d831ffc548b46913d09cf9f2ab119c7d0343d357bbaef"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        // One and a half seconds: 22050 Hz gives 33075 frames.
        xwmaconv::testing::writeFile(folder / "in.wav",
                                     waveFile(fixedSignal(c.rate, c.channels, c.rate * 3 / 2)));
        EncodeOptions options;
        options.bitRate = c.bitRate;
        // A notice fails the test, so these cases must be ones the encoder takes without reporting
        // a conversion.
        encodeAudioFile(folder / "in.wav", folder / "out.xwm", options,
                        [](const std::string& notice) { ADD_FAILURE() << notice; });
        EXPECT_EQ(sha256Hex(xwmaconv::testing::readFile(folder / "out.xwm")), c.sha256);
    }
}

}  // namespace
}  // namespace tembrix::xwmaconv::pipeline
