/*
 * Checks, without starting a tool, the argument lists and output names that the kinds of tool work
 * derive from an entry path and the user's choices. The first test walks a table of kinds through
 * arguments() and outputs(), so that the two can be compared for one entry. The second passes
 * ready AudioOptions instead and changes one copy step by step, which pins both the presence and
 * the order of the voice options.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "batch/KindsOfWork.h"
#include "batch/UserChoices.h"
#include "platform/MemorySettingsStore.h"

namespace tembrix::batch {
namespace {

struct ArgumentCase {
    // A reference, not a copy: the loop tells fuzUnpacking() from the others by address, so each
    // kind function must return the same object on every call.
    const ToolConversion& kind;
    std::string entry;
    std::vector<std::string> arguments;
    std::vector<std::string> outputs;
};

// The tool kinds derive lower-case names from the entry path, at the chosen bit rate where
// they encode; each names its outputs as its arguments do.
TEST(KindsOfWork, ArgumentsDeriveLowerCaseNamesFromTheEntryPath) {
    platform::MemorySettingsStore settings;
    UserChoices choices(settings);
    choices.setBitRate(48000);
    const ArgumentCase cases[] = {
        {fuzUnpacking(), "/v/a b.FUZ", {"-e", "/v/a b.FUZ"}, {"/v/a b.lip", "/v/a b.xwm"}},
        {fuzPacking(), "/v/X.XWM", {"-c", "/v/X.fuz", "/v/X.XWM", "/v/X.lip"}, {"/v/X.fuz"}},
        {xwmDecoding(),
         "/voice/line1.xwm",
         {"/voice/line1.xwm", "/voice/line1.wav"},
         {"/voice/line1.wav"}},
        {wavEncoding(),
         "/v/$(x).Wav",
         {"-b", "48000", "/v/$(x).Wav", "/v/$(x).xwm"},
         {"/v/$(x).xwm"}},
        {audioToXwm(),
         "/v.d/no extension",
         {"-b", "48000", "-m", "/v.d/no extension", "/v.d/no extension.xwm"},
         {"/v.d/no extension.xwm"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.entry);
        const auto arguments = c.kind.arguments(c.entry, choices);
        EXPECT_EQ(arguments.argumentList(), c.arguments);
        EXPECT_EQ(c.kind.outputs(c.entry), c.outputs);
        EXPECT_EQ(c.kind.outputsFollowInput(), &c.kind == &fuzUnpacking());
    }
}

TEST(KindsOfWork, AudioArgumentsCarryTheVoiceOptionsAndTheLipBeforeThePaths) {
    // The fields in order give -b 48000, -m, -n -18 and -l with the LIP path.
    const AudioOptions options{48000, true, -18, "/v/LINE.lip"};
    EXPECT_EQ(audioToFuz().arguments("/v/line.FLAC", options).argumentList(),
              (std::vector<std::string>{"-b", "48000", "-m", "-n", "-18", "-l", "/v/LINE.lip",
                                        "/v/line.FLAC", "/v/line.fuz"}));
    // Only a .fuz takes a LIP file.
    EXPECT_EQ(audioToXwm().arguments("/v/line.FLAC", options).argumentList(),
              (std::vector<std::string>{"-b", "48000", "-m", "-n", "-18", "/v/line.FLAC",
                                        "/v/line.xwm"}));
    // The later voice options follow the loudness; the limiter only with a target.
    AudioOptions ready = options;
    ready.limit = true;
    // 250 becomes "0.25" and the 100 further down "0.1": divided by 1000, without trailing zeros.
    ready.trimPad = 250;
    ready.denoise = true;
    EXPECT_EQ(audioToXwm().arguments("/v/line.FLAC", ready).argumentList(),
              (std::vector<std::string>{"-b", "48000", "-m", "-n", "-18", "--limit", "--trim",
                                        "0.25", "--denoise", "/v/line.FLAC", "/v/line.xwm"}));
    // limit stays true here, yet --limit is gone from the expected list, since it needs a loudness
    // target.
    ready.loudnessTarget.reset();
    ready.trimPad = 100;
    EXPECT_EQ(audioToXwm().arguments("/v/line.FLAC", ready).argumentList(),
              (std::vector<std::string>{"-b", "48000", "-m", "--trim", "0.1", "--denoise",
                                        "/v/line.FLAC", "/v/line.xwm"}));
    // With false and two empty optionals, the bit rate alone comes before the paths.
    const AudioOptions stereo{32000, false, std::nullopt, std::nullopt};
    EXPECT_EQ(audioToFuz().arguments("/v/a.mp3", stereo).argumentList(),
              (std::vector<std::string>{"-b", "32000", "/v/a.mp3", "/v/a.fuz"}));
}

}  // namespace
}  // namespace tembrix::batch
