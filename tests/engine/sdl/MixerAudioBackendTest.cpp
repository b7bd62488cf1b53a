#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/sdl/MixerAudioBackend.h"
#include "engine/sdl/SdlDeviceActions.h"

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
class MixerTest : public ::testing::Test {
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

TEST_F(MixerTest, PlaysStopsAndClampsVolumes) {
    const auto clip = clipOf(22050, 1, 10);
    const AudioBackend::Voice v = backend->play(clip, 0.5f, false);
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
    EXPECT_EQ(backend->play(nullptr, 1, false), 0u);
}

TEST_F(MixerTest, TheOldestVoiceGivesWayWhenEveryChannelIsBusy) {
    const auto clip = clipOf(44100, 2, 10);
    const auto loop = clipOf(8000, 1, 0.5);
    std::vector<AudioBackend::Voice> voices{backend->play(loop, 1, true)};
    for (int i = 1; i < AudioBackend::kChannels + 3; ++i)
        voices.push_back(backend->play(clip, 1, false));
    for (std::size_t i = 0; i < 3; ++i) EXPECT_FALSE(backend->isPlaying(voices[i])) << i;
    for (std::size_t i = 3; i < voices.size(); ++i) EXPECT_TRUE(backend->isPlaying(voices[i])) << i;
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

TEST(SdlDeviceActions, WithoutAHapticDeviceVibrationDoesNothing) {
    Log::clear();
    {
        SdlDeviceActions actions;
        if (actions.canVibrate()) GTEST_SKIP() << "this machine has a rumble device";
        SDL_ClearError();
        actions.vibrate();
        // Not even a call into SDL's haptic functions that fails quietly.
        EXPECT_STREQ(SDL_GetError(), "");
    }
    EXPECT_TRUE(Log::lines().empty());
    // The haptic subsystem it started ends with it.
    EXPECT_EQ(SDL_WasInit(SDL_INIT_HAPTIC), 0u);
}
