/*
 * Makes xWMA files for other tests by running the real encoder on generated audio, and alters such
 * files part by part. Both functions work on whole files held as strings, so the result of
 * encodedChord can go straight into rebuiltXwma.
 */
#include "EncodedXwma.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <span>

#include "TestAudio.h"
#include "XwmaBytes.h"

namespace tembrix::xwmaconv::testing {
namespace {

codec::PcmAudio chord(int rate, int channels, double seconds) {
    codec::PcmAudio audio;
    audio.sampleRate = rate;
    // The fraction is cut off: 44100 Hz for 0.4 s gives 17640 frames. Channel 0 carries 440 Hz,
    // channel 1 550 Hz and so on.
    const auto frames = static_cast<std::size_t>(rate * seconds);
    for (int c = 0; c < channels; ++c) {
        auto& samples = audio.channels.emplace_back(frames);
        for (std::size_t i = 0; i < frames; ++i)
            samples[i] =
                static_cast<float>(6000 * std::sin(2 * std::numbers::pi * (440.0 + 110 * c) *
                                                   static_cast<double>(i) / rate));
    }
    return audio;
}

}  // namespace

std::string encodedChord(const TempFolder& folder, int rate, int bitRate, int channels) {
    writeFile(folder / "source.wav", waveFile(chord(rate, channels, 0.4)));
    const auto run = runXwmaconv({"-b", std::to_string(bitRate), (folder / "source.wav").string(),
                                  (folder / "e.xwm").string()});
    EXPECT_EQ(run.exitStatus, 0) << run.standardError;
    return readFile(folder / "e.xwm");
}

std::string rebuiltXwma(const std::string& xwm, const XwmaChange& change) {
    const std::span bytes(reinterpret_cast<const std::uint8_t*>(xwm.data()), xwm.size());
    std::string error;
    const auto layout = parseXwmaBytes(bytes, error);
    EXPECT_TRUE(layout) << error;
    // Unreadable input is recorded as a test failure above and yields an empty string, without
    // calling `change`.
    if (!layout) return {};
    container::WaveFormat format = layout->format;
    std::vector<std::uint32_t> dpds = layout->dpds;
    // A copy, so `change` may resize the data; the header is then built for the new size.
    std::vector<std::uint8_t> data(
        bytes.begin() + static_cast<std::ptrdiff_t>(layout->dataOffset),
        bytes.begin() + static_cast<std::ptrdiff_t>(layout->dataOffset + layout->dataSize));
    change(format, dpds, data);
    const auto file = buildXwmaFile(format, dpds, data);
    return {file.begin(), file.end()};
}

}  // namespace tembrix::xwmaconv::testing
