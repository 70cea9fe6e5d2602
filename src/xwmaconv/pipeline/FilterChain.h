#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "xwmaconv/codec/PcmAudio.h"

namespace tembrix::xwmaconv::pipeline {

struct AudioFilterGraph;

// Hands out another source's signal (one or two channels at one rate, in 16-bit units) run
// through a chain of FFmpeg's audio filters, written as FFmpeg's filter graphs are
// ("afwtdn,volume=3dB"). Throws std::runtime_error when the chain cannot be set up or fails.
class FilterChain : public codec::PcmSource {
  public:
    // Sees every key and value the filters attach to the frames they hand out, in order.
    using MetadataSink = std::function<void(std::string_view key, std::string_view value)>;

    // `expectedFrames` is what the chain will hand out, as far as it is known ahead (0 if not).
    FilterChain(codec::PcmSource& source, int sampleRate, int channels, const std::string& filters,
                int64_t expectedFrames, MetadataSink metadata = {});
    ~FilterChain() override;
    FilterChain(const FilterChain&) = delete;
    FilterChain& operator=(const FilterChain&) = delete;

    size_t read(codec::PcmAudio& window, size_t frames) override;
    int64_t expectedFrames() const override { return expectedFrames_; }
    // Runs the rest of the signal through, keeping nothing: for chains that only measure.
    void runToEnd();

  private:
    // Feeds one piece of the source, or the end; false once the source has ended.
    bool feed();
    // Appends what the chain hands out now to `window` (nowhere if null); returns how many
    // frames.
    size_t take(codec::PcmAudio* window);

    codec::PcmSource& source_;
    std::unique_ptr<AudioFilterGraph> graph_;
    int64_t expectedFrames_;
    MetadataSink metadata_;
    codec::PcmAudio piece_;
    bool sourceEnded_ = false;
    bool chainEnded_ = false;
};

}  // namespace tembrix::xwmaconv::pipeline
