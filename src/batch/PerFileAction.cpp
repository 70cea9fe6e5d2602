/*
 * Maps each per-file action to its tool's arguments and to the files it writes. toolArgumentsFor
 * hands the audio actions on to audioArgumentsFor, which takes its output path from
 * outputPathsFor. Where an output is named in the arguments, both tables must give it the same
 * text.
 */
#include "PerFileAction.h"

#include <stdexcept>

namespace tembrix::batch {

// Counts bytes and keeps the dot, so it suits three-letter extensions alone: "line1.flac" with
// "fuz" would give "line1.ffuz". The audio actions use withExtension instead.
std::string derivedPath(const std::string& entryPath, const char* extension) {
    return entryPath.substr(0, entryPath.size() - 3) + extension;
}

ToolArguments toolArgumentsFor(PerFileAction action, const std::string& entryPath, int bitRate) {
    switch (action) {
        case PerFileAction::UnpackFuz:
            return {{"-e"}, {entryPath}};
        // Packing names its output first, while the conversions below name their input first.
        case PerFileAction::PackFuz:
            return {{"-c"},
                    {derivedPath(entryPath, "fuz"), entryPath, derivedPath(entryPath, "lip")}};
        case PerFileAction::XwmToWav:
            return {{"-b", "32000"}, {entryPath, derivedPath(entryPath, "wav")}};
        case PerFileAction::WavToXwm:
            return {{"-b", std::to_string(bitRate)}, {entryPath, derivedPath(entryPath, "xwm")}};
        // Sets just the bit rate; the other options keep their defaults, so 48000 gives "-b 48000
        // -m" with no loudness target and no LIP file.
        case PerFileAction::AudioToFuz:
        case PerFileAction::AudioToXwm:
            return audioArgumentsFor(action, entryPath, AudioOptions{bitRate});
        case PerFileAction::Check:
            return {{"--check"}, {entryPath}};
        case PerFileAction::Delete:
            break;
    }
    throw std::logic_error("the delete commands start no tool");
}

std::vector<std::string> outputPathsFor(PerFileAction action, const std::string& entryPath) {
    switch (action) {
        case PerFileAction::UnpackFuz:
            return {derivedPath(entryPath, "lip"), derivedPath(entryPath, "xwm")};
        case PerFileAction::PackFuz:
            return {derivedPath(entryPath, "fuz")};
        case PerFileAction::XwmToWav:
            return {derivedPath(entryPath, "wav")};
        case PerFileAction::WavToXwm:
            return {derivedPath(entryPath, "xwm")};
        case PerFileAction::AudioToFuz:
            return {withExtension(entryPath, "fuz")};
        case PerFileAction::AudioToXwm:
            return {withExtension(entryPath, "xwm")};
        case PerFileAction::Check:
        case PerFileAction::Delete:
            break;
    }
    return {};
}

bool outputsFollowInput(PerFileAction action) {
    return action == PerFileAction::UnpackFuz;
}

std::string withExtension(const std::string& entryPath, const char* extension) {
    const auto nameStart = entryPath.find_last_of("/\\");
    const auto dot = entryPath.rfind('.');
    // A dot in a folder's name does not count: "a.b/line1" gives "a.b/line1.fuz".
    const bool hasExtension =
        dot != std::string::npos && (nameStart == std::string::npos || dot > nameStart + 1);
    return entryPath.substr(0, hasExtension ? dot : entryPath.size()) + "." + extension;
}

ToolArguments audioArgumentsFor(PerFileAction action, const std::string& entryPath,
                                const AudioOptions& options) {
    const bool fuz = action == PerFileAction::AudioToFuz;
    ToolArguments arguments{{"-b", std::to_string(options.bitRate)}, {}};
    if (options.mono) arguments.options.push_back("-m");
    if (options.loudnessTarget)
        arguments.options.insert(arguments.options.end(),
                                 {"-n", std::to_string(*options.loudnessTarget)});
    // A LIP file given for an XWM output is left out. "-l" has to stay the last option, so that
    // its path follows it.
    if (fuz && options.lip) {
        // Its path comes first among the paths, which are quoted on Windows.
        arguments.options.push_back("-l");
        arguments.paths.push_back(*options.lip);
    }
    // With a LIP file the paths run LIP, input, output: "line1.lip", "line1.flac", "line1.fuz".
    arguments.paths.push_back(entryPath);
    arguments.paths.push_back(outputPathsFor(action, entryPath).front());
    return arguments;
}

}  // namespace tembrix::batch
