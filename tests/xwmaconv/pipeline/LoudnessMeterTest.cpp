#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <tuple>

#include "xwmaconv/pipeline/LoudnessMeter.h"

namespace tembrix::xwmaconv::pipeline {
namespace {

constexpr int kRate = 44100;

// Three seconds of a sine of `amplitude` (share of full scale) at `frequency`, starting at
// `phase`, in the meter's 16-bit units; faded in and out over a tenth of a second, so that
// no edge rings.
codec::PcmAudio sine(double frequency, double amplitude, double phase) {
    codec::PcmAudio audio;
    audio.sampleRate = kRate;
    audio.channels.resize(1);
    const int length = 3 * kRate;
    const int fade = kRate / 10;
    for (int i = 0; i < length; ++i) {
        const double edge = std::min({1.0, double(i) / fade, double(length - 1 - i) / fade});
        audio.channels[0].push_back(
            static_cast<float>(32768.0 * amplitude * edge *
                               std::sin(2 * std::numbers::pi * frequency * i / kRate + phase)));
    }
    return audio;
}

double decibels(double share) {
    return 20 * std::log10(share);
}

// The true peak is the signal's between the samples: a sine at a quarter of the rate, its
// samples off the crests, peaks 3 dB over its samples; a slow sine's samples hold its peak.
TEST(LoudnessMeter, TheTruePeakLiesBetweenTheSamples) {
    const struct {
        const char* name;
        double frequency;
        double phase;
        double samplePeakDb;
    } cases[] = {
        {"a quarter of the rate, samples half way up", kRate / 4.0, std::numbers::pi / 4,
         decibels(0.5 * std::numbers::sqrt2 / 2)},
        {"1 kHz", 1000.0, 0.0, decibels(0.5)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LoudnessMeter meter(kRate, 1, true);
        meter.add(sine(c.frequency, 0.5, c.phase), 0);
        ASSERT_TRUE(meter.integratedLoudness());
        EXPECT_NEAR(decibels(meter.samplePeak()), c.samplePeakDb, 0.01);
        EXPECT_NEAR(meter.truePeakDb(), decibels(0.5), 0.1);
    }
}

// Filters before the meter change what is measured, not the sample peak of what was added.
TEST(LoudnessMeter, FiltersBeforeTheMeterChangeWhatItMeasures) {
    const codec::PcmAudio tone = sine(1000.0, 0.5, 0.0);
    LoudnessMeter plain(kRate, 1);
    LoudnessMeter lowered(kRate, 1, false, "volume=-6dB");
    plain.add(tone, 0);
    lowered.add(tone, 0);
    const auto plainLoudness = plain.integratedLoudness();
    const auto loweredLoudness = lowered.integratedLoudness();
    ASSERT_TRUE(plainLoudness && loweredLoudness);
    EXPECT_NEAR(*loweredLoudness, *plainLoudness - 6, 0.01);
    EXPECT_DOUBLE_EQ(lowered.samplePeak(), plain.samplePeak());
}

// However the signal is handed over, whole, in short pieces or as the new end of a window that
// grows, the meter measures the same samples once each, in order.
TEST(LoudnessMeter, HowTheSignalIsHandedOverChangesNothing) {
    const codec::PcmAudio tone = sine(kRate / 4.0, 0.5, std::numbers::pi / 4);
    const auto measure = [&](size_t piece, bool growing) {
        LoudnessMeter meter(kRate, 1, true);
        codec::PcmAudio window;
        window.sampleRate = kRate;
        window.channels.resize(1);
        for (size_t at = 0; at < tone.frameCount(); at += piece) {
            const size_t end = std::min(at + piece, tone.frameCount());
            if (!growing) window.channels[0].clear();
            const size_t from = window.frameCount();
            window.channels[0].insert(window.channels[0].end(), tone.channels[0].begin() + at,
                                      tone.channels[0].begin() + end);
            meter.add(window, from);
        }
        const auto loudness = meter.integratedLoudness();
        return std::tuple{loudness.value_or(NAN), meter.samplePeak(), meter.truePeakDb()};
    };
    const auto whole = measure(tone.frameCount(), false);
    const struct {
        const char* name;
        size_t piece;
        bool growing;
    } cases[] = {
        {"pieces of 1000 frames", 1000, false},
        {"pieces of 5000 frames", 5000, false},
        {"a window grown by 3000 frames at a time", 3000, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto result = measure(c.piece, c.growing);
        EXPECT_DOUBLE_EQ(std::get<0>(result), std::get<0>(whole));
        EXPECT_DOUBLE_EQ(std::get<1>(result), std::get<1>(whole));
        EXPECT_DOUBLE_EQ(std::get<2>(result), std::get<2>(whole));
    }
}

}  // namespace
}  // namespace tembrix::xwmaconv::pipeline
