#include "xwmaconv/codec/WmaEncoder.h"

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <vector>

#include "xwmaconv/codec/BlockPlanner.h"
#include "xwmaconv/codec/BlockTransform.h"
#include "xwmaconv/codec/FrameEncoder.h"
#include "xwmaconv/codec/RateControl.h"

namespace tembrix::xwmaconv::codec {
namespace {

constexpr int kLeadInFrames = 2;
// FFmpeg's command line misplaces the timestamps of a stream shorter than five frames; the
// shortest inputs get a little more trailing silence instead.
constexpr int64_t kMinFrames = 5;
// Frames analysed ahead of the one being written, for the rate control.
constexpr size_t kLookahead = 12;
// Input held past the start of the next frame to analyse, in frames: its blocks reach two
// frames on, the block plan for the frame after it half a frame further.
constexpr int64_t kSignalAhead = 3;
// Size index of a quarter-frame block.
constexpr int kQuarterSize = 2;
// Gain block plans are compared at before the first frame is written.
constexpr int kStartGain = 60;

// Analyses frames in order into a window of reusable frame encoders. Only the few frames of
// input around the next frame to analyse are held, read from the source as the frames advance.
class FrameQueue {
  public:
    FrameQueue(PcmSource& source, const StreamParameters& params)
        : source_(source),
          params_(params),
          planner_(params),
          transform_(params.frameLen, params.blockLen(params.blockSizeCount - 1)),
          coding_(params) {
        audio_.sampleRate = params.sampleRate;
        audio_.channels.resize(static_cast<size_t>(params.channels));
        readUpTo(frameStart(1) + kSignalAhead * params_.frameLen);
        planner_.plan(audio_, coreStart(0), nextSizes_);
    }

    // True while the input reaches into the next frame to push, and for the few frames every
    // stream has at least. The output of frame f covers input [(f - 2) N, (f - 1) N).
    bool inputLeft() {
        readUpTo(frameStart(next_ + 1) + kSignalAhead * params_.frameLen);
        if (!ended_) return true;
        const int64_t n = params_.frameLen;
        return next_ < std::max((audio_.end() + n - 1) / n + kLeadInFrames, kMinFrames);
    }

    void push() {
        std::swap(sizes_, nextSizes_);
        std::unique_ptr<FrameEncoder> frame = std::move(ahead_);
        planNext();
        // The frame analysed ahead assumed a next block no shorter than its own last one.
        if (frame && nextSizes_.front() <= sizes_.back()) {
            frame->setNextSize(nextSizes_.front());
        } else {
            if (!frame) frame = spareFrame();
            frame->analyse(transform_, audio_, frameStart(next_), sizes_, previousSize_,
                           nextSizes_.front());
        }
        previousSize_ = sizes_.back();
        frames_.push_back(std::move(frame));
        ++next_;
        // The next frame's blocks start half a block before it at the earliest.
        audio_.discardBefore(frameStart(next_) - params_.frameLen);
    }

    void pop() {
        spare_.push_back(std::move(frames_.front()));
        frames_.erase(frames_.begin());
    }

    // The gain the frames are being written at, before each frame's own offset: block plans
    // are compared there.
    void setCurrentGain(int gain) { currentGain_ = gain; }

    bool empty() const { return frames_.empty(); }
    size_t size() const { return frames_.size(); }
    // Frames read from the source.
    int64_t inputFrames() const { return audio_.end(); }
    // The analysed frames, oldest first.
    std::span<const std::unique_ptr<FrameEncoder>> window() const { return frames_; }

  private:
    // Frame f's output covers input [(f - 2) N, (f - 1) N); its blocks centre half a frame on.
    int64_t frameStart(int64_t f) const { return (f - kLeadInFrames) * params_.frameLen; }
    int64_t coreStart(int64_t f) const { return frameStart(f) + params_.frameLen / 2; }

    std::unique_ptr<FrameEncoder> spareFrame() {
        if (spare_.empty()) return std::make_unique<FrameEncoder>(coding_, work_);
        std::unique_ptr<FrameEncoder> frame = std::move(spare_.back());
        spare_.pop_back();
        return frame;
    }

    // Plans the frame after the one being pushed. Where the planner finds no attack, one long
    // block competes with four quarter blocks: whichever codes in fewer bits at the current
    // gain (at about the same noise, see FrameEncoder) is kept, analysed ahead.
    void planNext() {
        planner_.plan(audio_, coreStart(next_ + 1), nextSizes_);
        if (nextSizes_.size() != 1 || params_.blockSizeCount <= kQuarterSize) return;
        const std::vector<int> quarters(4, kQuarterSize);
        std::unique_ptr<FrameEncoder> whole = analysedAhead(nextSizes_);
        std::unique_ptr<FrameEncoder> split = analysedAhead(quarters);
        if (cheaper(*split, *whole)) {
            nextSizes_ = quarters;
            std::swap(whole, split);
        }
        ahead_ = std::move(whole);
        spare_.push_back(std::move(split));
    }

    // Analysed as frame next_ + 1, assuming the block after it is as long as its last one.
    std::unique_ptr<FrameEncoder> analysedAhead(const std::vector<int>& sizes) {
        std::unique_ptr<FrameEncoder> frame = spareFrame();
        frame->analyse(transform_, audio_, frameStart(next_ + 1), sizes, sizes_.back(),
                       sizes.back());
        return frame;
    }

    bool cheaper(FrameEncoder& a, FrameEncoder& b) const {
        const auto costAt = [this](FrameEncoder& frame) {
            const int gain = currentGain_ + frame.gainOffset();
            return frame.cost(std::clamp(gain, 1, frame.silentGain()), false);
        };
        const auto bitsA = costAt(a), bitsB = costAt(b);
        return bitsA && (!bitsB || *bitsA < *bitsB);
    }

    void readUpTo(int64_t end) {
        while (!ended_ && audio_.end() < end)
            ended_ = source_.read(audio_, static_cast<size_t>(end - audio_.end())) == 0;
    }

    PcmSource& source_;
    PcmAudio audio_;
    bool ended_ = false;
    const StreamParameters& params_;
    BlockPlanner planner_;
    BlockTransform transform_;
    const FrameEncoder::StreamCoding coding_;
    FrameEncoder::Workspace work_;
    std::vector<std::unique_ptr<FrameEncoder>> frames_;
    std::vector<std::unique_ptr<FrameEncoder>> spare_;
    std::unique_ptr<FrameEncoder> ahead_;  // frame next_, when already analysed
    int currentGain_ = kStartGain;
    std::vector<int> sizes_, nextSizes_;
    int previousSize_ = 0;
    int64_t next_ = 0;
};

}  // namespace

EncodedStream encodeAudio(PcmSource& source, const StreamParameters& params,
                          const PacketSink& sink) {
    FrameQueue queue(source, params);
    const int64_t expected = source.expectedFrames();
    const int64_t frames =
        std::max((expected + params.frameLen - 1) / params.frameLen + kLeadInFrames, kMinFrames);
    RateControl rate(params, frameTargetBits(params, expected, frames));
    PacketWriter packets(params, sink);
    for (;;) {
        while (queue.size() < kLookahead && queue.inputLeft()) queue.push();
        // A last packet that would hold only the end of a frame gets one more frame.
        if (queue.empty() && !packets.lastFrameWhole()) queue.push();
        if (queue.empty()) break;

        const size_t startBit = packets.position();
        const RateControl::FrameLimits limits = rate.limitsAt(startBit);
        const auto window = queue.window();
        const int gain = rate.chooseGain(window, limits);
        FrameEncoder& frame = *window.front();
        queue.setCurrentGain(gain - frame.gainOffset());
        const size_t bits = frame.cost(gain, limits.reset).value_or(limits.maxBits + 1);
        if (bits > limits.maxBits)
            frame.dropChannels();
        else if (bits < limits.minBits)
            frame.padTo(gain, limits.reset, limits.minBits);
        frame.write(packets.stream(), gain, limits.reset);
        const size_t written = packets.position() - startBit;
        if (written > limits.maxBits) throw std::logic_error("frame exceeds its packet limits");
        packets.endFrame();
        rate.frameWritten(startBit, written);
        queue.pop();
    }
    return {packets.finish(), queue.inputFrames()};
}

}  // namespace tembrix::xwmaconv::codec
