// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Oscillators and the tone: a pitched note made of partials that follows a
// pitch contour, with vibrato and an envelope.

#include <functional>
#include <vector>

#include "synth/Envelope.h"
#include "synth/Sound.h"

namespace soundgen {

// One period of a waveform at phase 0..1 (any real phase wraps).
float sine(double phase);
float triangle(double phase);

// A partial: frequency ratio to the fundamental, amplitude, and its own decay
// time constant in seconds (0: it lasts as long as the note's envelope).
struct Partial {
    double ratio = 1.0;
    float amplitude = 1.0f;
    double decay = 0.0;
};

// Harmonic series with amplitudes falling by `rolloff` per partial, odd ones only when `oddOnly`:
// a soft square is harmonics(6, 0.55, true).
std::vector<Partial> harmonics(int count, float rolloff, bool oddOnly);

// Frequency in Hz at time t (seconds into the note).
using Contour = std::function<double(double t)>;
Contour steady(double hz);
// From `from` to `to` Hz over `time` seconds along an exponential (in pitch)
// curve with ease-out, then steady at `to`.
Contour glide(double from, double to, double time);

struct ToneDef {
    double duration = 0.3;
    Contour frequency = steady(440.0);
    std::vector<Partial> partials = {{1.0, 1.0f, 0.0}};
    Envelope envelope;
    double vibratoRate = 0;   // Hz
    double vibratoDepth = 0;  // fraction of the frequency
};

Sound tone(const ToneDef& def, int rate);

}  // namespace soundgen
