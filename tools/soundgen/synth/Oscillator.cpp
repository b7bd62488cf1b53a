// SPDX-License-Identifier: GPL-3.0-or-later
#include "synth/Oscillator.h"

#include <array>
#include <cmath>
#include <numbers>

namespace soundgen {
namespace {

// Renders pitched notes by additive synthesis, with sines read from a shared table instead of
// computed per sample. A tone asks its contour for a frequency at each sample, bends it by the
// vibrato, and advances one phase per partial. The partials are summed and scaled by the envelope.
constexpr int kTableSize = 4096;

// Built on the first call and shared afterwards. The extra entry closes the period, so
// interpolating from entry 4095 has a right-hand neighbour.
const std::array<float, kTableSize + 1>& sineTable() {
    static const auto table = [] {
        std::array<float, kTableSize + 1> t{};
        for (int i = 0; i <= kTableSize; ++i)
            t[static_cast<std::size_t>(i)] =
                static_cast<float>(std::sin(2.0 * std::numbers::pi * i / kTableSize));
        return t;
    }();
    return table;
}

// Floor rather than truncation keeps negative phases in step: -0.25 becomes 0.75.
double wrap(double phase) {
    return phase - std::floor(phase);
}

}  // namespace

// Phase 0.1 lands at 409.6 in the table: entry 409 plus 0.6 of the step to entry 410.
float sine(double phase) {
    const double x = wrap(phase) * kTableSize;
    const auto i = static_cast<std::size_t>(x);
    const auto f = static_cast<float>(x - static_cast<double>(i));
    const auto& t = sineTable();
    return t[i] + (t[i + 1] - t[i]) * f;
}

float triangle(double phase) {
    const double p = wrap(phase);
    return static_cast<float>(p < 0.5 ? 4.0 * p - 1.0 : 3.0 - 4.0 * p);
}

std::vector<Partial> harmonics(int count, float rolloff, bool oddOnly) {
    std::vector<Partial> out;
    float amplitude = 1.0f;
    for (int n = 1, made = 0; made < count; ++n) {
        if (oddOnly && n % 2 == 0) continue;
        out.push_back({static_cast<double>(n), amplitude, 0.0});
        amplitude *= rolloff;
        ++made;
    }
    return out;
}

Contour steady(double hz) {
    return [hz](double) { return hz; };
}

// Both frequencies must be above zero, as the curve follows their ratio. From 200 to 800 Hz, half
// the time gives an eased 0.75 and 200 × 4^0.75, about 566 Hz.
Contour glide(double from, double to, double time) {
    return [=](double t) {
        if (t >= time || time <= 0) return to;
        const double x = t / time;
        const double eased = 1.0 - (1.0 - x) * (1.0 - x);
        return from * std::pow(to / from, eased);
    };
}

Sound tone(const ToneDef& def, int rate) {
    Sound out = Sound::silence(rate, def.duration);
    struct Running {
        double phase = 0;
        double amplitude;
        double fall;  // per-sample factor of the partial's own decay
    };
    std::vector<Running> partials;
    for (const Partial& p : def.partials)
        partials.push_back(
            {0.0, p.amplitude, p.decay > 0 ? std::exp(-1.0 / (p.decay * rate)) : 1.0});
    const double nyquistGuard = rate * 0.45;
    for (std::size_t i = 0; i < out.samples.size(); ++i) {
        const double t = static_cast<double>(i) / rate;
        double f = def.frequency(t);
        if (def.vibratoRate > 0) f *= 1.0 + def.vibratoDepth * sine(def.vibratoRate * t);
        double sum = 0;
        for (std::size_t p = 0; p < partials.size(); ++p) {
            Running& r = partials[p];
            const double pf = f * def.partials[p].ratio;
            // Adding up phase, rather than multiplying frequency by time, keeps the wave
            // continuous while the pitch moves.
            r.phase += pf / rate;
            // A partial too near half the sample rate would alias, so it is muted; its phase and
            // decay still run on.
            if (pf < nyquistGuard) sum += r.amplitude * sine(r.phase);
            r.amplitude *= r.fall;
        }
        out.samples[i] = static_cast<float>(sum) * def.envelope.at(t, def.duration);
    }
    return out;
}

}  // namespace soundgen
