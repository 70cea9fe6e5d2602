/*
 * Picks the conversion by looking at the input's first 12 bytes, runs it and turns the outcome
 * into an exit status. Each direction settles its output path and refuses to write over the input
 * before the converter starts. Failures travel as exceptions up to convertFile, which prints them
 * and returns 1.
 */
#include "xwmaconv/ConvertFile.h"

#include <cstdio>
#include <exception>
#include <string_view>
#include <system_error>

#include "platform/Utf8Path.h"
#include "xwmaconv/ReadFileStart.h"
#include "xwmaconv/decoder/ConversionError.h"
#include "xwmaconv/decoder/XwmaToWav.h"
#include "xwmaconv/encoder/EncodeWaveFile.h"

namespace tembrix::xwmaconv {
namespace {

// Returns the four characters at bytes 8 to 11, after the "RIFF" tag and the 4-byte size, which is
// not checked here. A shorter start or another tag gives an empty result, which convert() rejects
// like any unknown form.
std::string riffForm(const std::vector<std::uint8_t>& start) {
    constexpr std::string_view kRiff = "RIFF";
    if (start.size() < 12 || !std::equal(kRiff.begin(), kRiff.end(), start.begin())) return {};
    return {reinterpret_cast<const char*>(start.data() + 8), 4};
}

// An explicit output is used as given. Otherwise "song.xwma" holding xWMA becomes "song.wav"; if
// the input is misnamed "song.wav", the result is the input itself, which refuseOverwritingInput
// then catches.
std::filesystem::path outputPath(const CommandLine& line, const char* defaultExtension) {
    if (line.output) return *line.output;
    return std::filesystem::path(line.input).replace_extension(defaultExtension);
}

// Writing over the input would destroy it before anything is known to have worked.
void refuseOverwritingInput(const std::filesystem::path& input,
                            const std::filesystem::path& output) {
    // equivalent() compares the files themselves, so another spelling of the path or a link is
    // recognised too. It reports false on an error, so an output that does not exist yet passes.
    std::error_code ignored;
    if (std::filesystem::equivalent(input, output, ignored)) {
        throw decoder::ConversionError(output,
                                       "the output would replace the input; name another output");
    }
}

void convert(const CommandLine& line) {
    // Both inputs are read in place, a piece at a time, not loaded here.
    const std::string form = riffForm(readFileStart(line.input, 12));
    if (form == "XWMA") {
        const auto output = outputPath(line, ".wav");
        refuseOverwritingInput(line.input, output);
        decoder::convertXwmaToWav(line.input, output);
        // Reached only after the decoding has succeeded, so the note never accompanies a failure.
        if (line.bitRateGiven) {
            std::fprintf(stderr, "Note: %s: decoded; the bit rate (-b) applies to encoding only\n",
                         platform::utf8FromPath(line.input).c_str());
        }
    } else if (form == "WAVE") {
        const auto output = outputPath(line, ".xwm");
        refuseOverwritingInput(line.input, output);
        try {
            encoder::encodeWaveFile(line.input, output, line.bitRate,
                                    encoder::noticesToStandardError(line.input));
        } catch (const encoder::EncodeError& error) {
            // Rethrown as the decoder's error type so that convertFile reports both directions
            // alike, with the file the encoder blamed.
            throw decoder::ConversionError(error.file(), error.reason());
        }
    } else {
        throw decoder::ConversionError(line.input,
                                       "not an xWMA or WAV file (no RIFF XWMA or WAVE header)");
    }
}

}  // namespace

int convertFile(const CommandLine& line) {
    try {
        convert(line);
        return 0;
    } catch (const decoder::ConversionError& error) {
        std::fprintf(stderr, "Error: %s\n", error.what());
    } catch (const std::exception& error) {
        // Other exceptions need not name a file, so the input's path is put in front.
        std::fprintf(stderr, "Error: %s: %s\n", platform::utf8FromPath(line.input).c_str(),
                     error.what());
    }
    return 1;
}

}  // namespace tembrix::xwmaconv
