/*
 * Checks how the planner divides a frame into blocks, using a synthetic tone with or without a
 * click. planUpTo() feeds one planner consecutive frames and returns the sizes left by the last
 * plan() call. Those sizes are indices, which StreamParameters::blockLen() turns into sample
 * counts.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "xwmaconv/codec/BlockPlanner.h"
#include "xwmaconv/codec/StreamParameters.h"

namespace tembrix::xwmaconv::codec {
namespace {

constexpr int kRate = 44100;

// Two seconds of a quiet tone, optionally with a loud click at `clickAt`.
PcmAudio toneWithClick(int64_t clickAt) {
    PcmAudio audio;
    audio.sampleRate = kRate;
    std::vector<float> samples(2 * kRate);
    for (size_t i = 0; i < samples.size(); ++i)
        samples[i] = static_cast<float>(500 * std::sin(2 * std::numbers::pi * 440 * i / kRate));
    // A negative position means no click; otherwise clickAt + 30 must stay within the 88200
    // samples, as the index is not checked.
    if (clickAt >= 0)
        for (int64_t i = clickAt; i < clickAt + 30; ++i) samples[static_cast<size_t>(i)] += 20000;
    audio.channels.push_back(std::move(samples));
    return audio;
}

// Plans frames up to the one whose blocks centre on [coreStart, coreStart + N).
std::vector<int> planUpTo(const PcmAudio& audio, const StreamParameters& params,
                          int64_t coreStart) {
    BlockPlanner planner(params);
    std::vector<int> sizes;
    // With coreStart = 10 * frameLen the remainder is 0, so the planner sees eleven frames in
    // order and only the last result stays in sizes.
    for (int64_t start = coreStart % params.frameLen; start <= coreStart; start += params.frameLen)
        planner.plan(audio, start, sizes);
    return sizes;
}

int totalLength(const std::vector<int>& sizes, const StreamParameters& params) {
    int total = 0;
    for (int k : sizes) total += params.blockLen(k);
    return total;
}

TEST(BlockPlanner, KeepsSteadySoundInOneLongBlock) {
    const StreamParameters params = deriveStreamParameters({kRate, 1, 32000, 1487});
    const auto sizes = planUpTo(toneWithClick(-1), params, 10 * params.frameLen);
    EXPECT_EQ(sizes, std::vector<int>{0});
}

TEST(BlockPlanner, SplitsAroundAnAttackAndStillFillsTheFrame) {
    const StreamParameters params = deriveStreamParameters({kRate, 1, 32000, 1487});
    const int64_t core = 10 * params.frameLen;
    const auto sizes = planUpTo(toneWithClick(core + params.frameLen / 2 + 100), params, core);
    EXPECT_GT(sizes.size(), 2u);
    EXPECT_EQ(totalLength(sizes, params), params.frameLen);
    // The block holding the attack is the shortest one.
    const int attack = params.frameLen / 2 + 100;
    // In a 2048-sample frame the attack lies at 1124, so the block holding it must be 256 long,
    // such as the one from 1024 to 1279. Blocks that miss the attack pass whatever their length;
    // the total checked above ensures that one does hold it.
    int pos = 0;
    for (int k : sizes) {
        const bool holdsAttack = pos <= attack && attack < pos + params.blockLen(k);
        EXPECT_TRUE(!holdsAttack || params.blockLen(k) == params.frameLen / 8);
        pos += params.blockLen(k);
    }
}

}  // namespace
}  // namespace tembrix::xwmaconv::codec
