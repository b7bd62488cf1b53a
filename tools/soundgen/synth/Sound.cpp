// SPDX-License-Identifier: GPL-3.0-or-later
#include "synth/Sound.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace soundgen {

// Creates, combines and levels sample buffers in place, except for the fade-in, which returns a
// longer copy. Times in seconds become sample positions through one rounding-down conversion, so
// placement and fades agree. Lengths made here round to the nearest sample instead, and a negative
// duration gives an empty sound.
Sound Sound::silence(int rate, double seconds) {
    Sound s;
    s.rate = rate;
    s.samples.assign(static_cast<std::size_t>(std::max(0.0, seconds) * rate + 0.5), 0.0f);
    return s;
}

std::size_t Sound::index(double seconds) const {
    return seconds <= 0 ? 0 : static_cast<std::size_t>(seconds * rate);
}

void mix(Sound& into, const Sound& sound, double at, float gain) {
    const std::size_t start = into.index(at);
    if (into.samples.size() < start + sound.samples.size())
        into.samples.resize(start + sound.samples.size(), 0.0f);
    for (std::size_t i = 0; i < sound.samples.size(); ++i)
        into.samples[start + i] += gain * sound.samples[i];
}

// In a loop of 1000 samples, a sound of 300 placed at sample 900 fills 900 to 999 and then 0 to
// 199. One longer than the loop goes round again and adds onto itself.
void mixWrapped(Sound& loop, const Sound& sound, double at, float gain) {
    const std::size_t n = loop.samples.size();
    if (n == 0) return;
    std::size_t j = loop.index(at) % n;
    for (const float s : sound.samples) {
        loop.samples[j] += gain * s;
        if (++j == n) j = 0;
    }
}

// The warm-up laps discard their output and leave the samples untouched, so all three laps feed in
// the same signal. The processor must keep its state between calls.
void processLooped(Sound& loop, const std::function<float(float)>& process) {
    for (int lap = 0; lap < 2; ++lap)
        for (const float s : loop.samples) process(s);
    for (float& s : loop.samples) s = process(s);
}

void shape(Sound& sound, const std::function<float(double)>& gain) {
    for (std::size_t i = 0; i < sound.samples.size(); ++i)
        sound.samples[i] *= gain(static_cast<double>(i) / sound.rate);
}

void fadeEdges(Sound& sound, double in, double out) {
    const std::size_t n = sound.samples.size();
    const auto fade = [](double x) {
        return static_cast<float>(0.5 - 0.5 * std::cos(std::numbers::pi * x));
    };
    // Each fade is capped at the whole sound; where the two overlap, a sample is scaled by both.
    const std::size_t fadeIn = std::min(n, sound.index(in));
    const std::size_t fadeOut = std::min(n, sound.index(out));
    for (std::size_t i = 0; i < fadeIn; ++i)
        sound.samples[i] *= fade(static_cast<double>(i) / fadeIn);
    // Reaches exactly 0 on the last sample.
    for (std::size_t i = 0; i < fadeOut; ++i)
        sound.samples[n - 1 - i] *= fade(static_cast<double>(i) / fadeOut);
}

float peak(const Sound& sound) {
    float p = 0;
    for (const float s : sound.samples) p = std::max(p, std::abs(s));
    return p;
}

void setGain(Sound& sound, double db) {
    // A silent sound measures −infinity LUFS, so a gain worked out from it is infinite; the sound
    // is then left as it is.
    if (!std::isfinite(db)) return;
    const auto gain = static_cast<float>(std::pow(10.0, db / 20.0));
    for (float& s : sound.samples) s *= gain;
}

// For 1000 samples and a fade of 200, the result has 1200 and loopStart 200. Its last sample is
// the loop's sample 199, and the repeat goes on with sample 200, so the seam is continuous.
Sound withFadeIn(const Sound& loop, double seconds) {
    Sound out = loop;
    const std::size_t fade = std::min(loop.samples.size(), loop.index(seconds));
    out.samples.insert(out.samples.end(), loop.samples.begin(),
                       loop.samples.begin() + static_cast<long>(fade));
    for (std::size_t i = 0; i < fade; ++i)
        out.samples[i] *= static_cast<float>(
            0.5 - 0.5 * std::cos(std::numbers::pi * static_cast<double>(i) / fade));
    out.loopStart = fade;
    return out;
}

}  // namespace soundgen
