// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Shared steps of the effect recipes.

#include <cmath>
#include <cstdint>
#include <functional>
#include <numbers>

#include "Effects.h"
#include "synth/Filter.h"
#include "synth/Loudness.h"
#include "synth/Noise.h"
#include "synth/Oscillator.h"
#include "synth/Pitch.h"
#include "synth/Sound.h"

namespace soundgen {

// Last step of every effect: short edge fades as a safety net, then the loudness.
inline Sound finish(Sound s) {
    fadeEdges(s, 0.002, 0.012);
    setGain(s, kEffectLoudness - loudestWindowLufs(s));
    return s;
}

// Noise through a band-pass whose centre follows `centre(t)`, shaped by `level(t)`.
inline Sound filteredNoise(double seconds, std::uint64_t seed, double q,
                           const std::function<double(double)>& centre,
                           const std::function<float(double)>& level) {
    Sound s = Sound::silence(kEffectRate, seconds);
    Noise noise(seed);
    StateVariableFilter band(StateVariableFilter::Mode::Bandpass, q);
    for (std::size_t i = 0; i < s.samples.size(); ++i) {
        const double t = static_cast<double>(i) / s.rate;
        s.samples[i] = band.process(noise.white(), centre(t), s.rate) * level(t);
    }
    return s;
}

// Sine-shaped swell from 0 up to 1 and back to 0 over `seconds`, peaking at `peakAt` (0..1).
inline float swell(double t, double seconds, double peakAt) {
    const double x = t / seconds;
    if (x <= 0 || x >= 1) return 0.0f;
    const double y = x < peakAt ? x / peakAt : (1 - x) / (1 - peakAt);
    const double rise = std::sin(y * std::numbers::pi / 2);
    return static_cast<float>(rise * rise);
}

}  // namespace soundgen
