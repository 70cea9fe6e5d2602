#include "xwmaconv/check/CheckAudio.h"

#include <algorithm>
#include <limits>

#include "checkreport/ProblemCode.h"
#include "xwmaconv/pipeline/InputAudio.h"

namespace tembrix::xwmaconv {

void checkAudio(const std::filesystem::path& file, std::uint64_t payloadBytes,
                checkreport::FileReport& report) {
    try {
        const auto facts = pipeline::readInputAudio(file);
        // A WAV file's codec is its header's, which names ADPCM and float as they are.
        if (report.codec.empty()) report.codec = facts.format;
        report.sampleRate = static_cast<std::uint32_t>(facts.sampleRate);
        report.channels = static_cast<std::uint32_t>(facts.channels);
        const double seconds = static_cast<double>(facts.frames) / facts.sampleRate;
        report.seconds = seconds;
        // A few frames in a large file would take more bits per second than the field holds.
        const double bitRate = static_cast<double>(payloadBytes) * 8 / seconds + 0.5;
        report.bitRate = static_cast<std::uint32_t>(
            std::min(bitRate, static_cast<double>(std::numeric_limits<std::uint32_t>::max())));
    } catch (const pipeline::InputRefusal& refusal) {
        report.problems.emplace_back(refusal.code());
    } catch (const std::runtime_error&) {
        report.problems.emplace_back(checkreport::problem::kAudioUnreadable);
    }
}

}  // namespace tembrix::xwmaconv
