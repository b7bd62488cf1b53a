// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "TestSounds.h"
#include "audio/AudioController.h"
#include "audio/MusicCatalogue.h"
#include "audio/SoundEffects.h"
#include "config/AppConfig.h"
#include "engine/audio/AudioService.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/platform/Resources.h"
#include "engine/platform/Settings.h"
#include "engine/tween/TweenSystem.h"
#include "support/TempDir.h"

using namespace engine;

namespace {

// Drives an audio controller through a whole scene, frame by frame, with clips of known length so
// that each expectation can be worked out in frames. Requests return a duration, or 0 when
// refused, and put an entry in one shared list. Later frames start the entry's source, fade it and
// take the entry out when it ends. The tests read that list, the entries' sources, the log and the
// scene's components, so they mostly follow the pattern request, advance, inspect. Several waits
// run a frame or two past the clip length because an effect or voice begins in the frame after its
// request.
constexpr float kFrame = 0.02f;  // fixed frame time: one fixed step per frame
// Sample rate of the generated clips. At 1000 a sample frame is one millisecond, so 0.5 s is 500
// frames.
constexpr int kRate = 1000;

// A scene with the tween and (silent) audio services and the controller, over a
// resource folder of clips of known lengths.
class AudioControllerTest : public ::testing::Test {
protected:
    // Settings and resources point at temporary folders before the services are added, and the
    // clips are written before any request can look for them.
    void SetUp() override {
        // A fixed seed makes the variants, pitches and levels drawn through Random repeat from run
        // to run.
        Random::seed(11);
        // The log is shared by the whole program and some tests count its lines, so each test
        // starts with none.
        Log::clear();
        Settings::open(settingsDir.path());
        Resources::setRoot(resources.path());
        effectClips(SoundId::Circle, 0.5f);
        effectClips(SoundId::Star, 0.3f);
        effectClips(SoundId::Back, 0.4f);
        clip("Sounds/Music/" + MusicCatalogue::trackName(MusicId::MainMenu), 3.0f);
        clip("Sounds/Music/" + MusicCatalogue::trackName(MusicId::Africa), 3.0f);
        // The folder and the suffix both carry the language, so they have to match the device
        // language set below.
        clip("Sounds/Voice/en/menu_hi-en", 2.0f);
        clip("Sounds/Voice/en/menu_choose-en", 3.0f);
        clip("Sounds/Voice/en/menu_letters-en", 4.0f);

        scene.addService<TweenSystem>();
        scene.addService<AudioService>();
        config = &scene.addService<AppConfig>();
        config->setDeviceLanguage("en");
        // The object's name is how tests find it again to count its components. The scene holds
        // the component; the fixture only keeps a pointer.
        controller = &scene.createObject("Audio").addComponent<AudioController>();
    }
    // Every variant of the effect, each `seconds` long.
    void effectClips(SoundId id, float seconds) {
        // Every variant gets the same length, so the timing of a test does not depend on which one
        // is drawn. The lookup is dereferenced unchecked, so the id must be one the catalogue
        // holds.
        for (const std::string& name : findSoundEffect(id)->clipNames())
            clip("Sounds/Effects/" + name, seconds);
    }
    // The path is relative to the resource folder and has no extension; ".wav" is added here.
    void clip(const std::string& path, float seconds) {
        const auto file = resources / (path + ".wav");
        std::filesystem::create_directories(file.parent_path());
        // Rounding to the nearest frame keeps a product such as 0.3f * 1000 from losing a frame to
        // float error, as truncation could.
        writeBytes(file,
                   wavBytes({.rate = kRate,
                             .frames = static_cast<std::size_t>(std::lround(seconds * kRate))}));
    }
    // Advances n * 0.02 s of unscaled time, so 25 frames are half a second.
    void frames(int n) {
        for (int i = 0; i < n; ++i) scene.frame(kFrame);
    }
    // The live list, not a copy. Entries leave it as they end and the indices shift, so a test
    // that follows one entry over time copies its handle first.
    std::vector<AudioController::Entry>& list() { return controller->requests(); }

    // Declared before the scene, so the folders are destroyed after it and outlast whatever the
    // scene still holds.
    TempDir settingsDir, resources;
    Scene scene;
    AudioController* controller = nullptr;
    AppConfig* config = nullptr;
};

}  // namespace

TEST_F(AudioControllerTest, SoundEffectIsListedAtOnceBeginsNextFrameAndEndsAfterItsClip) {
    // Moves fixed time off zero, so that the check on timeAdded compares with a real moment.
    frames(3);
    EXPECT_FLOAT_EQ(controller->playSoundEffect(SoundId::Circle), 0.5f);
    ASSERT_EQ(list().size(), 1u);
    // The copy refers to the same record as the list: the start time written during a later frame
    // shows through it.
    const auto entry = list()[0];
    EXPECT_FLOAT_EQ(entry->timeAdded, Time::fixedTime());
    // -1 stands for not started yet.
    EXPECT_EQ(entry->timeStarted, -1);
    EXPECT_EQ(entry->channel, AudioChannel::Sound);
    // rfind with position 0 only matches at the start, so this is a prefix test. The variant
    // number after it is drawn at random.
    EXPECT_EQ(entry->path.rfind("Sounds/Effects/Circle_", 0), 0u);
    // A Ref tests false once its source is destroyed, which the end of the test relies on.
    Ref<AudioSource> source = entry->source;
    EXPECT_FALSE(source->isPlaying());

    frames(1);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_FLOAT_EQ(entry->timeStarted, Time::fixedTime());
    EXPECT_TRUE(controller->isSoundPlaying());
    EXPECT_TRUE(controller->isSoundPlaying(SoundId::Circle));
    EXPECT_FALSE(controller->isSoundPlaying(SoundId::Star));

    // One frame has gone by since the start was seen; 24 more give 0.48 s of a 0.5 s clip, and the
    // two after that reach 0.52 s.
    frames(24);  // 0.48 s of playing
    EXPECT_EQ(list().size(), 1u);
    frames(2);
    EXPECT_TRUE(list().empty());
    EXPECT_FALSE(source);
}

TEST_F(AudioControllerTest, ClosedChannelsListNothingAndAMissingClipIsLogged) {
    // Two separate switches close the channel, the player's setting and the controller's own
    // permission. Either one is enough to refuse, and neither refusal is logged.
    config->setPlaySfx(false);
    EXPECT_EQ(controller->playSoundEffect(SoundId::Back), 0);
    config->setPlaySfx(true);
    controller->setSfxAllowed(false);
    EXPECT_EQ(controller->playSoundEffect(SoundId::Back), 0);
    controller->setSfxAllowed(true);
    EXPECT_TRUE(list().empty());
    EXPECT_TRUE(Log::lines().empty());

    // This id has no clip name, so the path is the bare folder, which is what the logged line
    // starts with.
    EXPECT_EQ(controller->playSoundEffect(SoundId::None), 0);
    EXPECT_TRUE(list().empty());
    ASSERT_EQ(Log::lines().size(), 1u);
    EXPECT_TRUE(Log::lines().back().text.starts_with("Sounds/Effects/: ")) << Log::lines()[0].text;
    EXPECT_EQ(Log::lines().back().level, Log::Level::Error);
    EXPECT_EQ(controller->playSoundEffect(SoundId::None), 0);
    EXPECT_EQ(Log::lines().size(), 1u);                       // said once
    // Sources are components of the same object, so a count of one means that only the controller
    // is there.
    EXPECT_EQ(scene.find("Audio")->components().size(), 1u);  // no audio source was made
}

// Neither request is queued, so the second does not wait for the first and both start in the next
// frame.
TEST_F(AudioControllerTest, TwoRequestsInOneFrameSoundSideBySide) {
    controller->playSoundEffect(SoundId::Star);
    controller->playSoundEffect(SoundId::Circle);
    ASSERT_EQ(list().size(), 2u);
    frames(1);
    EXPECT_TRUE(list()[0]->source->isPlaying());
    EXPECT_TRUE(list()[1]->source->isPlaying());
}

TEST_F(AudioControllerTest, CompletionComesOnceTheEntryHasPlayedOrFadedOut) {
    // The callbacks hold these counters by reference and run inside frames(), while the locals are
    // still alive.
    int played = 0, faded = 0;
    controller->playSoundEffect(SoundId::Star, {.onComplete = [&] { ++played; }});  // 0.3 s
    // A looping entry does not run out, so its completion can only come from the fade below.
    controller->playSoundEffect(SoundId::Circle, {.loop = true, .onComplete = [&] { ++faded; }});
    frames(25);
    EXPECT_EQ(played, 1);
    EXPECT_EQ(faded, 0);
    controller->fade(SoundId::Circle);
    // 0.8 s, well past the half-second default fade.
    frames(40);
    EXPECT_EQ(played, 1);
    EXPECT_EQ(faded, 1);
    EXPECT_TRUE(list().empty());
}

// An effect follows itself no sooner than its interval: 0.15 s, and 0.3 s for the background's.
TEST_F(AudioControllerTest, AnEffectRequestedAgainWithinItsIntervalIsNotPlayed) {
    EXPECT_GT(controller->playSoundEffect(SoundId::Star), 0);
    EXPECT_GT(controller->playSoundEffect(SoundId::Back), 0);
    // Refused by its own interval only: the different effect on the next line still plays in the
    // same frame.
    EXPECT_EQ(controller->playSoundEffect(SoundId::Star), 0);
    EXPECT_GT(controller->playSoundEffect(SoundId::Circle), 0);
    frames(7);  // 0.14 s
    // A refused request does not restart the interval. If it did, the star asked for one frame
    // later, at 0.16 s, would be refused too.
    EXPECT_EQ(controller->playSoundEffect(SoundId::Star), 0);
    frames(1);
    EXPECT_GT(controller->playSoundEffect(SoundId::Star), 0);
    EXPECT_EQ(controller->playSoundEffect(SoundId::Back), 0);
    frames(8);  // 0.32 s
    EXPECT_GT(controller->playSoundEffect(SoundId::Back), 0);
    // Two stars, two backs and one circle; the refused requests added nothing.
    EXPECT_EQ(list().size(), 5u);

    // A request refused by the switch does not count as played.
    config->setPlaySfx(false);
    // 0.16 s is longer than the circle's interval, so the next refusal can only come from the
    // switch. The request after it comes in the same frame and would be too early had the refused
    // one been counted.
    frames(8);
    EXPECT_EQ(controller->playSoundEffect(SoundId::Circle), 0);
    config->setPlaySfx(true);
    EXPECT_GT(controller->playSoundEffect(SoundId::Circle), 0);
}

// Each play of an effect is another variant than the last, at its own pitch
// (within a semitone) and level (within 3 dB under the catalogue's), panned by
// where it comes from, and softer among other effects; music and voices play
// as they are, in the middle.
TEST_F(AudioControllerTest, EffectsVaryFromPlayToPlayAndStandWhereTheyComeFrom) {
    // The empty name and zero pitch let the first pass through the comparisons, as no real clip or
    // pitch equals them.
    std::string lastClip;
    float lastPitch = 0;
    for (int i = 0; i < 12; ++i) {
        // Runs from -1.5 to 1.25 in steps of 0.25, going past the limit on both sides. -1.5 is
        // clamped to -1 and ends up at -kWidestPan.
        const float pan = -1.5f + 0.25f * static_cast<float>(i);
        ASSERT_GT(controller->playSoundEffect(SoundId::Circle, {.pan = pan}), 0);
        // Valid only until the frames at the end of the pass, which destroy the source; that is
        // why the name and pitch are copied out before then.
        const AudioSource& s = *list().back()->source;
        EXPECT_NE(s.clip()->name(), lastClip);
        EXPECT_NE(s.pitch(), lastPitch);
        // A semitone is a factor of 2^(1/12), so the pitch lies between about 0.944 and 1.059.
        EXPECT_GE(s.pitch(), std::exp2(-1.0f / 12) - 1e-6f);
        EXPECT_LE(s.pitch(), std::exp2(1.0f / 12) + 1e-6f);
        EXPECT_LE(s.volume(), 1.0f);
        // 3 dB down is 10^(-3/20), about 0.708 of the full level.
        EXPECT_GE(s.volume(), std::pow(10.0f, -3.0f / 20) - 1e-6f);
        EXPECT_FLOAT_EQ(s.pan(), std::clamp(pan, -1.0f, 1.0f) * AudioController::kWidestPan);
        EXPECT_TRUE(s.crowd());
        EXPECT_TRUE(Log::contains("sound: " + s.clip()->name() + " pitch "));
        lastClip = s.clip()->name();
        lastPitch = s.pitch();
        // 0.52 s covers the frame before the start and the 0.5 s clip, so the next effect finds an
        // empty list and gets no softening for company.
        frames(26);  // each alone
    }
    // Among others an effect is softer: the more there are, the softer.
    controller->playSoundEffect(SoundId::Circle);
    controller->playSoundEffect(SoundId::Star);
    controller->playSoundEffect(SoundId::Back);
    // The n-th effect sounding is scaled by n^-0.75: about 0.595 for the second and 0.439 for the
    // third. The random 3 dB spread comes on top, so each level is checked against a range.
    const float second = std::pow(2.0f, -0.75f), third = std::pow(3.0f, -0.75f);
    const float spread = std::pow(10.0f, -3.0f / 20);
    EXPECT_LE(list()[list().size() - 2]->source->volume(), second + 1e-6f);
    EXPECT_GE(list()[list().size() - 2]->source->volume(), second * spread - 1e-6f);
    EXPECT_LE(list().back()->source->volume(), third + 1e-6f);
    EXPECT_GE(list().back()->source->volume(), third * spread - 1e-6f);
    controller->playMusic(MusicId::MainMenu);
    controller->playVoice(VoiceId::MenuHi);
    // The last two entries are the music and the voice line just requested.
    for (const std::size_t i : {list().size() - 2, list().size() - 1}) {
        const AudioSource& s = *list()[i]->source;
        EXPECT_EQ(s.pan(), 0.0f);
        EXPECT_EQ(s.pitch(), 1.0f);
        EXPECT_FALSE(s.crowd());
    }
    EXPECT_FLOAT_EQ(list().back()->source->volume(), VoiceCatalogue::volume());
}

TEST_F(AudioControllerTest, MusicLoopsAtItsCatalogueVolumeUnlessAskedForAnother) {
    controller->playMusic(MusicId::MainMenu);
    // A volume of 1 counts as no wish of its own: the catalogue's 0.35 is used, while the 0.8 on
    // the next line is taken as given.
    controller->playMusic(MusicId::Africa, 1.0f);
    controller->playMusic(MusicId::Africa, 0.8f);
    ASSERT_EQ(list().size(), 3u);
    EXPECT_EQ(list()[0]->path, "Sounds/Music/autumn_back");
    EXPECT_FLOAT_EQ(list()[0]->source->volume(), 0.3f);
    EXPECT_FLOAT_EQ(list()[1]->source->volume(), 0.35f);
    EXPECT_FLOAT_EQ(list()[2]->source->volume(), 0.8f);
    // Music starts through the source's play-on-enable rather than through the controller's start
    // step. Its timeStarted therefore stays -1 even while it sounds.
    EXPECT_TRUE(list()[0]->source->playOnEnable());
    frames(400);  // 8 s: longer than the 3 s track
    EXPECT_EQ(list().size(), 3u);
    EXPECT_TRUE(list()[0]->source->isPlaying());
    EXPECT_EQ(list()[0]->timeStarted, -1);
    EXPECT_TRUE(controller->isMusicPlaying());
    EXPECT_FALSE(controller->isSoundPlaying());
}

TEST_F(AudioControllerTest, QueuedVoicesPlayOneAfterAnother) {
    // For a queued line the result is the time until it will have ended, including those ahead of
    // it: 2, then 2 + 3 = 5, then 5 + 4 = 9.
    EXPECT_FLOAT_EQ(controller->playVoice(VoiceId::MenuHi, {.queued = true}), 2.0f);
    EXPECT_FLOAT_EQ(controller->playVoice(VoiceId::MenuChoose, {.queued = true}), 5.0f);
    EXPECT_FLOAT_EQ(controller->playVoice(VoiceId::MenuLetters, {.queued = true}), 9.0f);
    // Handles are kept because the indices shift once the first line leaves the list.
    const auto second = list()[1];
    const auto third = list()[2];
    frames(1);
    EXPECT_TRUE(list()[0]->source->isPlaying());
    EXPECT_FALSE(second->source->isPlaying());
    frames(101);  // 2.02 s: the first has completed
    ASSERT_EQ(list().size(), 2u);
    // The next line starts in the frame after the one that removed its predecessor.
    frames(1);
    EXPECT_TRUE(second->source->isPlaying());
    EXPECT_FALSE(third->source->isPlaying());
    // 3.04 s, enough for the 3 s line to end and the third to begin.
    frames(152);
    ASSERT_EQ(list().size(), 1u);
    EXPECT_TRUE(third->source->isPlaying());
}

TEST_F(AudioControllerTest, ANewVoiceLineFadesOutTheOneSpeaking) {
    controller->playVoice(VoiceId::MenuChoose);
    frames(5);
    // Lets the test see the source destroyed after its entry has left the list.
    Ref<AudioSource> old = list()[0]->source;
    controller->playVoice(VoiceId::MenuHi);
    ASSERT_EQ(list().size(), 2u);
    // The mark is set by the request itself, before any frame passes; the old entry stays listed
    // until its fade ends.
    EXPECT_TRUE(list()[0]->fadingOut);
    EXPECT_FALSE(list()[1]->fadingOut);
    frames(1);
    EXPECT_TRUE(list()[1]->source->isPlaying());
    EXPECT_LT(old->volume(), 1.0f);
    frames(26);  // the 0.5 s fade has ended
    EXPECT_FALSE(old);
    ASSERT_EQ(list().size(), 1u);
    EXPECT_EQ(list()[0]->voice, VoiceId::MenuHi);
}

// About 6 dB under the effect's own (varied) level: the effect sounding when the
// line begins and the one asked for while it speaks; once the line has ended,
// effects sound at their own level.
TEST_F(AudioControllerTest, EffectsDuckUnderAVoiceLine) {
    controller->playSoundEffect(SoundId::Circle);
    frames(2);
    const auto before = list()[0];
    controller->playVoice(VoiceId::MenuHi);
    // An entry's volume is the level it was given when made, and the source's is what sounds now.
    // Ducking halves only the latter, about -6 dB, and does so at once, without a frame in
    // between.
    EXPECT_FLOAT_EQ(before->source->volume(), 0.5f * before->volume);
    controller->playSoundEffect(SoundId::Star);
    const auto during = list().back();
    EXPECT_EQ(during->sound, SoundId::Star);
    EXPECT_FLOAT_EQ(during->source->volume(), 0.5f * during->volume);

    frames(105);  // 2.1 s: the line has ended
    EXPECT_FALSE(controller->isVoicePlaying());
    controller->playSoundEffect(SoundId::Star);
    const auto after = list().back();
    // Makes sure the last check looks at a new star and not at the ducked one.
    EXPECT_NE(after, during);
    EXPECT_FLOAT_EQ(after->source->volume(), after->volume);
}

TEST_F(AudioControllerTest, ARefusedVoiceLineDucksNothing) {
    config->setPlayVoice(false);
    controller->playSoundEffect(SoundId::Circle);
    controller->playVoice(VoiceId::MenuHi);
    controller->playSoundEffect(SoundId::Star);
    ASSERT_EQ(list().size(), 2u);
    // For the star, second of two, the entry's volume already includes the softening among others,
    // so equality here means that no ducking was added.
    for (const auto& e : list()) EXPECT_FLOAT_EQ(e->source->volume(), e->volume);
}

TEST_F(AudioControllerTest, AQueuedEntryAlreadySoundingIsNotStartedAgainWhenAnotherEnds) {
    controller->playSoundEffect(SoundId::Circle, {.queued = true});  // 0.5 s
    controller->playSoundEffect(SoundId::Star);                      // immediate, 0.3 s
    const auto queued = list()[0];
    frames(1);
    const float begun = queued->timeStarted;
    // With -1 here, the later comparison would pass for an entry that had not begun at all.
    ASSERT_NE(begun, -1);
    frames(17);  // the star has completed; its completion looks for the next queued sound
    ASSERT_EQ(list().size(), 1u);
    EXPECT_FLOAT_EQ(queued->timeStarted, begun);
    // 0.54 s in all. A circle started again when the star ended, at about 0.3 s, would still be
    // listed now.
    frames(9);
    EXPECT_TRUE(list().empty());
}

TEST_F(AudioControllerTest, DelayedDenialStillComesAfterAnEarlierAllow) {
    // The second argument is a delay in seconds, so the voice stays allowed for now.
    controller->setVoiceAllowed(false, 2);
    EXPECT_TRUE(controller->voiceAllowed());
    frames(50);
    // Comes 1 s into the delay and does not cancel the pending denial.
    controller->setVoiceAllowed(true);
    EXPECT_TRUE(controller->voiceAllowed());
    EXPECT_GT(controller->playVoice(VoiceId::MenuHi), 0);
    // 101 frames since the delayed call, 2.02 s, just past its delay.
    frames(51);
    EXPECT_FALSE(controller->voiceAllowed());
    EXPECT_EQ(controller->playVoice(VoiceId::MenuHi), 0);
}

TEST_F(AudioControllerTest, FadeInReturnsToTheStoredVolume) {
    controller->playMusic(MusicId::Africa);
    frames(1);
    // Changes only what the source plays at. The entry keeps 0.35, and that is the level the
    // fade-in goes to.
    controller->setVolume(MusicId::Africa, 0.1f);
    EXPECT_FLOAT_EQ(list()[0]->source->volume(), 0.1f);
    EXPECT_FLOAT_EQ(list()[0]->volume, 0.35f);
    controller->fade(MusicId::Africa, Fade::In, 1.0f);
    EXPECT_FALSE(list()[0]->fadingOut);
    // Halfway through the 1 s fade; the 30 frames further down take it to 1.1 s.
    frames(25);
    EXPECT_GT(list()[0]->source->volume(), 0.1f);
    EXPECT_LT(list()[0]->source->volume(), 0.35f);
    frames(30);
    EXPECT_FLOAT_EQ(list()[0]->source->volume(), 0.35f);
    EXPECT_EQ(list().size(), 1u);
}

TEST_F(AudioControllerTest, DelayedFadeOutHoldsOnGameTimeThenEndsTheEntry) {
    controller->playMusic(MusicId::Africa);
    frames(1);
    // A fade of 1 s that begins after a delay of 2 s.
    controller->fade(MusicId::Africa, Fade::Out, 1.0f, 2.0f);
    Time::setTimeScale(0);
    frames(200);  // no game time passes: the delay holds
    EXPECT_FLOAT_EQ(list()[0]->source->volume(), 0.35f);
    Time::setTimeScale(1);
    // Exactly the 2 s delay, so the volume has not moved yet.
    frames(100);
    EXPECT_FLOAT_EQ(list()[0]->source->volume(), 0.35f);
    frames(25);
    EXPECT_LT(list()[0]->source->volume(), 0.35f);
    // 1.1 s since the delay ended, so the fade is over and has removed the entry.
    frames(30);
    EXPECT_TRUE(list().empty());
}

TEST_F(AudioControllerTest, LoopFadesKeepTheEntryListed) {
    controller->playMusic(MusicId::MainMenu);
    frames(1);
    // Unlike fade(), this leaves a silent loop in the list, not marked as fading out, so that it
    // can be brought back to its stored level.
    controller->fadeLoops(AudioChannel::Music, Fade::Out, 1);
    frames(55);
    ASSERT_EQ(list().size(), 1u);
    EXPECT_FLOAT_EQ(list()[0]->source->volume(), 0.0f);
    EXPECT_FALSE(list()[0]->fadingOut);
    controller->fadeLoops(AudioChannel::Music, Fade::In, 1);
    frames(55);
    EXPECT_FLOAT_EQ(list()[0]->source->volume(), 0.3f);

    // A time of -1 is the shared fade time, half a second, not a cut.
    controller->fadeLoops(AudioChannel::Music, Fade::Out, -1);
    // 0.24 s, within the half second; with the 15 frames below it is 0.54 s.
    frames(12);
    EXPECT_GT(list()[0]->source->volume(), 0.0f);
    EXPECT_LT(list()[0]->source->volume(), 0.3f);
    frames(15);
    EXPECT_FLOAT_EQ(list()[0]->source->volume(), 0.0f);
}

TEST_F(AudioControllerTest, FadeOutAllCancelsItsDelayedCallAndEndsEverything) {
    controller->playMusic(MusicId::MainMenu);
    controller->playSoundEffect(SoundId::Circle, {.loop = true});
    controller->playVoice(VoiceId::MenuHi, {.queued = true});
    controller->playVoice(VoiceId::MenuChoose, {.queued = true});  // waits behind the first
    frames(1);
    // The argument is a delay: the call is kept under its name until it is due. The immediate call
    // that follows withdraws it.
    controller->fadeOutAll(3);
    EXPECT_TRUE(controller->isInvoking("FadeOutAll"));
    controller->fadeOutAll();
    EXPECT_FALSE(controller->isInvoking("FadeOutAll"));
    // The music, the looping circle and the voice line that is speaking.
    EXPECT_EQ(list().size(), 3u);  // the waiting queued voice is dropped at once
    frames(27);
    EXPECT_TRUE(list().empty());
    // The sources went with their entries, leaving only the controller.
    EXPECT_EQ(scene.find("Audio")->components().size(), 1u);
}

TEST_F(AudioControllerTest, MusicSoundsWhileListedAndNotFading) {
    EXPECT_FALSE(controller->isMusicSounding(MusicId::All));
    controller->playMusic(MusicId::Africa);
    frames(1);
    EXPECT_TRUE(controller->isMusicSounding(MusicId::Africa));
    // MusicId::All matches any track here.
    EXPECT_TRUE(controller->isMusicSounding(MusicId::All));
    EXPECT_FALSE(controller->isMusicSounding(MusicId::MainMenu));
    controller->fade(MusicId::Africa, Fade::Out, 1.0f);
    // No frame has passed since the fade was asked for. The track still counts as playing, as its
    // entry is listed, but no longer as sounding.
    EXPECT_TRUE(controller->isMusicPlaying(MusicId::Africa));
    EXPECT_FALSE(controller->isMusicSounding(MusicId::Africa));
}

// Fading everything out marks each entry as fading and takes over a fade under way.
TEST_F(AudioControllerTest, FadeOutAllStopsAFadeInUnderWay) {
    controller->playMusic(MusicId::Africa);
    frames(1);
    // Puts the level under the stored 0.35, so that the fade-in has somewhere to rise to.
    controller->setVolume(MusicId::Africa, 0.1f);
    controller->fadeLoops(AudioChannel::Music, Fade::In, 2.0f);
    frames(5);
    ASSERT_FALSE(list()[0]->fadingOut);
    controller->fadeOutAll();
    EXPECT_TRUE(list()[0]->fadingOut);
    // 0.3 s into the half-second fade. Had the old fade-in kept its hold, the volume would be
    // above 0.1.
    frames(15);
    EXPECT_LT(list()[0]->source->volume(), 0.1f);  // going down, not up
    frames(15);
    EXPECT_TRUE(list().empty());
}

// Entries of the same clip fade each on its own: a second fade neither stops
// nor takes over the first one's.
TEST_F(AudioControllerTest, FadesOfTheSameClipLeaveEachOtherAlone) {
    controller->playMusic(MusicId::MainMenu);
    frames(1);
    controller->fade(MusicId::MainMenu);  // off
    frames(5);
    controller->playMusic(MusicId::MainMenu);  // on again while the first fades
    frames(5);
    // Two entries match this id now, one already fading and one at full level; both have to be
    // gone 0.6 s later.
    controller->fade(MusicId::MainMenu);  // off again
    frames(30);
    EXPECT_TRUE(list().empty());

    controller->playSoundEffect(SoundId::Circle, {.loop = true});
    // 0.16 s, past the circle's 0.15 s interval, without which the second circle would be refused.
    frames(8);
    controller->playSoundEffect(SoundId::Circle, {.loop = true});
    controller->playSoundEffect(SoundId::Star);
    frames(1);
    controller->fadeOutAll();
    frames(30);
    EXPECT_TRUE(list().empty());
}

// A queued entry waits only for its own channel.
TEST_F(AudioControllerTest, AQueuedRequestWaitsOnlyForItsOwnChannel) {
    controller->playSoundEffect(SoundId::Circle, {.queued = true});  // 0.5 s
    // 2 s, not 2.5: the circle queued on the sound channel is not added.
    EXPECT_FLOAT_EQ(controller->playVoice(VoiceId::MenuHi, {.queued = true}), 2.0f);
    frames(1);
    EXPECT_NE(list()[1]->timeStarted, -1);
    EXPECT_TRUE(controller->isVoicePlaying(VoiceId::MenuHi));
    frames(110);
    EXPECT_TRUE(list().empty());
}

TEST_F(AudioControllerTest, SoundPlayEndCountsFromTheStartOrTheDelayedStart) {
    controller->playSoundEffect(SoundId::Circle, {.delay = 1});
    // The result is the time left from now: 1 s of delay and 0.5 s of clip.
    EXPECT_NEAR(controller->soundPlayEnd(SoundId::Circle), 1.5f, 1e-4f);
    // An effect with no entry gives 0.
    EXPECT_EQ(controller->soundPlayEnd(SoundId::Star), 0);
    frames(60);
    // 1.2 s have passed of 1.5. The tolerance of 0.03 leaves room for the start falling on a frame
    // boundary.
    EXPECT_NEAR(controller->soundPlayEnd(SoundId::Circle), 0.3f, 0.03f);
}
