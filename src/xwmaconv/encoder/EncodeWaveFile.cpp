#include "xwmaconv/encoder/EncodeWaveFile.h"

#include <cstdio>

#include "platform/AtomicFileWriter.h"
#include "xwmaconv/WavInput.h"
#include "xwmaconv/XwmaContainer.h"
#include "xwmaconv/encoder/OutputFormat.h"
#include "xwmaconv/encoder/StreamParameters.h"
#include "xwmaconv/encoder/WmaEncoder.h"

namespace tembrix::wma {
namespace {

// Rates outside real recordings: resampling a tiny file at 1 Hz up to a carrier rate would
// turn a few bytes into gigabytes of samples.
constexpr int kMinInputRate = 4000;
constexpr int kMaxInputRate = 384000;

// Opens the input and chooses what the xWMA file will carry.
OutputFormat openInput(WavInput& reader, uint32_t bitRate, const NoticeSink& notice) {
    if (reader.sampleRate() < kMinInputRate || reader.sampleRate() > kMaxInputRate)
        throw std::runtime_error("unsupported sample rate " + std::to_string(reader.sampleRate()) +
                                 " Hz (" + std::to_string(kMinInputRate) + " to " +
                                 std::to_string(kMaxInputRate) + " Hz are accepted)");
    const FormatChoice choice = chooseOutputFormat(reader.sampleRate(), reader.channels(), bitRate);
    for (const std::string& line : choice.notices) notice(line);
    reader.convertTo(choice.format.sampleRate, choice.format.channels);
    return choice.format;
}

// Reads and encodes the input a piece at a time.
EncodedStream encodeInput(const std::filesystem::path& input, uint32_t bitRate,
                          const NoticeSink& notice, OutputFormat& format) {
    try {
        WavInput reader(input);
        format = openInput(reader, bitRate, notice);
        const StreamParameters params = deriveStreamParameters(format.sampleRate, format.channels,
                                                               format.bitRate, format.blockAlign);
        EncodedStream stream = encodeAudio(reader, params);
        if (stream.inputFrames == 0)
            throw std::runtime_error("the WAV file holds no audio samples");
        return stream;
    } catch (const std::runtime_error& error) {
        throw EncodeError(input, error.what());
    }
}

void writeFile(const std::filesystem::path& output, const std::vector<uint8_t>& bytes) {
    platform::AtomicFileWriter writer(output);
    std::error_code error = writer.open();
    if (!error) error = writer.write(bytes.data(), bytes.size());
    if (!error) error = writer.commit();
    if (error) throw EncodeError(output, "cannot write the file: " + error.message());
}

}  // namespace

NoticeSink noticesToStandardError(const std::filesystem::path& input) {
    return [input](const std::string& text) {
        std::fprintf(stderr, "Note: %s: %s\n", input.string().c_str(), text.c_str());
    };
}

void encodeWaveFile(const std::filesystem::path& input, const std::filesystem::path& output,
                    uint32_t bitRate, const NoticeSink& notice) {
    OutputFormat format;
    const EncodedStream stream = encodeInput(input, bitRate, notice, format);
    xwma::XwmaFormat header;
    header.channels = static_cast<uint16_t>(format.channels);
    header.sampleRate = static_cast<uint32_t>(format.sampleRate);
    header.avgBytesPerSec = static_cast<uint32_t>(format.bitRate / 8);
    header.blockAlign = static_cast<uint16_t>(format.blockAlign);
    writeFile(output, xwma::buildXwmaFile(header, stream.dpds, stream.data));
}

}  // namespace tembrix::wma
