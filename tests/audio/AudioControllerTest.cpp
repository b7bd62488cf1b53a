#include <gtest/gtest.h>

#include <cmath>

#include "TestSounds.h"
#include "audio/AudioController.h"
#include "engine/audio/AudioService.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/platform/Resources.h"
#include "engine/platform/Settings.h"
#include "engine/tween/TweenSystem.h"
#include "shell/ConfigMain.h"
#include "support/TempDir.h"

using namespace engine;

namespace {

constexpr float kFrame = 0.02f;  // fixed frame time: one fixed step per frame
constexpr int kRate = 1000;

// A scene with the tween and (silent) audio services and the controller, over a
// resource folder of clips of known lengths.
class AudioControllerTest : public ::testing::Test {
protected:
    void SetUp() override {
        Random::seed(11);
        Log::clear();
        Settings::open(settingsDir.path());
        ConfigMain::ResetForNewRun();
        ConfigMain::CurrentLanguage("en");
        AudioController::ResetForNewRun();
        Resources::setRoot(resources.path());
        for (int i = 1; i <= 4; ++i) clip("Sounds/Effects/Circle_" + std::to_string(i), 0.5f);
        for (int i = 1; i <= 6; ++i) clip("Sounds/Effects/Star_" + std::to_string(i), 0.3f);
        clip("Sounds/Effects/Back_1", 0.4f);
        clip("Sounds/Music/autumn_back", 3.0f);
        clip("Sounds/Music/africa_back", 3.0f);
        clip("Sounds/Voice/en/menu_hi-en", 2.0f);
        clip("Sounds/Voice/en/menu_choose-en", 3.0f);
        clip("Sounds/Voice/en/menu_letters-en", 4.0f);

        scene.addService<TweenSystem>();
        scene.addService<AudioService>();
        controller = &scene.createObject("Audio").addComponent<AudioController>();
    }
    void TearDown() override {
        ConfigMain::ResetForNewRun();
        AudioController::ResetForNewRun();
    }

    void clip(const std::string& path, float seconds) {
        const auto file = resources / (path + ".wav");
        std::filesystem::create_directories(file.parent_path());
        writeBytes(file,
                   wavBytes({.rate = kRate,
                             .frames = static_cast<std::size_t>(std::lround(seconds * kRate))}));
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) scene.frame(kFrame);
    }
    std::vector<AudioController::Entry>& list() { return controller->ListPlaySound(); }

    TempDir settingsDir, resources;
    Scene scene;
    AudioController* controller = nullptr;
};

}  // namespace

TEST_F(AudioControllerTest, SoundEffectIsListedAtOnceBeginsNextFrameAndEndsAfterItsClip) {
    frames(3);
    EXPECT_FLOAT_EQ(controller->PlaySoundEffect(SOUND_TYPE::CIRCLE), 0.5f);
    ASSERT_EQ(list().size(), 1u);
    const auto entry = list()[0];
    EXPECT_FLOAT_EQ(entry->timeAdded, Time::fixedTime());
    EXPECT_EQ(entry->timePlayBegin, -1);
    EXPECT_EQ(entry->selfAudioType, AUDIO_TYPE::sound);
    EXPECT_EQ(entry->audioPath.rfind("Sounds/Effects/Circle_", 0), 0u);
    Ref<AudioSource> source = entry->audioSource;
    EXPECT_FALSE(source->isPlaying());

    frames(1);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_FLOAT_EQ(entry->timePlayBegin, Time::fixedTime());
    EXPECT_TRUE(controller->IsSoundPlayNow());
    EXPECT_TRUE(controller->IsSoundPlayNow(SOUND_TYPE::CIRCLE));
    EXPECT_FALSE(controller->IsSoundPlayNow(SOUND_TYPE::STAR));

    frames(24);  // 0.48 s of playing
    EXPECT_EQ(list().size(), 1u);
    frames(2);
    EXPECT_TRUE(list().empty());
    EXPECT_FALSE(source);
}

TEST_F(AudioControllerTest, ClosedChannelsListNothingAndAMissingClipIsLogged) {
    ConfigMain::IsPlaySfx(false);
    EXPECT_EQ(controller->PlaySoundEffect(SOUND_TYPE::BACK), 0);
    ConfigMain::IsPlaySfx(true);
    controller->SetSxfAllow(false);
    EXPECT_EQ(controller->PlaySoundEffect(SOUND_TYPE::BACK), 0);
    controller->SetSxfAllow(true);
    EXPECT_TRUE(list().empty());
    EXPECT_TRUE(Log::lines().empty());

    EXPECT_EQ(controller->PlaySoundEffect(SOUND_TYPE::NONE), 0);
    EXPECT_TRUE(list().empty());
    ASSERT_EQ(Log::lines().size(), 1u);
    EXPECT_TRUE(Log::lines().back().text.starts_with("Sounds/Effects/: ")) << Log::lines()[0].text;
    EXPECT_EQ(Log::lines().back().level, Log::Level::Error);
    EXPECT_EQ(controller->PlaySoundEffect(SOUND_TYPE::NONE), 0);
    EXPECT_EQ(Log::lines().size(), 1u);                       // said once
    EXPECT_EQ(scene.find("Audio")->components().size(), 1u);  // no audio source was made
}

TEST_F(AudioControllerTest, TwoRequestsInOneFrameSoundSideBySide) {
    controller->PlaySoundEffect(SOUND_TYPE::STAR);
    controller->PlaySoundEffect(SOUND_TYPE::STAR);
    ASSERT_EQ(list().size(), 2u);
    frames(1);
    EXPECT_TRUE(list()[0]->audioSource->isPlaying());
    EXPECT_TRUE(list()[1]->audioSource->isPlaying());
}

TEST_F(AudioControllerTest, MusicLoopsAtItsCatalogueVolumeUnlessAskedForAnother) {
    controller->PlayMusic(MUSIC_TYPE::MAIN_MENU);
    controller->PlayMusic(MUSIC_TYPE::AFRICA, 1.0f);
    controller->PlayMusic(MUSIC_TYPE::AFRICA, 0.8f);
    ASSERT_EQ(list().size(), 3u);
    EXPECT_EQ(list()[0]->audioPath, "Sounds/Music/autumn_back");
    EXPECT_FLOAT_EQ(list()[0]->audioSource->volume(), 0.3f);
    EXPECT_FLOAT_EQ(list()[1]->audioSource->volume(), 0.35f);
    EXPECT_FLOAT_EQ(list()[2]->audioSource->volume(), 0.8f);
    EXPECT_TRUE(list()[0]->audioSource->playOnEnable());
    frames(400);  // 8 s: longer than the 3 s track
    EXPECT_EQ(list().size(), 3u);
    EXPECT_TRUE(list()[0]->audioSource->isPlaying());
    EXPECT_EQ(list()[0]->timePlayBegin, -1);
    EXPECT_TRUE(controller->IsMusicPlayNow());
    EXPECT_FALSE(controller->IsSoundPlayNow());
}

TEST_F(AudioControllerTest, QueuedVoicesPlayOneAfterAnother) {
    EXPECT_FLOAT_EQ(controller->PlayVoice(VOICE_TYPE::MENU_HI, true), 2.0f);
    EXPECT_FLOAT_EQ(controller->PlayVoice(VOICE_TYPE::MENU_CHOOSE, true), 5.0f);
    EXPECT_FLOAT_EQ(controller->PlayVoice(VOICE_TYPE::MENU_LETTERS, true), 9.0f);
    const auto second = list()[1];
    const auto third = list()[2];
    frames(1);
    EXPECT_TRUE(list()[0]->audioSource->isPlaying());
    EXPECT_FALSE(second->audioSource->isPlaying());
    frames(101);  // 2.02 s: the first has completed
    ASSERT_EQ(list().size(), 2u);
    frames(1);
    EXPECT_TRUE(second->audioSource->isPlaying());
    EXPECT_FALSE(third->audioSource->isPlaying());
    frames(152);
    ASSERT_EQ(list().size(), 1u);
    EXPECT_TRUE(third->audioSource->isPlaying());
}

TEST_F(AudioControllerTest, ANewVoiceLineFadesOutTheOneSpeaking) {
    controller->PlayVoice(VOICE_TYPE::MENU_CHOOSE);
    frames(5);
    Ref<AudioSource> old = list()[0]->audioSource;
    controller->PlayVoice(VOICE_TYPE::MENU_HI);
    ASSERT_EQ(list().size(), 2u);
    EXPECT_TRUE(list()[0]->startFadeOut);
    EXPECT_FALSE(list()[1]->startFadeOut);
    frames(1);
    EXPECT_TRUE(list()[1]->audioSource->isPlaying());
    EXPECT_LT(old->volume(), 1.0f);
    frames(26);  // the 0.5 s fade has ended
    EXPECT_FALSE(old);
    ASSERT_EQ(list().size(), 1u);
    EXPECT_EQ(list()[0]->selfVoiceType, VOICE_TYPE::MENU_HI);
}

TEST_F(AudioControllerTest, AQueuedEntryAlreadySoundingIsNotStartedAgainWhenAnotherEnds) {
    controller->PlaySoundEffect(SOUND_TYPE::CIRCLE, true);  // queued, 0.5 s
    controller->PlaySoundEffect(SOUND_TYPE::STAR);          // immediate, 0.3 s
    const auto queued = list()[0];
    frames(1);
    const float begun = queued->timePlayBegin;
    ASSERT_NE(begun, -1);
    frames(17);  // the star has completed; its completion looks for the next queued sound
    ASSERT_EQ(list().size(), 1u);
    EXPECT_FLOAT_EQ(queued->timePlayBegin, begun);
    frames(9);
    EXPECT_TRUE(list().empty());
}

TEST_F(AudioControllerTest, DelayedDenialStillComesAfterAnEarlierAllow) {
    controller->SetVoiceAllow(false, 2);
    EXPECT_TRUE(AudioController::isCanPlayVoice);
    frames(50);
    controller->SetVoiceAllow(true);
    EXPECT_TRUE(AudioController::isCanPlayVoice);
    EXPECT_GT(controller->PlayVoice(VOICE_TYPE::MENU_HI), 0);
    frames(51);
    EXPECT_FALSE(AudioController::isCanPlayVoice);
    EXPECT_EQ(controller->PlayVoice(VOICE_TYPE::MENU_HI), 0);
}

TEST_F(AudioControllerTest, FadeInReturnsToTheStoredVolume) {
    controller->PlayMusic(MUSIC_TYPE::AFRICA);
    frames(1);
    controller->SetVolume(MUSIC_TYPE::AFRICA, 0.1f);
    EXPECT_FLOAT_EQ(list()[0]->audioSource->volume(), 0.1f);
    EXPECT_FLOAT_EQ(list()[0]->volume, 0.35f);
    controller->FadeAudioByType(MUSIC_TYPE::AFRICA, FADE_TYPE::fadeIn, 1.0f);
    EXPECT_TRUE(list()[0]->startFadeOut);
    frames(25);
    EXPECT_GT(list()[0]->audioSource->volume(), 0.1f);
    EXPECT_LT(list()[0]->audioSource->volume(), 0.35f);
    frames(30);
    EXPECT_FLOAT_EQ(list()[0]->audioSource->volume(), 0.35f);
    EXPECT_EQ(list().size(), 1u);
}

TEST_F(AudioControllerTest, DelayedFadeOutHoldsOnGameTimeThenEndsTheEntry) {
    controller->PlayMusic(MUSIC_TYPE::AFRICA);
    frames(1);
    controller->FadeAudioByType(MUSIC_TYPE::AFRICA, FADE_TYPE::fadeOut, 1.0f, 2.0f);
    Time::setTimeScale(0);
    frames(200);  // no game time passes: the delay holds
    EXPECT_FLOAT_EQ(list()[0]->audioSource->volume(), 0.35f);
    Time::setTimeScale(1);
    frames(100);
    EXPECT_FLOAT_EQ(list()[0]->audioSource->volume(), 0.35f);
    frames(25);
    EXPECT_LT(list()[0]->audioSource->volume(), 0.35f);
    frames(30);
    EXPECT_TRUE(list().empty());
}

TEST_F(AudioControllerTest, LoopFadesKeepTheEntryListed) {
    controller->PlayMusic(MUSIC_TYPE::MAIN_MENU);
    frames(1);
    controller->FadeLoopAudio(AUDIO_TYPE::music, FADE_TYPE::fadeOut, 1);
    frames(55);
    ASSERT_EQ(list().size(), 1u);
    EXPECT_FLOAT_EQ(list()[0]->audioSource->volume(), 0.0f);
    EXPECT_FALSE(list()[0]->startFadeOut);
    controller->FadeLoopAudio(AUDIO_TYPE::music, FADE_TYPE::fadeIn, 1);
    frames(55);
    EXPECT_FLOAT_EQ(list()[0]->audioSource->volume(), 0.3f);
}

TEST_F(AudioControllerTest, FadeOutAllCancelsItsDelayedCallAndEndsEverything) {
    controller->PlayMusic(MUSIC_TYPE::MAIN_MENU);
    controller->PlaySoundEffect(true, SOUND_TYPE::CIRCLE);
    controller->PlayVoice(VOICE_TYPE::MENU_HI, true);
    controller->PlayVoice(VOICE_TYPE::MENU_CHOOSE, true);  // waits behind the first
    frames(1);
    controller->FadeOutAll(3);
    EXPECT_TRUE(controller->isInvoking("FadeOutAll"));
    controller->FadeOutAll();
    EXPECT_FALSE(controller->isInvoking("FadeOutAll"));
    EXPECT_EQ(list().size(), 3u);  // the waiting queued voice is dropped at once
    frames(27);
    EXPECT_TRUE(list().empty());
    EXPECT_EQ(scene.find("Audio")->components().size(), 1u);
}

TEST_F(AudioControllerTest, SameNamedFadesStopEachOther) {
    controller->PlaySoundEffect(true, SOUND_TYPE::BACK);
    controller->PlaySoundEffect(true, SOUND_TYPE::BACK);
    frames(1);
    controller->FadeAudioByType(SOUND_TYPE::BACK);
    frames(30);
    ASSERT_EQ(list().size(), 1u);  // only the second fade ran to its end
    EXPECT_FLOAT_EQ(list()[0]->audioSource->volume(), 1.0f);
    EXPECT_FALSE(controller->IsSoundPlayNow());  // a loop is never reported
}

TEST_F(AudioControllerTest, SoundPlayEndCountsFromTheStartOrTheDelayedStart) {
    controller->PlaySoundEffect(SOUND_TYPE::CIRCLE, 1.0f);  // delay 1 s
    EXPECT_NEAR(controller->GetSoundPlayEnd(SOUND_TYPE::CIRCLE), 1.5f, 1e-4f);
    EXPECT_EQ(controller->GetSoundPlayEnd(SOUND_TYPE::STAR), 0);
    frames(60);
    EXPECT_NEAR(controller->GetSoundPlayEnd(SOUND_TYPE::CIRCLE), 0.3f, 0.03f);
}
