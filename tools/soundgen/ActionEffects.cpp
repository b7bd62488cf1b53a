// SPDX-License-Identifier: GPL-3.0-or-later
#include "ActionEffects.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "EffectTools.h"

namespace soundgen {
namespace {

// Synthesizes short effects by layering tones and filtered noise, each layer mixed in at its own
// start time and gain. A variant number picks the pitches, times or noise seed, so one recipe
// yields several related sounds. The public functions all end in finish(), which fades the edges
// and then sets the loudness; gains before it therefore decide only the balance between layers,
// not how loud the effect ends up. Numbers outside the expected range are clamped to a table, fall
// to a default branch, or, for the crackle, feed straight into the pop count.
constexpr double kTwoPi = 2 * std::numbers::pi;

// One giggle syllable: a short buzzy note falling in pitch through a mouth-like band.
Sound syllable(double f, double duration) {
    // At f = 660 the pitch falls from about 779 Hz to 581 Hz over the syllable.
    Sound s = tone({.duration = duration,
                    .frequency = glide(f * 1.18, f * 0.88, duration),
                    .partials = harmonics(5, 0.45f, false),
                    .envelope = {.attack = 0.008, .decay = duration * 0.5, .release = 0.025}},
                   kEffectRate);
    // The filter carries state from sample to sample, so each syllable gets a fresh one and runs
    // through it in order. The unfiltered 0.6 share keeps the body of the note that a band around
    // 1300 Hz would thin out.
    StateVariableFilter mouth(StateVariableFilter::Mode::Bandpass, 1.4);
    for (float& x : s.samples) x = 0.6f * x + 0.8f * mouth.process(x, 1300, kEffectRate);
    return s;
}

// A bubble's pop: a sine whose pitch shoots up as it dies.
Sound pop(double from, double to, double decay) {
    // Every time here scales with `decay`: at 0.045 the sound is 0.18 s long and the pitch reaches
    // `to` after 0.054 s.
    return tone({.duration = decay * 4,
                 .frequency = glide(from, to, decay * 1.2),
                 .partials = {{1, 1.0f, 0}, {2, 0.08f, decay * 0.5}},
                 .envelope = {.attack = 0.002, .decay = decay, .release = decay}},
                kEffectRate);
}

// The partial at 3.01 sits just off the harmonic series, which gives a bell colour rather than a
// plain organ-like tone.
Sound bell(double f, double duration) {
    return tone({.duration = duration,
                 .frequency = steady(f),
                 .partials = {{1, 1.0f, 0.2}, {2.0, 0.2f, 0.1}, {3.01, 0.06f, 0.05}},
                 .envelope = {.attack = 0.003, .decay = 0.0, .release = 0.06}},
                kEffectRate);
}

}  // namespace

Sound laugh(int variant) {
    struct Giggle {
        std::vector<double> pitches;
        double spacing;
    };
    static const std::vector<Giggle> giggles{
        {{660, 620, 585, 550, 515}, 0.11},
        {{520, 600, 680, 610, 540, 470}, 0.1},
        {{440, 490, 440, 395}, 0.12},
    };
    // The bound 3 is the length of the list above, written out by hand: a giggle added there stays
    // unreachable until it is raised.
    const Giggle& g = giggles[static_cast<std::size_t>(std::clamp(variant, 1, 3) - 1)];
    // Starts with no samples at all; the sound gets its length from the syllables mixed in.
    Sound s = Sound::silence(kEffectRate, 0.0);
    for (std::size_t i = 0; i < g.pitches.size(); ++i) {
        // The closing syllable is longer and quieter, so the laugh trails off. In variant 1 it
        // starts at 4 * 0.11 = 0.44 s, while the earlier ones last 0.085 s and leave a gap of
        // 0.025 s before the next.
        const bool last = i + 1 == g.pitches.size();
        mix(s, syllable(g.pitches[i], last ? 0.14 : 0.085), g.spacing * static_cast<double>(i),
            last ? 0.8f : 1.0f);
    }
    return finish(s);
}

// Variants 1 to 4 have a case of their own; any other number, 0 included, gets the wavering tone
// of the default branch. The empty sound matters only to the cases that mix notes into it, since
// the others replace it.
Sound face(int variant) {
    const std::vector<Partial> soft{{1, 1.0f, 0}, {2, 0.15f, 0}, {3, 0.08f, 0}};
    const Envelope env{.attack = 0.006, .decay = 0.12, .release = 0.05};
    Sound s = Sound::silence(kEffectRate, 0.0);
    switch (variant) {
        case 1:
            s = tone({.duration = 0.22,
                      .frequency = glide(400, 800, 0.15),
                      .partials = soft,
                      .envelope = env},
                     kEffectRate);
            break;
        case 2:
            s = tone({.duration = 0.26,
                      .frequency = glide(820, 400, 0.18),
                      .partials = soft,
                      .envelope = env},
                     kEffectRate);
            break;
        case 3:
            mix(s,
                tone({.duration = 0.12,
                      .frequency = steady(hz(72)),
                      .partials = soft,
                      .envelope = env},
                     kEffectRate),
                0.0);
            // Starts at 0.1 s, while the first note of 0.12 s is still fading, so the two notes of
            // the rising fifth join without a gap.
            mix(s,
                tone({.duration = 0.2,
                      .frequency = steady(hz(79)),
                      .partials = soft,
                      .envelope = env},
                     kEffectRate),
                0.1);
            break;
        case 4:
            // Alternates 79, 81, 79, 81. Notes of 0.08 s every 0.065 s overlap slightly and run
            // together as a trill.
            for (int i = 0; i < 4; ++i)
                mix(s,
                    tone({.duration = 0.08,
                          .frequency = steady(hz(i % 2 ? 81 : 79)),
                          .partials = soft,
                          .envelope = {.attack = 0.004, .decay = 0.05, .release = 0.03}},
                         kEffectRate),
                    0.065 * i, i == 3 ? 0.8f : 1.0f);
            break;
        default:
            s = tone({.duration = 0.34,
                      .frequency = steady(500),
                      .partials = soft,
                      .envelope = {.attack = 0.01, .decay = 0.2, .release = 0.08},
                      .vibratoRate = 12,
                      .vibratoDepth = 0.07},
                     kEffectRate);
            break;
    }
    return finish(s);
}

Sound rotate(int variant) {
    const double duration = 0.55;
    // Variant 2 alone slows down; every other number speeds up.
    const bool speedingUp = variant != 2;
    const auto progress = [=](double t) { return speedingUp ? t / duration : 1 - t / duration; };
    // The flutter rate rises with the spin; its phase is the integral of the rate.
    const auto flutterPhase = [=](double t) {
        // The rate runs linearly from a to b, so the phase is a*t plus half the slope times t
        // squared. Multiplying the current rate by t instead would make the flutter change too
        // fast. Both directions cover 8 * 0.55 + 12 * 0.55 / 2 = 7.7 cycles.
        const double a = speedingUp ? 8.0 : 20.0;
        const double b = speedingUp ? 20.0 : 8.0;
        return a * t + (b - a) * t * t / (2 * duration);
    };
    // Powers of the progress give even musical steps: the noise band moves two octaves between 500
    // and 2000 Hz, and the tone below one octave between 180 and 360 Hz, both in the direction of
    // the spin.
    Sound s = filteredNoise(
        duration, 1200 + static_cast<std::uint64_t>(variant), 2.5,
        [&](double t) { return 500 * std::pow(4.0, progress(t)); },
        [&](double t) {
            const double flutter = 0.6 + 0.4 * std::sin(kTwoPi * flutterPhase(t));
            return static_cast<float>(flutter) * swell(t, duration, 0.5);
        });
    mix(s,
        tone({.duration = duration,
              .frequency = [&](double t) { return 180 * std::pow(2.0, progress(t)); },
              .partials = {{1, 0.25f, 0}},
              .envelope = {.attack = 0.1, .decay = 0.0, .release = 0.2}},
             kEffectRate),
        0.0);
    return finish(s);
}

// Variant n (1-based) of a list, clamped.
template <class T>
const T& variantOf(const std::vector<T>& list, int variant) {
    // The list must hold at least one entry, or the clamp's bounds would cross. With four entries,
    // 0 gives index 0 and 9 gives index 3. The result refers into the list, which therefore has to
    // outlive it; the callers pass static ones.
    const auto i =
        static_cast<std::size_t>(std::clamp(variant, 1, static_cast<int>(list.size())) - 1);
    return list[i];
}

Sound suck(int variant) {
    struct Slurp {
        double duration;
        double noiseFrom, noiseRise;  // Hz, and the factor it rises by
        double toneFrom, toneTo;
        double gurgleRate;
    };
    static const std::vector<Slurp> slurps{
        {0.6, 300, 8.0, 180, 700, 26},
        {0.5, 360, 6.0, 220, 760, 30},
        {0.66, 260, 9.0, 160, 620, 22},
        {0.55, 320, 7.0, 200, 820, 34},
    };
    const Slurp& v = variantOf(slurps, variant);
    const double duration = v.duration;
    // The band rises by a constant ratio per unit of time, in variant 1 from 300 Hz towards 300 *
    // 8 = 2400 Hz.
    Sound s = filteredNoise(
        duration, 1300 + static_cast<std::uint64_t>(variant), 3.0,
        [&](double t) { return v.noiseFrom * std::pow(v.noiseRise, t / duration); },
        [&](double t) { return swell(t, duration, 0.7); });
    Sound slurp = tone({.duration = duration,
                        .frequency = glide(v.toneFrom, v.toneTo, duration),
                        .partials = {{1, 1.0f, 0}, {2, 0.2f, 0}},
                        .envelope = {.attack = 0.12, .decay = 0.0, .release = 0.12}},
                       kEffectRate);
    // The gurgle at the end of a slurp.
    const double gurgleFrom = duration * 0.58;
    // `late` fades the gurgle in over 0.15 s, so it does not start with a jump. In variant 1 it
    // begins at 0.348 s and is full at 0.498 s, when the gain swings between 1.0 and 0.4.
    shape(slurp, [&](double t) {
        const double late = std::clamp((t - gurgleFrom) / 0.15, 0.0, 1.0);
        return static_cast<float>(1.0 -
                                  0.6 * late * (0.5 + 0.5 * std::sin(kTwoPi * v.gurgleRate * t)));
    });
    mix(s, slurp, 0.0, 0.12f);
    return finish(s);
}

Sound itemChange(int variant) {
    // Runs of a major pentatonic, up or down, so that every change still sparkles.
    static const std::vector<std::vector<double>> runs{
        {84, 86, 88, 91, 93, 96},
        {96, 93, 91, 88, 86, 84},
        {81, 84, 86, 88, 91, 93},
        {86, 88, 91, 93, 96, 98},
    };
    const std::vector<double>& notes = variantOf(runs, variant);
    Sound s = Sound::silence(kEffectRate, 0.0);
    for (std::size_t i = 0; i < notes.size(); ++i) {
        // Each note starts 0.04 s after the one before and is shorter by the same amount, so they
        // all end together at 0.55 s. Gains fall from 0.5 to 0.35 along the run.
        const auto n = static_cast<double>(i);
        mix(s, bell(hz(notes[i]), 0.55 - 0.04 * n), 0.04 * n, 0.5f - 0.03f * static_cast<float>(n));
    }
    // A flickering hiss at 5000 Hz, 0.5 s long from 0.05 s on, so that it ends with the bells.
    mix(s,
        filteredNoise(
            0.5, 1400 + static_cast<std::uint64_t>(variant), 1.5, [](double) { return 5000.0; },
            [](double t) {
                return 0.25f * swell(t, 0.5, 0.4) *
                       static_cast<float>(0.6 + 0.4 * std::sin(kTwoPi * 18 * t));
            }),
        0.05);
    return finish(s);
}

// A soft, low hum that swells and sinks a little in pitch, with a breath of
// dark noise under it: a touch on the background, with next to nothing in the
// bright band that a child's ear hears sharpest.
Sound back(int variant) {
    struct Hum {
        double midi;
        double bend;  // semitones over the sound
    };
    static const std::vector<Hum> hums{{55, -2}, {59, -2}, {62, -3}, {57, 2}};
    const Hum& v = variantOf(hums, variant);
    const double duration = 0.5;
    const double f = hz(v.midi);
    // A bend of -2 multiplies the pitch by 2^(-2/12), about 0.89: note 55 sinks from 196 Hz to
    // about 175 Hz. Variant 4 bends upward instead.
    Sound s = tone({.duration = duration,
                    .frequency = glide(f, f * std::exp2(v.bend / 12), duration),
                    .partials = {{1, 1.0f, 0}, {2, 0.25f, 0}, {3, 0.06f, 0}},
                    .envelope = {.attack = 0.06, .decay = 0.0, .release = 0.25}},
                   kEffectRate);
    Sound breath = filteredNoise(
        duration, 1500 + static_cast<std::uint64_t>(variant), 0.9,
        [&](double t) { return 500 + 300 * std::sin(std::numbers::pi * t / duration); },
        [&](double t) { return swell(t, duration, 0.4); });
    // Darkens the breath alone before the mix. The second low-pass further down then runs over hum
    // and breath together, so the breath is filtered twice.
    OnePoleLowpass dark(900, kEffectRate);
    for (float& x : breath.samples) x = dark.process(x);
    mix(s, breath, 0.0, 0.35f);
    OnePoleLowpass soften(1500, kEffectRate);
    for (float& x : s.samples) x = soften.process(x);
    return finish(s);
}

Sound bubble(int variant) {
    struct Pops {
        double from, to, decay;              // the first pop
        double secondFrom, secondTo, after;  // the second, `after` seconds later
        float secondGain;
    };
    static const std::vector<Pops> pops{
        {350, 1100, 0.045, 600, 1500, 0.07, 0.35f},
        {420, 1250, 0.04, 300, 950, 0.06, 0.4f},
        {300, 950, 0.05, 700, 1700, 0.08, 0.3f},
        {480, 1400, 0.035, 520, 1300, 0.05, 0.45f},
    };
    const Pops& v = variantOf(pops, variant);
    Sound s = pop(v.from, v.to, v.decay);
    // The second pop enters while the first is still sounding: in variant 1 at 0.07 s, against a
    // first pop of 4 * 0.045 = 0.18 s.
    mix(s, pop(v.secondFrom, v.secondTo, 0.03), v.after, v.secondGain);
    return finish(s);
}

Sound disintegration(int variant) {
    const double duration = 0.6;
    Noise random(1700 + static_cast<std::uint64_t>(variant));
    // The variant is not clamped here: 1 gives 10 pops, and each further step adds two.
    const int pops = 8 + 2 * variant;
    Sound s = Sound::silence(kEffectRate, duration);
    for (int i = 0; i < pops; ++i) {
        const double at = random.between(0.0, 0.42);
        // Later pops sit lower and softer: the pieces drift apart.
        const double from = random.between(500, 900) * (1.0 - 0.5 * at / 0.42);
        const auto gain = static_cast<float>(random.between(0.4, 1.0) * (1.0 - 0.5 * at / 0.42));
        mix(s, pop(from, from * random.between(1.8, 2.6), random.between(0.015, 0.03)), at, gain);
    }
    mix(s,
        filteredNoise(
            duration, 1750 + static_cast<std::uint64_t>(variant), 0.8,
            [](double) { return 2500.0; },
            [&](double t) { return 0.12f * swell(t, duration, 0.2); }),
        0.0);
    // Holds the length to 0.6 s whatever the mixes added. It has to come before finish(), whose
    // closing fade would otherwise be cut off.
    s.samples.resize(s.index(duration));
    return finish(s);
}

}  // namespace soundgen
