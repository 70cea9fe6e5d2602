#include "cli/ScriptOptions.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string_view>
#include <vector>

#include "batch/UserChoices.h"
#include "platform/ProgramArguments.h"
#include "platform/Utf8Path.h"

namespace tembrix::cli {
namespace {

std::optional<unsigned> number(std::string_view text) {
    unsigned value = 0;
    const auto [end, status] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (status != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::optional<ScriptOptions> failWith(std::string& error, std::string reason) {
    error = std::move(reason);
    return std::nullopt;
}

// The bit rates the program takes, as the help and the usage errors list them, the default
// marked where `markDefault` asks for it.
std::string bitRateList(bool markDefault) {
    std::string list;
    for (const int rate : batch::UserChoices::kBitRates) {
        list += (list.empty() ? "" : ", ") + std::to_string(rate);
        if (markDefault && rate == batch::UserChoices::kDefaultBitRate) list += " (default)";
    }
    return list;
}

bool validBitRate(unsigned rate) {
    const auto& rates = batch::UserChoices::kBitRates;
    return std::find(rates.begin(), rates.end(), static_cast<int>(rate)) != rates.end();
}

std::string readLoudness(const std::string& text, ScriptOptions& options) {
    int value = 0;
    const auto [end, status] = std::from_chars(text.data(), text.data() + text.size(), value);
    const auto& targets = batch::UserChoices::kLoudnessTargets;
    if (status != std::errc{} || end != text.data() + text.size() ||
        std::find(targets.begin(), targets.end(), value) == targets.end())
        return std::string("loudness '") + text + "' is not one of -23, -18, -16";
    options.loudnessTarget = value;
    return {};
}

// A pad of the dialog's list, written in seconds ("0.25").
std::string readTrimPad(const std::string& text, ScriptOptions& options) {
    double value = 0;
    const auto [end, status] = std::from_chars(text.data(), text.data() + text.size(), value);
    const bool number = status == std::errc{} && end == text.data() + text.size();
    for (const int ms : batch::UserChoices::kTrimPads) {
        if (number && std::fabs(value * 1000 - ms) < 1e-6) {
            options.trimPad = ms;
            return {};
        }
    }
    return std::string("pad '") + text + "' is not one of 0.1, 0.25, 0.5";
}

// Reads the value of the option at `i`; an empty reason when it is fine.
std::string readValue(std::span<const std::string> arguments, std::size_t& i,
                      ScriptOptions& options) {
    const std::string& option = arguments[i];
    if (i + 1 == arguments.size()) return std::string("option ") + option + " needs a value";
    const std::string& text = arguments[++i];
    if (option == "--loudness") return readLoudness(text, options);
    if (option == "--trim") return readTrimPad(text, options);
    const auto value = number(text);
    if (option == "-b" || option == "--bitrate") {
        if (!value || !validBitRate(*value))
            return std::string("bit rate '") + text + "' is not one of " + bitRateList(false);
        options.bitRate = static_cast<int>(*value);
    } else {
        if (!value || *value == 0)
            return std::string("jobs '") + text + "' is not a whole number above 0";
        options.jobs = *value;
    }
    return {};
}

// Applies one option; an empty reason when it is fine.
std::string applyOption(std::span<const std::string> arguments, std::size_t& i,
                        ScriptOptions& options) {
    const std::string& option = arguments[i];
    if (option == "-r" || option == "--recursive") {
        options.recursive = true;
    } else if (option == "--json") {
        options.json = true;
    } else if (option == "--yes") {
        options.yes = true;
    } else if (option == "--mono" || option == "--no-mono") {
        options.mono = option == "--mono";
    } else if (option == "--limit") {
        options.limit = true;
    } else if (option == "--denoise") {
        options.denoise = true;
    } else if (option == "-b" || option == "--bitrate" || option == "-j" || option == "--jobs" ||
               option == "--loudness" || option == "--trim") {
        return readValue(arguments, i, options);
    } else {
        return std::string("unknown option '") + option + "'";
    }
    return {};
}

}  // namespace

std::optional<ScriptOptions> parseScriptOptions(std::span<const std::string> arguments,
                                                std::string& error) {
    ScriptOptions options;
    std::vector<std::string> words;
    bool optionsEnded = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        if (!optionsEnded && platform::isHelpSwitch(argument)) {
            options.showHelp = true;
            return options;
        } else if (optionsEnded || argument.size() < 2 || argument[0] != '-') {
            words.push_back(argument);
        } else if (argument == "--") {
            optionsEnded = true;
        } else if (auto reason = applyOption(arguments, i, options); !reason.empty()) {
            return failWith(error, reason);
        }
    }
    if (options.limit && !options.loudnessTarget)
        return failWith(error, "--limit needs --loudness");
    if (words.empty()) return failWith(error, "no command given");
    options.command = batch::commandForScriptName(words[0]);
    if (options.command == nullptr) return failWith(error, "unknown command '" + words[0] + "'");
    if (words.size() < 2) return failWith(error, "no folder given");
    if (words.size() > 2) return failWith(error, "too many arguments");
    options.folder = platform::pathFromUtf8(words[1]);
    return options;
}

std::string usageText() {
    std::string text =
        "Usage: tembrix-cli COMMAND FOLDER [options]\n"
        "Runs one command over every matching file of FOLDER, as the buttons of Tembrix do.\n"
        "\n"
        "Commands:\n";
    for (const auto* command : batch::scriptCommands()) {
        std::string name = command->scriptName;
        name.resize(std::max<std::size_t>(name.size(), 12), ' ');
        text.append("  ").append(name).append("  ").append(command->scriptHelp).append("\n");
    }
    text +=
        "\n"
        "Options:\n"
        "  -r, --recursive   search the sub-folders too\n"
        "  -b, --bitrate N   bit rate of wav-to-xwm and the audio commands:\n"
        "                    " +
        bitRateList(true) +
        "\n"
        "  -j, --jobs N      tool processes at once (default: one per processor core)\n"
        "  --json            standard output becomes JSON Lines: one object per file, then a\n"
        "                    summary object\n"
        "  --yes             delete without asking; without a terminal, deleting needs it\n"
        "  --mono, --no-mono audio-to-fuz and audio-to-xwm: mix to one channel (default) or\n"
        "                    keep the channels\n"
        "  --loudness LUFS   audio-to-fuz and audio-to-xwm: bring every line to -23, -18 or\n"
        "                    -16 LUFS, no sample peak above -1 dBFS\n"
        "  --limit           with --loudness: a look-ahead limiter takes the peaks down so\n"
        "                    that every line reaches the target, true peak at most -1 dBTP\n"
        "  --trim SECONDS    audio-to-fuz and audio-to-xwm: cut or pad the silence before and\n"
        "                    after every line to 0.1, 0.25 or 0.5 s\n"
        "  --denoise         audio-to-fuz and audio-to-xwm: reduce the background noise\n"
        "  -h, --help        print this help\n"
        "\n"
        "Progress goes to standard error, the summary to standard output.\n"
        "Exit status: 0 all done (also when nothing was found), 1 a file failed, the check\n"
        "found a problem or standard output could not be written, 2 a usage error or a refusal,\n"
        "130 interrupted.\n";
    return text;
}

}  // namespace tembrix::cli
