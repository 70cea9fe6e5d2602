#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "xwmaconv/codec/BitWriter.h"
#include "xwmaconv/codec/BlockTransform.h"
#include "xwmaconv/codec/CoefficientCoder.h"
#include "xwmaconv/codec/NoiseShape.h"
#include "xwmaconv/codec/PcmAudio.h"
#include "xwmaconv/codec/StreamParameters.h"

namespace tembrix::xwmaconv::codec {

// One frame: transform, stereo and exponent decisions once, then exact bit counts and the
// bits themselves for any total gain.
class FrameEncoder {
  public:
    // What analyse() works in, of no use once it returns: the frame encoders of a stream share
    // one, so that each of the frames held ahead does not allocate and clear its own.
    struct Workspace {
        std::array<std::vector<double>, 2> coefs;
        std::vector<double> scales;                     // per coefficient: Emax / E
        std::vector<double> sequence;                   // one channel's coded values
        std::array<std::vector<double>, 2> bandPowers;  // signal mean square per high band
        std::vector<double> scalePowers;                // mean (E / Emax)^2 per high band
    };

    // What the frame encoders of a stream code with, the same for every frame: made once for
    // the stream rather than by each of the frames held ahead.
    struct StreamCoding {
        explicit StreamCoding(const StreamParameters& params);

        const StreamParameters& params;
        std::array<CoefficientCoder, 2> coders;  // first channel, side channel
        std::vector<int> codedEnd;               // per block size: first coefficient left out
        bool noiseBands = false;                 // high bands above codedEnd may become noise
        NoiseShape shape;
    };

    FrameEncoder(const StreamCoding& stream, Workspace& work);

    // Analyses the frame whose output covers input samples [frameStart, frameStart + N).
    // `previousSize` is the size index of the block before the frame, `nextSize` that of the
    // block after it.
    void analyse(BlockTransform& transform, const PcmAudio& audio, int64_t frameStart,
                 const std::vector<int>& sizes, int previousSize, int nextSize);

    // Announces the size index of the block after the frame, when it differs from the one
    // analysed with. The windows stay right only if that block is no shorter than the last one.
    void setNextSize(int nextSize) { blocks_[blockCount_ - 1].nextSize = nextSize; }
    // Gains are the frame's: shorter blocks code a little below it (see blockGain()).
    // The smallest gain at which every coefficient quantises to zero.
    int silentGain() const { return silentGain_; }
    // The smallest gain whose levels all fit their escape fields.
    int lowestGain();
    // Exact size in bits, or nothing when a level does not fit its escape field.
    // `reset`: the frame is the first to start in its packet (three size codes).
    std::optional<size_t> cost(int gain, bool reset);
    // Adds no-op fields so that the frame takes at least `minBits` bits.
    void padTo(int gain, bool reset, size_t minBits);
    // Codes no channel at all: the smallest possible frame, decoded as silence.
    void dropChannels() { dropped_ = true; }
    // What the frame adds to the gain the rate control picks for the frames around it: the
    // noise follows the frame's level as far as the stream's noise shape says.
    int gainOffset() const { return gainOffset_; }
    void write(BitWriter& out, int gain, bool reset) const;

  private:
    struct Block {
        int sizeIndex = 0;
        int previousSize = 0;
        int nextSize = 0;
        bool midSide = false;
        bool exponentsCoded = true;  // else the last coded ones apply
        std::array<std::vector<int>, 2> exponents;
        // Coefficient / relative exponent scale, without the zeros that end the sequence.
        std::array<std::vector<double>, 2> normalized;
        std::array<int, 2> length{};  // of the coded sequence, those zeros included
        std::array<std::vector<double>, 2> chunkPeaks;
        std::array<std::vector<int>, 2> noiseLevels;  // per high band (NoiseBands.h)
        std::array<int, 2> padUnits{};
        double peak = 0;
    };

    // The gain written for `block` when the frame's gain is `frameGain`.
    static int blockGain(const Block& block, int frameGain);
    int findSilentGain() const;
    double codedEnergy(const Block& block) const;
    void decideStereo(Block& block);
    void chooseBlockExponents(Block& block);
    void makeRoomForNoise(Block& block, size_t channel) const;
    bool canReuse(const Block& block, const Block& source) const;
    void leaveOutUncoded(const Block& block);
    void normalise(Block& block, int channel, const Block& source);
    size_t chooseNoiseBands(Block& block, size_t channel);
    void keepSequence(Block& block, size_t channel, size_t length);
    template <class Sink>
    bool writeBlock(Sink& out, const Block& block, int gain, bool threeCodes) const;
    template <class Sink>
    bool writeFrame(Sink& out, int gain, bool reset) const;

    std::optional<size_t> countBits(int gain, bool reset) const;

    static constexpr uint32_t kUnknown = 0xFFFFFFFF;
    static constexpr uint32_t kDoesNotFit = 0xFFFFFFFE;

    const StreamParameters& params_;
    const StreamCoding& stream_;
    std::vector<Block> blocks_;
    size_t blockCount_ = 0;
    bool dropped_ = false;
    Workspace& work_;
    std::vector<uint32_t> costByGain_;  // bits without the reset codes, per gain
    int lowestGain_ = 0;                // 0: not known yet
    int gainOffset_ = 0;
    int silentGain_ = 1;  // of the blocks analysed; their peaks do not change afterwards
};

}  // namespace tembrix::xwmaconv::codec
