// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>

#include "audio/AudioController.h"
#include "common/View.h"
#include "config/AppConfig.h"
#include "effects/BackgroundColor.h"
#include "effects/RemoveWhenPaused.h"
#include "effects/ScreenCover.h"
#include "engine/audio/AudioService.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/platform/Resources.h"
#include "engine/platform/Settings.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/offscreen/OffscreenBackend.h"
#include "engine/tween/TweenSystem.h"
#include "support/TempDir.h"

using namespace engine;

namespace {

// Steps a scene by hand in frames of 0.02 s and checks the screen cover, the background colour
// changer and the effect that removes itself on pause. EffectsTest builds the scene, camera and
// audio that the tests share; CoverOnScreenTest adds an offscreen renderer so that pixels can be
// read back. Nothing advances by itself: a test makes a request, runs a number of frames and then
// looks, so the frame counts are the timing being tested. Fifty frames make one second.
constexpr float kFrame = 0.02f;

class EffectsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A fixed seed makes the random colour picks repeat from run to run.
        Random::seed(5);
        Resources::setRoot(PJ_RESOURCES_DIR);
        Settings::open(settings.path());
        scene.addService<TweenSystem>();
        scene.addService<AudioService>();
        camera = &scene.createObject("Main Camera").addComponent<Camera>();
        camera->transform().setPosition({0, 0, -10});
        audio = &scene.createObject("Audio").addComponent<AudioController>();
    }
    void frames(int n) {
        // The step stays the same when a test sets the time scale to 0: frames still run, but game
        // time stands still.
        for (int i = 0; i < n; ++i) scene.frame(kFrame);
    }
    float coverAlpha() { return ScreenCover::of(scene).opacity(); }
    // Counts all requests since the test began, so successive expectations in one test rise: 0, 1,
    // 2.
    int backSounds() {
        int n = 0;
        for (const auto& e : audio->requests()) n += e->sound == SoundId::Back;
        return n;
    }

    // Declared before the scene and therefore destroyed after it: the directory outlives whatever
    // the scene does while closing.
    TempDir settings;
    Scene scene;
    Camera* camera = nullptr;
    AudioController* audio = nullptr;
};

struct DoneListener : Component {
    int calls = 0;
    // The result tells whether the name was handled; other messages leave the count alone.
    bool receiveMessage(std::string_view name) override {
        if (name != "OnFadeDone") return false;
        ++calls;
        return true;
    }
};

}  // namespace

TEST_F(EffectsTest, CoverIsMadeOnceAndSurvivesASceneLoad) {
    ScreenCover& cover = ScreenCover::of(scene);
    EXPECT_EQ(cover.gameObject().name(), "CameraFadeController");
    // Draws nothing before its first fade.
    EXPECT_EQ(cover.opacity(), 0.0f);
    std::vector<ScreenQuad> quads;
    cover.collectOverlay(quads, 640, 480);
    EXPECT_TRUE(quads.empty());
    scene.load([](Scene&) {});
    // Comparing addresses shows that it is the same cover, not a new one in the same state.
    EXPECT_EQ(&ScreenCover::of(scene), &cover);
}

// Drawn offscreen on screens of every shape: every pixel is the cover's.
class CoverOnScreenTest : public EffectsTest {
protected:
    void SetUp() override {
        // The base part must run first, since it creates the camera used below.
        EffectsTest::SetUp();
        camera->setOrthographicSize(384);
        // White behind a black cover makes any gap in the cover show up in the pixels.
        camera->setBackgroundColor(Color::white());
        scene.addService<View>();
        graphics = &scene.addService<Graphics>(scene, std::make_unique<OffscreenBackend>(640, 180));
    }
    void resize(int width, int height) {
        // The new image has nothing drawn in it yet, so a frame must run before its pixels are
        // read.
        graphics->setBackend(std::make_unique<OffscreenBackend>(width, height));
    }
    // Pixels of the last frame, on its edges and centre lines, unlike its centre.
    int unevenPixels() const {
        // The cast holds because SetUp() and resize() install no other kind of backend.
        const auto& image = static_cast<const OffscreenBackend&>(graphics->backend());
        const int w = image.width(), h = image.height();
        const Color32 centre = image.pixel(w / 2, h / 2);
        int count = 0;
        // Samples three columns and three rows, at 640x180 that is 3 * 640 + 3 * 180 = 2460 reads.
        // Points where they cross are counted twice, so the result is meant to be compared with
        // zero.
        for (int x = 0; x < w; ++x)
            for (int y : {0, h / 2, h - 1}) count += image.pixel(x, y) != centre;
        for (int y = 0; y < h; ++y)
            for (int x : {0, w / 2, w - 1}) count += image.pixel(x, y) != centre;
        return count;
    }
    Color32 centre() const {
        const auto& image = static_cast<const OffscreenBackend&>(graphics->backend());
        // Needed beside unevenPixels(), which is also zero for a picture with no cover at all.
        return image.pixel(image.width() / 2, image.height() / 2);
    }

    Graphics* graphics = nullptr;
};

TEST_F(CoverOnScreenTest, AFirstFadeInIsBlackAtOnceOnAnyScreenAndFollowsAResize) {
    ScreenCover::of(scene).fadeIn();  // 32:9
    frames(1);
    EXPECT_EQ(centre(), (Color32{0, 0, 0, 255}));
    EXPECT_EQ(unevenPixels(), 0);
    // No new fade is started for these sizes, so the cover already shown has to fit itself to a
    // tall, a very wide and a square screen.
    for (auto [w, h] : {std::pair{180, 640}, std::pair{1000, 100}, std::pair{300, 300}}) {
        SCOPED_TRACE(w);
        resize(w, h);
        frames(1);
        EXPECT_EQ(centre(), (Color32{0, 0, 0, 255}));
        EXPECT_EQ(unevenPixels(), 0);
    }
}

namespace {

// A white sheet over the whole screen where the UI draws.
struct WhiteSheet : ScreenOverlay {
    void collectOverlay(std::vector<ScreenQuad>& out, int width, int height) const override {
        const float w = static_cast<float>(width), h = static_cast<float>(height);
        ScreenQuad q;
        q.corners = {Vec2{0, 0}, Vec2{w, 0}, Vec2{w, h}, Vec2{0, h}};
        out.push_back(q);
    }
};

}  // namespace

TEST_F(CoverOnScreenTest, TheCoverHidesTheUiMadeBeforeItAndAfterIt) {
    WhiteSheet before, after;
    ScreenOverlays& overlays = scene.addService<ScreenOverlays>();
    overlays.add(before);
    // The cover is first asked for between the two sheets, so a black screen shows that the order
    // of registration does not matter.
    ScreenCover::of(scene).fadeIn();
    overlays.add(after);
    frames(1);
    EXPECT_EQ(centre(), (Color32{0, 0, 0, 255}));
    EXPECT_EQ(unevenPixels(), 0);
    // The sheets are locals while the scene belongs to the fixture and outlives them, so they are
    // taken out before they go.
    overlays.remove(before);
    overlays.remove(after);
}

TEST_F(CoverOnScreenTest, TheStartFadeCoversAWideScreenEvenlyWhileItLasts) {
    ScreenCover::of(scene).fadeOut();
    for (int frame = 0; frame < 30; ++frame) {
        // Ten frames are 0.2 s, so the size changes in the middle of the fade, when a half-clear
        // cover over white must still be one even shade.
        if (frame == 10) resize(1000, 100);
        frames(1);
        EXPECT_EQ(unevenPixels(), 0) << frame;
    }
    EXPECT_EQ(centre(), (Color32{255, 255, 255, 255}));
}

TEST_F(EffectsTest, FadeOutBringsThePictureOutOfBlackOnGameTime) {
    ScreenCover::of(scene).fadeOut();
    EXPECT_FLOAT_EQ(coverAlpha(), 1.0f);
    frames(1);
    // With game time stopped, fifty frames must not move the fade.
    Time::setTimeScale(0);
    const float held = coverAlpha();
    frames(50);
    EXPECT_FLOAT_EQ(coverAlpha(), held);
    Time::setTimeScale(1);
    // Thirteen frames of game time have now passed, 0.26 s, and the fade is under way; fifteen
    // more make 0.56 s, by which it must be over.
    frames(12);
    EXPECT_GT(coverAlpha(), 0.0f);
    EXPECT_LT(coverAlpha(), 1.0f);
    frames(15);
    EXPECT_FLOAT_EQ(coverAlpha(), 0.0f);
}

TEST_F(EffectsTest, FadeInWaitsForItsDelayAndANewFadeStartsWhereTheOldOneWas) {
    ScreenCover& cover = ScreenCover::of(scene);
    cover.fadeOut();
    frames(13);
    const float reached = coverAlpha();
    // Stops the test unless the picture is well out of black; otherwise the later rise to 1 would
    // prove little.
    ASSERT_LT(reached, 0.6f);
    cover.fadeIn(1.0f);
    // Fifty frames use up the one second of delay. The unchanged opacity also shows that the new
    // request stopped the old fade, which would have gone on falling.
    frames(50);
    EXPECT_FLOAT_EQ(coverAlpha(), reached);
    frames(27);
    EXPECT_FLOAT_EQ(coverAlpha(), 1.0f);
}

TEST_F(EffectsTest, FadeCompletionCallsTheNamedOperationOnTheTarget) {
    DoneListener& target = scene.createObject("target").addComponent<DoneListener>();
    ScreenCover::of(scene).fadeOut(&target.gameObject(), "OnFadeDone");
    frames(30);
    EXPECT_EQ(target.calls, 1);
    // This fade names no target, so the count must stay at 1: the earlier target is not called
    // again.
    ScreenCover::of(scene).fadeIn();
    frames(30);
    EXPECT_EQ(target.calls, 1);
}

TEST_F(EffectsTest, AnEffectRemovesItselfOncePaused) {
    GameObject& effect = scene.createObject("puff");
    effect.addComponent<RemoveWhenPaused>();
    // The handle turns false once the object is gone, where a plain reference would dangle.
    Ref<GameObject> handle(effect);
    frames(10);
    EXPECT_TRUE(handle);
    Time::setTimeScale(0);
    // One frame at time scale 0 is enough, while the ten running frames before it removed nothing.
    frames(1);
    EXPECT_FALSE(handle);
}

TEST_F(EffectsTest, BackgroundSwitchesBetweenColourThreeAndAnotherWithItsSound) {
    BackgroundColor& bg = scene.createObject("Bg").addComponent<BackgroundColor>();
    bg.colors = {{1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1}, {1, 1, 0, 1}, {0, 1, 1, 1}};
    frames(1);  // the first random colour, chosen silently before the first frame
    ASSERT_NE(bg.colorIndex(), -1);
    EXPECT_EQ(backSounds(), 0);
    frames(20);

    // Puts the index on a known entry other than 3, so the next pick has to go to 3. It makes no
    // sound itself: the count is 1 after both calls.
    bg.setColorIndex(0);
    frames(20);
    bg.pickRandomColor();
    EXPECT_EQ(bg.colorIndex(), 3);
    EXPECT_EQ(backSounds(), 1);
    frames(20);
    EXPECT_EQ(camera->backgroundColor(), bg.colors[3]);
    bg.pickRandomColor();
    EXPECT_NE(bg.colorIndex(), 3);
    EXPECT_EQ(backSounds(), 2);
}

TEST_F(EffectsTest, RefusedRequestsChangeNothing) {
    BackgroundColor& bg = scene.createObject("Bg").addComponent<BackgroundColor>();
    bg.colors = {{1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1}, {1, 1, 0, 1}};
    frames(1);
    const int first = bg.colorIndex();
    bg.setAcceptsChanges(false);
    bg.pickRandomColor();
    // Accepting again leaves the stopped clock as the sole reason for the second refusal.
    bg.setAcceptsChanges(true);
    Time::setTimeScale(0);
    bg.pickRandomColor();
    EXPECT_EQ(bg.colorIndex(), first);
    // Checked besides the index, which could return to its start if both picks went through, for
    // example 3, 1, 3; the sounds would then number 2.
    EXPECT_EQ(backSounds(), 0);
}

TEST_F(EffectsTest, AnIndexOutsideTheTableFadesToTheFirstEntry) {
    BackgroundColor& bg = scene.createObject("Bg").addComponent<BackgroundColor>();
    bg.colors = {{1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1}, {1, 1, 0, 1}, {0, 1, 1, 1}};
    frames(1);
    bg.setColorIndex(9);
    frames(6);  // a request during the fade starts the next fade from the colour reached
    const Color midway = camera->backgroundColor();
    // The index is kept as given, although the table ends at 4.
    EXPECT_EQ(bg.colorIndex(), 9);
    bg.pickRandomColor();
    EXPECT_EQ(bg.colorIndex(), 3);
    frames(1);
    // One frame into the new fade the colour has left the midway one without having jumped to the
    // target.
    EXPECT_NE(camera->backgroundColor(), bg.colors[3]);
    EXPECT_NE(camera->backgroundColor(), midway);
    frames(15);
    EXPECT_EQ(camera->backgroundColor(), bg.colors[3]);
}

// A table too short for colour 3 switches between its last entry and another
// one, and a table of one colour keeps it; the index never leaves the table.
TEST_F(EffectsTest, AShortTableHomesOnItsLastEntry) {
    // All entries are equal because this test looks at the index alone.
    const Color c{0.5f, 0.5f, 0.5f, 1};
    for (const std::size_t count : {1u, 2u, 3u, 4u}) {
        SCOPED_TRACE(count);
        BackgroundColor& bg = scene.createObject("Bg").addComponent<BackgroundColor>();
        bg.colors.assign(count, c);
        frames(1);
        // The home entry is 0, 1, 2 and 3 for tables of 1, 2, 3 and 4 colours.
        const int home = std::min(3, static_cast<int>(count) - 1);
        bg.setColorIndex(0);
        for (int i = 0; i < 6; ++i) {
            bg.pickRandomColor();
            ASSERT_GE(bg.colorIndex(), 0);
            ASSERT_LT(bg.colorIndex(), static_cast<int>(count));
            if (count > 1) {
                // Starting from index 0, which is not home in a table of two or more, picks 0, 2
                // and 4 go home and picks 1, 3 and 5 go elsewhere. A single colour is home each
                // time, so it is left out.
                EXPECT_EQ(bg.colorIndex() == home, i % 2 == 0) << i;
            }
        }
        // Removes this round's background so that it does not compete with the next one for the
        // camera.
        scene.destroy(bg.gameObject());
        frames(1);
    }
}

TEST_F(EffectsTest, AnEmptyTableNeverFails) {
    BackgroundColor& bg = scene.createObject("Bg").addComponent<BackgroundColor>();
    const Color shown{0.2f, 0.3f, 0.4f, 1};
    // Set before the first frame, when a background with colours would make its first choice.
    camera->setBackgroundColor(shown);
    frames(1);
    for (int i = 0; i < 3; ++i) bg.pickRandomColor();
    bg.setColorIndex(7);
    // These 0.3 s would let a fade show, had one of the requests started it.
    frames(15);
    // With nothing to fade to, the picture keeps the colour it had.
    EXPECT_EQ(camera->backgroundColor(), shown);
}
