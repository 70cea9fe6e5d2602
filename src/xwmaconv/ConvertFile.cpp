#include "xwmaconv/ConvertFile.h"

#include <exception>
#include <string>
#include <string_view>
#include <system_error>

#include "platform/Console.h"
#include "platform/Utf8Path.h"
#include "xwmaconv/ConversionError.h"
#include "xwmaconv/CopyWithLead.h"
#include "xwmaconv/FuzLead.h"
#include "xwmaconv/ReadFileStart.h"
#include "xwmaconv/check/XwmaDamage.h"
#include "xwmaconv/decoder/XwmaToWav.h"
#include "xwmaconv/pipeline/EncodeAudioFile.h"

namespace tembrix::xwmaconv {
namespace {

enum class OutputKind { Wav, Xwm, Fuz };

// Returns the four characters at bytes 8 to 11, after the "RIFF" tag and the 4-byte size, which is
// not checked here. A shorter start or another tag gives an empty result, which convert() rejects
// like any unknown form.
std::string riffForm(const std::vector<std::uint8_t>& start) {
    constexpr std::string_view kRiff = "RIFF";
    if (start.size() < 12 || !std::equal(kRiff.begin(), kRiff.end(), start.begin())) return {};
    return {reinterpret_cast<const char*>(start.data() + 8), 4};
}

std::string lowerExtension(const std::filesystem::path& path) {
    std::string extension = platform::utf8FromPath(path.extension());
    for (char& c : extension)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return extension;
}

// The output's extension says what to write; without an output, or with another extension,
// xWMA input is decoded and any other audio encoded.
OutputKind outputKind(const CommandLine& line, bool xwmaInput) {
    const std::string extension = line.output ? lowerExtension(*line.output) : std::string();
    if (extension == ".wav") return OutputKind::Wav;
    if (extension == ".xwm") return OutputKind::Xwm;
    if (extension == ".fuz") return OutputKind::Fuz;
    return xwmaInput ? OutputKind::Wav : OutputKind::Xwm;
}

std::filesystem::path outputPath(const CommandLine& line, OutputKind kind) {
    if (line.output) return *line.output;
    return std::filesystem::path(line.input)
        .replace_extension(kind == OutputKind::Wav ? ".wav" : ".xwm");
}

bool sameFile(const std::filesystem::path& input, const std::filesystem::path& output) {
    std::error_code ignored;
    return std::filesystem::equivalent(input, output, ignored);
}

// Writing over an input, through a link or another name, would destroy it before anything
// is known to have worked.
void refuseOverwritingInputs(const CommandLine& line, const std::filesystem::path& output) {
    if (sameFile(line.input, output))
        throw ConversionError(output, "the output would replace the input; name another output");
    if (line.lip && sameFile(*line.lip, output))
        throw ConversionError(output,
                              "the output would replace the LIP file (-l); name another output");
}

// Every "Note:" line of the tool: what was done differently from what was asked.
void note(const CommandLine& line, const std::string& text) {
    platform::writeText(platform::ConsoleStream::Error,
                        "Note: " + platform::utf8FromPath(line.input) + ": " + text + "\n");
}

void decodeToWav(const CommandLine& line, const std::string& form,
                 const std::filesystem::path& output) {
    if (form == "WAVE")
        throw ConversionError(line.input,
                              "holds WAV audio, not xWMA, so there is nothing to decode");
    if (form != "XWMA") throw ConversionError(line.input, "not an xWMA file (no RIFF XWMA header)");
    decoder::convertXwmaToWav(line.input, output);
    // -b is not noted: the main program passes it with every file, and it could change
    // nothing here; -m and -n would have changed the sound.
    if (line.mono || line.loudnessTarget || line.trimPad || line.denoise)
        note(line, "decoded; -m, -n, --trim and --denoise apply to encoding only");
}

// Damaged input is not passed on, to fail later in fuztool or the game, far from its cause,
// nor called done where it is left as it is.
void refuseDamagedXwma(const CommandLine& line) {
    if (const auto damage = xwmaDamage(line.input)) throw ConversionError(line.input, *damage);
}

// xWMA input goes into the output byte for byte: coding it again would only lose quality.
void copyXwma(const CommandLine& line, const std::filesystem::path& output,
              const std::vector<std::uint8_t>& lead) {
    refuseDamagedXwma(line);
    copyWithLead(line.input, output, lead);
    if (line.bitRateGiven || line.mono || line.loudnessTarget || line.trimPad || line.denoise)
        note(line,
             "already xWMA, copied unchanged; -b, -m, -n, --trim and --denoise had no "
             "effect");
}

void encode(const CommandLine& line, const std::filesystem::path& output,
            std::vector<std::uint8_t> lead) {
    pipeline::EncodeOptions options{line.bitRate, line.mono, line.loudnessTarget};
    options.limit = line.limit;
    options.trimPad = line.trimPad;
    options.denoise = line.denoise;
    options.lead = std::move(lead);
    pipeline::encodeAudioFile(line.input, output, options,
                              [&line](const std::string& text) { note(line, text); });
}

void convert(const CommandLine& line) {
    // Both inputs are read in place, a piece at a time, not loaded here.
    const std::string form = riffForm(readFileStart(line.input, 12));
    const OutputKind kind = outputKind(line, form == "XWMA");
    const auto output = outputPath(line, kind);
    if (line.lip && kind != OutputKind::Fuz)
        throw ConversionError(output, "a LIP file (-l) goes only into a .fuz output");
    // An xWMA file asked to become itself already is what was asked for.
    if (kind == OutputKind::Xwm && form == "XWMA" && sameFile(line.input, output)) {
        refuseDamagedXwma(line);
        return note(line, "already an xWMA file; left as it is");
    }
    refuseOverwritingInputs(line, output);
    if (kind == OutputKind::Wav) return decodeToWav(line, form, output);
    std::vector<std::uint8_t> lead =
        kind == OutputKind::Fuz ? fuzLead(line.lip) : std::vector<std::uint8_t>{};
    if (form == "XWMA") return copyXwma(line, output, lead);
    encode(line, output, std::move(lead));
}

}  // namespace

int convertFile(const CommandLine& line) {
    try {
        convert(line);
        return 0;
    } catch (const ConversionError& error) {
        platform::writeText(platform::ConsoleStream::Error,
                            std::string("Error: ") + error.what() + "\n");
    } catch (const std::exception& error) {
        platform::writeText(
            platform::ConsoleStream::Error,
            "Error: " + platform::utf8FromPath(line.input) + ": " + error.what() + "\n");
    }
    return 1;
}

}  // namespace tembrix::xwmaconv
