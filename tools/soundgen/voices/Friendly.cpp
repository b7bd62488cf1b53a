// SPDX-License-Identifier: GPL-3.0-or-later
#include "Friendly.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "Recipe.h"
#include "synth/BandEnergy.h"
#include "synth/Filter.h"
#include "synth/Loudness.h"

namespace soundgen {
namespace {

// Samples quieter than this below the peak are silence before and after the speech.
constexpr double kSilenceBelowPeakDb = 40;
constexpr double kLeadSeconds = 0.03;
constexpr double kTailSeconds = 0.08;
// The low-pass starts here and steps down while the line is too sibilant.
constexpr double kFirstCutoffHz = 6000;
constexpr double kLowestCutoffHz = 2500;
constexpr double kCutoffStep = 0.9;
// Speech peaks far above its loudness; a gentle compressor evens the syllables
// out so that a line at the effects' loudness keeps room under full scale. At
// 3:1 a speech recogniser made out fewer of the English names than at 2:1.
constexpr double kCompressBelowPeakDb = 12;
constexpr double kCompressRatio = 2;
constexpr double kAttackSeconds = 0.002;
constexpr double kReleaseSeconds = 0.06;
// The highest peak a line may keep (−2 dBFS, as the effects), and how the
// limiter that holds it there sees peaks coming and lets go after them.
constexpr float kPeakCeiling = 0.79f;
constexpr double kLookaheadSeconds = 0.002;
constexpr double kLimiterReleaseSeconds = 0.05;

Sound trimmed(const Sound& s) {
    const float threshold = peak(s) * static_cast<float>(std::pow(10, -kSilenceBelowPeakDb / 20));
    const auto loud = [threshold](float x) { return std::abs(x) > threshold; };
    const auto first = std::find_if(s.samples.begin(), s.samples.end(), loud);
    if (first == s.samples.end()) return s;
    const auto last = std::find_if(s.samples.rbegin(), s.samples.rend(), loud).base();
    const auto lead = static_cast<long>(kLeadSeconds * s.rate);
    const auto tail = static_cast<long>(kTailSeconds * s.rate);
    const auto begin = first - std::min(lead, first - s.samples.begin());
    const auto end = last + std::min(tail, s.samples.end() - last);
    return Sound{.rate = s.rate, .samples = {begin, end}};
}

// Two two-pole low-passes in a row: 24 dB an octave above the cutoff, flat below it.
Sound lowPassed(const Sound& s, double cutoffHz) {
    Sound out = s;
    StateVariableFilter first(StateVariableFilter::Mode::Lowpass, 0.707);
    StateVariableFilter second(StateVariableFilter::Mode::Lowpass, 0.707);
    for (float& x : out.samples)
        x = second.process(first.process(x, cutoffHz, s.rate), cutoffHz, s.rate);
    return out;
}

void compress(Sound& s) {
    const double threshold = peak(s) * std::pow(10, -kCompressBelowPeakDb / 20);
    const double attack = std::exp(-1 / (kAttackSeconds * s.rate));
    const double release = std::exp(-1 / (kReleaseSeconds * s.rate));
    double envelope = 0;
    for (float& x : s.samples) {
        const double level = std::abs(x);
        const double k = level > envelope ? attack : release;
        envelope = k * envelope + (1 - k) * level;
        if (envelope > threshold)
            x *= static_cast<float>(std::pow(threshold / envelope, 1 - 1 / kCompressRatio));
    }
}

// Lowers the gain ahead of every peak above the ceiling, smoothly, and lets it
// rise again after.
void limit(Sound& s) {
    const std::size_t n = s.samples.size();
    const auto ahead = static_cast<std::size_t>(kLookaheadSeconds * s.rate);
    std::vector<double> need(n);
    for (std::size_t i = 0; i < n; ++i) {
        const double level = std::abs(s.samples[i]);
        need[i] = level > kPeakCeiling ? kPeakCeiling / level : 1.0;
    }
    const double rise = 1 - std::exp(-1 / (kLimiterReleaseSeconds * s.rate));
    double gain = 1;
    std::vector<double> gains(n);
    for (std::size_t i = 0; i < n; ++i) {
        double lowest = 1;
        for (std::size_t j = i; j < std::min(n, i + ahead + 1); ++j)
            lowest = std::min(lowest, need[j]);
        gain = std::min(lowest, gain + (1 - gain) * rise);
        gains[i] = gain;
    }
    // The lookahead's steps smoothed over its own length, never above what a peak needs.
    for (std::size_t i = 0; i < n; ++i) {
        double sum = 0;
        const std::size_t from = i >= ahead ? i - ahead : 0;
        for (std::size_t j = from; j <= i; ++j) sum += gains[j];
        s.samples[i] *=
            static_cast<float>(std::min(sum / static_cast<double>(i - from + 1), need[i]));
    }
}

}  // namespace

Sound friendly(const Sound& spoken) {
    Sound speech = trimmed(spoken);
    compress(speech);
    double cutoff = kFirstCutoffHz;
    Sound soft = lowPassed(speech, cutoff);
    while (bandEnergyShare(soft, kSibilantLowHz, kSibilantHighHz) > kSibilantShare &&
           cutoff * kCutoffStep >= kLowestCutoffHz) {
        cutoff *= kCutoffStep;
        soft = lowPassed(speech, cutoff);
    }
    fadeEdges(soft, 0.005, 0.03);
    // The limiter takes a little of the loudness; a second round makes it up.
    for (int round = 0; round < 2; ++round) {
        setGain(soft, kVoiceLoudness - loudestWindowLufs(soft));
        limit(soft);
    }
    return soft;
}

}  // namespace soundgen
