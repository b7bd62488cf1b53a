// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A mono sound at a sample rate, and the mixer: place sounds into one another,
// once or wrapped around a loop, then fade the edges and set the level.

#include <functional>
#include <vector>

namespace soundgen {

struct Sound {
    int rate = 44100;
    std::vector<float> samples;
    // Where a looping play goes on after the last sample: a track that opens
    // with a fade-in repeats from past it.
    std::size_t loopStart = 0;

    static Sound silence(int rate, double seconds);
    double seconds() const { return static_cast<double>(samples.size()) / rate; }
    // Sample index of a time in seconds (rounded down, never negative).
    std::size_t index(double seconds) const;
};

// Adds `sound` × gain into `into` starting at `at` seconds, growing `into` when needed.
void mix(Sound& into, const Sound& sound, double at, float gain = 1.0f);
// Adds like mix(), but whatever runs past the end of `loop` continues at its
// start: a loop rendered this way has no seam.
void mixWrapped(Sound& loop, const Sound& sound, double at, float gain = 1.0f);
// Runs `process` over the loop as if it had always been playing: two laps warm
// the processor's state up, the third is kept. Echoes and filters of a loop then
// carry over its seam.
void processLooped(Sound& loop, const std::function<float(float)>& process);
// Multiplies every sample by gain(t), t in seconds.
void shape(Sound& sound, const std::function<float(double)>& gain);
// Raised-cosine fades over the first `in` and last `out` seconds.
void fadeEdges(Sound& sound, double in, double out);
// Multiplies every sample by `db` decibels of gain.
void setGain(Sound& sound, double db);
float peak(const Sound& sound);
// The loop with a raised-cosine fade-in over its first `seconds`, heard once:
// the loop's opening follows it again unfaded, and a looping play repeats from
// there, so every later lap is the loop itself.
Sound withFadeIn(const Sound& loop, double seconds);

}  // namespace soundgen
