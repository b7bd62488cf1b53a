// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/InputScript.h"
#include "engine/core/Scene.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiSystem.h"
#include "shell/WorldButton.h"

using namespace engine;

namespace {

// A 256 x 128 screen seen at one world unit per pixel, centred on the origin.
class ScriptTest : public ::testing::Test {
protected:
    // The camera shows twice its orthographic size from top to bottom, so 64 gives 128 units over
    // 128 pixels. A world point (x, y) therefore lies at pixel (128 + x, 64 - y) counted from the
    // top left, which the tap by pixels on the world button relies on.
    ScriptTest() {
        Screen::setSize(256, 128);
        GameObject& eye = scene.createObject("Main Camera");
        eye.transform().setPosition({0, 0, -10});
        eye.addComponent<Camera>().setOrthographicSize(64);
    }
    // The screen's size is static and outlives the scene, so it is set again here lest later tests
    // in the same process run at 256 x 128.
    ~ScriptTest() override { Screen::setSize(1280, 720); }

    // The script in `text`, which must be sound.
    static InputScript parse(const std::string& text, DeviceType device = DeviceType::Desktop) {
        std::string error;
        // A faulty text is reported without ending the test, since a function that returns a value
        // cannot use the ASSERT macros. The second parse then supplies a script to return, because
        // the optional must hold one when it is dereferenced below.
        std::optional<InputScript> script = InputScript::parse(text, device, error);
        if (!script) {
            ADD_FAILURE() << error;
            script = InputScript::parse("", device, error);
        }
        return std::move(*script);
    }
    // Runs `frames` frames with the script's input.
    void run(InputScript& script, long frames) {
        // Frames count from 1 as in the script, so frame f ends up in seen[f - 1]. The script
        // fills the coming input before the scene's frame takes it up, and the copy is made
        // afterwards. Each call starts at frame 1 again, so that index holds for one run per test.
        for (long f = 1; f <= frames; ++f) {
            std::string error;
            ASSERT_TRUE(script.apply(f, input.next(), error)) << error;
            scene.frame(1.0f / 60);
            seen.push_back(input.frame());
        }
    }

    // The scene must stay declared before the input: members are initialised in this order, and
    // the input is a service added to the scene.
    Scene scene;
    Input& input = scene.addService<Input>();
    std::vector<InputFrame> seen;  // each frame's input, from frame 1
};

}  // namespace

// Each text is parsed on its own and must fail with exactly the message given. The device is part
// of the case: finger 1 is refused on a desktop, while on a handheld the same line gets as far as
// the checks on what follows the finger.
TEST_F(ScriptTest, FaultyLinesAreRefusedNamingTheLine) {
    struct Case {
        const char* text;
        DeviceType device;
        const char* error;
    } cases[] = {
        {"1 tap 5\n", DeviceType::Desktop, "line 1: tap wants X Y in pixels or @Path/To/Object"},
        {"# taps\n\n0 tap 5 5\n", DeviceType::Desktop,
         "line 3: the frame \"0\" is not a whole number from 1 to 1000000000000"},
        // A tap's lift two frames later must not overflow.
        {"9223372036854775807 tap 1 1\n", DeviceType::Desktop,
         "line 1: the frame \"9223372036854775807\" is not a whole number from 1 to "
         "1000000000000"},
        {"1000000000001 key left down\n", DeviceType::Desktop,
         "line 1: the frame \"1000000000001\" is not a whole number from 1 to 1000000000000"},
        {"1 tap nan 5\n", DeviceType::Desktop,
         "line 1: tap wants X Y in pixels or @Path/To/Object"},
        {"1 down 5 -inf\n", DeviceType::Desktop,
         "line 1: down wants X Y in pixels or @Path/To/Object"},
        {"1 tilt 0 infinity 0\n", DeviceType::Desktop, "line 1: tilt wants X Y Z in g"},
        {"1 tilt NAN 0 0\n", DeviceType::Desktop, "line 1: tilt wants X Y Z in g"},
        {"4 tap 5 5\n3 key left down\n", DeviceType::Desktop,
         "line 2: frame 3 is out of order: line 1 has frame 4"},
        {"1 hop 5 5\n", DeviceType::Desktop,
         "line 1: unknown event \"hop\" (down, move, up, tap, key or tilt)"},
        {"1 down 5 5 -1\n", DeviceType::Handheld,
         "line 1: the finger \"-1\" is not a whole number of at least 0"},
        {"1 down 5 5 1 2\n", DeviceType::Handheld, "line 1: unexpected \"2\" after the finger"},
        {"1 key shift down\n", DeviceType::Desktop, "line 1: no key is named \"shift\""},
        {"1 key left\n", DeviceType::Desktop, "line 1: key wants a NAME and down or up"},
        {"1 tilt 0 x -1\n", DeviceType::Desktop, "line 1: tilt wants X Y Z in g"},
        {"1 tap @\n", DeviceType::Desktop,
         "line 1: @ wants the path of an object, like @Menu/Play"},
        {"1 down 5 5 1\n", DeviceType::Desktop,
         "line 1: the mouse is finger 0; finger 1 needs --device handheld"},
        {"1 up 5 5\n", DeviceType::Desktop, "line 1: finger 0 is not down"},
        {"1 down 5 5\n2 down 5 5\n", DeviceType::Desktop,
         "line 2: finger 0 is down already (line 1)"},
        {"1 tap 5 5\n3 move 6 6\n", DeviceType::Desktop,
         "line 2: finger 0 has another event in frame 3 (line 1)"},
        {"1 move 5 5 2\n", DeviceType::Handheld,
         "line 1: finger 2 is not down: a touch moves only while it is down"},
    };
    for (const Case& c : cases) {
        // A fresh string for each case keeps an earlier message from passing for this one.
        std::string error;
        EXPECT_FALSE(InputScript::parse(c.text, c.device, error)) << c.text;
        EXPECT_EQ(error, c.error) << c.text;
    }
}

// Script positions count down from the top, while the input's count up from the bottom: y = 20 on
// a screen 128 high arrives as 108. The key is written both Left and left, and both must reach the
// same key.
TEST_F(ScriptTest, TheMouseKeysAndTiltFromTheTopLeft) {
    InputScript script = parse(
        "2 down 10 20\n"
        "3 move 30 40\n"
        "3 key Left down\n"
        "4 up 50 60\n"
        "4 tilt 0.5 0 -1\n"
        "5 key left up\n"
        "6 move 1 2\n");  // the mouse moves without its button too
    run(script, 6);
    // Index 1 is frame 2, the frame the script names for the press.
    EXPECT_TRUE(seen[1].mouseDown);
    EXPECT_EQ(seen[1].mousePosition, (Vec2{10, 128 - 20}));
    EXPECT_TRUE(seen[2].mouseHeld);
    EXPECT_EQ(seen[2].mousePosition, (Vec2{30, 128 - 40}));
    EXPECT_TRUE(seen[2].keysDown[static_cast<std::size_t>(Key::Left)]);
    // In the frame of the lift the button is reported as up and no longer as held, so the two
    // flags do not overlap.
    EXPECT_TRUE(seen[3].mouseUp);
    EXPECT_FALSE(seen[3].mouseHeld);
    // Frame 4 has no key event, so the key pressed in frame 3 must stay held until the script lets
    // it go in frame 5.
    EXPECT_TRUE(seen[3].keysHeld[static_cast<std::size_t>(Key::Left)]);
    EXPECT_EQ(seen[3].acceleration, (Vec3{0.5f, 0, -1}));
    EXPECT_FALSE(seen[4].keysHeld[static_cast<std::size_t>(Key::Left)]);
    EXPECT_EQ(seen[5].mousePosition, (Vec2{1, 126}));
    EXPECT_FALSE(seen[5].mouseDown || seen[5].mouseUp);
}

// The tap names no finger and so uses finger 0, which leaves finger 3 free to go down in the same
// frame and run its own course.
TEST_F(ScriptTest, FingersAreTouchesAndATapLiftsTwoFramesLater) {
    InputScript script = parse(
        "1 tap 10 10\n"
        "1 down 100 100 3\n"
        "2 move 110 100 3\n"
        "4 up 120 100 3\n",
        DeviceType::Handheld);
    run(script, 4);
    // Looks a finger up by its id, since its index in the list can change as others lift. The
    // frame counts from 1, and -1 means that the finger has no touch in that frame.
    auto phaseOf = [&](int frame, int finger) {
        for (const Touch& t : seen[static_cast<std::size_t>(frame - 1)].touches)
            if (t.fingerId == finger) return static_cast<int>(t.phase);
        return -1;
    };
    // These must equal the values of the touch phases, which phaseOf casts to int; -1 lies outside
    // them.
    const int began = 0, moved = 1, stationary = 2, ended = 3, none = -1;
    // A tap in frame 1 lifts in frame 3, and by frame 4 the touch is gone from the list instead of
    // being reported as ended again.
    EXPECT_EQ((std::vector<int>{phaseOf(1, 0), phaseOf(2, 0), phaseOf(3, 0), phaseOf(4, 0)}),
              (std::vector<int>{began, stationary, ended, none}));
    // Finger 3 has no event in frame 3, so it must fall back from moved to stationary although it
    // is still down.
    EXPECT_EQ((std::vector<int>{phaseOf(1, 3), phaseOf(2, 3), phaseOf(3, 3), phaseOf(4, 3)}),
              (std::vector<int>{began, moved, stationary, ended}));
    // Finger 0 has gone by frame 4, so the last touch is finger 3, at y = 128 - 100 = 28.
    EXPECT_EQ(seen[3].touches.back().position, (Vec2{120, 28}));
}

TEST_F(ScriptTest, AScriptClicksAWorldButtonFoundByItsPath) {
    scene.addService<TweenSystem>();
    GameObject& menu = scene.createObject("Menu");
    GameObject& play = scene.createObject("Play", &menu.transform());
    // With the fixture's camera this place is pixel (128 + 40, 64 + 20) = (168, 84), the point of
    // the script's first tap.
    play.transform().setPosition({40, -20, 0});
    // Play has no mesh of its own: the renderer sits on this child, while the button sits on the
    // parent. The taps thus also show that a hit on a child's mesh counts for the button above it.
    GameObject& face = scene.createObject("Face", &play.transform());
    face.transform().setLocalScale({20, 10, 1});
    face.addComponent<MeshRenderer>();
    auto& button = play.addComponent<WorldButton>();
    button.setHitTest(HitTest::Mesh);
    int clicks = 0;
    // The handler refers to a local variable, so no frame may run once the test body has ended.
    button.onClick().add([&](GameObject&) { ++clicks; });

    // A tap at the button's place by pixels (from the top left), then one by its path.
    InputScript script = parse("2 tap 168 84\n10 tap @Menu/Play\n");
    // The second tap goes down in frame 10 and lifts in frame 12, so a shorter run would miss its
    // click.
    run(script, 12);
    EXPECT_EQ(clicks, 2);

    std::string error;
    // A path to an object that does not exist still parses: objects are looked up when the script
    // is applied, so the fault appears only there.
    InputScript missing = parse("1 tap @Menu/Quit\n");
    EXPECT_FALSE(missing.apply(1, input.next(), error));
    EXPECT_EQ(error, "line 1: no object @Menu/Quit");
}

TEST_F(ScriptTest, AScriptTapsAUiElementAtTheMiddleOfItsRectangle) {
    scene.addService<UiSystem>(scene);
    GameObject& canvas = scene.createObject("Menu");
    canvas.addComponent<Canvas>();
    GameObject& ok = scene.createObject("Ok", &canvas.transform());
    // Anchors and pivot all lie in the bottom right corner, so the rectangle spans x from 216 to
    // 256 and y from 0 to 20, with its middle at (236, 10).
    ok.addComponent<UiRect>(
        UiRectDef{.anchorMin = {1, 0}, .anchorMax = {1, 0}, .pivot = {1, 0}, .size = {40, 20}});
    ok.addComponent<UiImage>();
    int clicks = 0;
    ok.addComponent<Button>().addClickHandler([&] { ++clicks; });
    GameObject& hidden = scene.createObject("Hidden", &canvas.transform());
    hidden.addComponent<UiRect>();
    // The object exists but is inactive, so it must be refused with another message than a path
    // that leads nowhere.
    hidden.setActive(false);

    InputScript script = parse("2 tap @Menu/Ok\n");
    // The tap of frame 2 lifts in frame 4, so five frames take in the whole click.
    run(script, 5);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(seen[1].mousePosition, (Vec2{236, 10})) << "the bottom right corner, 40 x 20";

    std::string error;
    InputScript offScreen = parse("1 tap @Menu/Hidden\n");
    EXPECT_FALSE(offScreen.apply(1, input.next(), error));
    EXPECT_EQ(error, "line 1: @Menu/Hidden is not on the screen");
}
