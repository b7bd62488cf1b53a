// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/sdl/MixerAudioBackend.h"

using namespace engine;

namespace {

std::shared_ptr<const AudioClip> clipOf(int rate, int channels, double seconds) {
    return std::make_shared<const AudioClip>(
        "clip", rate, channels,
        std::vector<std::int16_t>(
            static_cast<std::size_t>(seconds * rate) * static_cast<std::size_t>(channels), 1000));
}

// Runs on SDL's dummy audio driver (set for every test program), which plays in
// real time without a device, unless a driver was chosen in the environment.
// The mixing itself is the mixer's and tested there; this is the backend on a
// device.
class MixerAudioBackendTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::clear();
        backend = createMixerAudioBackend();
        ASSERT_STREQ(backend->name(), "mixer")
            << (Log::lines().empty() ? "" : Log::lines().back().text);
    }
    std::unique_ptr<AudioBackend> backend;
};

}  // namespace

TEST_F(MixerAudioBackendTest, PlaysStopsAndClampsVolumes) {
    const auto clip = clipOf(22050, 1, 10);
    const AudioBackend::Voice v = backend->play(clip, {.volume = 0.5f});
    ASSERT_NE(v, 0u);
    EXPECT_TRUE(backend->isPlaying(v));
    EXPECT_FLOAT_EQ(backend->volumeOf(v), 0.5f);
    for (const float volume : {0.3f, 1.0f, 0.0f, 2.0f, -1.0f}) {
        backend->setVolume(v, volume);
        EXPECT_FLOAT_EQ(backend->volumeOf(v), std::clamp(volume, 0.0f, 1.0f)) << volume;
    }
    backend->stop(v);
    EXPECT_FALSE(backend->isPlaying(v));
    backend->stop(v);
    EXPECT_EQ(backend->play(nullptr, {.volume = 1}), 0u);
}

TEST(MixerFallback, NoDeviceMeansTheSilentBackendAndALogLine) {
    const char* old = std::getenv("SDL_AUDIODRIVER");
    const std::string saved = old ? old : "";
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    Log::clear();
    const auto backend = createMixerAudioBackend();
    EXPECT_STREQ(backend->name(), "silent");
    EXPECT_TRUE(Log::contains("sounds stay silent", Log::Level::Error));
    if (old)
        setenv("SDL_AUDIODRIVER", saved.c_str(), 1);
    else
        unsetenv("SDL_AUDIODRIVER");
}
