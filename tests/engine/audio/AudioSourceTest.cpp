// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <vector>

#include "engine/audio/AudioService.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/core/Scene.h"

using namespace engine;

namespace {

// Drives AudioSource components through a scene whose AudioService plays to a silent backend, so
// sounds are followed as voices and not heard. The fixture puts its sources on one object; a test
// plays them, steps the scene in frames of 0.1 s and looks at isPlaying or at the backend. Clips
// hold zeros, since only their length counts: at 1000 Hz, clipOf(0.5) has 500 frames and lasts
// five steps.
std::shared_ptr<const AudioClip> clipOf(double seconds) {
    constexpr int rate = 1000;
    return std::make_shared<const AudioClip>(
        "clip", rate, 1, std::vector<std::int16_t>(static_cast<std::size_t>(seconds * rate)));
}

class AudioSourceTest : public ::testing::Test {
protected:
    // Declared first because the two references below are taken from it while the fixture is
    // built; members are initialised in order of declaration.
    Scene scene;
    AudioService& audio = scene.addService<AudioService>();
    GameObject& object = scene.createObject("speaker");

    AudioSource& source(std::shared_ptr<const AudioClip> clip) {
        auto& s = object.addComponent<AudioSource>();
        s.setClip(std::move(clip));
        return s;
    }
    void frames(int n, float dt = 0.1f) {
        for (int i = 0; i < n; ++i) scene.frame(dt);
    }
};

}  // namespace

TEST_F(AudioSourceTest, SilentBackendIsTheDefault) {
    EXPECT_STREQ(audio.backend().name(), "silent");
}

TEST_F(AudioSourceTest, AOneShotPlaysForItsClipLengthOfUnscaledTime) {
    AudioSource& s = source(clipOf(0.5));
    frames(1);
    s.play();
    EXPECT_TRUE(s.isPlaying());
    // 0.4 s of the 0.5 s are gone after these; the fifth frame ends the clip.
    frames(4);
    EXPECT_TRUE(s.isPlaying());
    frames(1);
    EXPECT_FALSE(s.isPlaying());

    // Game time standing still does not hold the clip.
    Time::setTimeScale(0);
    s.play();
    frames(4);
    EXPECT_TRUE(s.isPlaying());
    frames(1);
    EXPECT_FALSE(s.isPlaying());
}

TEST_F(AudioSourceTest, ALoopPlaysUntilStopped) {
    AudioSource& s = source(clipOf(0.3));
    s.setLoop(true);
    s.play();
    // Ten seconds, over thirty times the clip's length.
    frames(100);
    EXPECT_TRUE(s.isPlaying());
    s.stop();
    EXPECT_FALSE(s.isPlaying());
    EXPECT_EQ(s.voice(), 0u);
}

TEST_F(AudioSourceTest, VolumeIsClampedAndReachesTheSoundingVoice) {
    AudioSource& s = source(clipOf(2));
    VolumeTarget& target = s;
    target.setVolume(0.3f);
    s.play();
    EXPECT_FLOAT_EQ(audio.backend().volumeOf(s.voice()), 0.3f);
    target.setVolume(0.8f);
    EXPECT_FLOAT_EQ(audio.backend().volumeOf(s.voice()), 0.8f);
    target.setVolume(1.7f);
    EXPECT_EQ(s.volume(), 1.0f);
    target.setVolume(-2);
    EXPECT_EQ(s.volume(), 0.0f);
    EXPECT_EQ(audio.backend().volumeOf(s.voice()), 0.0f);
}

TEST_F(AudioSourceTest, PlayOnEnableStartsItWheneverItsObjectIsEnabled) {
    AudioSource& starter = source(clipOf(5));
    starter.setPlayOnEnable(true);
    AudioSource& quiet = source(clipOf(5));
    EXPECT_FALSE(starter.isPlaying());  // added with no clip yet: nothing to start

    object.setActive(false);
    object.setActive(true);
    EXPECT_TRUE(starter.isPlaying());
    EXPECT_FALSE(quiet.isPlaying());

    quiet.play();
    object.setActive(false);
    EXPECT_FALSE(starter.isPlaying());
    EXPECT_FALSE(quiet.isPlaying());
    quiet.play();  // not while disabled
    EXPECT_FALSE(quiet.isPlaying());
    // The play() refused while disabled is not remembered either: only the source with
    // play-on-enable starts again.
    object.setActive(true);
    EXPECT_TRUE(starter.isPlaying());
    EXPECT_FALSE(quiet.isPlaying());
}

TEST_F(AudioSourceTest, ManySourcesSoundAtOnceAndTheOldestGiveWayPastTheChannels) {
    const auto clip = clipOf(3);
    std::vector<AudioSource*> sources;
    for (int i = 0; i < AudioBackend::kChannels + 6; ++i) {
        sources.push_back(&source(clip));
        // No frame is run between these calls, so no clip can end by itself: a source that has
        // stopped gave up its channel.
        sources.back()->play();
    }
    for (int i = 0; i < 6; ++i)
        EXPECT_FALSE(sources[static_cast<std::size_t>(i)]->isPlaying()) << i;
    for (std::size_t i = 6; i < sources.size(); ++i) EXPECT_TRUE(sources[i]->isPlaying()) << i;
}

TEST_F(AudioSourceTest, ANewClipOrADestroyStopsTheVoice) {
    AudioSource& s = source(clipOf(3));
    AudioSource& other = source(clipOf(3));
    s.play();
    other.play();
    // The cast holds because the default backend, which nothing here replaces, is the silent one.
    auto& silent = static_cast<SilentAudioBackend&>(audio.backend());
    EXPECT_EQ(silent.playingCount(), 2u);
    s.setClip(clipOf(1));
    EXPECT_FALSE(s.isPlaying());
    s.setClip(nullptr);
    s.play();
    EXPECT_FALSE(s.isPlaying());

    // The clip lasts 3 s, so only the destruction can end its voice within the single frame run
    // here.
    scene.destroy(other);
    frames(1);
    EXPECT_EQ(silent.playingCount(), 0u);
}

TEST_F(AudioSourceTest, PlayRestartsFromTheBeginning) {
    AudioSource& s = source(clipOf(0.5));
    s.play();
    frames(4);
    s.play();
    // Now 0.8 s since the first play(), longer than the 0.5 s clip; it still sounds because the
    // second play() began again from zero.
    frames(4);
    EXPECT_TRUE(s.isPlaying());
    frames(1);
    EXPECT_FALSE(s.isPlaying());
}
