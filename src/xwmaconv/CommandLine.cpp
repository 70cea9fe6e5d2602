/*
 * Turns the program's arguments into a CommandLine in one pass from left to right, then checks the
 * rules that span several of them. An option's value goes through a small parser that gives
 * nothing unless the whole text is a number in range. Every refusal leaves through failWith, which
 * puts the reason in the caller's string. Where an option is repeated, the last one holds.
 */
#include "xwmaconv/CommandLine.h"

#include <charconv>
#include <cmath>
#include <string_view>
#include <vector>

#include "platform/ProgramArguments.h"
#include "platform/Utf8Path.h"

namespace tembrix::xwmaconv {
namespace {

// Takes plain decimal digits only: "48000" gives 48000, while "48k" stops at the "k" before the
// end of the text and is refused. A sign, a leading space, zero and a number too large for 32 bits
// are refused too.
std::optional<std::uint32_t> parseBitRate(std::string_view text) {
    std::uint32_t value = 0;
    const auto [end, status] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (status != std::errc{} || end != text.data() + text.size() || value == 0) {
        return std::nullopt;
    }
    return value;
}

// Integrated loudness targets a voice line can sensibly have. from_chars also reads "nan" and
// "inf", which no range test refuses: a NaN target would turn every sample into silence.
std::optional<double> parseLoudness(std::string_view text) {
    double value = 0;
    const auto [end, status] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (status != std::errc{} || end != text.data() + text.size() || !std::isfinite(value) ||
        value < -70 || value > 0)
        return std::nullopt;
    return value;
}

// A pad of silence around a line: none at all up to a few seconds.
std::optional<double> parsePad(std::string_view text) {
    double value = 0;
    const auto [end, status] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (status != std::errc{} || end != text.data() + text.size() || !std::isfinite(value) ||
        value < 0 || value > kLongestTrimPad)
        return std::nullopt;
    return value;
}

// Returns the empty result itself, so that a caller can set the reason and leave in one statement.
std::optional<CommandLine> failWith(std::string& error, std::string reason) {
    error = std::move(reason);
    return std::nullopt;
}

}  // namespace

std::optional<CommandLine> parseCommandLine(std::span<char* const> args, std::string& error) {
    CommandLine line;
    std::vector<std::string_view> paths;
    bool optionsEnded = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string_view arg = args[i];
        // Help ends the parse at once, so the later arguments go unchecked and the input may still
        // be empty.
        if (!optionsEnded && platform::isHelpSwitch(arg)) {
            line.showHelp = true;
            return line;
        } else if (optionsEnded || arg.size() < 2 || arg[0] != '-') {
            // An empty argument and a lone "-" count as paths too; after "--" so does everything
            // else, which lets a file name begin with a dash.
            paths.push_back(arg);
        } else if (arg == "--") {
            optionsEnded = true;
        } else if (arg == "--check") {
            line.check = true;
        } else if (arg == "-b") {
            if (i + 1 == args.size()) return failWith(error, "option -b needs a bit rate");
            // Stepping `i` here uses up the value, so the loop never takes it for an option or a
            // path.
            const auto bitRate = parseBitRate(args[++i]);
            if (!bitRate) {
                return failWith(error, "invalid bit rate '" + std::string(args[i]) + "'");
            }
            line.bitRate = *bitRate;
            line.bitRateGiven = true;
        } else if (arg == "-m") {
            line.mono = true;
        } else if (arg == "-n") {
            if (i + 1 == args.size()) return failWith(error, "option -n needs a loudness in LUFS");
            // The value is taken whatever it begins with, so "-n -16" reads -16 as the loudness
            // and not as an option.
            line.loudnessTarget = parseLoudness(args[++i]);
            // This asks whether there is a value, not whether it differs from zero: "-n 0" passes.
            if (!line.loudnessTarget) {
                return failWith(error, "invalid loudness '" + std::string(args[i]) +
                                           "' (a number of LUFS from -70 to 0)");
            }
        } else if (arg == "--trim") {
            if (i + 1 == args.size())
                return failWith(error, "option --trim needs a pad in seconds");
            line.trimPad = parsePad(args[++i]);
            if (!line.trimPad)
                return failWith(error, "invalid pad '" + std::string(args[i]) +
                                           "' (a number of seconds from 0 to 5)");
        } else if (arg == "--limit") {
            line.limit = true;
        } else if (arg == "--denoise") {
            line.denoise = true;
        } else if (arg == "-l") {
            if (i + 1 == args.size()) return failWith(error, "option -l needs a LIP file");
            line.lip = platform::pathFromUtf8(args[++i]);
        } else {
            return failWith(error, "unknown option '" + std::string(arg) + "'");
        }
    }
    // Tested after the loop, so that --limit may stand before or after its -n.
    if (line.limit && !line.loudnessTarget)
        return failWith(error, "option --limit needs a loudness target (-n)");
    if (paths.empty()) return failWith(error, "no input file given");
    // Only now is it known whether --check was given, since it may follow the paths: it takes one
    // file, a conversion an input and an output.
    if (paths.size() > (line.check ? 1 : 2)) return failWith(error, "too many arguments");
    line.input = platform::pathFromUtf8(paths[0]);
    if (paths.size() == 2) line.output = platform::pathFromUtf8(paths[1]);
    return line;
}

}  // namespace tembrix::xwmaconv
