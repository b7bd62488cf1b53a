// SPDX-License-Identifier: GPL-3.0-or-later
// Touch, mouse, tilt and arrow keys in the play scene.

#include <cmath>
#include <limits>
#include <vector>

#include "PlaySceneFixture.h"

using engine::Vec2;

namespace {

class PlayInputTest : public PlaySceneTest {
protected:
    void SetUp() override {
        PlaySceneTest::SetUp();
        setMode(PlayMode::AddFigure);  // touches on figures do nothing here
        limit(PlayMode::AddFigure) = -1;
        figure(0)->body->setVelocity({});
    }
    void hold(Vec2 screen, int frameCount) {
        next().mousePosition = screen;
        next().mouseHeld = true;
        frames(frameCount);
    }
    void press(Vec2 screen) {
        next().mousePosition = screen;
        next().mouseDown = true;
        next().mouseHeld = true;
        frames(1);
    }
    void release() {
        next().mouseUp = true;
        next().mouseHeld = false;
        frames(1);
    }
    Vec2 centre() const { return screenOf(figure(0)->transform().position()); }
    // Whether a pointer trail was made for the finger.
    bool pointerShown() const { return scene.find("Pointer") != nullptr; }
};

}  // namespace

TEST_F(PlayInputTest, ATapPushesTheFiguresItMissesOnceAndNeverMoves) {
    const Vec2 beside = centre() + Vec2{400, 0};
    press(beside);
    const Vec2 pushed = figure(0)->body->velocity();
    EXPECT_LT(pushed.x, 0);  // away from the finger
    release();
    EXPECT_FALSE(game->isTouchDown);
    EXPECT_FALSE(pointerShown());
}

// A press that ends in the frame it began, or a cancelled touch, leaves nothing
// held: what moves afterwards neither pushes the figures nor trails a pointer.
TEST_F(PlayInputTest, APressEndedInItsOwnFrameOrCancelledLeavesNothingHeld) {
    using engine::TouchPhase;
    const Vec2 beside = centre() + Vec2{400, 0};
    auto expectNothingHeld = [&](auto moveAway) {
        EXPECT_FALSE(game->isTouchDown);
        figure(0)->body->setVelocity({});
        moveAway();
        EXPECT_EQ(figure(0)->body->velocity(), (Vec2{0, 0}));
        EXPECT_FALSE(pointerShown());
    };
    {
        SCOPED_TRACE("mouse down and up in one frame");
        next().mousePosition = beside;
        next().mouseDown = next().mouseUp = true;
        frames(1);
        expectNothingHeld([&] { hold(beside + Vec2{200, 100}, 5); });
    }
    {
        SCOPED_TRACE("a cancelled touch");
        scene.service<engine::Input>().setDevice(engine::DeviceType::Handheld);
        next().touches = {{1, beside, TouchPhase::Began}};
        frames(1);
        next().touches = {{1, beside, TouchPhase::Cancelled}};
        frames(1);
        expectNothingHeld([&] {
            next().touches = {{2, beside + Vec2{200, 100}, TouchPhase::Moved}};
            frames(5);
        });
    }
}

TEST_F(PlayInputTest,
       AHeldFingerAwayFromItsDownPointPushesEveryFrameAndShowsThePointerBeyond50Pixels) {
    const Vec2 down = centre() + Vec2{400, 0};
    press(down);
    hold(down + Vec2{50, 0}, 5);
    EXPECT_FALSE(game->isPointerMoving);
    const float after50 = figure(0)->body->velocity().x;
    EXPECT_LT(after50, 0);
    hold(down + Vec2{60, 0}, 5);
    EXPECT_TRUE(game->isPointerMoving);
    EXPECT_LT(figure(0)->body->velocity().x, after50);
    release();
    EXPECT_FALSE(game->isPointerMoving);
}

TEST_F(PlayInputTest, OnlyTheFirstTouchOfTheFrameIsRead) {
    scene.service<engine::Input>().setDevice(engine::DeviceType::Handheld);
    const Vec2 first = centre() + Vec2{-400, 0}, second = centre() + Vec2{400, 0};
    next().touches = {{1, first, engine::TouchPhase::Began},
                      {2, second, engine::TouchPhase::Began}};
    frames(1);
    EXPECT_TRUE(game->isTouchDown);
    EXPECT_EQ(game->previousTouch, first);
    EXPECT_GT(figure(0)->body->velocity().x, 0);  // pushed away from the first finger only
}

TEST_F(PlayInputTest, OnTwoOverlappingFiguresOnlyTheLaterOneActs) {
    Figure* under = figure(0);
    game->addFigure(under->transform().position());
    Figure* over = figure(1);
    over->transform().setPosition(under->transform().position());
    setMode(PlayMode::RemoveFigure);
    limit(PlayMode::RemoveFigure) = 5;
    under->body->setVelocity({});
    press(centre());
    EXPECT_EQ(count(), 1u);
    EXPECT_EQ(figure(0), under);
    EXPECT_EQ(under->body->velocity(), (Vec2{0, 0}));
}

TEST_F(PlayInputTest, ArrowKeysPushOneWayInThePriorityLeftRightUpDown) {
    next().setKey(engine::Key::Left, true);
    next().setKey(engine::Key::Right, true);
    next().setKey(engine::Key::Up, true);
    frames(2);
    EXPECT_LT(figure(0)->body->velocity().x, 0);
    EXPECT_NEAR(figure(0)->body->velocity().y, 0, 1e-3f);
}

TEST_F(PlayInputTest, OnlyAChangeOfTiltPushes) {
    next().acceleration = {0.3f, 0, 0};
    frames(2);  // the force acts in the next fixed step
    const Vec2 afterChange = figure(0)->body->velocity();
    EXPECT_GT(afterChange.x, 0);
    frames(3);  // held still, however tilted: only the drag slows it
    EXPECT_LE(figure(0)->body->velocity().x, afterChange.x);
}

// A figure's hit distance is the first of its hits along the whole ray from the
// touch towards it (infinite when none), on a table of touches over the field: on
// figures, between them, on their edges, and on figures lying over each other.
TEST_F(PlayInputTest, HitDistancesAreTheFirstOwnHitAlongTheWholeRay) {
    for (int i = 0; i < 7; ++i) {
        const float a = static_cast<float>(i) * 0.9f;
        game->addFigure({std::cos(a) * 420, std::sin(a) * 220, 0});
    }
    figure(3)->transform().setPosition(figure(2)->transform().position() + engine::Vec3{60, 20, 0});
    figure(5)->transform().setEulerAngles({0, 0, 33});
    frames(1);

    std::vector<Vec2> touches;
    for (float x = 20; x < 1280; x += 97)
        touches.push_back({x, static_cast<float>(static_cast<int>(x * 7) % 720)});
    for (std::size_t i = 0; i < count(); ++i) {
        const Vec2 centre = screenOf(figure(i)->transform().position());
        for (Vec2 step : {Vec2{0, 0}, Vec2{40, 0}, Vec2{0, -75}, Vec2{110, 90}})
            touches.push_back(centre + step);
    }
    int onFigures = 0, missed = 0;
    for (Vec2 touch : touches) {
        const Vec2 w = engine::Camera::main()->screenToWorldPoint({touch.x, touch.y, 0}).xy();
        for (std::size_t i = 0; i < count(); ++i) {
            Figure* f = figure(i);
            float expected = std::numeric_limits<float>::infinity();
            for (const engine::RaycastHit2D& hit :
                 engine::Physics2D::raycastAll(w, f->transform().position().xy() - w))
                if (hit.transform && &hit.transform->gameObject() == &f->gameObject()) {
                    expected = hit.distance;
                    break;
                }
            EXPECT_EQ(f->hitDistance(touch), expected)
                << "touch " << touch.x << "," << touch.y << " figure " << i;
            onFigures += expected == 0;
            missed += expected > 0;
        }
    }
    EXPECT_GT(onFigures, 10);
    EXPECT_GT(missed, 100);
}
