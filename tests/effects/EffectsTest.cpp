#include <gtest/gtest.h>

#include "audio/AudioController.h"
#include "effects/BgColorController.h"
#include "effects/CameraFadeController.h"
#include "effects/EfectAutoDelete.h"
#include "engine/audio/AudioService.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/platform/Resources.h"
#include "engine/platform/Settings.h"
#include "engine/render/Camera.h"
#include "engine/tween/TweenSystem.h"
#include "shell/ConfigMain.h"
#include "support/TempDir.h"

using namespace engine;

namespace {

constexpr float kFrame = 0.02f;

class EffectsTest : public ::testing::Test {
protected:
    void SetUp() override {
        Random::seed(5);
        Resources::setRoot(PJ_RESOURCES_DIR);
        Settings::open(settings.path());
        ConfigMain::ResetForNewRun();
        AudioController::ResetForNewRun();
        scene.addService<TweenSystem>();
        scene.addService<AudioService>();
        camera = &scene.createObject("Main Camera").addComponent<Camera>();
        camera->transform().setPosition({0, 0, -10});
        audio = &scene.createObject("Audio").addComponent<AudioController>();
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) scene.frame(kFrame);
    }
    float coverAlpha() { return CameraFadeController::Instance().CoverRenderer()->color().a; }
    int backSounds() {
        int n = 0;
        for (const auto& e : audio->ListPlaySound()) n += e->selfSoundType == SOUND_TYPE::BACK;
        return n;
    }

    TempDir settings;
    Scene scene;
    Camera* camera = nullptr;
    AudioController* audio = nullptr;
};

struct DoneListener : Component {
    int calls = 0;
    bool receiveMessage(std::string_view name) override {
        if (name != "OnFadeDone") return false;
        ++calls;
        return true;
    }
};

}  // namespace

TEST_F(EffectsTest, CoverIsMadeOnceAndSurvivesASceneLoad) {
    CameraFadeController& cover = CameraFadeController::Instance();
    EXPECT_EQ(cover.gameObject().name(), "CameraFadeController");
    EXPECT_EQ(cover.transform().localScale(), (Vec3{2000, 1000, 1}));
    EXPECT_EQ(cover.transform().position(), (Vec3{0, 0, -49}));
    EXPECT_EQ(cover.CoverRenderer(), nullptr);  // draws nothing before its first fade
    scene.load([](Scene&) {});
    EXPECT_EQ(&CameraFadeController::Instance(), &cover);
}

TEST_F(EffectsTest, FadeOutBringsThePictureOutOfBlackOnGameTime) {
    CameraFadeController::Instance().CameraFadeOut();
    EXPECT_EQ(CameraFadeController::Instance().transform().position(), (Vec3{0, 0, -9}));
    EXPECT_FLOAT_EQ(coverAlpha(), 1.0f);
    frames(1);
    Time::setTimeScale(0);
    const float held = coverAlpha();
    frames(50);
    EXPECT_FLOAT_EQ(coverAlpha(), held);
    Time::setTimeScale(1);
    frames(12);
    EXPECT_GT(coverAlpha(), 0.0f);
    EXPECT_LT(coverAlpha(), 1.0f);
    frames(15);
    EXPECT_FLOAT_EQ(coverAlpha(), 0.0f);
}

TEST_F(EffectsTest, FadeInWaitsForItsDelayAndANewFadeStartsWhereTheOldOneWas) {
    CameraFadeController& cover = CameraFadeController::Instance();
    cover.CameraFadeOut();
    frames(13);
    const float reached = coverAlpha();
    ASSERT_LT(reached, 0.6f);
    cover.CameraFadeIn(1.0f);
    frames(50);
    EXPECT_FLOAT_EQ(coverAlpha(), reached);
    frames(27);
    EXPECT_FLOAT_EQ(coverAlpha(), 1.0f);
}

TEST_F(EffectsTest, FadeCompletionCallsTheNamedOperationOnTheTarget) {
    DoneListener& target = scene.createObject("target").addComponent<DoneListener>();
    CameraFadeController::Instance().CameraFadeOut(&target.gameObject(), "OnFadeDone");
    frames(30);
    EXPECT_EQ(target.calls, 1);
    CameraFadeController::Instance().CameraFadeIn();
    frames(30);
    EXPECT_EQ(target.calls, 1);
}

TEST_F(EffectsTest, AutoDeleteRemovesTheEffectOncePaused) {
    GameObject& effect = scene.createObject("puff");
    effect.addComponent<EfectAutoDelete>();
    Ref<GameObject> handle(effect);
    frames(10);
    EXPECT_TRUE(handle);
    Time::setTimeScale(0);
    frames(1);
    EXPECT_FALSE(handle);
}

TEST_F(EffectsTest, BackgroundSwitchesBetweenColourThreeAndAnotherWithItsSound) {
    BgColorController& bg = scene.createObject("Bg").addComponent<BgColorController>();
    bg.list_Color = {{1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1}, {1, 1, 0, 1}, {0, 1, 1, 1}};
    frames(1);  // the first random colour, chosen silently before the first frame
    ASSERT_NE(bg.CurrentColor(), -1);
    EXPECT_EQ(backSounds(), 0);
    frames(20);

    bg.CurrentColor(0);
    frames(20);
    bg.SetRndColor();
    EXPECT_EQ(bg.CurrentColor(), 3);
    EXPECT_EQ(backSounds(), 1);
    frames(20);
    EXPECT_EQ(camera->backgroundColor(), bg.list_Color[3]);
    bg.SetRndColor();
    EXPECT_NE(bg.CurrentColor(), 3);
    EXPECT_EQ(backSounds(), 2);
}

TEST_F(EffectsTest, RefusedRequestsChangeNothing) {
    BgColorController& bg = scene.createObject("Bg").addComponent<BgColorController>();
    bg.list_Color = {{1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1}, {1, 1, 0, 1}};
    frames(1);
    const int first = bg.CurrentColor();
    bg.IsChangeColorAccept(false);
    bg.SetRndColor();
    bg.IsChangeColorAccept(true);
    Time::setTimeScale(0);
    bg.SetRndColor();
    EXPECT_EQ(bg.CurrentColor(), first);
    EXPECT_EQ(backSounds(), 0);
}

TEST_F(EffectsTest, AnIndexOutsideTheTableFadesToTheFirstEntry) {
    BgColorController& bg = scene.createObject("Bg").addComponent<BgColorController>();
    bg.list_Color = {{1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1}, {1, 1, 0, 1}, {0, 1, 1, 1}};
    frames(1);
    bg.CurrentColor(9);
    frames(6);  // a request during the fade starts the next fade from the colour reached
    const Color midway = camera->backgroundColor();
    EXPECT_EQ(bg.CurrentColor(), 9);
    bg.SetRndColor();
    EXPECT_EQ(bg.CurrentColor(), 3);
    frames(1);
    EXPECT_NE(camera->backgroundColor(), bg.list_Color[3]);
    EXPECT_NE(camera->backgroundColor(), midway);
    frames(15);
    EXPECT_EQ(camera->backgroundColor(), bg.list_Color[3]);
}

TEST_F(EffectsTest, AnEmptyTableNeverFails) {
    BgColorController& bg = scene.createObject("Bg").addComponent<BgColorController>();
    frames(1);
    for (int i = 0; i < 3; ++i) bg.SetRndColor();
    frames(5);
    SUCCEED();
}
