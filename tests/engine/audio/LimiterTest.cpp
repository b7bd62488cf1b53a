// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>
#include <vector>

#include "engine/audio/Limiter.h"

using namespace engine;

namespace {

constexpr int kRate = 44100;
// As linear amplitudes, −1.5 dB is about 0.841 and −6 dB about 0.501; the expected values below
// rest on these two.
const float kCeiling = std::pow(10.0f, -1.5f / 20.0f);
const float kThreshold = std::pow(10.0f, -6.0f / 20.0f);

// Stereo frames with the same value in both channels.
std::vector<float> stereo(const std::vector<float>& mono) {
    std::vector<float> out;
    for (const float v : mono) out.insert(out.end(), {v, v});
    return out;
}

std::vector<float> sine(double hz, float amplitude, double seconds) {
    std::vector<float> out(static_cast<std::size_t>(seconds * kRate));
    for (std::size_t i = 0; i < out.size(); ++i)
        out[i] = amplitude * static_cast<float>(std::sin(2 * std::numbers::pi * hz * i / kRate));
    return out;
}

float peakOf(const std::vector<float>& samples) {
    float p = 0;
    for (const float s : samples) p = std::max(p, std::abs(s));
    return p;
}

// Limited in blocks of `blockFrames` stereo frames.
std::vector<float> limited(std::vector<float> samples, std::size_t blockFrames = 1024) {
    Limiter limiter({});
    // Counted in samples, two per frame, so a block border never splits a left and right pair.
    const std::size_t block = 2 * blockFrames;
    for (std::size_t at = 0; at < samples.size(); at += block)
        limiter.process(
            std::span<float>(samples).subspan(at, std::min(block, samples.size() - at)));
    return samples;
}

}  // namespace

TEST(Limiter, SoundUnderTheThresholdPassesUnchangedAFewMillisecondsLate) {
    Limiter limiter({});
    EXPECT_EQ(limiter.latencyFrames(), 225u);  // 5 ms and the true-peak reading
    const std::vector<float> in = stereo(sine(440, 0.49f, 0.2));
    std::vector<float> out = in;
    limiter.process(out);
    const std::size_t lag = 2 * limiter.latencyFrames();
    for (std::size_t i = 0; i < lag; ++i) ASSERT_EQ(out[i], 0.0f);
    for (std::size_t i = lag; i < out.size(); ++i) ASSERT_EQ(out[i], in[i - lag]) << i;
}

TEST(Limiter, NothingItLetsOutReachesTheCeiling) {
    std::mt19937 random(3);
    std::uniform_real_distribution<float> noise(-4.0f, 4.0f);
    std::vector<float> loudNoise(kRate / 2);
    for (float& s : loudNoise) s = noise(random);
    std::vector<float> spike(kRate / 10, 0.0f);
    // Half-way through 4410 frames, so far more than the 220 frames of delay follow and the spike
    // does come out.
    spike[kRate / 20] = 10.0f;
    std::vector<float> step(kRate / 10, 0.0f);
    std::fill(step.begin() + kRate / 20, step.end(), 3.0f);
    std::vector<float> bursts;  // loud, quiet, loud again before the gain is back
    for (int i = 0; i < 6; ++i) {
        const auto part = sine(200 + 150 * i, i % 2 ? 0.1f : 2.5f, 0.03 + 0.01 * i);
        bursts.insert(bursts.end(), part.begin(), part.end());
    }
    struct Case {
        const char* name;
        std::vector<float> mono;
    };
    for (const Case& c : {Case{"noise at +12 dB", loudNoise}, Case{"one sample at +20 dB", spike},
                          Case{"a step to +9.5 dB", step}, Case{"bursts", bursts},
                          Case{"a sine at +6 dB", sine(1000, 2.0f, 0.3)}}) {
        const float peak = peakOf(limited(stereo(c.mono)));
        EXPECT_LE(peak, kCeiling * (1 + 1e-6f)) << c.name;
        EXPECT_GT(peak, kThreshold) << c.name;  // limited, not silenced
    }
}

// A sine at a quarter of the rate, sampled halfway between its crests and
// zeros: its samples are 3 dB under its true peak, which the limiter holds
// under the ceiling, while a sine whose samples meet its crests is limited alike.
TEST(Limiter, TheTruePeakBetweenTheSamplesStaysUnderTheCeiling) {
    constexpr float kAmplitude = 1.0f;  // samples at ±0.707, under the ceiling
    std::vector<float> between(kRate / 2);
    for (std::size_t i = 0; i < between.size(); ++i)
        between[i] = kAmplitude * static_cast<float>(std::sin(std::numbers::pi * (i / 2.0 + 0.25)));
    const std::vector<float> out = limited(stereo(between));
    const float settled = peakOf(std::vector<float>(out.begin() + kRate / 2, out.end()));
    const float truePeak = settled / std::sin(std::numbers::pi_v<float> / 4);
    EXPECT_LE(truePeak, kCeiling);
    EXPECT_GT(truePeak, kThreshold);
}

TEST(Limiter, ALoudSoundIsBentSoftlyAndOneChannelHoldsTheOtherDown) {
    // A steady tone at −3 dBFS comes out between the threshold and its own
    // level: softened by the knee, not pushed down to the threshold.
    const float loud = std::pow(10.0f, -3.0f / 20.0f);
    const std::vector<float> out = limited(stereo(sine(500, loud, 0.5)));
    // kRate / 2 counts samples here, so this skips 0.25 s of the 0.5 s and measures the gain once
    // it has settled. The result must lie between about 0.604 and 0.708.
    const float settled = peakOf(std::vector<float>(out.begin() + kRate / 2, out.end()));
    EXPECT_GT(settled, kThreshold + 0.5f * (loud - kThreshold));
    EXPECT_LT(settled, loud);

    // A loud left channel takes the quiet right one down with it.
    std::vector<float> sides;
    for (const float v : sine(500, 2.0f, 0.2)) sides.insert(sides.end(), {v, 0.1f});
    Limiter limiter({});
    limiter.process(sides);
    // Bringing 2.0 down to 0.841 takes a gain of about 0.42, which turns the right channel's 0.1
    // into 0.042.
    EXPECT_NEAR(sides.back(), 0.1f * kCeiling / 2.0f, 0.002f);
}

TEST(Limiter, TheResultDoesNotDependOnTheBlocksAndComesBackToRest) {
    std::vector<float> in = stereo(sine(300, 3.0f, 0.1));
    in.resize(in.size() + 2 * 3 * kRate, 0.0f);  // three seconds of silence after the burst
    const std::vector<float> whole = limited(in, in.size() / 2);
    // Exact equality means the gain may depend on the samples seen but not on where calls begin;
    // 735 frames are 1/60 s.
    for (const std::size_t block : {1u, 735u, 1024u}) EXPECT_EQ(limited(in, block), whole) << block;

    Limiter limiter({});
    std::vector<float> copy = in;
    limiter.process(copy);
    EXPECT_TRUE(limiter.atRest());
    // At rest the gain is exactly 1 again.
    std::vector<float> quiet = stereo(sine(440, 0.3f, 0.05));
    const std::vector<float> original = quiet;
    limiter.process(quiet);
    const std::size_t lag = 2 * limiter.latencyFrames();
    for (std::size_t i = lag; i < quiet.size(); ++i) ASSERT_EQ(quiet[i], original[i - lag]);
    // The last 220 frames of the tone are still waiting inside.
    EXPECT_FALSE(limiter.atRest());
}
