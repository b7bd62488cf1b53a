// SPDX-License-Identifier: GPL-3.0-or-later
// The app's menu and play scene in one headless engine scene, driven as the
// window drives them: Play fades through black into play, the adult hold goes
// back to the menu and quits there, and nothing of one scene is left over or
// reaches into the next.

#include "app/AppFlow.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "audio/AudioController.h"
#include "common/View.h"
#include "config/AppConfig.h"
#include "effects/ScreenCover.h"
#include "engine/audio/AudioService.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/platform/DeviceActions.h"
#include "engine/platform/Resources.h"
#include "engine/platform/Screen.h"
#include "engine/platform/Settings.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/ui/UiSystem.h"
#include "play/PlayController.h"
#include "shell/MenuNavigation.h"
#include "support/TempDir.h"

using namespace engine;

namespace {

// Fixed step for the frame() calls made through frames(), so frame counts turn into seconds by
// dividing by 60: 30 frames are 0.5 s and 180 are 3 s.
constexpr float kFrame = 1.0f / 60.0f;
constexpr int kFadeFrames = 30;   // the cover's half a second
constexpr int kHoldFrames = 180;  // the adult hold's three seconds

// Drives one Scene by hand: a test writes the coming input into input->next(), then frames() lets
// the scene consume it. Keys and a held button stay set over the following frames until a test
// changes them, which is how hold(true) followed by frames(180) makes a long hold.
class AppFlowTest : public ::testing::Test {
protected:
    // The seed is fixed so that runs repeat, settings go to a temporary folder, and a null backend
    // and recording device actions stand in for the real ones. All of it is in place before
    // start() builds the first scene.
    void SetUp() override {
        Random::seed(1);
        Screen::setSize(1280, 720);
        Resources::setRoot(PJ_RESOURCES_DIR);
        Settings::open(settings.path());
        DeviceActions::install(std::make_unique<RecordingDeviceActions>());
        input = &scene.addService<Input>();
        scene.addService<AudioService>();
        scene.addService<AppConfig>();
        scene.addService<Graphics>(scene, std::make_unique<NullBackend>(1280, 720));
    }

    void start(AppScene first) {
        std::string error;
        flow = AppFlow::start(scene, first, error);
        ASSERT_NE(flow, nullptr) << error;
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) scene.frame(kFrame);
    }
    // Down on the element named by `path` (from the menu's root) in one frame, up in the next.
    void tap(const std::string& path) {
        // Looked up anew on each call, since a scene switch replaces the menu's objects. One tap
        // takes two frames, because each press() runs one.
        GameObject* o = element(path);
        ASSERT_NE(o, nullptr) << path;
        const auto rect = scene.service<UiSystem>().screenRect(*o);
        ASSERT_TRUE(rect) << path << " is not on the screen";
        press(rect->center(), true);
        press(rect->center(), false);
    }
    void press(Vec2 at, bool down) {
        InputFrame& next = input->next();
        next.mousePosition = at;
        next.mouseDown = down;
        next.mouseUp = !down;
        next.mouseHeld = down;
        frames(1);
        // Down and up are events of a single frame, so they are cleared once that frame has run.
        // mouseHeld is left alone: after a press with `down` true the button stays held until a
        // press with `down` false.
        next.mouseDown = next.mouseUp = false;
    }
    void hold(bool held) {
        input->next().setKey(Key::LeftCtrl, held);
        input->next().setKey(Key::Q, held);
    }
    // Walks down from the object "Menu", one child name per path part. For "Main/Play" the first
    // slash is at 4, giving "Main" and start 5; then no slash is found, min() turns npos into the
    // length 9, and "Play" ends the loop with start 10. An empty path gives the menu itself, a
    // name without a match gives null, and among children of the same name the last one wins.
    GameObject* element(const std::string& path) const {
        GameObject* o = scene.find("Menu");
        std::size_t start = 0;
        while (o && start < path.size()) {
            const std::size_t slash = std::min(path.find('/', start), path.size());
            const std::string name = path.substr(start, slash - start);
            GameObject* next = nullptr;
            for (const Transform* child : o->transform().children())
                if (child->gameObject().name() == name) next = &child->gameObject();
            o = next;
            start = slash + 1;
        }
        return o;
    }
    PlayController* game() const { return scene.findService<PlayController>(); }
    bool menuShown() const { return scene.findService<MenuNavigation>() != nullptr; }
    float cover() { return ScreenCover::of(scene).opacity(); }
    // Counts the requests on the music channel instead of asking whether there is one, so that
    // music started twice shows up as 2.
    int music() {
        int n = 0;
        for (const auto& e : AudioController::of(scene).requests())
            n += e->channel == AudioChannel::Music;
        return n;
    }

    // Declared before the scene and so destroyed after it: the settings folder still exists while
    // the scene is torn down.
    TempDir settings;
    Scene scene;
    // Both pointers refer to things that live in the scene, and the fixture does not delete them.
    Input* input = nullptr;
    AppFlow* flow = nullptr;
};

}  // namespace

TEST_F(AppFlowTest, PlayFadesTheMenuToBlackAndThePlaySceneComesOutOfIt) {
    start(AppScene::Menu);
    EXPECT_TRUE(menuShown());
    EXPECT_EQ(cover(), 1.0f) << "the toy starts out of black";
    frames(kFadeFrames + 10);
    EXPECT_EQ(cover(), 0.0f);
    EXPECT_EQ(music(), 1) << "the menu plays its music";
    // Taken before the switch and checked at the end, to show that these very objects live through
    // it and are not made again for play.
    const GameObject* kept[] = {&ScreenCover::of(scene).gameObject(),
                                &AudioController::of(scene).gameObject(), &flow->gameObject(),
                                scene.find("ExitGesture")};

    tap("Main/Play");
    tap("Main/Play");  // a second tap while the cover falls changes nothing
    EXPECT_TRUE(flow->switching());
    // The two taps have already run four frames, some of them under the falling cover, so the
    // cover is somewhat past the middle here; the wide bounds allow for that.
    frames(kFadeFrames / 2);
    EXPECT_GT(cover(), 0.3f);
    EXPECT_LT(cover(), 0.9f);
    EXPECT_TRUE(menuShown()) << "the menu is seen going dark";
    // Together with the first half and the frames of the taps this is just over a whole fade: the
    // scenes have changed, but the cover has hardly begun to clear.
    frames(kFadeFrames / 2);
    ASSERT_NE(game(), nullptr);
    EXPECT_FALSE(menuShown());
    EXPECT_EQ(scene.find("Menu"), nullptr);
    EXPECT_EQ(flow->shown(), AppScene::Play);
    EXPECT_FALSE(flow->switching());
    EXPECT_GT(cover(), 0.9f);
    frames(kFadeFrames + 5);
    EXPECT_EQ(cover(), 0.0f) << "the field comes out of black";
    EXPECT_EQ(music(), 0) << "the menu's music faded out with it";
    // Counted over all objects, because game() hands back one controller and would not show a
    // second.
    int controllers = 0;
    for (const GameObject* o : scene.objects())
        controllers += o->getComponent<PlayController>() != nullptr;
    EXPECT_EQ(controllers, 1);
    for (const GameObject* o : kept) EXPECT_TRUE(o && o->alive());
}

TEST_F(AppFlowTest, TheHoldInPlayBringsBackTheMenuAndOnlyAFreshHoldThereQuits) {
    start(AppScene::Play);
    frames(10);
    hold(true);
    // Two frames more than the hold needs, so that the switch at its end has been carried out too.
    frames(kHoldFrames + 2);
    ASSERT_TRUE(menuShown());
    EXPECT_EQ(game(), nullptr);
    EXPECT_EQ(music(), 1);
    // Still held: the hands that brought the menu do not quit it.
    frames(2 * kHoldFrames);
    EXPECT_FALSE(flow->quitRequested());
    EXPECT_EQ(cover(), 0.0f);
    // A single frame without the keys is enough to make the next hold count.
    hold(false);
    frames(1);
    hold(true);
    // 170 of 180 frames, about 0.94 of the hold: dark but not yet quitting. The 12 frames below
    // bring it to 182, past the end.
    frames(kHoldFrames - 10);
    EXPECT_FALSE(flow->quitRequested());
    EXPECT_GT(cover(), 0.8f) << "the menu darkens under the hold";
    frames(12);
    EXPECT_TRUE(flow->quitRequested());
    EXPECT_EQ(cover(), 1.0f);
}

TEST_F(AppFlowTest, WhereTheAppCannotQuitTheHoldInTheMenuBringsAFreshMenu) {
    start(AppScene::Menu);
    flow->setMenuHoldQuits(false);
    frames(kFadeFrames + 10);
    // Counted once the opening fade is over. The same count after the hold shows that the fresh
    // menu took the old one's place and was not added beside it.
    const std::size_t menuObjects = scene.objectCount();
    hold(true);
    frames(kHoldFrames + 2);
    hold(false);
    EXPECT_FALSE(flow->quitRequested());
    ASSERT_TRUE(menuShown());
    frames(kFadeFrames + 10);
    EXPECT_EQ(cover(), 0.0f) << "the menu comes out of black";
    EXPECT_EQ(scene.objectCount(), menuObjects);
    tap("Main/Play");
    frames(kFadeFrames + 2);
    EXPECT_NE(game(), nullptr) << "and leads to play as before";
}

TEST_F(AppFlowTest, MenuPlayMenuPlayLeavesNothingBehindAndEachSceneMeasuresItsOwnView) {
    start(AppScene::Menu);
    frames(kFadeFrames + 10);
    const std::size_t menuObjects = scene.objectCount();
    std::size_t playObjects = 0;
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        tap("Main/Play");
        frames(kFadeFrames + 2);
        ASSERT_NE(game(), nullptr);
        // The view is 768 units high and follows the screen's shape in width: 1280 / 720 × 768 is
        // about 1365.3. It is checked in both rounds, as the menu has been shown in between.
        EXPECT_EQ(scene.service<View>().size(), (Vec2{1280.0f / 720 * 768, 768}));
        frames(60);
        // The first round sets the number and the second is held to it. Both count at the same age
        // of the play scene, 60 frames after the switch was checked.
        if (round == 0) playObjects = scene.objectCount();
        EXPECT_EQ(scene.objectCount(), playObjects);
        hold(true);
        frames(kHoldFrames + 2);
        hold(false);
        ASSERT_TRUE(menuShown());
        frames(kFadeFrames + 10);
        EXPECT_EQ(scene.objectCount(), menuObjects);
    }
}

TEST_F(AppFlowTest, APressThatBeganOnTheMenuNeverReachesTheFigures) {
    start(AppScene::Menu);
    frames(kFadeFrames + 10);
    tap("Main/Play");
    // Pressed on the darkening menu and held into play, then dragged across
    // the first figure (in the middle) and let go there.
    press({200, 200}, true);
    input->next().mouseHeld = true;
    frames(kFadeFrames + 2);
    ASSERT_NE(game(), nullptr);
    // Recorded before the drag, so that any figure added or removed and any action counted by it
    // shows as a difference.
    const std::size_t figures = game()->roster.size();
    const auto counts = game()->modeCycle.counts();
    // 21 steps of (22, 8) pixels from (200, 200) to (640, 360), the middle of the 1280x720 screen.
    // The touch flag is checked after each one, so a touch that starts and ends on the way is
    // caught as well.
    for (int i = 0; i <= 20; ++i) {
        input->next().mousePosition =
            Vec2{200, 200} + Vec2{440, 160} * (static_cast<float>(i) / 20);
        frames(1);
        ASSERT_FALSE(game()->isTouchDown) << "frame " << i;
    }
    press({640, 360}, false);
    frames(5);
    EXPECT_FALSE(game()->isTouchDown);
    EXPECT_EQ(game()->roster.size(), figures);
    EXPECT_EQ(game()->modeCycle.counts(), counts) << "no action was counted";
}
