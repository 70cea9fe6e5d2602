#pragma once

#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>

namespace tembrix::xwmaconv::pipeline {

// A refusal of an input that the check reports under a problem code of its own
// (checkreport/ProblemCode.h); every other reason the reading gives is a std::runtime_error.
class InputRefusal : public std::runtime_error {
  public:
    InputRefusal(const char* code, const std::string& reason)
        : std::runtime_error(reason), code_(code) {}
    const char* code() const { return code_; }

  private:
    const char* code_;
};

// Refuses a sample rate or channel count the encoding does not take, whether a WAV header
// or a decoder gives it. Throws InputRefusal.
void checkInputFormat(std::int64_t sampleRate, std::int64_t channels);

// Refuses an input that decoded to no samples. Throws InputRefusal.
void checkHasSamples(std::int64_t frames);

struct InputAudioFacts {
    std::string format;  // as AudioFileReader::formatName() gives it
    int sampleRate = 0;
    int channels = 0;
    std::int64_t frames = 0;  // at the input's own rate, as the whole stream decodes
};

// Reads all of `file` as the encoding reads it, keeping no samples: what the check calls clean
// the encoding takes. Throws InputRefusal or std::runtime_error with the encoding's reason.
InputAudioFacts readInputAudio(const std::filesystem::path& file);

}  // namespace tembrix::xwmaconv::pipeline
