#include "xwmaconv/pipeline/EncodeAudioFile.h"

#include <cmath>
#include <cstdio>
#include <optional>
#include <vector>

#include "platform/AtomicFileWriter.h"
#include "platform/ReusedMemory.h"
#include "platform/ScratchFile.h"
#include "xwmaconv/ConversionError.h"
#include "xwmaconv/codec/FormatChoice.h"
#include "xwmaconv/codec/StreamParameters.h"
#include "xwmaconv/codec/WmaEncoder.h"
#include "xwmaconv/container/XwmaContainer.h"
#include "xwmaconv/pipeline/AudioFileReader.h"
#include "xwmaconv/pipeline/FilterChain.h"
#include "xwmaconv/pipeline/HeldSignal.h"
#include "xwmaconv/pipeline/InputAudio.h"
#include "xwmaconv/pipeline/LoudnessGain.h"
#include "xwmaconv/pipeline/LoudnessMeter.h"
#include "xwmaconv/pipeline/VoicePlan.h"

namespace tembrix::xwmaconv::pipeline {
namespace {

// What the limited output holds to: a true peak at most kTruePeakCeilingDb, a loudness this
// near the target, found in this many tries at most. The decoded output is measured as the
// player decodes it and with the same meter, so the 0.5 LU promised leave room for no more
// than the meter's rounding; the codec alone takes up to 0.35 LU off a line, which a
// narrower tolerance would send through a second encoding.
constexpr double kLimitedLoudnessTolerance = 0.4;  // LU
constexpr int kLimitTries = 4;
// How far under the overshoot a next try puts the limiter's ceiling.
constexpr double kCeilingMargin = 0.1;  // dB
// The RIFF size field counts the data and at most this much of headers besides it.
constexpr uint64_t kMaxDataSize = 0xFFFFFFFFu - (1u << 20);

// Opens the input and chooses what the xWMA file will carry.
codec::StreamFormat openInput(AudioFileReader& reader, const EncodeOptions& options,
                              const NoticeSink& notice) {
    checkInputFormat(reader.sampleRate(), reader.channels());
    const int channels = options.mono ? 1 : reader.channels();
    if (channels != reader.channels())
        notice("mixing " + std::to_string(reader.channels()) + " channels down to mono");
    const codec::FormatChoice choice =
        codec::chooseOutputFormat(reader.sampleRate(), channels, options.bitRate);
    for (const std::string& line : choice.notices) notice(line);
    reader.convertTo(choice.format.sampleRate, choice.format.channels);
    return choice.format;
}

std::string formatted(const char* format, double value) {
    char text[32];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

// A first pass over the converted signal: the gain that brings it to the target loudness.
double measureGain(const std::filesystem::path& input, const EncodeOptions& options,
                   const codec::StreamFormat& format, const NoticeSink& notice) {
    AudioFileReader reader(input);
    reader.convertTo(format.sampleRate, format.channels);
    LoudnessMeter meter(format.sampleRate, format.channels);
    constexpr size_t kPiece = 16384;
    codec::PcmAudio window;
    window.channels.resize(static_cast<size_t>(format.channels));
    while (reader.read(window, kPiece) > 0) {
        meter.add(window, 0);
        window.discardBefore(window.end());
    }
    const auto loudness = meter.integratedLoudness();
    const double gain = loudnessGainDb(loudness, meter.samplePeak(), *options.loudnessTarget);
    if (!loudness)
        notice("too short or too quiet to measure its loudness; left as it is");
    else
        notice(formatted("loudness %.2f LUFS; ", *loudness) + formatted("gain %+.2f dB", gain));
    return gain;
}

// Reads and encodes the input a piece at a time. `facts` keeps what the voice filters
// measured, for a second encoding.
codec::EncodedStream encodeInput(const std::filesystem::path& input, const EncodeOptions& options,
                                 const NoticeSink& notice, codec::StreamFormat& format,
                                 std::optional<VoiceFacts>& facts, VoicePlan& plan,
                                 const codec::PacketSink& packets) {
    try {
        AudioFileReader reader(input);
        format = openInput(reader, options, notice);
        const codec::StreamParameters params = codec::deriveStreamParameters(format);
        codec::EncodedStream stream;
        if (needsVoiceFilters(options)) {
            if (!facts) facts = measureVoice(reader, options, format);
            plan = planVoice(*facts, options, format, notice);
            HeldSignal held(facts->signal);
            if (plan.filters.empty()) {
                stream = codec::encodeAudio(held, params, packets);
            } else {
                FilterChain chain(held, format.sampleRate, format.channels, plan.filters,
                                  plan.frames != 0 ? plan.frames : held.expectedFrames());
                stream = codec::encodeAudio(chain, params, packets);
            }
        } else {
            const double gain =
                options.loudnessTarget ? measureGain(input, options, format, notice) : 0.0;
            GainedSource source(reader, gain);
            stream = codec::encodeAudio(source, params, packets);
        }
        checkHasSamples(stream.inputFrames);
        return stream;
    } catch (const ConversionError&) {
        throw;
    } catch (const std::runtime_error& error) {
        throw ConversionError(input, error.what());
    }
}

void checkWrite(const std::filesystem::path& output, std::error_code error) {
    if (error) throw ConversionError(output, "cannot write the file: " + error.message());
}

// The packets are written as they are cut, to a scratch file, since the header that lists
// them has to come first.
void writeFile(const std::filesystem::path& output, const std::vector<uint8_t>& lead,
               const codec::StreamFormat& format, const std::vector<uint32_t>& dpds,
               const platform::ScratchFile& packets) {
    if (packets.size() > kMaxDataSize) throw ConversionError(output, "too long for an xWMA file");
    container::WaveFormat header;
    header.channels = static_cast<uint16_t>(format.channels);
    header.sampleRate = static_cast<uint32_t>(format.sampleRate);
    header.avgBytesPerSec = static_cast<uint32_t>(format.bitRate / 8);
    header.blockAlign = static_cast<uint16_t>(format.blockAlign);
    const auto dataSize = static_cast<uint32_t>(packets.size());
    const auto bytes = container::buildXwmaHeader(header, dpds, dataSize);
    static constexpr uint8_t kPad = 0;
    platform::AtomicFileWriter writer(output);
    std::error_code error = writer.open();
    if (!error) error = writer.write(lead.data(), lead.size());
    if (!error) error = writer.write(bytes.data(), bytes.size());
    if (!error) error = packets.copyTo(writer);
    if (!error && (dataSize & 1) != 0) error = writer.write(&kPad, 1);
    if (!error) error = writer.commit();
    checkWrite(output, error);
}

// Encodes once into `output`, replacing it with a complete file.
VoicePlan encodeOnce(const std::filesystem::path& input, const std::filesystem::path& output,
                     const EncodeOptions& options, const NoticeSink& notice,
                     std::optional<VoiceFacts>& facts) {
    platform::ScratchFile packets(output.parent_path());
    codec::StreamFormat format;
    VoicePlan plan;
    const codec::EncodedStream stream = encodeInput(
        input, options, notice, format, facts, plan, [&](std::span<const uint8_t> packet) {
            checkWrite(output, packets.write(packet.data(), packet.size()));
        });
    writeFile(output, options.lead, format, stream.dpds, packets);
    return plan;
}

struct DecodedLevels {
    std::optional<double> loudness;
    double truePeakDb;
};

// The output as a player hears it: decoded, its loudness and true peak.
DecodedLevels decodedLevels(const std::filesystem::path& output, std::size_t leadSize) {
    try {
        AudioFileReader reader(output, static_cast<std::int64_t>(leadSize));
        reader.convertTo(reader.sampleRate(), reader.channels());
        LoudnessMeter meter(reader.sampleRate(), reader.channels(), true);
        codec::PcmAudio window;
        window.channels.resize(static_cast<size_t>(reader.channels()));
        while (reader.read(window, 16384) > 0) {
            meter.add(window, 0);
            window.discardBefore(window.end());
        }
        const auto loudness = meter.integratedLoudness();
        return {loudness, meter.truePeakDb()};
    } catch (const std::runtime_error& error) {
        throw ConversionError(output, std::string("cannot measure the output: ") + error.what());
    }
}

}  // namespace

void encodeAudioFile(const std::filesystem::path& input, const std::filesystem::path& output,
                     const EncodeOptions& options, const NoticeSink& notice) {
    std::optional<VoiceFacts> facts;
    if (needsVoiceFilters(options)) platform::reuseFreedMemory();
    if (!options.limit || !options.loudnessTarget) {
        encodeOnce(input, output, options, notice, facts);
        return;
    }
    // The codec's overshoot, and what it changes of the loudness, show only in the decoded
    // output: a next try corrects the ceiling and the target by what the one before missed.
    EncodeOptions attempt = options;
    for (int tries = 1;; ++tries) {
        std::vector<std::string> notes;
        const VoicePlan plan = encodeOnce(
            input, output, attempt, [&notes](const std::string& line) { notes.push_back(line); },
            facts);
        const DecodedLevels decoded = decodedLevels(output, options.lead.size());
        const double over = decoded.truePeakDb - kTruePeakCeilingDb;
        const double off = decoded.loudness ? *options.loudnessTarget - *decoded.loudness : 0.0;
        const bool measured = facts->loudness && decoded.loudness;
        if (!measured || (over <= 0 && std::fabs(off) <= kLimitedLoudnessTolerance) ||
            tries == kLimitTries) {
            for (const std::string& line : notes) notice(line);
            if (!measured) return;
            notice(formatted("loudness %.2f LUFS; ", *facts->loudness) +
                   formatted("gain %+.2f dB", *decoded.loudness - *facts->loudness));
            notice("limiter lowered the peaks by up to " +
                   formatted("%.2f dB; true peak ", plan.limiterReductionDb) +
                   formatted("%.2f dBTP", decoded.truePeakDb));
            return;
        }
        if (over > 0) attempt.limitCeilingDb -= over + kCeilingMargin;
        attempt.gainCorrectionDb += off;
    }
}

}  // namespace tembrix::xwmaconv::pipeline
