#include "xwmaconv/codec/FrameEncoder.h"

#include <algorithm>
#include <cmath>

#include "xwmaconv/codec/CodecTables.h"
#include "xwmaconv/codec/CodedBandwidth.h"
#include "xwmaconv/codec/ExponentCoder.h"
#include "xwmaconv/codec/NoiseBands.h"
#include "xwmaconv/codec/NoiseShape.h"

namespace tembrix::xwmaconv::codec {
namespace {

// Frame levels are measured from this one, so that gains and their offsets stay in range.
constexpr double kReferenceLevelDb = 90;
constexpr int kGainChunk = 127;
constexpr size_t kMaxCachedGain = 1024;
// Largest difference, in exponent units, between a block's own exponents and reused ones.
constexpr int kReuseTolerance = 3;
// A block of half the length spreads the same quantiser step's error over half the samples,
// doubling its noise power (3 dB); its gain is lowered by that much, so that every block of
// a frame leaves about the same noise.
constexpr int kGainPerHalving = 3;

double computeInverseStep(int gain) {
    return std::pow(10.0, -gain / 20.0);
}

// 10^(-gain/20), from a table for the gains frames use: the rate control and the escape
// search ask for the same few gains thousands of times.
double inverseStep(int gain) {
    static const std::array<double, 256> kSteps = [] {
        std::array<double, 256> steps{};
        for (size_t g = 0; g < steps.size(); ++g)
            steps[g] = computeInverseStep(static_cast<int>(g));
        return steps;
    }();
    if (gain < 0 || static_cast<size_t>(gain) >= kSteps.size()) return computeInverseStep(gain);
    return kSteps[static_cast<size_t>(gain)];
}

// 10^(d/16) for exponent differences d >= 0: the scale of a band below the loudest one.
double relativeScale(int difference) {
    static const std::array<double, 256> kScales = [] {
        std::array<double, 256> scales{};
        for (size_t d = 0; d < scales.size(); ++d) scales[d] = std::pow(10.0, d / 16.0);
        return scales;
    }();
    return kScales[static_cast<size_t>(difference)];
}

std::array<CoefficientCoder, 2> makeCoders(const StreamParameters& p) {
    const auto pair = static_cast<size_t>(p.coefTablePair);
    return {CoefficientCoder(kCoefficientTables[2 * pair], p.frameLenBits),
            CoefficientCoder(kCoefficientTables[2 * pair + 1], p.frameLenBits)};
}

}  // namespace

FrameEncoder::StreamCoding::StreamCoding(const StreamParameters& streamParams)
    : params(streamParams),
      coders(makeCoders(streamParams)),
      noiseBands(usesNoiseBands(streamParams)),
      shape(noiseShape(streamParams)) {
    const double edge = codedBandwidth(params);
    for (int k = 0; k < params.blockSizeCount; ++k) {
        const double bins = 2.0 * edge * params.blockLen(k) / params.sampleRate;
        codedEnd.push_back(
            std::min(params.coefsEnd[static_cast<size_t>(k)], static_cast<int>(std::lround(bins))));
    }
}

FrameEncoder::FrameEncoder(const StreamCoding& stream, Workspace& work)
    : params_(stream.params), stream_(stream), work_(work) {
    const auto channels = static_cast<size_t>(params_.channels);
    const auto frameLen = static_cast<size_t>(params_.frameLen);
    for (size_t c = 0; c < channels; ++c)
        if (work_.coefs[c].size() < frameLen) work_.coefs[c].resize(frameLen);
    if (work_.scales.size() < frameLen) work_.scales.resize(frameLen);
    if (work_.sequence.size() < frameLen) work_.sequence.resize(frameLen);
}

void FrameEncoder::analyse(BlockTransform& transform, const PcmAudio& audio, int64_t frameStart,
                           const std::vector<int>& sizes, int previousSize, int nextSize) {
    dropped_ = false;
    costByGain_.clear();
    lowestGain_ = 0;
    blockCount_ = sizes.size();
    // Grown as plans need: most frames are one block or a few.
    if (blocks_.size() < blockCount_) blocks_.resize(blockCount_);
    size_t exponentSource = 0;
    int pos = 0;
    double energy = 0;
    for (size_t i = 0; i < sizes.size(); ++i) {
        Block& block = blocks_[i];
        block.sizeIndex = sizes[i];
        block.previousSize = i == 0 ? previousSize : sizes[i - 1];
        block.nextSize = i + 1 == sizes.size() ? nextSize : sizes[i + 1];
        block.padUnits = {0, 0};
        const int b = params_.blockLen(block.sizeIndex);
        const int64_t start = frameStart + params_.frameLen / 2 + pos - b / 2;
        for (int c = 0; c < params_.channels; ++c) {
            const auto channel = static_cast<size_t>(c);
            transform.forward(audio, channel, start, b, params_.blockLen(block.previousSize),
                              params_.blockLen(block.nextSize), work_.coefs[channel].data());
        }
        energy += codedEnergy(block);
        decideStereo(block);
        leaveOutUncoded(block);
        chooseBlockExponents(block);
        // Short blocks after the first of a frame reuse its exponents when the spectral shape
        // has not changed much: the bits go to the coefficients instead.
        block.exponentsCoded =
            i == 0 || block.sizeIndex == 0 || !canReuse(block, blocks_[exponentSource]);
        if (block.exponentsCoded) exponentSource = i;
        for (int c = 0; c < params_.channels; ++c) {
            const auto channel = static_cast<size_t>(c);
            normalise(block, c, blocks_[exponentSource]);
            keepSequence(block, channel, chooseNoiseBands(block, channel));
        }
        block.peak = 0;
        for (int c = 0; c < params_.channels; ++c) {
            const auto channel = static_cast<size_t>(c);
            CoefficientCoder::findChunkPeaks(block.normalized[channel], block.chunkPeaks[channel]);
            for (double v : block.chunkPeaks[channel]) block.peak = std::max(block.peak, v);
        }
        pos += b;
    }
    const double level = 10 * std::log10(1 + energy / (params_.channels * stream_.codedEnd[0]));
    gainOffset_ =
        static_cast<int>(std::lround(stream_.shape.temporal * (level - kReferenceLevelDb)));
    silentGain_ = findSilentGain();
}

// The energy of the coefficients the block codes, in the units of a full-length block (a block
// of half the length has half the energy per coefficient).
double FrameEncoder::codedEnergy(const Block& block) const {
    const auto end = static_cast<size_t>(stream_.codedEnd[static_cast<size_t>(block.sizeIndex)]);
    double energy = 0;
    for (int c = 0; c < params_.channels; ++c)
        for (size_t i = 0; i < end; ++i)
            energy +=
                work_.coefs[static_cast<size_t>(c)][i] * work_.coefs[static_cast<size_t>(c)][i];
    return energy * (1 << block.sizeIndex);
}

// Mid/side pays when it concentrates the energy: compare, band by band, the product of the
// two channels' energies for left/right and for an orthonormal mid/side pair.
void FrameEncoder::decideStereo(Block& block) {
    block.midSide = false;
    if (params_.channels != 2) return;
    const auto& bands = params_.exponentBands[static_cast<size_t>(block.sizeIndex)];
    const auto end = static_cast<size_t>(stream_.codedEnd[static_cast<size_t>(block.sizeIndex)]);
    double leftRight = 0, midSide = 0;
    size_t pos = 0;
    for (int width : bands) {
        double l = 1, r = 1, m = 1, s = 1;
        for (size_t i = pos; i < std::min(pos + static_cast<size_t>(width), end); ++i) {
            const double a = work_.coefs[0][i], b = work_.coefs[1][i];
            l += a * a;
            r += b * b;
            m += 0.5 * (a + b) * (a + b);
            s += 0.5 * (a - b) * (a - b);
        }
        leftRight += std::log(l * r);
        midSide += std::log(m * s);
        pos += static_cast<size_t>(width);
    }
    if (midSide >= leftRight) return;
    block.midSide = true;
    const int b = params_.blockLen(block.sizeIndex);
    for (size_t i = 0; i < static_cast<size_t>(b); ++i) {
        const double a = work_.coefs[0][i], c = work_.coefs[1][i];
        work_.coefs[0][i] = 0.5 * (a + c);
        work_.coefs[1][i] = 0.5 * (a - c);
    }
}

// Notes the level of every high band above the coded edge where the encoder uses noise bands
// (the noise candidates; bands the coded range reaches are coded as they are), then zeroes
// everything above the edge.
void FrameEncoder::leaveOutUncoded(const Block& block) {
    const auto k = static_cast<size_t>(block.sizeIndex);
    const auto b = static_cast<size_t>(params_.blockLen(block.sizeIndex));
    const auto end = static_cast<size_t>(stream_.codedEnd[k]);
    for (int c = 0; c < params_.channels; ++c) {
        auto& coefs = work_.coefs[static_cast<size_t>(c)];
        auto& powers = work_.bandPowers[static_cast<size_t>(c)];
        powers.clear();
        auto pos = static_cast<size_t>(params_.highBandStart[k]);
        for (int width : params_.highBands[k]) {
            const auto w = static_cast<size_t>(width);
            double sum = 0;
            if (stream_.noiseBands && pos >= end)
                for (size_t i = pos; i < pos + w; ++i) sum += coefs[i] * coefs[i];
            powers.push_back(sum / static_cast<double>(w));
            pos += w;
        }
        std::fill(coefs.begin() + static_cast<std::ptrdiff_t>(end),
                  coefs.begin() + static_cast<std::ptrdiff_t>(b), 0.0);
    }
}

void FrameEncoder::chooseBlockExponents(Block& block) {
    const auto& bands = params_.exponentBands[static_cast<size_t>(block.sizeIndex)];
    const auto b = static_cast<size_t>(params_.blockLen(block.sizeIndex));
    for (int c = 0; c < params_.channels; ++c) {
        const auto channel = static_cast<size_t>(c);
        chooseExponents(std::span<const double>(work_.coefs[channel].data(), b), bands,
                        stream_.shape.spectral, block.exponents[channel]);
        makeRoomForNoise(block, channel);
    }
}

namespace {

// Exponent that applies to coefficient `position` of a block of size index `sizeIndex`,
// taken from exponents coded for bands `bands` of size index `codedSize`.
int exponentAt(const std::vector<int>& exponents, const std::vector<int>& bands, int codedSize,
               int sizeIndex, int position) {
    const int mapped = (position << sizeIndex) >> codedSize;
    int end = 0;
    for (size_t j = 0; j < bands.size(); ++j) {
        end += bands[j];
        if (mapped < end) return exponents[j];
    }
    return exponents.back();
}

// The first position of a block of size index `sizeIndex` that maps at or past `bandEnd` of
// the bands coded for size index `codedSize` (see exponentAt()).
size_t firstPositionAt(int bandEnd, int sizeIndex, int codedSize) {
    const int scaled = bandEnd << codedSize;
    return static_cast<size_t>((scaled + (1 << sizeIndex) - 1) >> sizeIndex);
}

int top(const std::vector<int>& exponents) {
    return *std::max_element(exponents.begin(), exponents.end());
}

}  // namespace

// The first noise level field reaches only so high above the exponents of its band: where a
// high band is louder, the exponents of the bands above the coded edge are raised to meet
// it. Nothing is coded there, so only the noise bands' reference changes.
void FrameEncoder::makeRoomForNoise(Block& block, size_t channel) const {
    auto& exponents = block.exponents[channel];
    const std::optional<int> floor = noiseExponentFloor(work_.bandPowers[channel], top(exponents));
    if (!floor) return;
    const auto k = static_cast<size_t>(block.sizeIndex);
    const auto& bands = params_.exponentBands[k];
    size_t first = 0;
    for (int pos = 0; first < bands.size() && pos < stream_.codedEnd[k]; ++first)
        pos += bands[first];
    raiseExponentsFrom(exponents, first, *floor);
}

bool FrameEncoder::canReuse(const Block& block, const Block& source) const {
    const auto& bands = params_.exponentBands[static_cast<size_t>(block.sizeIndex)];
    const auto& sourceBands = params_.exponentBands[static_cast<size_t>(source.sizeIndex)];
    for (int c = 0; c < params_.channels; ++c) {
        const auto& wanted = block.exponents[static_cast<size_t>(c)];
        const auto& coded = source.exponents[static_cast<size_t>(c)];
        const int wantedTop = top(wanted), codedTop = top(coded);
        int pos = 0;
        for (size_t j = 0; j < bands.size(); ++j) {
            const int reused =
                exponentAt(coded, sourceBands, source.sizeIndex, block.sizeIndex, pos) - codedTop;
            if (std::abs((wanted[j] - wantedTop) - reused) > kReuseTolerance) return false;
            pos += bands[j];
        }
    }
    return true;
}

void FrameEncoder::normalise(Block& block, int channel, const Block& source) {
    const auto c = static_cast<size_t>(channel);
    const auto& exponents = source.exponents[c];
    const auto& sourceBands = params_.exponentBands[static_cast<size_t>(source.sizeIndex)];
    const int highest = top(exponents);
    const auto end = static_cast<size_t>(params_.coefsEnd[static_cast<size_t>(block.sizeIndex)]);
    auto& normalized = work_.sequence;
    // Positions map onto the coded bands in order, so each band covers one run of positions;
    // the last band covers all the rest.
    size_t i = 0;
    int bandEnd = 0;
    for (size_t band = 0; band < sourceBands.size() && i < end; ++band) {
        bandEnd += sourceBands[band];
        const size_t stop =
            band + 1 == sourceBands.size()
                ? end
                : std::min(end, firstPositionAt(bandEnd, block.sizeIndex, source.sizeIndex));
        if (i >= stop) continue;
        const double scale = relativeScale(highest - exponents[band]);
        for (; i < stop; ++i) {
            work_.scales[i] = scale;
            normalized[i] = work_.coefs[c][i] * scale;
        }
    }
}

// Picks the noise bands and their levels from the exponents in force (normalise() has set
// the scales), then takes the noise bands out of the coded sequence; returns its length.
size_t FrameEncoder::chooseNoiseBands(Block& block, size_t channel) {
    const auto k = static_cast<size_t>(block.sizeIndex);
    const auto& widths = params_.highBands[k];
    const auto start = static_cast<size_t>(params_.highBandStart[k]);
    const auto end = static_cast<size_t>(params_.coefsEnd[k]);
    auto& levels = block.noiseLevels[channel];
    if (!stream_.noiseBands) {
        levels.assign(widths.size(), kCodedBand);
        return end;
    }
    work_.scalePowers.clear();
    for (size_t j = 0, pos = start; j < widths.size(); ++j) {
        const auto w = static_cast<size_t>(widths[j]);
        double sum = 0;
        for (size_t i = pos; i < pos + w; ++i) sum += 1.0 / (work_.scales[i] * work_.scales[i]);
        work_.scalePowers.push_back(sum / static_cast<double>(w));
        pos += w;
    }
    chooseNoiseLevels(work_.bandPowers[channel], work_.scalePowers,
                      params_.blockLen(block.sizeIndex), levels);
    auto& normalized = work_.sequence;
    size_t kept = start, read = start;
    for (size_t j = 0; j < widths.size(); ++j) {
        const auto w = static_cast<size_t>(widths[j]);
        if (levels[j] == kCodedBand) {
            std::copy(normalized.begin() + static_cast<std::ptrdiff_t>(read),
                      normalized.begin() + static_cast<std::ptrdiff_t>(read + w),
                      normalized.begin() + static_cast<std::ptrdiff_t>(kept));
            kept += w;
        }
        read += w;
    }
    return widths.empty() ? end : kept;
}

// Above the coded edge a block is mostly zeros: the block keeps only the values before the
// last run of them, and the length, which is what tells the coder of that run. A window of
// frames held ahead takes that much less memory.
void FrameEncoder::keepSequence(Block& block, size_t channel, size_t length) {
    size_t held = length;
    while (held > 0 && work_.sequence[held - 1] == 0.0) --held;
    block.normalized[channel].assign(work_.sequence.begin(),
                                     work_.sequence.begin() + static_cast<std::ptrdiff_t>(held));
    block.length[channel] = static_cast<int>(length);
}

int FrameEncoder::blockGain(const Block& block, int frameGain) {
    return std::max(1, frameGain - kGainPerHalving * block.sizeIndex);
}

int FrameEncoder::findSilentGain() const {
    int highest = 1;
    for (size_t i = 0; i < blockCount_; ++i) {
        const Block& block = blocks_[i];
        if (block.peak < 0.5) continue;
        const int silent = static_cast<int>(std::ceil(20.0 * std::log10(2.0 * block.peak))) + 1;
        highest = std::max(highest, silent + kGainPerHalving * block.sizeIndex);
    }
    return highest;
}

// Levels up to the largest table level never need an escape, and every escape field is
// wider than that, so only each block's peak decides whether a gain can be coded.
int FrameEncoder::lowestGain() {
    if (lowestGain_ == 0) {
        auto fits = [this](int frameGain) {
            for (size_t i = 0; i < blockCount_; ++i) {
                const int gain = blockGain(blocks_[i], frameGain);
                if (std::llround(blocks_[i].peak * inverseStep(gain)) >=
                    (int64_t{1} << escapeLevelBits(gain)))
                    return false;
            }
            return true;
        };
        const int highest = silentGain();
        int gain = 1;
        while (gain < highest && !fits(gain)) ++gain;
        lowestGain_ = gain;
    }
    return lowestGain_;
}

template <class Sink>
bool FrameEncoder::writeBlock(Sink& out, const Block& block, int frameGain, bool threeCodes) const {
    const int gain = blockGain(block, frameGain);
    const int codeBits = params_.sizeCodeBits;
    if (threeCodes) {
        out.put(static_cast<uint32_t>(block.previousSize), codeBits);
        out.put(static_cast<uint32_t>(block.sizeIndex), codeBits);
    }
    out.put(static_cast<uint32_t>(block.nextSize), codeBits);
    if (params_.channels == 2) out.put(block.midSide ? 1u : 0u, 1);
    for (int c = 0; c < params_.channels; ++c) out.put(dropped_ ? 0u : 1u, 1);
    if (dropped_) return true;

    for (int rest = gain - 1;; rest -= kGainChunk) {
        out.put(static_cast<uint32_t>(std::min(rest, kGainChunk)), 7);
        if (rest < kGainChunk) break;
    }
    if (params_.noiseCoding) {
        for (int c = 0; c < params_.channels; ++c)
            writeNoiseFlags(out, std::span<const int>(block.noiseLevels[static_cast<size_t>(c)]));
        for (int c = 0; c < params_.channels; ++c)
            writeNoiseLevels(out, std::span<const int>(block.noiseLevels[static_cast<size_t>(c)]));
    }
    if (block.sizeIndex != 0) out.put(block.exponentsCoded ? 1u : 0u, 1);
    if (block.exponentsCoded)
        for (int c = 0; c < params_.channels; ++c)
            writeExponents(out, block.exponents[static_cast<size_t>(c)]);

    const int escapeBits = escapeLevelBits(gain);
    const double step = inverseStep(gain);
    for (int c = 0; c < params_.channels; ++c) {
        const auto channel = static_cast<size_t>(c);
        const CoefficientCoder& coder = stream_.coders[c == 1 && block.midSide ? 1 : 0];
        if (!coder
                 .write(out, block.normalized[channel], block.length[channel],
                        block.chunkPeaks[channel], step, escapeBits, block.padUnits[channel])
                 .fits)
            return false;
    }
    return true;
}

template <class Sink>
bool FrameEncoder::writeFrame(Sink& out, int gain, bool reset) const {
    for (size_t i = 0; i < blockCount_; ++i)
        if (!writeBlock(out, blocks_[i], gain, reset && i == 0)) return false;
    return true;
}

std::optional<size_t> FrameEncoder::countBits(int gain, bool reset) const {
    BitCounter counter;
    if (!writeFrame(counter, gain, reset)) return std::nullopt;
    return counter.bitCount();
}

std::optional<size_t> FrameEncoder::cost(int gain, bool reset) {
    const auto index = static_cast<size_t>(gain);
    if (dropped_ || index >= kMaxCachedGain) return countBits(gain, reset);
    if (costByGain_.size() <= index) costByGain_.resize(index + 1, kUnknown);
    if (costByGain_[index] == kUnknown) {
        const auto bits = countBits(gain, false);
        costByGain_[index] = bits ? static_cast<uint32_t>(*bits) : kDoesNotFit;
    }
    if (costByGain_[index] == kDoesNotFit) return std::nullopt;
    // The three-code form adds the previous and the current size code.
    return costByGain_[index] + (reset ? 2u * static_cast<uint32_t>(params_.sizeCodeBits) : 0u);
}

void FrameEncoder::padTo(int gain, bool reset, size_t minBits) {
    costByGain_.clear();
    for (size_t i = blockCount_; i-- > 0 && !dropped_;) {
        Block& block = blocks_[i];
        const int codedGain = blockGain(block, gain);
        const int escapeBits = escapeLevelBits(codedGain);
        const double step = inverseStep(codedGain);
        for (int c = params_.channels; c-- > 0;) {
            const size_t now = countBits(gain, reset).value_or(minBits);
            if (now >= minBits) return;
            const auto channel = static_cast<size_t>(c);
            const CoefficientCoder& coder = stream_.coders[c == 1 && block.midSide ? 1 : 0];
            BitCounter scratch;
            const int zeros = coder
                                  .write(scratch, block.normalized[channel], block.length[channel],
                                         block.chunkPeaks[channel], step, escapeBits, 0)
                                  .zeroPositions;
            const auto unit = static_cast<size_t>(coder.padUnitBits(escapeBits));
            // One unit more than the deficit: filling every trailing position drops the
            // end-of-block code.
            const auto units = static_cast<int>((minBits - now + unit - 1) / unit) + 1;
            block.padUnits[channel] = std::min(units, zeros);
        }
    }
}

void FrameEncoder::write(BitWriter& out, int gain, bool reset) const {
    writeFrame(out, gain, reset);
}

}  // namespace tembrix::xwmaconv::codec
