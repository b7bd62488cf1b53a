// SPDX-License-Identifier: GPL-3.0-or-later
// The mixer's cost: one device buffer (1024 frames, 23 ms of sound) of N voices
// summed, resampled and limited, and the limiter on its own.

#include <benchmark/benchmark.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "engine/audio/Limiter.h"
#include "engine/audio/Mixer.h"

namespace {

using namespace engine;

constexpr std::size_t kBufferFrames = 1024;

// A loud looping tone at the music's rate, so that every voice resamples and
// the limiter works all the time.
std::shared_ptr<const AudioClip> tone() {
    std::vector<std::int16_t> samples(22050);
    for (std::size_t i = 0; i < samples.size(); ++i)
        samples[i] = static_cast<std::int16_t>(
            20000 * std::sin(2 * std::numbers::pi * 441.0 * static_cast<double>(i) / 22050));
    return std::make_shared<const AudioClip>("tone", 22050, 1, std::move(samples));
}

void BM_MixBuffer(benchmark::State& state) {
    Mixer mixer;
    const auto clip = tone();
    for (int i = 0; i < state.range(0); ++i) mixer.play(clip, {.volume = 0.8f, .loop = true});
    std::vector<std::int16_t> out(kBufferFrames * Mixer::kOutputChannels);
    for (auto _ : state) {
        mixer.render(out);
        benchmark::DoNotOptimize(out.data());
    }
    state.SetItemsProcessed(state.iterations() * static_cast<long>(kBufferFrames));
}

void BM_MixSilence(benchmark::State& state) {
    Mixer mixer;
    std::vector<std::int16_t> out(kBufferFrames * Mixer::kOutputChannels);
    for (auto _ : state) {
        mixer.render(out);
        benchmark::DoNotOptimize(out.data());
    }
}

void BM_Limiter(benchmark::State& state) {
    Limiter limiter({});
    std::vector<float> buffer(kBufferFrames * 2);
    for (std::size_t i = 0; i < buffer.size(); ++i)
        buffer[i] = 1.5f * static_cast<float>(std::sin(static_cast<double>(i) * 0.05));
    const std::vector<float> input = buffer;
    for (auto _ : state) {
        buffer = input;
        limiter.process(buffer);
        benchmark::DoNotOptimize(buffer.data());
    }
    state.SetItemsProcessed(state.iterations() * static_cast<long>(kBufferFrames));
}

}  // namespace

BENCHMARK(BM_MixBuffer)->Arg(1)->Arg(8)->Arg(64);
BENCHMARK(BM_MixSilence);
BENCHMARK(BM_Limiter);
