// SPDX-License-Identifier: GPL-3.0-or-later
#include "FigureEffects.h"

#include <cmath>
#include <numbers>
#include <vector>

#include "EffectTools.h"

namespace soundgen {
namespace {

// Variant n (1-based) of a list, clamped.
template <class T>
const T& pickVariant(const std::vector<T>& list, int variant) {
    // The list must not be empty. Numbers below 1 give the first entry and numbers past the end
    // the last.
    const auto i =
        static_cast<std::size_t>(std::clamp(variant, 1, static_cast<int>(list.size())) - 1);
    return list[i];
}

// The pitch drops onto the note from 1.45 times its frequency within 45 ms, which makes the "b" of
// the boop: note 74 starts near 852 Hz and settles at 587 Hz.
Sound boop(double midi, double duration) {
    const double f = hz(midi);
    return tone({.duration = duration,
                 .frequency = glide(f * 1.45, f, 0.045),
                 .partials = {{1, 1.0f, 0}, {2, 0.18f, 0.04}},
                 .envelope = {.attack = 0.004, .decay = 0.085, .release = 0.05}},
                kEffectRate);
}

}  // namespace

Sound circle(int variant) {
    // Handled before the list lookup, which would clamp 4 to the third note. Numbers above 4 do
    // end up there.
    if (variant == 4) {
        Sound s = boop(74, 0.2);
        mix(s, boop(79, 0.26), 0.1, 0.85f);
        return finish(s);
    }
    static const std::vector<double> notes{67, 69, 72};
    return finish(boop(pickVariant(notes, variant), 0.3));
}

Sound heart(int variant) {
    struct Pair {
        double first, second;
    };
    static const std::vector<Pair> pairs{{72, 76}, {74, 79}, {76, 81},
                                         {67, 72}, {69, 74}, {79, 76}};
    // The first five pairs rise and the sixth falls.
    const Pair p = pickVariant(pairs, variant);
    const std::vector<Partial> warm{
        {1, 1.0f, 0}, {2, 0.32f, 0.2}, {3, 0.12f, 0.1}, {4, 0.04f, 0.06}};
    Sound s = tone({.duration = 0.2,
                    .frequency = steady(hz(p.first)),
                    .partials = warm,
                    .envelope = {.attack = 0.012, .decay = 0.09, .release = 0.05}},
                   kEffectRate);
    // The second note starts at 0.14 s under the tail of the first, which lasts 0.2 s, so the pair
    // sounds tied. It slides up from 1.5 % below its pitch.
    mix(s,
        tone({.duration = 0.34,
              .frequency = glide(hz(p.second) * 0.985, hz(p.second), 0.03),
              .partials = warm,
              .envelope = {.attack = 0.012, .decay = 0.14, .release = 0.08},
              .vibratoRate = 5.5,
              .vibratoDepth = 0.004},
             kEffectRate),
        0.14, 0.9f);
    // Runs over the finished mix, so both notes lose the same share of brightness.
    OnePoleLowpass soften(2600, kEffectRate);
    for (float& x : s.samples) x = soften.process(x);
    return finish(s);
}

Sound square(int variant) {
    static const std::vector<double> notes{60, 62, 64, 67, 69};
    const double f = hz(pickVariant(notes, variant));
    const double duration = 0.26;
    Sound s = tone({.duration = duration,
                    .frequency = glide(f * 1.06, f, 0.03),
                    .partials = harmonics(7, 0.5f, true),
                    .envelope = {.attack = 0.006, .decay = 0.11, .release = 0.05}},
                   kEffectRate);
    // The brightness closes as the note dies: a soft "bwop" rather than a buzz.
    StateVariableFilter low(StateVariableFilter::Mode::Lowpass, 1.1);
    // The cutoff starts at 2650 Hz, is near 1260 Hz after 0.05 s and has almost reached 450 Hz by
    // the end. The filter keeps state, so the samples must pass in order.
    for (std::size_t i = 0; i < s.samples.size(); ++i) {
        const double t = static_cast<double>(i) / s.rate;
        s.samples[i] = low.process(s.samples[i], 450 + 2200 * std::exp(-t / 0.05), s.rate);
    }
    return finish(s);
}

Sound triangle(int variant) {
    static const std::vector<double> notes{76, 79, 81, 84, 86};
    const double f = hz(pickVariant(notes, variant));
    // Partials at 3.9 and 9.2 times the pitch lie outside the harmonic series and give the
    // struck-metal ring. Even for the highest note, 86, the top one is near 10.8 kHz, well below
    // half the sample rate.
    return finish(tone({.duration = 0.45,
                        .frequency = steady(f),
                        .partials = {{1, 1.0f, 0.3}, {3.9, 0.3f, 0.045}, {9.2, 0.06f, 0.012}},
                        .envelope = {.attack = 0.002, .decay = 0.0, .release = 0.08}},
                       kEffectRate));
}

Sound star(int variant) {
    // Offsets in semitones from C6 along the pentatonic scale.
    static const std::vector<std::vector<double>> arpeggios{{0, 4, 7}, {7, 4, 0}, {0, 7, 12},
                                                            {2, 7, 9}, {0, 4, 9}, {9, 7, 4, 0}};
    const auto& steps = pickVariant(arpeggios, variant);
    const std::vector<Partial> chime{
        {1, 1.0f, 0.25}, {2.0, 0.22f, 0.12}, {3.01, 0.08f, 0.06}, {4.2, 0.04f, 0.03}};
    Sound s = Sound::silence(kEffectRate, 0.0);
    // Four-note runs are packed closer: their last note starts at 0.165 s, against 0.14 s for
    // three notes.
    const double spacing = steps.size() > 3 ? 0.055 : 0.07;
    for (std::size_t i = 0; i < steps.size(); ++i) {
        const double f = hz(84 + steps[i]);
        const double at = spacing * static_cast<double>(i);
        // Later notes are shorter by their delay, so the whole chord ends together at 0.62 s.
        const double duration = 0.62 - at;
        const Envelope env{.attack = 0.002, .decay = 0.0, .release = 0.1};
        mix(s,
            tone({.duration = duration, .frequency = steady(f), .partials = chime, .envelope = env},
                 kEffectRate),
            at, 0.6f);
        // A slightly sharp twin beats against it: the shimmer.
        mix(s,
            tone({.duration = duration,
                  .frequency = steady(f * 1.0035),
                  .partials = chime,
                  .envelope = env},
                 kEffectRate),
            at, 0.3f);
    }
    return finish(s);
}

Sound bean(int variant) {
    struct Boing {
        double from, to, glideTime;  // Hz
        double wobbleRate, wobbleDepth;
        double duration;
        bool twice;
    };
    static const std::vector<Boing> boings{
        {300, 500, 0.12, 0, 0, 0.3, false},    {520, 320, 0.14, 0, 0, 0.32, false},
        {330, 330, 0.0, 9, 0.22, 0.4, false},  {440, 440, 0.0, 7, 0.18, 0.42, false},
        {350, 520, 0.06, 0, 0, 0.16, true},    {300, 620, 0.1, 5, 0.1, 0.42, false},
        {220, 370, 0.1, 8, 0.15, 0.45, false}, {600, 800, 0.08, 10, 0.12, 0.35, false},
    };
    const Boing b = pickVariant(boings, variant);
    const Contour base = glide(b.from, b.to, b.glideTime);
    // With a depth of 0 the factor stays 1 and only the glide is heard. In variant 3 the wobble
    // starts at a depth of 0.22 around 330 Hz and has shrunk to about 0.08 after 0.14 s.
    const Contour bouncy = [=](double t) {
        // A wobble that dies away: the spring settling.
        return base(t) * (1.0 + b.wobbleDepth * std::exp(-t / 0.14) *
                                    std::sin(2 * std::numbers::pi * b.wobbleRate * t));
    };
    const ToneDef def{.duration = b.duration,
                      .frequency = bouncy,
                      .partials = {{1, 1.0f, 0}, {2, 0.2f, 0.08}, {3, 0.07f, 0.05}},
                      .envelope = {.attack = 0.005, .decay = b.duration * 0.45, .release = 0.06}};
    Sound s = tone(def, kEffectRate);
    // The repeat is the same tone, quieter, 0.15 s later; with a length of 0.16 s the two bounces
    // just touch.
    if (b.twice) mix(s, tone(def, kEffectRate), 0.15, 0.8f);
    return finish(s);
}

Sound flower(int variant) {
    static const std::vector<double> notes{72, 74, 76, 79, 81};
    const double f = hz(pickVariant(notes, variant));
    const double duration = 0.52;
    // Shared by the tone and the breath, so that the noise swells in with the note instead of
    // ahead of it.
    const Envelope env{.attack = 0.045, .decay = 0.22, .floor = 0.55f, .release = 0.14};
    Sound s = tone({.duration = duration,
                    .frequency = glide(f * 0.94, f, 0.06),
                    .partials = {{1, 1.0f, 0}, {2, 0.22f, 0}, {3, 0.07f, 0}},
                    .envelope = env,
                    .vibratoRate = 5.0,
                    .vibratoDepth = 0.006},
                   kEffectRate);
    // Breath: noise around the second harmonic, strongest at the start.
    mix(s,
        filteredNoise(
            duration, 70 + static_cast<std::uint64_t>(variant), 2.0, [f](double) { return 2 * f; },
            [&](double t) {
                return 0.35f * env.at(t, duration) * static_cast<float>(std::exp(-t / 0.15));
            }),
        0.0, 1.0f);
    return finish(s);
}

}  // namespace soundgen
