/*
 * Holds the settings of one run as the parser hands them to the conversion, together with their
 * defaults and the help text.
 */
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>

namespace tembrix::xwmaconv {

// In bit/s. kUsage spells this number out in its text, so the two must change together.
inline constexpr std::uint32_t kDefaultBitRate = 48000;

inline constexpr const char* kUsage =
    "Usage: xwmaconv [-b <bitrate>] <input> [<output>]\n"
    "Converts an xWMA file to a 16-bit PCM WAV file, or a WAV file to xWMA;\n"
    "the direction follows the input's content, not its extension.\n"
    "  -b <bitrate>  bit rate of the xWMA file written, in bit/s (default 48000;\n"
    "                a note says so when it has no effect because the input is decoded)\n"
    "  <output>      default: the input's path with the extension .wav or .xwm\n"
    "  -h            print this help\n";

struct CommandLine {
    bool showHelp = false;
    std::uint32_t bitRate = kDefaultBitRate;
    // Tells an explicit "-b 48000" from the default, which bitRate alone cannot; the note about a
    // bit rate without effect depends on it.
    bool bitRateGiven = false;
    std::filesystem::path input;
    // Empty when no second path was given; the conversion then derives the path from `input`.
    std::optional<std::filesystem::path> output;
};

// Parses the arguments after the program name; on failure returns the reason in `error`.
std::optional<CommandLine> parseCommandLine(std::span<char* const> args, std::string& error);

}  // namespace tembrix::xwmaconv
