/*
 * Settles the output format in a fixed order: the bit rate first, then the closest sample rate
 * among the table rows with that bit rate, whose packet size comes along. Channels are limited
 * separately, and each departure from the request adds a notice.
 */
#include "xwmaconv/codec/FormatChoice.h"

#include <algorithm>
#include <array>
#include <cstdlib>

namespace tembrix::xwmaconv::codec {
namespace {

struct Accepted {
    int sampleRate;
    int bitRate;
    int blockAlign;
};

// The rate, bit rate and packet size combinations players accept. A packet holds eight
// frames on average, six at 32000 Hz above 20 kbit/s.
constexpr std::array<Accepted, 17> kAccepted = {{
    {22050, 20000, 929},
    {22050, 32000, 1487},
    {22050, 48000, 2230},
    {22050, 96000, 4459},
    {22050, 192000, 8917},
    {32000, 20000, 1280},
    {32000, 32000, 1536},
    {32000, 48000, 2304},
    {44100, 20000, 929},
    {44100, 32000, 1487},
    {44100, 48000, 2230},
    {44100, 96000, 4459},
    {44100, 192000, 8917},
    {48000, 64000, 2731},
    {48000, 96000, 4096},
    {48000, 160000, 6827},
    {48000, 192000, 8192},
}};
// Each rate here needs at least one row in kAccepted, because nearestCarrier() dereferences its
// match without a check.
constexpr std::array<int, 7> kBitRates = {20000, 32000, 48000, 64000, 96000, 160000, 192000};

// Differences are taken in 64 bits so that a request below a rate doesn't wrap around. A tie keeps
// the lower rate: 40000 is 8000 from both neighbours and gives 32000.
int nearestBitRate(uint32_t requested) {
    int best = kBitRates.front();
    for (int rate : kBitRates)
        if (std::llabs(static_cast<long long>(requested) - rate) <
            std::llabs(static_cast<long long>(requested) - best))
            best = rate;
    return best;
}

const Accepted& nearestCarrier(int sampleRate, int bitRate) {
    const Accepted* best = nullptr;
    for (const Accepted& a : kAccepted) {
        if (a.bitRate != bitRate) continue;
        if (best == nullptr ||
            std::abs(a.sampleRate - sampleRate) < std::abs(best->sampleRate - sampleRate))
            best = &a;
    }
    return *best;
}

}  // namespace

// For example, six channels at 44100 Hz and 70000 bit/s become stereo at 48000 Hz and 64000 bit/s
// with 2731-byte packets, and three notices.
FormatChoice chooseOutputFormat(int inputRate, int inputChannels, uint32_t requestedBitRate) {
    FormatChoice choice;
    const int bitRate = nearestBitRate(requestedBitRate);
    if (static_cast<uint32_t>(bitRate) != requestedBitRate)
        choice.notices.push_back("bit rate " + std::to_string(requestedBitRate) +
                                 " is not available in xWMA; using " + std::to_string(bitRate));
    const Accepted& carrier = nearestCarrier(inputRate, bitRate);
    if (carrier.sampleRate != inputRate)
        choice.notices.push_back("resampling " + std::to_string(inputRate) + " Hz to " +
                                 std::to_string(carrier.sampleRate) + " Hz, the nearest rate " +
                                 "that carries " + std::to_string(bitRate) + " bit/s");
    const int channels = std::min(inputChannels, 2);
    if (channels != inputChannels)
        choice.notices.push_back("mixing " + std::to_string(inputChannels) +
                                 " channels down to stereo");
    choice.format = {carrier.sampleRate, channels, bitRate, carrier.blockAlign};
    return choice;
}

// Both values must match in one row: 44100 Hz with 64000 bit/s is refused, although each appears
// in the table.
bool isAcceptedRatePair(int sampleRate, int bitRate) {
    return std::any_of(kAccepted.begin(), kAccepted.end(), [&](const Accepted& accepted) {
        return accepted.sampleRate == sampleRate && accepted.bitRate == bitRate;
    });
}

}  // namespace tembrix::xwmaconv::codec
