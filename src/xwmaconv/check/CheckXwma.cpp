/*
 * Checks an xWMA stream in stages that rely on each other: the headers are parsed, the facts go
 * into the report, the packet layout is tested, and only then is everything decoded. A stage that
 * finds the stream unusable adds its problem and ends the check, while facts found so far stay in
 * the report. A rate pair outside the accepted table is reported without stopping the check.
 * Decoding alters what the shared FileInput gives back, so it comes last.
 */
#include "xwmaconv/check/CheckXwma.h"

#include <span>

#include "checkreport/ProblemCode.h"
#include "xwmaconv/check/CodecName.h"
#include "xwmaconv/codec/FormatChoice.h"
#include "xwmaconv/container/DpdsTable.h"
#include "xwmaconv/container/XwmaContainer.h"
#include "xwmaconv/decoder/XwmaDecoder.h"

namespace tembrix::xwmaconv {
namespace {

// A bound on what one packet decodes to, as the decoding direction uses it.
std::uint64_t maxFramesPerPacket(std::uint16_t codecTag) {
    return codecTag == container::kFormatWmaPro ? 16 * 8192 : 16 * 2048;
}

// Reads the headers; adds the problem and returns none where they cannot be read.
std::optional<container::XwmaLayout> readLayout(const container::FileInput& file,
                                                std::int64_t offset,
                                                checkreport::FileReport& report) {
    // This size and the RIFF end both count from `offset`: a stream at 100 in a file of 1100 bytes
    // has 1000 available, so a RIFF end of 1200 means it is cut short.
    const auto available = static_cast<std::uint64_t>(file.size() - offset);
    const container::ReadBytes read = container::readerOf(file, offset);
    const auto riff = container::readRiffHeader(read);
    if (!riff || !riff->is("XWMA")) {
        report.problems.emplace_back(checkreport::problem::kXwmBadHeader);
        return std::nullopt;
    }
    // Tested before parsing, so that a truncated stream gets its own problem and not that of a bad
    // header.
    if (riff->end > available) {
        report.problems.emplace_back(checkreport::problem::kXwmCutShort);
        return std::nullopt;
    }
    std::string error;
    auto layout = container::parseXwma(available, read, error);
    if (!layout) report.problems.emplace_back(checkreport::problem::kXwmBadHeader);
    return layout;
}

void addFacts(const container::XwmaLayout& layout, checkreport::FileReport& report) {
    const container::WaveFormat& format = layout.format;
    report.codec = codecName(layout.codecTag);
    report.sampleRate = format.sampleRate;
    report.channels = format.channels;
    report.bits = format.bitsPerSample;
    // The header holds bytes per second, but the pair is compared in bits: 6000 becomes 48000.
    const auto announcedRate = static_cast<int>(format.avgBytesPerSec * 8);
    if (layout.codecTag == container::kFormatWmaV2 &&
        !codec::isAcceptedRatePair(static_cast<int>(format.sampleRate), announcedRate))
        report.problems.emplace_back(checkreport::problem::kXwmRateNotAccepted);
}

// Problems in how the packets are laid out; decoding relies on the layout, so it is skipped
// when one is found.
bool layoutIsSound(const container::XwmaLayout& layout, checkreport::FileReport& report) {
    // An empty stream has to be caught first, since 0 leaves no remainder and would pass as whole
    // packets below.
    if (layout.dataSize == 0) {
        report.problems.emplace_back(checkreport::problem::kXwmDecodeFailed);
        return false;
    }
    if (layout.dataSize % layout.format.blockAlign != 0) {
        report.problems.emplace_back(checkreport::problem::kXwmPartialPacket);
        return false;
    }
    if (!container::dpdsTableFault(layout, maxFramesPerPacket(layout.codecTag)).empty()) {
        report.problems.emplace_back(checkreport::problem::kXwmDpdsMismatch);
        return false;
    }
    return true;
}

// Decodes the whole stream through the decoding direction's own path, keeping nothing.
void decodeAll(container::FileInput& file, std::int64_t offset, const container::XwmaLayout& layout,
               checkreport::FileReport& report) {
    container::WaveFormat format = layout.format;
    // The rebuilt header names the codec by the tag the layout settled on, even where the format's
    // own tag differs.
    format.formatTag = layout.codecTag;
    const auto dataStart = offset + static_cast<std::int64_t>(layout.dataOffset);
    file.limitTo(dataStart + static_cast<std::int64_t>(layout.dataSize));
    // From here on the file yields the rebuilt header and then the packets, so callers must not
    // expect its original bytes afterwards.
    file.replaceStart(container::buildXwmaHeader(format, layout.dpds, layout.dataSize), dataStart);
    std::optional<std::size_t> announcedFrames;
    // The last table entry is the total of decoded bytes, at 2 bytes per sample: 352800 bytes in
    // stereo are 88200 frames, or 2 seconds at 44100 Hz.
    if (!layout.dpds.empty()) announcedFrames = layout.dpds.back() / (2u * format.channels);
    std::string error;
    const auto decoded = decoder::decodeXwma(
        file, announcedFrames, [](std::span<const std::int16_t>) {}, error);
    if (!decoded) {
        report.problems.emplace_back(checkreport::problem::kXwmDecodeFailed);
        return;
    }
    // The table's length takes precedence; the decoder's own count serves only where there is no
    // table.
    const double seconds =
        static_cast<double>(announcedFrames.value_or(*decoded)) / format.sampleRate;
    report.seconds = seconds;
    // Without a length the bit rate stays unset, which avoids a division by zero. Adding 0.5
    // rounds to the nearest: 12000 bytes over 2 seconds give 48000.
    if (seconds > 0)
        report.bitRate =
            static_cast<std::uint32_t>(static_cast<double>(layout.dataSize) * 8 / seconds + 0.5);
}

}  // namespace

void checkXwmaAt(container::FileInput& file, std::int64_t offset, checkreport::FileReport& report) {
    const auto layout = readLayout(file, offset, report);
    if (!layout) return;
    addFacts(*layout, report);
    if (layoutIsSound(*layout, report)) decodeAll(file, offset, *layout, report);
}

}  // namespace tembrix::xwmaconv
