#include "Friendly.h"

#include <algorithm>
#include <cmath>

#include "Recipe.h"
#include "synth/Filter.h"
#include "synth/Loudness.h"
#include "synth/Spectrum.h"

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

}  // namespace

Sound friendly(const Sound& spoken) {
    const Sound speech = trimmed(spoken);
    double cutoff = kFirstCutoffHz;
    Sound soft = lowPassed(speech, cutoff);
    while (bandEnergyShare(soft, kSibilantLowHz, kSibilantHighHz) > kSibilantShare &&
           cutoff * kCutoffStep >= kLowestCutoffHz) {
        cutoff *= kCutoffStep;
        soft = lowPassed(speech, cutoff);
    }
    fadeEdges(soft, 0.005, 0.03);
    setGain(soft, kVoiceLoudness - loudestWindowLufs(soft));
    return soft;
}

}  // namespace soundgen
