#include "xwmaconv/encoder/EncodeWaveFile.h"

#include <cstdio>

#include "platform/AtomicFileWriter.h"
#include "platform/ScratchFile.h"
#include "xwmaconv/container/XwmaContainer.h"
#include "xwmaconv/encoder/OutputFormat.h"
#include "xwmaconv/encoder/StreamParameters.h"
#include "xwmaconv/encoder/WavInput.h"
#include "xwmaconv/encoder/WmaEncoder.h"

namespace tembrix::xwmaconv::encoder {
namespace {

// Rates outside real recordings: resampling a tiny file at 1 Hz up to a carrier rate would
// turn a few bytes into gigabytes of samples.
constexpr int kMinInputRate = 4000;
constexpr int kMaxInputRate = 384000;
// The RIFF size field counts the data and at most this much of headers besides it.
constexpr uint64_t kMaxDataSize = 0xFFFFFFFFu - (1u << 20);
// The most channels FFmpeg's sample converter takes in.
constexpr int kMaxInputChannels = 64;

// Opens the input and chooses what the xWMA file will carry.
OutputFormat openInput(WavInput& reader, uint32_t bitRate, const NoticeSink& notice) {
    if (reader.sampleRate() < kMinInputRate || reader.sampleRate() > kMaxInputRate)
        throw std::runtime_error("unsupported sample rate " + std::to_string(reader.sampleRate()) +
                                 " Hz (" + std::to_string(kMinInputRate) + " to " +
                                 std::to_string(kMaxInputRate) + " Hz are accepted)");
    if (reader.channels() > kMaxInputChannels)
        throw std::runtime_error("unsupported channel count " + std::to_string(reader.channels()) +
                                 " (up to " + std::to_string(kMaxInputChannels) +
                                 " are mixed down)");
    const FormatChoice choice = chooseOutputFormat(reader.sampleRate(), reader.channels(), bitRate);
    for (const std::string& line : choice.notices) notice(line);
    reader.convertTo(choice.format.sampleRate, choice.format.channels);
    return choice.format;
}

// Reads and encodes the input a piece at a time.
EncodedStream encodeInput(const std::filesystem::path& input, uint32_t bitRate,
                          const NoticeSink& notice, OutputFormat& format,
                          const PacketSink& packets) {
    try {
        WavInput reader(input);
        format = openInput(reader, bitRate, notice);
        const StreamParameters params = deriveStreamParameters(format.sampleRate, format.channels,
                                                               format.bitRate, format.blockAlign);
        EncodedStream stream = encodeAudio(reader, params, packets);
        if (stream.inputFrames == 0)
            throw std::runtime_error("the WAV file holds no audio samples");
        return stream;
    } catch (const EncodeError&) {
        throw;
    } catch (const std::runtime_error& error) {
        throw EncodeError(input, error.what());
    }
}

void checkWrite(const std::filesystem::path& output, std::error_code error) {
    if (error) throw EncodeError(output, "cannot write the file: " + error.message());
}

// The packets are written as they are cut, to a scratch file, since the header that lists
// them has to come first.
void writeFile(const std::filesystem::path& output, const OutputFormat& format,
               const std::vector<uint32_t>& dpds, const platform::ScratchFile& packets) {
    if (packets.size() > kMaxDataSize) throw EncodeError(output, "too long for an xWMA file");
    container::XwmaFormat header;
    header.channels = static_cast<uint16_t>(format.channels);
    header.sampleRate = static_cast<uint32_t>(format.sampleRate);
    header.avgBytesPerSec = static_cast<uint32_t>(format.bitRate / 8);
    header.blockAlign = static_cast<uint16_t>(format.blockAlign);
    const auto dataSize = static_cast<uint32_t>(packets.size());
    const auto bytes = container::buildXwmaHeader(header, dpds, dataSize);
    static constexpr uint8_t kPad = 0;
    platform::AtomicFileWriter writer(output);
    std::error_code error = writer.open();
    if (!error) error = writer.write(bytes.data(), bytes.size());
    if (!error) error = packets.copyTo(writer);
    if (!error && (dataSize & 1) != 0) error = writer.write(&kPad, 1);
    if (!error) error = writer.commit();
    checkWrite(output, error);
}

}  // namespace

NoticeSink noticesToStandardError(const std::filesystem::path& input) {
    return [input](const std::string& text) {
        std::fprintf(stderr, "Note: %s: %s\n", input.string().c_str(), text.c_str());
    };
}

void encodeWaveFile(const std::filesystem::path& input, const std::filesystem::path& output,
                    uint32_t bitRate, const NoticeSink& notice) {
    platform::ScratchFile packets(output.parent_path());
    checkWrite(output, packets.open());
    OutputFormat format;
    const EncodedStream stream =
        encodeInput(input, bitRate, notice, format, [&](std::span<const uint8_t> packet) {
            checkWrite(output, packets.write(packet.data(), packet.size()));
        });
    writeFile(output, format, stream.dpds, packets);
}

}  // namespace tembrix::xwmaconv::encoder
