// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "synth/Loudness.h"

using namespace soundgen;

namespace {

Sound sine(int rate, double hz, double peakDb, double seconds) {
    Sound s = Sound::silence(rate, seconds);
    const double amplitude = std::pow(10.0, peakDb / 20.0);
    for (std::size_t i = 0; i < s.samples.size(); ++i)
        s.samples[i] = static_cast<float>(
            amplitude * std::sin(2 * std::numbers::pi * hz * static_cast<double>(i) / rate));
    return s;
}

}  // namespace

TEST(Loudness, TheFilterAt48kHzIsTheOneTheStandardTabulates) {
    const KWeighting k(48000);
    const double tolerance = 1e-7;
    EXPECT_NEAR(k.shelf().b[0], 1.53512485958697, tolerance);
    EXPECT_NEAR(k.shelf().b[1], -2.69169618940638, tolerance);
    EXPECT_NEAR(k.shelf().b[2], 1.19839281085285, tolerance);
    EXPECT_NEAR(k.shelf().a[0], -1.69065929318241, tolerance);
    EXPECT_NEAR(k.shelf().a[1], 0.73248077421585, tolerance);
    EXPECT_NEAR(k.highPass().a[0], -1.99004745483398, tolerance);
    EXPECT_NEAR(k.highPass().a[1], 0.99007225036621, tolerance);
    EXPECT_EQ(k.highPass().b, (std::array<double, 3>{1.0, -2.0, 1.0}));
}

TEST(Loudness, AOneKilohertzSineReadsThreeDecibelsUnderItsPeakAtEveryRate) {
    for (const int rate : {22050, 44100, 48000}) {
        SCOPED_TRACE(rate);
        const Sound s = sine(rate, 1000, -20, 3.0);
        EXPECT_NEAR(loudestWindowLufs(s), -23.0, 0.05);
        EXPECT_NEAR(integratedLufs(s), -23.0, 0.05);
    }
}

TEST(Loudness, TheWindowReachesIntoSilenceAndTheGatesDropQuietBlocks) {
    // 0.2 s of tone fills half a window: 3 dB less than the tone held.
    EXPECT_NEAR(loudestWindowLufs(sine(44100, 1000, -20, 0.2)), -26.0, 0.05);
    // The loudest window is found wherever it lies.
    Sound quietThenLoud = sine(44100, 500, -50, 2.0);
    mix(quietThenLoud, sine(44100, 1000, -20, 0.5), 1.2);
    EXPECT_NEAR(loudestWindowLufs(quietThenLoud), -23.0, 0.1);

    // Long quiet stretches do not pull the integrated loudness down (the mean
    // of all blocks would be −26); only the blocks across the change do.
    Sound tonePause = sine(44100, 1000, -20, 3.0);
    mix(tonePause, sine(44100, 1000, -60, 3.0), 3.0);
    EXPECT_NEAR(integratedLufs(tonePause), -23.0, 0.3);

    // Below the ear's range: the high-pass hears little of it.
    EXPECT_LT(loudestWindowLufs(sine(44100, 20, -20, 1.0)), -33.0);

    EXPECT_EQ(loudestWindowLufs(Sound::silence(44100, 1.0)), -INFINITY);
    EXPECT_EQ(integratedLufs(Sound::silence(44100, 1.0)), -INFINITY);
    EXPECT_EQ(integratedLufs(sine(44100, 1000, -20, 0.3)), -INFINITY);  // shorter than a block
}
