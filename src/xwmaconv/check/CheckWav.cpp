/*
 * Judges a RIFF WAVE file in two stages, first by its headers and then by its decoded audio.
 * readHeader walks the chunks and fills a WavHeader whose defaults stand for what was not found,
 * and checkWav turns that into facts and problems. Unusable headers or sizes that do not fit the
 * file end the check before decoding, whereas a format other than 16-bit PCM is reported and still
 * decoded.
 */
#include "xwmaconv/check/CheckWav.h"

#include <algorithm>
#include <vector>

#include "checkreport/ProblemCode.h"
#include "xwmaconv/check/CheckAudio.h"
#include "xwmaconv/check/CodecName.h"
#include "xwmaconv/container/RiffChunks.h"
#include "xwmaconv/container/WaveFormat.h"

namespace tembrix::xwmaconv {
namespace {

struct WavHeader {
    std::uint16_t codec = 0;
    std::uint16_t channels = 0;
    std::uint32_t sampleRate = 0;
    std::uint16_t blockAlign = 0;
    std::uint16_t bits = 0;
    std::int64_t dataSize = -1;  // none found yet
    bool sizesFit = true;
};

void readFormat(const container::FileInput& file, const container::RiffChunk& chunk,
                WavHeader& header) {
    // The read is capped at the extensible format's size, however large the chunk claims to be. A
    // chunk that is too short or cannot be read leaves the zeros in `header`, which checkWav takes
    // for a bad header.
    std::vector<std::uint8_t> body(
        std::min<std::size_t>(chunk.size, container::kExtensibleFormatSize));
    if (body.size() < container::kWaveFormatSize ||
        !file.readAt(static_cast<std::int64_t>(chunk.start), body.data(), body.size()))
        return;
    const container::WaveFormat format = container::readWaveFormat(body);
    header.codec = container::readCodecTag(body);
    header.channels = format.channels;
    header.sampleRate = format.sampleRate;
    header.blockAlign = format.blockAlign;
    header.bits = format.bitsPerSample;
}

// Walks the chunks up to the data chunk, noting whether every size fits the file.
WavHeader readHeader(const container::FileInput& file) {
    WavHeader header;
    const container::ReadBytes read = container::readerOf(file);
    const auto riff = container::readRiffHeader(read);
    if (!riff) return header;
    const auto fileSize = static_cast<std::uint64_t>(file.size());
    // Bytes after the RIFF end are accepted; only an end beyond the file is a mismatch.
    header.sizesFit = riff->end <= fileSize;
    const std::uint64_t end = std::min(riff->end, fileSize);
    container::RiffWalker walker(read, end);
    while (const auto chunk = walker.next()) {
        if (chunk->is("fmt ")) readFormat(file, *chunk, header);
        if (chunk->is("data")) {
            // A chunk that does not fit counts only the bytes up to the end: with an end of 1000
            // and a start of 44, an announced 2000 becomes 956. As the size is then not -1,
            // checkWav can report a size mismatch instead of a bad header.
            header.dataSize =
                static_cast<std::int64_t>(chunk->fits ? chunk->size : end - chunk->start);
            header.sizesFit = header.sizesFit && chunk->fits;
            // The walk stops at the first data chunk, so a format chunk behind it is not seen and
            // the header counts as bad.
            return header;
        }
        if (!chunk->fits) header.sizesFit = false;
    }
    return header;
}

}  // namespace

void checkWav(const std::filesystem::path& path, const container::FileInput& file,
              checkreport::FileReport& report) {
    const WavHeader header = readHeader(file);
    if (header.channels == 0 || header.sampleRate == 0 || header.blockAlign == 0 ||
        header.dataSize < 0) {
        report.problems.emplace_back(checkreport::problem::kWavBadHeader);
        return;
    }
    report.codec = codecName(header.codec);
    report.sampleRate = header.sampleRate;
    report.channels = header.channels;
    report.bits = header.bits;
    if (header.codec != container::kFormatPcm || header.bits != 16)
        report.problems.emplace_back(checkreport::problem::kWavNotPcm16);
    if (!header.sizesFit) {
        report.problems.emplace_back(checkreport::problem::kWavSizeMismatch);
        return;
    }
    // Only the decoded stream tells a coded format's length, and whether the encoding takes it.
    checkAudio(path, static_cast<std::uint64_t>(header.dataSize), report);
}

}  // namespace tembrix::xwmaconv
