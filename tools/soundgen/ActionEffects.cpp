/*
 * Builds the sounds of faces and play actions from tones, pitch glides and filtered noise. Small
 * helpers make single notes, and each public function mixes them at chosen start times and ends
 * with finish(). Since finish() fades the edges and brings the whole to a common loudness, the
 * gains inside a recipe set only the balance between its parts. Random parts use fixed seeds, with
 * a separate one for each variant where there are several.
 */
#include "ActionEffects.h"

#include <cmath>
#include <numbers>
#include <vector>

#include "EffectTools.h"

namespace soundgen {
namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;

// One giggle syllable: a short buzzy note falling in pitch through a mouth-like band.
Sound syllable(double f, double duration) {
    Sound s = tone({.duration = duration,
                    .frequency = glide(f * 1.18, f * 0.88, duration),
                    .partials = harmonics(5, 0.45f, false),
                    .envelope = {.attack = 0.008, .decay = duration * 0.5, .release = 0.025}},
                   kEffectRate);
    StateVariableFilter mouth(StateVariableFilter::Mode::Bandpass, 1.4);
    // Blends the plain note with its part around 1300 Hz. The filter carries state from sample to
    // sample, so the samples must pass through once and in order.
    for (float& x : s.samples) x = 0.6f * x + 0.8f * mouth.process(x, 1300, kEffectRate);
    return s;
}

// A bubble's pop: a sine whose pitch shoots up as it dies.
Sound pop(double from, double to, double decay) {
    return tone({.duration = decay * 4,
                 .frequency = glide(from, to, decay * 1.2),
                 .partials = {{1, 1.0f, 0}, {2, 0.08f, decay * 0.5}},
                 .envelope = {.attack = 0.002, .decay = decay, .release = decay}},
                kEffectRate);
}

// The third partial sits at 3.01 instead of 3, slightly out of tune with the base note, which
// gives a metallic shimmer.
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
    // Variants outside 1 to 3 are clamped: 0 plays the first giggle and 9 the third.
    const Giggle& g = giggles[static_cast<std::size_t>(std::clamp(variant, 1, 3) - 1)];
    // Starts with no samples and relies on mix() to lengthen it as syllables are added.
    Sound s = Sound::silence(kEffectRate, 0.0);
    for (std::size_t i = 0; i < g.pitches.size(); ++i) {
        const bool last = i + 1 == g.pitches.size();
        // Syllables start g.spacing apart, and the last is longer and softer to round off the
        // laugh. In variant 1 the fifth starts at 0.44 s and lasts 0.14 s.
        mix(s, syllable(g.pitches[i], last ? 0.14 : 0.085), g.spacing * static_cast<double>(i),
            last ? 0.8f : 1.0f);
    }
    return finish(s);
}

// Variant 1 glides up, 2 glides down, 3 plays two rising notes, 4 a quick trill, and any other
// number the wobbling note.
Sound face(int variant) {
    const std::vector<Partial> soft{{1, 1.0f, 0}, {2, 0.15f, 0}, {3, 0.08f, 0}};
    const Envelope env{.attack = 0.006, .decay = 0.12, .release = 0.05};
    // Variants 3 and 4 mix their notes into this empty sound; the others replace it.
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
            // Starts 0.02 s before the first note's duration is over, so the two run into each
            // other.
            mix(s,
                tone({.duration = 0.2,
                      .frequency = steady(hz(79)),
                      .partials = soft,
                      .envelope = env},
                     kEffectRate),
                0.1);
            break;
        case 4:
            // Alternates notes 79 and 81, starting on 79. New notes come every 0.065 s but last
            // 0.08 s, which keeps the trill connected.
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
    // Only variant 2 slows down; every other number speeds up.
    const bool speedingUp = variant != 2;
    const auto progress = [=](double t) { return speedingUp ? t / duration : 1 - t / duration; };
    // The flutter rate rises with the spin; its phase is the integral of the rate.
    const auto flutterPhase = [=](double t) {
        const double a = speedingUp ? 8.0 : 20.0;
        const double b = speedingUp ? 20.0 : 8.0;
        // Multiplying a changing rate by t would give the wrong pitch of flutter, so the rate a +
        // (b - a) * t / duration is integrated. Over 0.55 s both directions come to 7.7 cycles:
        // 4.4 + 3.3 speeding up, 11 - 3.3 slowing down.
        return a * t + (b - a) * t * t / (2 * duration);
    };
    // The band's centre moves between 500 and 2000 Hz with the spin, while the flutter swings the
    // level between 0.2 and 1 under the swell.
    Sound s = filteredNoise(
        duration, 1200 + static_cast<std::uint64_t>(variant), 2.5,
        [&](double t) { return 500 * std::pow(4.0, progress(t)); },
        [&](double t) {
            const double flutter = 0.6 + 0.4 * std::sin(kTwoPi * flutterPhase(t));
            return static_cast<float>(flutter) * swell(t, duration, 0.5);
        });
    // A quiet hum moves over one octave, 180 to 360 Hz, along with the noise.
    mix(s,
        tone({.duration = duration,
              .frequency = [&](double t) { return 180 * std::pow(2.0, progress(t)); },
              .partials = {{1, 0.25f, 0}},
              .envelope = {.attack = 0.1, .decay = 0.0, .release = 0.2}},
             kEffectRate),
        0.0);
    return finish(s);
}

// The noise band climbs three octaves, from 300 to 2400 Hz, and is loudest at 0.42 s; a quieter
// tone rises with it.
Sound suck() {
    const double duration = 0.6;
    Sound s = filteredNoise(
        duration, 1300, 3.0, [&](double t) { return 300 * std::pow(8.0, t / duration); },
        [&](double t) { return swell(t, duration, 0.7); });
    Sound slurp = tone({.duration = duration,
                        .frequency = glide(180, 700, duration),
                        .partials = {{1, 1.0f, 0}, {2, 0.2f, 0}},
                        .envelope = {.attack = 0.12, .decay = 0.0, .release = 0.12}},
                       kEffectRate);
    // The gurgle at the end of a slurp.
    shape(slurp, [&](double t) {
        // Zero until 0.35 s and full from 0.5 s, so the wobble creeps in. At full strength it
        // pulls the level down to 0.4, 26 times a second.
        const double late = std::clamp((t - 0.35) / 0.15, 0.0, 1.0);
        return static_cast<float>(1.0 - 0.6 * late * (0.5 + 0.5 * std::sin(kTwoPi * 26 * t)));
    });
    mix(s, slurp, 0.0, 0.12f);
    return finish(s);
}

Sound itemChange() {
    Sound s = Sound::silence(kEffectRate, 0.0);
    const double notes[] = {84, 86, 88, 91, 93, 96};
    // Each bell starts 0.04 s later and is 0.04 s shorter than the one before, so all six have the
    // same end at 0.55 s. The noise, starting at 0.05 s and lasting 0.5 s, ends there too.
    for (int i = 0; i < 6; ++i)
        mix(s, bell(hz(notes[i]), 0.55 - 0.04 * i), 0.04 * i, 0.5f - 0.03f * i);
    mix(s,
        filteredNoise(
            0.5, 1400, 1.5, [](double) { return 5000.0; },
            [](double t) {
                return 0.25f * swell(t, 0.5, 0.4) *
                       static_cast<float>(0.6 + 0.4 * std::sin(kTwoPi * 18 * t));
            }),
        0.05);
    return finish(s);
}

Sound back() {
    const double duration = 0.6;
    Sound s = filteredNoise(
        duration, 1500, 1.2,
        [&](double t) {
            const double x = t / duration;
            // Half a sine wave carries the centre from 400 up to 1800 Hz at the midpoint and back,
            // like something passing by.
            return 400 + 1400 * std::sin(std::numbers::pi * x);
        },
        [&](double t) { return swell(t, duration, 0.45); });
    // Takes the hiss off the top. The filter remembers earlier samples, so one instance runs over
    // the whole sound.
    OnePoleLowpass soften(3000, kEffectRate);
    for (float& x : s.samples) x = soften.process(x);
    return finish(s);
}

Sound bubble() {
    Sound s = pop(350, 1100, 0.045);
    // A smaller, higher pop follows while the first is still fading.
    mix(s, pop(600, 1500, 0.03), 0.07, 0.35f);
    return finish(s);
}

Sound disintegration(int variant) {
    const double duration = 0.6;
    Noise random(1700 + static_cast<std::uint64_t>(variant));
    // Higher variants crackle more densely: 10 pops for variant 1, 18 for variant 5.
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
    // Fixes the length at 0.6 s before finish(), so that the closing fade falls on the real end.
    s.samples.resize(s.index(duration));
    return finish(s);
}

}  // namespace soundgen
