// SPDX-License-Identifier: GPL-3.0-or-later
#include "Instruments.h"

#include <algorithm>
#include <cmath>

#include "synth/Filter.h"
#include "synth/Noise.h"
#include "synth/Oscillator.h"
#include "synth/Pitch.h"

namespace soundgen {

// Renders single notes at kMusicRate from a MIDI note number, or one noise hit from a seed. The
// pitched voices describe a note to tone() by duration, frequency, partials and envelope; pad
// mixes two such notes and filters the result, while shaker shapes noise sample by sample itself.
// Nothing is kept between calls.
Sound marimba(double midi) {
    return tone({.duration = 1.0,
                 .frequency = steady(hz(midi)),
                 .partials = {{1, 1.0f, 0.45}, {3.9, 0.22f, 0.05}, {9.2, 0.04f, 0.015}},
                 .envelope = {.attack = 0.003, .decay = 0.0, .release = 0.15}},
                kMusicRate);
}

Sound kalimba(double midi) {
    // With decay 0 the envelope holds its full level from 0.002 s until the release begins at 1.0
    // s, so it does not shape the ringing in between.
    return tone({.duration = 1.2,
                 .frequency = steady(hz(midi)),
                 .partials = {{1, 1.0f, 0.55}, {5.9, 0.12f, 0.03}, {2.0, 0.1f, 0.12}},
                 .envelope = {.attack = 0.002, .decay = 0.0, .release = 0.2}},
                kMusicRate);
}

Sound celesta(double midi) {
    return tone(
        {.duration = 1.6,
         .frequency = steady(hz(midi)),
         .partials = {{1, 1.0f, 0.8}, {2.0, 0.25f, 0.3}, {3.0, 0.08f, 0.15}, {4.2, 0.03f, 0.08}},
         .envelope = {.attack = 0.003, .decay = 0.0, .release = 0.3}},
        kMusicRate);
}

Sound flute(double midi, double seconds) {
    const double f = hz(midi);
    // The release is capped at a third of the note so that short notes keep a body: 0.3 s gives a
    // release of 0.1 s, and 0.75 s or more gives the full 0.25 s.
    return tone({.duration = seconds,
                 .frequency = glide(f * 0.97, f, 0.05),
                 .partials = {{1, 1.0f, 0}, {2, 0.2f, 0}, {3, 0.06f, 0}},
                 .envelope = {.attack = 0.06,
                              .decay = 0.4,
                              .floor = 0.6f,
                              .release = std::min(0.25, seconds / 3)},
                 .vibratoRate = 4.8,
                 .vibratoDepth = 0.005},
                kMusicRate);
}

Sound pad(double midi, double seconds) {
    const double f = hz(midi);
    const std::vector<Partial> warm{{1, 1.0f, 0}, {2, 0.28f, 0}, {3, 0.1f, 0}, {4, 0.04f, 0}};
    // The composer asks for a bar plus 0.8 s, so this 0.9 s release begins 0.1 s before the next
    // bar's pad starts to rise.
    const Envelope env{.attack = 0.6, .decay = 0.0, .release = 0.9};
    Sound s = tone(
        {.duration = seconds, .frequency = steady(f * 1.003), .partials = warm, .envelope = env},
        kMusicRate);
    // The two copies lie 0.6 % apart and beat slowly against each other: at f = 440 they sound at
    // 441.32 and 438.68 Hz, about 2.6 beats a second.
    mix(s,
        tone({.duration = seconds,
              .frequency = steady(f * 0.997),
              .partials = warm,
              .envelope = env},
             kMusicRate),
        0.0);
    OnePoleLowpass soften(1400, kMusicRate);
    for (float& x : s.samples) x = soften.process(x);
    return s;
}

Sound bass(double midi, double seconds) {
    return tone({.duration = seconds,
                 .frequency = steady(hz(midi)),
                 .partials = {{1, 1.0f, 0}, {2, 0.3f, 0.2}, {3, 0.08f, 0.1}},
                 .envelope = {.attack = 0.012, .decay = 0.45, .floor = 0.35f, .release = 0.12}},
                kMusicRate);
}

Sound shaker(std::uint64_t seed) {
    Sound s = Sound::silence(kMusicRate, 0.07);
    Noise noise(seed);
    StateVariableFilter high(StateVariableFilter::Mode::Highpass, 0.9);
    const Envelope env{.attack = 0.006, .decay = 0.018, .release = 0.02};
    // The 0.07 given to the envelope must match the length of the buffer, or the release would not
    // reach zero at its end. The decay has already brought the level to about 0.09 when the
    // release starts at 0.05 s.
    for (std::size_t i = 0; i < s.samples.size(); ++i) {
        const double t = static_cast<double>(i) / s.rate;
        s.samples[i] = env.at(t, 0.07) * high.process(noise.white(), 6000, s.rate);
    }
    return s;
}

Sound logDrum(double midi) {
    const double f = hz(midi);
    // The floor stays at its default of 0, so the hit has died to about 0.055 when the release
    // begins at 0.35 s.
    return tone({.duration = 0.45,
                 .frequency = glide(f * 1.6, f, 0.03),
                 .partials = {{1, 1.0f, 0}, {2.3, 0.15f, 0.03}},
                 .envelope = {.attack = 0.002, .decay = 0.12, .release = 0.1}},
                kMusicRate);
}

}  // namespace soundgen
