// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/ui/Animator.h"

#include <gtest/gtest.h>

#include "UiFixture.h"

using namespace engine;
using fixture::UiScene;

namespace {

// A screen that fades in while "isShown" is true and out when it is false,
// and a pulse that plays twice over and settles.
std::shared_ptr<const AnimatorController> screenController() {
    // A state without a from pose starts from the element's present values, and properties it
    // leaves out are not touched. The second transition names no from state, so it can be taken
    // from any of them, but it needs both conditions at once. Pulse gives way to Settled by its
    // end alone.
    return std::make_shared<const AnimatorController>(AnimatorController{
        .states = {{.name = "Hidden", .time = 0.2f, .to = {.opacity = 0.0f}},
                   {.name = "Shown",
                    .time = 0.2f,
                    .from = {.offset = Vec2{0, -100}},
                    .to = {.offset = Vec2{0, 0}, .opacity = 1.0f}},
                   {.name = "Pulse",
                    .time = 0.1f,
                    .from = {.scale = Vec2{1.2f, 1.2f}},
                    .to = {.scale = Vec2{1, 1}}},
                   {.name = "Settled"}},
        .transitions = {{.from = "Hidden", .to = "Shown", .when = {{"isShown", true}}},
                        {.to = "Hidden", .when = {{"isShown", false}, {"wasShown", true}}},
                        {.from = "Pulse", .to = "Settled", .afterEnd = true}},
        .defaultState = "Hidden"});
}

class AnimatorTest : public ::testing::Test {
protected:
    // Each initialiser uses the one before it, so ui, screen, rect and animator must stay declared
    // in this order.
    AnimatorTest()
        : screen(ui.image("screen", UiRectDef::stretch())),
          rect(*screen.getComponent<UiRect>()),
          animator(screen.addComponent<Animator>(screenController())) {
        animator.setOnStateEnded([this](const std::string& s) { ended.push_back(s); });
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) ui.scene.frame(UiScene::kFrame);
    }

    UiScene ui;
    GameObject& screen;
    UiRect& rect;
    Animator& animator;
    std::vector<std::string> ended;
};

}  // namespace

TEST_F(AnimatorTest, TheDefaultStateTweensFromWhereTheElementIs) {
    frames(1);
    EXPECT_EQ(animator.stateName(), "Hidden");
    // One frame is a tenth of Hidden's 0.2 s, so opacity has gone from 1 to 0.9.
    EXPECT_NEAR(rect.opacity(), 0.9f, 1e-5f);
    frames(9);
    EXPECT_EQ(rect.opacity(), 0);
    EXPECT_TRUE(animator.stateEnded());
    EXPECT_EQ(ended, (std::vector<std::string>{"Hidden"}));
    frames(5);
    EXPECT_EQ(ended.size(), 1u) << "a state ends once";
}

TEST_F(AnimatorTest, ParametersChooseTheTransitionsAndAStateStartsFromItsFromPose) {
    frames(10);
    animator.setBool("isShown", true);
    frames(1);
    EXPECT_EQ(animator.stateName(), "Shown");
    // The transition is taken and the new state makes its first step in the same frame: -100 plus
    // a tenth of the way gives -90.
    EXPECT_NEAR(rect.offset().y, -90, 1e-3f);
    frames(9);
    EXPECT_EQ(rect.offset(), (Vec2{0, 0}));
    EXPECT_EQ(rect.opacity(), 1);

    // wasShown has not been set yet, so just one of the two conditions for Hidden holds.
    animator.setBool("isShown", false);
    frames(1);
    EXPECT_EQ(animator.stateName(), "Shown") << "every condition must hold";
    animator.setBool("wasShown", true);
    frames(10);
    EXPECT_EQ(animator.stateName(), "Hidden");
    EXPECT_EQ(rect.opacity(), 0);
    // Both conditions still hold in these frames; restarting Hidden each time would keep it from
    // resting.
    frames(2);
    EXPECT_EQ(ended, (std::vector<std::string>{"Hidden", "Shown", "Hidden"}))
        << "a transition from any state does not restart the state it leads to";
}

TEST_F(AnimatorTest, PlayJumpsAtOnceAndTransitionsAfterTheEndFollow) {
    frames(1);
    animator.play("Pulse");
    EXPECT_EQ(rect.scale(), (Vec2{1.2f, 1.2f})) << "the from pose is set at once";
    // Five frames cover Pulse's 0.1 s, and the change to Settled happens in the frame in which
    // Pulse ends.
    frames(5);
    EXPECT_EQ(rect.scale(), (Vec2{1, 1}));
    EXPECT_EQ(animator.stateName(), "Settled");
    // An unknown name leaves the current state in place.
    animator.play("NoSuchState");
    EXPECT_EQ(animator.stateName(), "Settled");
    EXPECT_FALSE(animator.hasState("NoSuchState"));
}

TEST_F(AnimatorTest, AnInactiveAnimatorKeepsItsStateAndWaits) {
    frames(10);
    animator.setBool("isShown", true);
    screen.setActive(false);
    // Twice the length of a state, so a transition taken while inactive would have finished by
    // now.
    frames(20);
    EXPECT_EQ(animator.stateName(), "Hidden");
    EXPECT_TRUE(animator.boolValue("isShown"));
    screen.setActive(true);
    // The parameter set earlier is weighed once the object is active again; ten frames then
    // suffice for the transition and the full 0.2 s of Shown.
    frames(10);
    EXPECT_EQ(animator.stateName(), "Shown");
    EXPECT_EQ(rect.opacity(), 1);
}

TEST_F(AnimatorTest, AnimationsRunOnUnscaledTime) {
    // Stops game time completely, so the fade can finish only if it runs on real time.
    ui.scene.clocks().timeScale = 0;
    frames(10);
    EXPECT_EQ(rect.opacity(), 0);
}

// A state under way or a change still to be weighed keeps the scene from
// resting (it would run at the idle pace); an animator at rest lets it rest.
TEST_F(AnimatorTest, ItKeepsTheSceneAwakeWhileAStatePlaysOrAChangeWaits) {
    frames(10);
    EXPECT_TRUE(animator.stateEnded());
    EXPECT_TRUE(ui.scene.isIdle());

    animator.play("Pulse");
    EXPECT_FALSE(ui.scene.isIdle());
    frames(6);  // through Pulse into Settled, which ends in the frame after
    EXPECT_EQ(animator.stateName(), "Settled");
    EXPECT_TRUE(ui.scene.isIdle());

    // Setting a parameter is enough to keep the scene awake for one frame, in which the
    // transitions are weighed. The one open to any state needs isShown to be false, so nothing
    // follows and the scene rests again.
    animator.setBool("isShown", true);  // no transition leads from Settled
    EXPECT_FALSE(ui.scene.isIdle());
    frames(1);
    EXPECT_TRUE(ui.scene.isIdle());

    // Hidden has 0.2 s to play, which would keep the scene awake if the object were active.
    animator.play("Hidden");
    screen.setActive(false);
    EXPECT_TRUE(ui.scene.isIdle()) << "an inactive animator does not advance";
}
