/*
 * Converts an xWMA file held in memory to a 16-bit WAV file. The container is parsed and checked,
 * the audio decoded, its length settled and only then the output opened, so input that is refused
 * never touches the output path. When the file has a 'dpds' table, its last entry decides the
 * length, and the decoded samples are cut or filled up with silence to match. Every failure is
 * thrown as a ConversionError naming the input or the output.
 */
#include "xwmaconv/XwmaToWav.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/AtomicFileWriter.h"
#include "xwmaconv/ConversionError.h"
#include "xwmaconv/DpdsTable.h"
#include "xwmaconv/Pcm16WavHeader.h"
#include "xwmaconv/WmaV2Decoder.h"
#include "xwmaconv/XwmaContainer.h"

namespace tembrix::xwmaconv {
namespace {

static_assert(std::endian::native == std::endian::little, "WAV samples are written as in memory");

constexpr std::uint32_t kMaxWmaV2SampleRate = 50000;

std::string hex4(std::uint16_t value) {
    char text[8];
    std::snprintf(text, sizeof text, "0x%04X", value);
    return text;
}

// Refuses what parsing allows but the decoder cannot handle, with a reason the user can act on.
// decodeWmaV2 relies on these checks having been made.
void checkDecodable(const std::filesystem::path& input, const xwma::XwmaLayout& layout) {
    const xwma::XwmaFormat& format = layout.format;
    if (format.formatTag != xwma::kFormatWmaV2) {
        throw ConversionError(input, "unsupported codec: format tag " + hex4(format.formatTag) +
                                         " (only WMA v2, 0x0161, is supported)");
    }
    if (format.channels > 2) {
        throw ConversionError(input, "unsupported channel count " +
                                         std::to_string(format.channels) +
                                         " (WMA v2 has 1 or 2 channels)");
    }
    if (format.sampleRate > kMaxWmaV2SampleRate) {
        throw ConversionError(input, "unsupported sample rate " +
                                         std::to_string(format.sampleRate) +
                                         " Hz (WMA v2 goes up to 50000 Hz)");
    }
    if (layout.dataSize == 0) throw ConversionError(input, "the file holds no audio data");
    // blockAlign is not 0 here, as parseXwma refuses that. This check has to come before
    // dpdsTableFault, which expects whole packets.
    if (layout.dataSize % format.blockAlign != 0) {
        throw ConversionError(input, "the data (" + std::to_string(layout.dataSize) +
                                         " bytes) is not a whole number of " +
                                         std::to_string(format.blockAlign) + "-byte packets");
    }
    if (auto fault = xwma::dpdsTableFault(layout); !fault.empty())
        throw ConversionError(input, fault);
}

void throwWriteError(const std::filesystem::path& output, std::error_code error) {
    throw ConversionError(output, "cannot write the file: " + error.message());
}

void writeWav(const std::filesystem::path& output, const xwma::XwmaFormat& format,
              std::size_t frames, const std::vector<std::int16_t>& samples) {
    // From here on, counts are in single samples, not frames. For 10000 stereo frames of which
    // 15000 samples were decoded, 20000 are due, and the missing 5000 follow as silence in blocks
    // of 4096 and 904.
    const std::size_t sampleCount = frames * format.channels;
    const auto header = xwma::buildPcm16WavHeader(format.channels, format.sampleRate,
                                                  static_cast<std::uint32_t>(frames));
    // The decoder may also deliver more than announced, because it appends its last frame whole;
    // the surplus is dropped here.
    const std::size_t decoded = std::min(sampleCount, samples.size());
    platform::AtomicFileWriter writer(output);
    // The first error is kept and skips all later steps, so commit() runs only after every write
    // has succeeded.
    std::error_code error = writer.open();
    if (!error) error = writer.write(header.data(), header.size());
    if (!error) error = writer.write(samples.data(), decoded * sizeof(std::int16_t));
    // What the decoder fell short of the announced length is silence.
    static constexpr std::array<std::int16_t, 4096> kSilence{};
    for (std::size_t left = sampleCount - decoded; !error && left > 0;) {
        const std::size_t count = std::min(left, kSilence.size());
        error = writer.write(kSilence.data(), count * sizeof(std::int16_t));
        left -= count;
    }
    if (!error) error = writer.commit();
    if (error) throwWriteError(output, error);
}

}  // namespace

void convertXwmaToWav(const std::filesystem::path& input, std::span<const std::uint8_t> file,
                      const std::filesystem::path& output) {
    std::string error;
    const auto layout = xwma::parseXwma(file, error);
    if (!layout) throw ConversionError(input, error);
    const xwma::XwmaFormat& format = layout->format;
    checkDecodable(input, *layout);
    std::optional<std::size_t> announcedFrames;
    // Table entries are running totals of decoded bytes, so the last one is the whole length. A
    // frame takes 2 bytes per channel: 8192 bytes of stereo are 8192 / 4 = 2048 frames. Parsing
    // has ruled out 0 channels.
    if (!layout->dpds.empty()) announcedFrames = layout->dpds.back() / (2u * format.channels);
    const auto samples = decodeWmaV2(*layout, file.subspan(layout->dataOffset, layout->dataSize),
                                     announcedFrames, error);
    if (!samples) throw ConversionError(input, error);
    // Without a table the length is whatever was decoded.
    const std::size_t frames = announcedFrames.value_or(samples->size() / format.channels);
    // Must precede writeWav, which narrows the frame count to 32 bits for the header. The product
    // is formed in 64 bits so that it cannot wrap where std::size_t is smaller.
    if (std::uint64_t{frames} * format.channels * 2 > xwma::kMaxPcm16WavDataBytes) {
        throw ConversionError(input, "the decoded audio is too long for a WAV file");
    }
    writeWav(output, format, frames, *samples);
}

}  // namespace tembrix::xwmaconv
