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

// What an encoding is asked for besides its input and output.
struct EncodeOptions {
    std::uint32_t bitRate = kDefaultBitRate;
    bool mono = false;                       // mix every input down to one channel
    std::optional<double> loudnessTarget{};  // in LUFS: one gain per file to reach it
    std::vector<std::uint8_t> lead{};        // bytes the output holds before the xWMA file
};

// Encodes the audio file `input` (any format AudioFileReader reads) into an xWMA file at
// `output`, after `options.lead`. The output is replaced only by a complete file. Changes to
// the requested format (bit rate, sample rate, channels) and a loudness gain are reported
// through `notice`, one line each. Throws ConversionError naming the file at fault; `output`
// then holds whatever it held before.
void encodeAudioFile(const std::filesystem::path& input, const std::filesystem::path& output,
                     const EncodeOptions& options, const NoticeSink& notice);

}  // namespace tembrix::xwmaconv::pipeline
