// xwmaconv taking one file's arguments after another, as a batch worker's process: each list
// writes and says what a run of its own would, whatever the lists before it did.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "TestAudio.h"
#include "ToolRun.h"
#include "ToolRunner.h"

namespace tembrix::xwmaconv::testing {
namespace {

// A second of a tone in noise, loud in the middle and with silence around it.
codec::PcmAudio toneInNoise(int channels) {
    codec::PcmAudio audio;
    audio.sampleRate = 44100;
    audio.channels.assign(static_cast<std::size_t>(channels), {});
    unsigned seed = 7;
    for (int i = 0; i < 44100; ++i) {
        seed = seed * 1103515245u + 12345u;
        const double noise = static_cast<double>(seed >> 16 & 0x7fff) / 32768.0 - 0.5;
        const double level = i < 8000 || i > 36000 ? 0.0 : 9000.0;
        for (int c = 0; c < channels; ++c)
            audio.channels[static_cast<std::size_t>(c)].push_back(static_cast<float>(
                level * std::sin(2 * std::numbers::pi * (220.0 + 110 * c) * i / 44100) +
                200 * noise));
    }
    return audio;
}

TEST(ArgumentLists, EachListWritesWhatARunOfItsOwnWrites) {
    // Lists in an order where state left by one would show in the next: a loudness and a
    // mix-down before a plain encode, failures between successes, a decode of an output.
    const std::vector<std::vector<std::string>> lists = {
        {"-n", "-16", "--limit", "stereo.wav", "loud.xwm"},
        {"stereo.wav", "plain.xwm"},
        {"-m", "-b", "32000", "stereo.wav", "mono.fuz"},
        {"junk.wav", "junk.xwm"},
        {"-b", "none", "stereo.wav"},
        {"--trim", "0.1", "--denoise", "mono.wav", "trimmed.xwm"},
        {"-m", "plain.xwm", "plain.wav"},
        {"plain.xwm", "plain.xwm"},
        {"--check", "loud.xwm"},
        {"--check", "junk.wav"},
        {"-h"},
        {"mono.wav", "again.xwm"},
        {"stereo.wav", "stereo.wav"},
    };
    TempFolder one, many;
    for (const TempFolder* folder : {&one, &many}) {
        writeFile(*folder / "stereo.wav", waveFile(toneInNoise(2)));
        writeFile(*folder / "mono.wav", waveFile(toneInNoise(1)));
        writeFile(*folder / "junk.wav", "RIFF, but not audio");
    }
    const auto inFolder = [](const TempFolder& folder, const std::vector<std::string>& list) {
        std::vector<std::string> arguments;
        for (const auto& argument : list)
            arguments.push_back(argument.ends_with(".wav") || argument.ends_with(".xwm") ||
                                        argument.ends_with(".fuz")
                                    ? (folder / argument).string()
                                    : argument);
        return arguments;
    };
    tembrix::testing::expectListsRunAsAlone(tembrix::testing::builtExecutable("xwmaconv"), lists,
                                            one, many, inFolder);
}

}  // namespace
}  // namespace tembrix::xwmaconv::testing
