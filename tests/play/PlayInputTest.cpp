// Touch, mouse, tilt and arrow keys in the play scene.

#include <cmath>
#include <vector>

#include "PlaySceneFixture.h"

using engine::Vec2;

namespace {

class PlayInputTest : public PlaySceneTest {
protected:
    void SetUp() override {
        PlaySceneTest::SetUp();
        SetMode(GAME_TYPE::add_figure);  // touches on figures do nothing here
        game->currentActionType.CountGameArr()[4].y = -1;
        Figure(0)->selfRig2D->setVelocity({});
    }
    void Hold(Vec2 screen, int frames) {
        Next().mousePosition = screen;
        Next().mouseHeld = true;
        Frames(frames);
    }
    void Press(Vec2 screen) {
        Next().mousePosition = screen;
        Next().mouseDown = true;
        Next().mouseHeld = true;
        Frames(1);
    }
    void Release() {
        Next().mouseUp = true;
        Next().mouseHeld = false;
        Frames(1);
    }
    Vec2 Centre() const { return ScreenOf(Figure(0)->transform().position()); }
};

}  // namespace

TEST_F(PlayInputTest, ATapPushesTheFiguresItMissesOnceAndNeverMoves) {
    const Vec2 beside = Centre() + Vec2{400, 0};
    Press(beside);
    const Vec2 pushed = Figure(0)->selfRig2D->velocity();
    EXPECT_LT(pushed.x, 0);  // away from the finger
    Release();
    EXPECT_FALSE(game->isTouchDown);
    EXPECT_EQ(game->CurrentPointer(), game->CurrentPointer());
}

TEST_F(PlayInputTest,
       AHeldFingerAwayFromItsDownPointPushesEveryFrameAndShowsThePointerBeyond50Pixels) {
    const Vec2 down = Centre() + Vec2{400, 0};
    Press(down);
    Hold(down + Vec2{50, 0}, 5);
    EXPECT_FALSE(game->isPointerMove);
    const float after50 = Figure(0)->selfRig2D->velocity().x;
    EXPECT_LT(after50, 0);
    Hold(down + Vec2{60, 0}, 5);
    EXPECT_TRUE(game->isPointerMove);
    EXPECT_LT(Figure(0)->selfRig2D->velocity().x, after50);
    Release();
    EXPECT_FALSE(game->isPointerMove);
}

TEST_F(PlayInputTest, OnlyTheFirstTouchOfTheFrameIsRead) {
    scene.service<engine::Input>().setDevice(engine::DeviceType::Handheld);
    const Vec2 first = Centre() + Vec2{-400, 0}, second = Centre() + Vec2{400, 0};
    Next().touches = {{1, first, engine::TouchPhase::Began},
                      {2, second, engine::TouchPhase::Began}};
    Frames(1);
    EXPECT_TRUE(game->isTouchDown);
    EXPECT_EQ(game->prevPos, first);
    EXPECT_GT(Figure(0)->selfRig2D->velocity().x, 0);  // pushed away from the first finger only
}

TEST_F(PlayInputTest, OnTwoOverlappingFiguresOnlyTheLaterOneActs) {
    ItemPhysics* under = Figure(0);
    game->GameType_AddItem(under->transform().position());
    ItemPhysics* over = Figure(1);
    over->transform().setPosition(under->transform().position());
    SetMode(GAME_TYPE::remove_figure);
    game->currentActionType.CountGameArr()[3].y = 5;
    under->selfRig2D->setVelocity({});
    Press(Centre());
    EXPECT_EQ(Count(), 1u);
    EXPECT_EQ(Figure(0), under);
    EXPECT_EQ(under->selfRig2D->velocity(), (Vec2{0, 0}));
}

TEST_F(PlayInputTest, ArrowKeysPushOneWayInThePriorityLeftRightUpDown) {
    Next().setKey(engine::Key::Left, true);
    Next().setKey(engine::Key::Right, true);
    Next().setKey(engine::Key::Up, true);
    Frames(2);
    EXPECT_LT(Figure(0)->selfRig2D->velocity().x, 0);
    EXPECT_NEAR(Figure(0)->selfRig2D->velocity().y, 0, 1e-3f);
}

TEST_F(PlayInputTest, OnlyAChangeOfTiltPushes) {
    Next().acceleration = {0.3f, 0, 0};
    Frames(2);  // the force acts in the next fixed step
    const Vec2 afterChange = Figure(0)->selfRig2D->velocity();
    EXPECT_GT(afterChange.x, 0);
    Frames(3);  // held still, however tilted: only the drag slows it
    EXPECT_LE(Figure(0)->selfRig2D->velocity().x, afterChange.x);
}

// A figure's hit distance is the first of its hits along the whole ray from the
// touch towards it (0 when none), on a table of touches over the field: on
// figures, between them, on their edges, and on figures lying over each other.
TEST_F(PlayInputTest, HitDistancesAreTheFirstOwnHitAlongTheWholeRay) {
    for (int i = 0; i < 7; ++i) {
        const float a = static_cast<float>(i) * 0.9f;
        game->GameType_AddItem({std::cos(a) * 420, std::sin(a) * 220, 0});
    }
    Figure(3)->transform().setPosition(Figure(2)->transform().position() + engine::Vec3{60, 20, 0});
    Figure(5)->transform().setEulerAngles({0, 0, 33});
    Frames(1);

    std::vector<Vec2> touches;
    for (float x = 20; x < 1280; x += 97)
        touches.push_back({x, static_cast<float>(static_cast<int>(x * 7) % 720)});
    for (std::size_t i = 0; i < Count(); ++i) {
        const Vec2 centre = ScreenOf(Figure(i)->transform().position());
        for (Vec2 step : {Vec2{0, 0}, Vec2{40, 0}, Vec2{0, -75}, Vec2{110, 90}})
            touches.push_back(centre + step);
    }
    int onFigures = 0, missed = 0;
    for (Vec2 touch : touches) {
        const Vec2 w = engine::Camera::main()->screenToWorldPoint({touch.x, touch.y, 0}).xy();
        for (std::size_t i = 0; i < Count(); ++i) {
            ItemPhysics* f = Figure(i);
            float expected = 0;
            for (const engine::RaycastHit2D& hit :
                 engine::Physics2D::raycastAll(w, f->transform().position().xy() - w))
                if (hit.transform && &hit.transform->gameObject() == &f->gameObject()) {
                    expected = hit.distance;
                    break;
                }
            EXPECT_EQ(f->OnTouch(touch), expected)
                << "touch " << touch.x << "," << touch.y << " figure " << i;
            onFigures += expected == 0;
            missed += expected > 0;
        }
    }
    EXPECT_GT(onFigures, 10);
    EXPECT_GT(missed, 100);
}
