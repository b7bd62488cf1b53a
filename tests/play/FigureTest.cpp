// SPDX-License-Identifier: GPL-3.0-or-later
// The figure body: size rules and animation, pushes, contacts, overlaps.

#include <cmath>

#include "PlaySceneFixture.h"
#include "common/FigureOutline.h"
#include "common/ScreenPan.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "looks/FigureSprites.h"
#include "play/WallFlash.h"

using engine::Vec2;

namespace {

// Exercises a figure's body inside a full play scene: its size, pushes, contacts, overlaps and
// sounds, and how well its colliders match the drawn outline. Most tests act on the scene's figure
// 0. Contacts are handed straight to its collision handler instead of waiting for the physics, and
// frames are then run where an animation, an impulse or a waiting time has to take effect. Sounds,
// vibrations, wall flashes and velocities are read back from the scene's services and objects.
class FigureTest : public PlaySceneTest {
protected:
    Figure* f() const { return figure(0); }
    // The border sprite is scaled by the size itself, with no extra factor, so its scale can be
    // read as the size on screen.
    float drawnSize() const { return f()->paint->borderSprite->transform().localScale().x; }
    // A contact as the physics reports it: the figure's solid collider hit `other`.
    void hit(engine::Collider2D& other, Vec2 relativeVelocity) {
        // Only the fields filled in here describe the contact. The handler runs within this call,
        // so counters can be checked right after it, while a change of velocity needs a frame.
        engine::Collision2D c;
        c.ownCollider = f()->solidCollider;
        c.otherCollider = &other;
        c.ownRigidbody = f()->body;
        c.relativeVelocity = relativeVelocity;
        f()->onCollisionEnter2D(c);
    }
    engine::Collider2D& Wall() const {
        return *scene.find("Left")->getComponent<engine::Collider2D>();
    }
};

}  // namespace

TEST_F(FigureTest, SizeThresholdsAreFixedByTheFirstStartSize) {
    EXPECT_TRUE(f()->canSplit());
    struct Case {
        float size;
        bool canSplit;
        FaceKind face;
    };
    // Each size is the one before divided by the square root of two, which halves the area: 0.5 /
    // 1.41421 = 0.35355. The face turns small at 0.25, one step before splitting ends at 0.17678.
    const Case cases[] = {{0.5f, true, FaceKind::Normal},
                          {0.35355f, true, FaceKind::Normal},
                          {0.25f, true, FaceKind::Small},
                          {0.17678f, false, FaceKind::Small}};
    for (const Case& c : cases) {
        f()->setSizeAtOnce({c.size, c.size});
        f()->applySize({c.size, c.size});
        EXPECT_EQ(f()->canSplit(), c.canSplit) << c.size;
        EXPECT_EQ(f()->face->faceKind(), c.face) << c.size;
    }
    game->sizes.setStart({0.8f, 0.8f});
    EXPECT_FLOAT_EQ(game->sizes.start().x, 0.8f);
    f()->setSizeAtOnce({0.17678f, 0.17678f});
    EXPECT_FALSE(f()->canSplit());  // still judged by the first start size
}

TEST_F(FigureTest, ASizeShowsOnEverySpriteTheCollidersAndTheMass) {
    // At 0.3 the body sprite is scaled to 0.294, the spot to 1.2 and the pattern to 0.6. The mass
    // grows in proportion to the size, not to the area: 1.96 * 0.3 = 0.588.
    f()->applySize({0.3f, 0.3f});
    const FigurePaint& looks = *f()->paint;
    EXPECT_FLOAT_EQ(looks.bodySprite->transform().localScale().x, 0.3f * 0.98f);
    EXPECT_FLOAT_EQ(looks.spotSprite->transform().localScale().x, 0.3f * 4);
    EXPECT_FLOAT_EQ(looks.patternSprite->transform().localScale().x, 0.3f * 2);
    EXPECT_FLOAT_EQ(looks.borderSprite->transform().localScale().x, 0.3f);
    EXPECT_FLOAT_EQ(f()->solidCollider->transform().localScale().x, 0.3f);
    EXPECT_FLOAT_EQ(f()->trigger->transform().localScale().y, 0.3f);
    EXPECT_FLOAT_EQ(f()->face->transform().localScale().x, 0.3f);
    EXPECT_NEAR(f()->body->mass(), 1.96f * 0.3f, 1e-5f);
}

TEST_F(FigureTest, ASecondShrinkStartsFromTheSizeDrawnThen) {
    f()->halve();
    frames(20);  // a third of the way
    const float midway = drawnSize();
    EXPECT_LT(midway, 0.5f);
    EXPECT_GT(midway, 0.3536f);
    f()->halve();
    frames(1);
    // The drawing goes on from the midway size. A restart from 0.5 would make the figure larger
    // again in this frame.
    EXPECT_LT(drawnSize(), midway);
    frames(45);
    // The second target is reckoned from the first target, not from the drawn size: 0.5 / 1.41421
    // / 1.41421 = 0.25. Starting from a drawn 0.45 would end near 0.318 instead.
    EXPECT_NEAR(f()->size().x, 0.25f, 1e-5f);
    EXPECT_NEAR(drawnSize(), 0.25f, 1e-5f);
}

TEST_F(FigureTest, TinyOrBadPushesDoNothing) {
    f()->body->setVelocity({});
    // One push is zero, one is too small to count and two are not finite. A NaN that got through
    // would spoil the velocity for good, and it compares equal to nothing, so the check below
    // would fail.
    const Vec2 ignored[] = {{0, 0}, {0.000001f, 0}, {NAN, 0}, {INFINITY, 1}};
    for (Vec2 v : ignored) f()->addImpulse(v);
    frames(1);
    EXPECT_EQ(f()->body->velocity(), (Vec2{0, 0}));
    f()->addImpulse({0.0001f, 0});
    frames(1);
    EXPECT_GT(f()->body->velocity().x, 0);
}

TEST_F(FigureTest, HardHitsReportForSwallowingAndSoundOnlyWhenHardEnough) {
    int reports = 0;
    f()->onFigureCollision = [&](Figure*, const engine::Collision2D&) { ++reports; };
    f()->setCanSwallow(true);
    // A speed of 60 is enough for a report but too low for a sound, so the two are judged
    // separately.
    hit(Wall(), {60, 0});
    EXPECT_EQ(reports, 1);
    EXPECT_EQ(sounds(f()->sound()), 0);
    hit(Wall(), {200, 0});
    EXPECT_EQ(sounds(f()->sound()), 1);
    hit(Wall(), {300, 0});  // the same sound was requested moments ago
    EXPECT_EQ(sounds(f()->sound()), 1);
    frames(8);  // 0.13 s: still too soon
    hit(Wall(), {300, 0});
    EXPECT_EQ(sounds(f()->sound()), 1);
    // Ten frames, about 0.17 s, have now passed since the last sound that played. The hit refused
    // two frames ago did not start the wait again.
    frames(2);
    hit(Wall(), {300, 0});
    EXPECT_EQ(sounds(f()->sound()), 2);
    // All five hits so far were reported, including those whose sound was held back.
    EXPECT_EQ(reports, 5);
    f()->setCanSwallow(false);
    hit(Wall(), {60, 0});
    EXPECT_EQ(reports, 5);
}

// A knock on a side wall is heard at that wall; on the floor, where the figure is.
TEST_F(FigureTest, AKnockIsHeardWhereItHappens) {
    // Reads the newest sound request, so it may be called only after a hit loud enough to have
    // made one.
    const auto lastPan = [&] {
        return scene.service<AudioController>().requests().back()->source->pan();
    };
    // The figure stands slightly right of the middle, so a pan to the far left can only come from
    // the wall, and a positive one from the figure.
    f()->transform().setPosition({1, 0, 0});
    hit(Wall(), {-300, 20});
    EXPECT_FLOAT_EQ(lastPan(), -AudioController::kWidestPan);
    frames(10);
    hit(*scene.find("Down")->getComponent<engine::Collider2D>(), {20, -300});
    // The figure may have moved during the ten frames, so the expected pan is worked out from its
    // position now.
    EXPECT_FLOAT_EQ(lastPan(),
                    screenPan(f()->transform().position()) * AudioController::kWidestPan);
    EXPECT_GT(lastPan(), 0.0f);
}

// While a pattern shows, a wall hit buzzes and flashes that wall, once in a
// tenth of a second however often the figure rattles against it.
TEST_F(FigureTest, WallHitsBuzzAndFlashTheWallWhileAPatternShows) {
    // The flash is recognised by its plane having left the local origin, where it rests.
    const auto flashed = [&] {
        const WallFlash* flash = Wall().gameObject().getComponent<WallFlash>();
        return flash->plane->transform().localPosition() != engine::Vec3{};
    };
    hit(Wall(), {10, 0});
    EXPECT_EQ(vibrations->vibrations(), 0);
    EXPECT_FALSE(flashed());
    f()->paint->showPatternAtOnce(1, f()->type);
    // Three hits without a frame between them fall into the same tenth of a second and count as
    // one.
    for (int i = 0; i < 3; ++i) hit(Wall(), {10, 0});
    EXPECT_EQ(vibrations->vibrations(), 1);
    EXPECT_TRUE(flashed());
    // Seven frames are about 0.117 s, just over the tenth of a second.
    frames(7);  // past the guard
    hit(Wall(), {10, 0});
    EXPECT_EQ(vibrations->vibrations(), 2);
}

TEST_F(FigureTest, ALaughingFigureBouncesBackWithAQuarterOfTheHit) {
    f()->face->laugh();
    f()->body->setVelocity({});
    hit(Wall(), {400, 0});
    frames(1);
    // Velocity times mass gives back the impulse, whatever the figure weighs: a quarter of 400,
    // pointing away from the hit, is -100.
    EXPECT_NEAR(f()->body->velocity().x * f()->body->mass(), -100, 5);
}

TEST_F(FigureTest, AnOverlapIsRecordedOnce) {
    // Takes a figure of another template than the one under test.
    Figure* other = game->takeFigure(f()->templateId() == 0 ? 1 : 0);
    f()->addOverlap(other);
    f()->addOverlap(other);
    ASSERT_EQ(f()->overlaps().size(), 1u);
    const Overlap& r = f()->overlaps()[0];
    EXPECT_EQ(r.other, other);
    EXPECT_EQ(r.otherObject, &other->solidCollider->gameObject());
    // No frame runs between recording and checking, so the fixed time is still the same.
    EXPECT_FLOAT_EQ(r.timeRecorded, engine::Time::fixedTime());
}

TEST_F(FigureTest, SoundsFollowTheShape) {
    const std::pair<FigureType, SoundId> cases[] = {
        {FigureType::Circle, SoundId::Circle},     {FigureType::Heart, SoundId::Heart},
        {FigureType::Triangle, SoundId::Triangle}, {FigureType::Square, SoundId::Square},
        {FigureType::Star, SoundId::Star},         {FigureType::Bean, SoundId::Bean},
        {FigureType::Flower, SoundId::Flower},     {static_cast<FigureType>(42), SoundId::All}};
    for (const auto& [type, sound] : cases) {
        // The type is changed on a living figure, so the sound has to be looked up from the
        // current type on every call. 42 names no shape and falls back to the general sound.
        f()->type = type;
        EXPECT_EQ(f()->sound(), sound);
    }
}

// What is drawn is what touches: the drawn outline of every shape, the touch
// area (either collider) and the solid collider alone agree within 3 units, at
// the start size and at the sizes the figure takes on its way down.
TEST_F(FigureTest, TouchAndCollidersFollowTheDrawnOutlineOfEveryShape) {
    constexpr float kAgree = 3;
    Figure* first = f();
    // The first figure leaves the scene so that it cannot be the one found at the points probed
    // below.
    game->park(first);
    for (const FigureType type : kFigureTypes) {
        SCOPED_TRACE(std::string(figureArtName(type)));
        Figure* shape = game->takeFigure(static_cast<int>(type));
        ASSERT_EQ(shape->type, type);
        shape->transform().setPosition({0, 0, 0});
        // The tilt makes the check cover rotation too, since an upright figure would hide a
        // collider that failed to turn with it.
        shape->transform().setEulerAngles({0, 0, 30});
        for (const float size : {0.5f, 0.35355f, 0.25f, 0.17678f, 0.05f}) {
            SCOPED_TRACE(size);
            shape->setSizeAtOnce({size, size});
            shape->applySize({size, size});
            frames(1, false);
            const std::vector<Vec2> outline = figureOutline(type, 720);
            const std::size_t n = outline.size();
            int touchedOutside = 0, solidOutside = 0, missedInside = 0;
            for (std::size_t i = 0; i < n; ++i) {
                // The line between the two neighbours stands in for the direction of the outline.
                // Adding n before subtracting keeps the unsigned index from wrapping below zero:
                // for i = 0 and n = 720 it gives 719.
                const Vec2 along = outline[(i + 1) % n] - outline[(i + n - 1) % n];
                // A quarter turn clockwise points outwards only if the outline runs
                // counterclockwise: at the rightmost point, going up (0, 1) becomes (1, 0).
                const Vec2 out = Vec2{along.y, -along.x} / along.magnitude();
                const auto world = [&](float offset) {
                    // The offset is added after the scaling, so it stays 3 units at every size
                    // instead of shrinking with the figure.
                    const Vec2 local = outline[i] * kFigureOutlineSize * size + out * offset;
                    return shape->transform().transformPoint({local.x, local.y, 0}).xy();
                };
                const Vec2 outside = world(kAgree), inside = world(-kAgree);
                // A distance of 0 means the point touches the figure. Points 3 units outside must
                // not touch, and points 3 units inside must.
                touchedOutside += shape->hitDistance(screenOf({outside.x, outside.y, 0})) == 0;
                solidOutside += engine::Physics2D::overlapPoint(outside) == shape->solidCollider;
                missedInside += shape->hitDistance(screenOf({inside.x, inside.y, 0})) != 0;
            }
            EXPECT_EQ(touchedOutside, 0);
            EXPECT_EQ(solidOutside, 0);
            EXPECT_EQ(missedInside, 0);
        }
        // The middle has to be free before the next shape is placed there.
        game->park(shape);
    }
}
