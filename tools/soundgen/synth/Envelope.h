// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Amplitude envelopes. Every note starts and ends at exactly 0, so nothing clicks.

#include <algorithm>
#include <cmath>
#include <numbers>

namespace soundgen {

struct Envelope {
    double attack = 0.005;  // seconds of raised-cosine rise
    double decay = 0.0;     // time constant (s) of the exponential fall after the attack; 0 holds
    float floor = 0.0f;     // level the decay falls towards
    double release = 0.02;  // seconds of raised-cosine fall at the end of the note

    // The level at `t` seconds into a note of `duration` seconds.
    float at(double t, double duration) const {
        if (t < 0 || t >= duration) return 0.0f;
        double level = 1.0;
        if (t < attack) level = 0.5 - 0.5 * std::cos(std::numbers::pi * t / attack);
        if (decay > 0 && t > attack)
            level = floor + (1.0 - floor) * std::exp(-(t - attack) / decay);
        const double left = duration - t;
        if (left < release) level *= 0.5 - 0.5 * std::cos(std::numbers::pi * left / release);
        return static_cast<float>(level);
    }
};

}  // namespace soundgen
