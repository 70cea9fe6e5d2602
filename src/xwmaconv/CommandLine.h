/*
 * Holds the tool's help text and the parsed form of its command line, which parseCommandLine fills
 * and the conversion code reads. Optional fields keep "not given" apart from any real value, so
 * that the reader can choose a default or note an option that had no effect.
 */
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>

#include "xwmaconv/pipeline/EncodeAudioFile.h"

namespace tembrix::xwmaconv {

// The numbers in this text are typed by hand: the range of --trim repeats kLongestTrimPad and that
// of -n the limits in parseLoudness, and the messages of parseCommandLine repeat both. A change to
// one needs the others changed with it.
inline constexpr const char* kUsage =
    "Usage: xwmaconv [-b <bitrate>] [-m] [-n <LUFS> [--limit]] [--trim <seconds>] [--denoise]\n"
    "                [-l <lip-file>] <input> [<output>]\n"
    "       xwmaconv --check <file>\n"
    "Converts an xWMA file to a 16-bit PCM WAV file, or audio to xWMA. What the input is\n"
    "follows from its bytes, not its extension; the output's extension (.wav, .xwm or .fuz)\n"
    "says what to write. Audio read: WAV, MP3, Ogg Vorbis, Ogg Opus, FLAC, MP4/M4A (AAC),\n"
    "AAC (ADTS) and xWMA; xWMA input is copied unchanged into an .xwm or .fuz output,\n"
    "once --check finds no damage in it.\n"
    "  -b <bitrate>  bit rate of the xWMA file written, in bit/s (default 48000;\n"
    "                ignored when decoding; noted when xWMA input is copied unchanged)\n"
    "  -m            mix the audio down to one channel\n"
    "  -n <LUFS>     bring the audio to this integrated loudness (EBU R128) with one gain,\n"
    "                lowered where needed so that no sample peak exceeds -1 dBFS\n"
    "  --limit       with -n: the full gain, a look-ahead limiter keeps the decoded\n"
    "                output's true peak at or below -1 dBTP\n"
    "  --trim <s>    cut or pad the leading and trailing silence to this many seconds\n"
    "                (0 to 5); silence inside the line is kept\n"
    "  --denoise     reduce steady background noise before anything else\n"
    "  -l <lip-file> the LIP block of a .fuz output (without it, the block is empty)\n"
    "  <output>      default: the input's path with the extension .wav (for xWMA input)\n"
    "                or .xwm\n"
    "  --check       writes nothing: prints one line of the facts and problem codes\n"
    "                of a FUZ, xWMA, WAV, LIP or other audio file, told by its content\n"
    "                (a LIP file by its name)\n"
    "  -h            print this help\n";

// The longest pad --trim takes, in seconds.
inline constexpr double kLongestTrimPad = 5.0;

// When parsing succeeds, either showHelp is set and the other fields hold only what was read
// before it, or an input was given and limit comes with a loudnessTarget.
struct CommandLine {
    bool showHelp = false;
    bool check = false;
    std::uint32_t bitRate = pipeline::kDefaultBitRate;
    // Tells "-b" with the default rate from no "-b" at all, which bitRate alone cannot; copying
    // xWMA input unchanged notes the option only when it was given.
    bool bitRateGiven = false;
    bool mono = false;
    std::optional<double> loudnessTarget;
    bool limit = false;
    // Zero is a real request, to leave no silence at the ends; empty means no trimming.
    std::optional<double> trimPad;
    bool denoise = false;
    std::optional<std::filesystem::path> lip;
    std::filesystem::path input;
    // Empty when only one path was given; the converter then derives the name from the input's.
    std::optional<std::filesystem::path> output;
};

// Parses the arguments after the program name; on failure returns the reason in `error`.
std::optional<CommandLine> parseCommandLine(std::span<char* const> args, std::string& error);

}  // namespace tembrix::xwmaconv
