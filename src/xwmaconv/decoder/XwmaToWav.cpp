/*
 * Converts an xWMA file to a 16-bit PCM WAV file. The layout is parsed and checked against the
 * codec's limits before the output is opened; the decoder then reads a rebuilt header followed by
 * the data, and its samples pass through a sink into WavWriter. A 'dpds' table gives the length in
 * advance, which fixes the WAV header, caps the decoding and has any shortfall padded. Without a
 * table the header is patched once the length is known. Faults found on the way are thrown as
 * ConversionError.
 */
#include "xwmaconv/decoder/XwmaToWav.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdio>
#include <optional>
#include <span>
#include <string>

#include "platform/AtomicFileWriter.h"
#include "xwmaconv/ConversionError.h"
#include "xwmaconv/container/DpdsTable.h"
#include "xwmaconv/container/FileInput.h"
#include "xwmaconv/container/Pcm16WavHeader.h"
#include "xwmaconv/container/XwmaContainer.h"
#include "xwmaconv/decoder/XwmaDecoder.h"

namespace tembrix::xwmaconv::decoder {
namespace {

static_assert(std::endian::native == std::endian::little, "WAV samples are written as in memory");

// What each codec can carry, and a bound on what one packet can decode to with room to spare
// (a v2 packet completes at most 15 frames of at most 2048 samples).
struct CodecLimits {
    const char* name;
    std::uint16_t maxChannels;
    std::uint32_t maxSampleRate;
    std::uint64_t maxFramesPerPacket;
};
// 15 frames of 2048 samples are 30720; the bound of 16 * 2048 = 32768 leaves one frame to spare.
constexpr CodecLimits kWmaV2Limits{"WMA v2", 2, 50000, 16 * 2048};
constexpr CodecLimits kWmaProLimits{"WMA Pro", 6, 96000, 16 * 8192};

std::string hex4(std::uint16_t value) {
    // Four hex digits hold any 16-bit value, so the text takes 6 characters and its terminator.
    char text[8];
    std::snprintf(text, sizeof text, "0x%04X", value);
    return text;
}

const CodecLimits& codecLimits(const std::filesystem::path& input,
                               const container::XwmaLayout& layout) {
    // Goes by the codec tag, not the format tag, so an extensible format passes when its
    // sub-format is one of the two.
    if (layout.codecTag == container::kFormatWmaV2) return kWmaV2Limits;
    if (layout.codecTag == container::kFormatWmaPro) return kWmaProLimits;
    throw ConversionError(input, "unsupported codec: format tag " + hex4(layout.codecTag) +
                                     " (only WMA v2, 0x0161, and WMA Pro, 0x0162, are supported)");
}

void checkDecodable(const std::filesystem::path& input, const container::XwmaLayout& layout) {
    const container::WaveFormat& format = layout.format;
    const CodecLimits& limits = codecLimits(input, layout);
    if (format.channels > limits.maxChannels) {
        throw ConversionError(input, "unsupported channel count " +
                                         std::to_string(format.channels) + " (" + limits.name +
                                         " is decoded with up to " +
                                         std::to_string(limits.maxChannels) + " channels)");
    }
    if (format.sampleRate > limits.maxSampleRate) {
        throw ConversionError(input, "unsupported sample rate " +
                                         std::to_string(format.sampleRate) + " Hz (" + limits.name +
                                         " goes up to " + std::to_string(limits.maxSampleRate) +
                                         " Hz)");
    }
    if (layout.dataSize == 0) throw ConversionError(input, "the file holds no audio data");
    // parseXwma has refused a block align of 0, so this cannot divide by zero. 10000 bytes in
    // 4096-byte packets leave 1808 over and fail.
    if (layout.dataSize % format.blockAlign != 0) {
        throw ConversionError(input, "the data (" + std::to_string(layout.dataSize) +
                                         " bytes) is not a whole number of " +
                                         std::to_string(format.blockAlign) + "-byte packets");
    }
    if (auto fault = container::dpdsTableFault(layout, limits.maxFramesPerPacket); !fault.empty())
        throw ConversionError(input, fault);
}

// The decoder reads a header of our own and then the data: chunks its demuxer would trip over
// (an odd size with its pad byte, kinds it does not know) never reach it.
void showDecoderOnlyWhatItNeeds(container::FileInput& file, const container::XwmaLayout& layout) {
    container::WaveFormat format = layout.format;
    // The rebuilt format chunk has no room for a sub-format, so the tag 0xFFFE would no longer
    // tell the codec. An extensible WMA Pro file is shown with 0x0162 instead.
    format.formatTag = layout.codecTag;
    file.limitTo(static_cast<std::int64_t>(layout.dataOffset + layout.dataSize));
    file.replaceStart(container::buildXwmaHeader(format, layout.dpds,
                                                 static_cast<std::uint32_t>(layout.dataSize)),
                      static_cast<std::int64_t>(layout.dataOffset));
}

void throwWriteError(const std::filesystem::path& output, std::error_code error) {
    throw ConversionError(output, "cannot write the file: " + error.message());
}

std::uint64_t wavDataBytes(std::size_t frames, const container::WaveFormat& format) {
    // Widened to 64 bits before multiplying, so the comparison with the WAV limit sees the true
    // size. 1000 stereo frames make 4000 bytes.
    return std::uint64_t{frames} * format.channels * sizeof(std::int16_t);
}

// Writes the WAV as the decoder delivers it. The header is written first with the announced
// length, or patched at the end when the file announces none.
class WavWriter {
  public:
    // The input path and the format are kept by reference and must outlive the writer.
    WavWriter(const std::filesystem::path& input, const std::filesystem::path& output,
              const container::WaveFormat& format, std::optional<std::size_t> announcedFrames)
        : input_(input), format_(format), writer_(output) {
        check(writer_.open());
        // Without an announced length this header says 0 frames; it holds the place of the final
        // one, which has the same 44 bytes.
        writeHeader(announcedFrames.value_or(0), [&](const auto& header) {
            return writer_.write(header.data(), header.size());
        });
    }

    void append(std::span<const std::int16_t> samples) {
        // Expects whole frames, as the division would drop a remainder: 4096 stereo samples count
        // as 2048 frames.
        frames_ += samples.size() / format_.channels;
        // Tested before the write, so the data never grows beyond what the size fields can
        // express.
        if (wavDataBytes(frames_, format_) > container::kMaxPcm16WavDataBytes) {
            throw ConversionError(input_, "the decoded audio is too long for a WAV file");
        }
        check(writer_.write(samples.data(), samples.size_bytes()));
    }

    // What the decoder fell short of the announced length is silence.
    void padTo(std::size_t frames) {
        static constexpr std::array<std::int16_t, 4096> kSilence{};
        // min() keeps the subtraction from wrapping when enough frames are already written. 10000
        // announced and 9000 decoded stereo frames leave 4000 bytes of silence.
        std::uint64_t left = wavDataBytes(frames - std::min(frames, frames_), format_);
        // Goes out in blocks of up to 8192 bytes: 20000 bytes take 8192, 8192 and 3616.
        for (; left > 0; left -= std::min<std::uint64_t>(left, sizeof kSilence)) {
            check(writer_.write(kSilence.data(), std::min<std::uint64_t>(left, sizeof kSilence)));
        }
        frames_ = std::max(frames_, frames);
    }

    void commit(bool patchHeader) {
        if (patchHeader) {
            // Has to come before the commit, so that the finished file carries its real length.
            writeHeader(frames_, [&](const auto& header) {
                return writer_.writeAt(0, header.data(), header.size());
            });
        }
        check(writer_.commit());
    }

  private:
    template <class Write>
    void writeHeader(std::size_t frames, Write write) {
        // The narrowing loses nothing: the frame counts passed here have been held to the WAV
        // limit, which fits in 32 bits even as bytes.
        check(write(container::buildPcm16WavHeader(format_.channels, format_.sampleRate,
                                                   static_cast<std::uint32_t>(frames))));
    }

    void check(std::error_code error) {
        if (error) throwWriteError(writer_.target(), error);
    }

    const std::filesystem::path& input_;
    const container::WaveFormat& format_;
    platform::AtomicFileWriter writer_;
    std::size_t frames_ = 0;
};

container::XwmaLayout readLayout(const std::filesystem::path& input, container::FileInput& file) {
    std::string error;
    auto layout = container::parseXwma(static_cast<std::uint64_t>(file.size()),
                                       container::readerOf(file), error);
    if (!layout) throw ConversionError(input, error);
    return std::move(*layout);
}

}  // namespace

void convertXwmaToWav(const std::filesystem::path& input, const std::filesystem::path& output) {
    container::FileInput file(input);
    const container::XwmaLayout layout = readLayout(input, file);
    checkDecodable(input, layout);
    showDecoderOnlyWhatItNeeds(file, layout);
    const container::WaveFormat& format = layout.format;
    std::optional<std::size_t> announcedFrames;
    // The last entry is the decoded total in bytes, at 2 bytes per sample: 176400 in stereo are
    // 44100 frames. parseXwma has ruled out 0 channels.
    if (!layout.dpds.empty()) announcedFrames = layout.dpds.back() / (2u * format.channels);
    // Refused before WavWriter opens the output, so an announced length that is too long writes
    // nothing.
    if (announcedFrames &&
        wavDataBytes(*announcedFrames, format) > container::kMaxPcm16WavDataBytes) {
        throw ConversionError(input, "the decoded audio is too long for a WAV file");
    }
    WavWriter wav(input, output, format, announcedFrames);
    std::string error;
    const PcmSink sink = [&wav](std::span<const std::int16_t> samples) { wav.append(samples); };
    // The announced length is also the limit, so samples the decoder makes beyond it are cut off.
    // A failure throws before wav.commit() is reached.
    if (!decodeXwma(file, announcedFrames, sink, error)) throw ConversionError(input, error);
    if (announcedFrames) wav.padTo(*announcedFrames);
    wav.commit(!announcedFrames);
}

}  // namespace tembrix::xwmaconv::decoder
