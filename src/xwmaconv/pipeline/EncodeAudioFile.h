#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace tembrix::xwmaconv::pipeline {

// Takes one line about a change made to what was asked for; the tool prints it.
using NoticeSink = std::function<void(const std::string&)>;

inline constexpr std::uint32_t kDefaultBitRate = 48000;
// Where the limiter holds the samples at first: the codec's overshoot takes the decoded true
// peak above them, and a first try leaves room for it under -1 dBTP.
inline constexpr double kLimitCeilingDb = -2.0;
// The decoded output's highest true peak with the limiter, in dBTP.
inline constexpr double kTruePeakCeilingDb = -1.0;

// What an encoding is asked for besides its input and output.
struct EncodeOptions {
    std::uint32_t bitRate = kDefaultBitRate;
    bool mono = false;                       // mix every input down to one channel
    std::optional<double> loudnessTarget{};  // in LUFS: one gain per file to reach it
    bool limit = false;  // with a target: a limiter takes the peaks, not the gain
    double limitCeilingDb = kLimitCeilingDb;  // the limiter's sample peak ceiling, in dBFS
    double gainCorrectionDb = 0.0;            // added to the target the limiter aims at
    std::optional<double> trimPad{};   // in s: leading and trailing silence cut or padded to it
    bool denoise = false;              // background noise reduced first
    std::vector<std::uint8_t> lead{};  // bytes the output holds before the xWMA file
};

// Encodes the audio file `input` (any format AudioFileReader reads) into an xWMA file at
// `output`, after `options.lead`. The output is replaced only by a complete file. Changes to
// the requested format (bit rate, sample rate, channels) and a loudness gain are reported
// through `notice`, one line each. Throws ConversionError naming the file at fault; `output`
// then holds whatever it held before, or, with the limiter, a complete earlier try, since the
// limited output is encoded again until its decoded levels hold.
void encodeAudioFile(const std::filesystem::path& input, const std::filesystem::path& output,
                     const EncodeOptions& options, const NoticeSink& notice);

}  // namespace tembrix::xwmaconv::pipeline
