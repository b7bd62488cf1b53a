// The figure body: size rules and animation, pushes, contacts, overlaps.

#include <cmath>

#include "PlaySceneFixture.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"

using engine::Vec2;

namespace {

class ItemPhysicsTest : public PlaySceneTest {
protected:
    ItemPhysics* f() const { return Figure(0); }
    float DrawnSize() const {
        // Reads the scale on screen, which lags behind SpriteItemScale() while a size change is
        // being animated.
        return f()->script_ItemColorController->borderSprite->transform().localScale().x;
    }
    // A contact as the physics reports it: the figure's solid collider hit `other`.
    void Hit(engine::Collider2D& other, Vec2 relativeVelocity) {
        engine::Collision2D c;
        c.ownCollider = f()->selfCollider;
        c.otherCollider = &other;
        c.ownRigidbody = f()->selfRig2D;
        c.relativeVelocity = relativeVelocity;
        // Goes straight to the handler without a physics step, so the speed is exactly the one
        // given.
        f()->onCollisionEnter2D(c);
    }
    // Needs an object named "Left" with a collider in the scene that the fixture builds.
    engine::Collider2D& Wall() const {
        return *scene.find("Left")->getComponent<engine::Collider2D>();
    }
};

}  // namespace

TEST_F(ItemPhysicsTest, SizeThresholdsAreFixedByTheFirstStartSize) {
    EXPECT_TRUE(f()->IsCanDisintegrationBySize());
    struct Case {
        float size;
        bool canSplit;
        FaceController::FACE_TYPE face;
    };
    // Every row has half the area of the row above. The mini face appears at 0.25 while the figure
    // can still split; at 0.17678 it no longer can.
    const Case cases[] = {{0.5f, true, FaceController::FACE_TYPE::normal},
                          {0.35355f, true, FaceController::FACE_TYPE::normal},
                          {0.25f, true, FaceController::FACE_TYPE::mini},
                          {0.17678f, false, FaceController::FACE_TYPE::mini}};
    for (const Case& c : cases) {
        // The first call records the size and the second applies it to what is drawn, so both are
        // needed for the two checks to speak of the same size.
        f()->SpriteItemScale({c.size, c.size});
        f()->OnScaleUpdate({c.size, c.size});
        EXPECT_EQ(f()->IsCanDisintegrationBySize(), c.canSplit) << c.size;
        EXPECT_EQ(f()->script_FaceController->CurrentFaceType(), c.face) << c.size;
    }
    ItemPhysics::StartItemScale({0.8f, 0.8f});
    EXPECT_FLOAT_EQ(ItemPhysics::StartItemScale().x, 0.8f);
    f()->SpriteItemScale({0.17678f, 0.17678f});
    EXPECT_FALSE(f()->IsCanDisintegrationBySize());  // still judged by the first start size
}

TEST_F(ItemPhysicsTest, ASizeShowsOnEverySpriteTheCollidersAndTheMass) {
    f()->OnScaleUpdate({0.3f, 0.3f});
    const ItemColorController& looks = *f()->script_ItemColorController;
    // The body is drawn slightly smaller than the border, while the spot and the pattern are
    // scaled up by 4 and 2. For 0.3 that gives 0.294, 1.2 and 0.6.
    EXPECT_FLOAT_EQ(looks.selfSprite->transform().localScale().x, 0.3f * 0.98f);
    EXPECT_FLOAT_EQ(looks.spotSprite->transform().localScale().x, 0.3f * 4);
    EXPECT_FLOAT_EQ(looks.patternSprite->transform().localScale().x, 0.3f * 2);
    EXPECT_FLOAT_EQ(looks.borderSprite->transform().localScale().x, 0.3f);
    EXPECT_FLOAT_EQ(f()->selfCollider->transform().localScale().x, 0.3f);
    EXPECT_FLOAT_EQ(f()->selfTriger->transform().localScale().y, 0.3f);
    EXPECT_FLOAT_EQ(f()->script_FaceController->transform().localScale().x, 0.3f);
    // Mass is proportional to the size, so 0.3 weighs 0.588.
    EXPECT_NEAR(f()->selfRig2D->mass(), 1.96f * 0.3f, 1e-5f);
}

TEST_F(ItemPhysicsTest, ASecondShrinkStartsFromTheSizeDrawnThen) {
    f()->DecreaseSize();
    Frames(20);  // a third of the way
    const float midway = DrawnSize();
    // The first shrink runs from 0.5 to 0.5 / 1.4142 = 0.3536, and the drawn size must be strictly
    // between them for the second one to interrupt it.
    EXPECT_LT(midway, 0.5f);
    EXPECT_GT(midway, 0.3536f);
    f()->DecreaseSize();
    Frames(1);
    // A jump back to 0.5 at the start of the second shrink would show here as a larger figure.
    EXPECT_LT(DrawnSize(), midway);
    Frames(45);
    EXPECT_NEAR(f()->SpriteItemScale().x, 0.25f, 1e-5f);
    EXPECT_NEAR(DrawnSize(), 0.25f, 1e-5f);
}

TEST_F(ItemPhysicsTest, TinyOrBadPushesDoNothing) {
    f()->selfRig2D->setVelocity({});
    // Covers a zero push, one below the limit, and two that are not finite. A single infinite
    // component is enough to drop the whole push.
    const Vec2 ignored[] = {{0, 0}, {0.000001f, 0}, {NAN, 0}, {INFINITY, 1}};
    for (Vec2 v : ignored) f()->AddImpulse(v);
    Frames(1);
    EXPECT_EQ(f()->selfRig2D->velocity(), (Vec2{0, 0}));
    f()->AddImpulse({0.0001f, 0});
    Frames(1);
    EXPECT_GT(f()->selfRig2D->velocity().x, 0);
}

TEST_F(ItemPhysicsTest, HardHitsReportForSwallowingAndSoundOnlyWhenHardEnough) {
    int reports = 0;
    f()->OnItemPhysicsCollision = [&](ItemPhysics*, const engine::Collision2D&) { ++reports; };
    // Reports are sent only while absorbing is allowed, whatever the hit sounds like. The four
    // hits up to the switch-off are all reported, though just two of them sound.
    f()->IsCanAbsorb(true);
    Hit(Wall(), {60, 0});
    EXPECT_EQ(reports, 1);
    EXPECT_EQ(Sounds(f()->GetSound()), 0);
    Hit(Wall(), {200, 0});
    EXPECT_EQ(Sounds(f()->GetSound()), 1);
    Hit(Wall(), {300, 0});  // the same sound was requested moments ago
    EXPECT_EQ(Sounds(f()->GetSound()), 1);
    // Waits until the same sound may be played again; the hit after it is as hard as the one that
    // stayed silent.
    Frames(7);
    Hit(Wall(), {300, 0});
    EXPECT_EQ(Sounds(f()->GetSound()), 2);
    EXPECT_EQ(reports, 4);
    f()->IsCanAbsorb(false);
    Hit(Wall(), {60, 0});
    EXPECT_EQ(reports, 4);
}

TEST_F(ItemPhysicsTest, WallHitsVibrateWhileAPatternShows) {
    Hit(Wall(), {10, 0});
    EXPECT_EQ(vibrations->vibrations(), 0);
    f()->script_ItemColorController->ShowPatternImmediately(1);
    // The speed of 10 is the same as before, so the pattern alone makes the difference.
    Hit(Wall(), {10, 0});
    EXPECT_EQ(vibrations->vibrations(), 1);
}

TEST_F(ItemPhysicsTest, ALaughingFigureBouncesBackWithAQuarterOfTheHit) {
    f()->script_FaceController->Laught();
    // Starts from rest, so the velocity read later comes from the bounce alone.
    f()->selfRig2D->setVelocity({});
    Hit(Wall(), {400, 0});
    Frames(1);
    // The impulse is divided by the mass when it is applied, so multiplying it back gives -400 / 4
    // = -100.
    EXPECT_NEAR(f()->selfRig2D->velocity().x * f()->selfRig2D->mass(), -100, 5);
}

TEST_F(ItemPhysicsTest, AnOverlapIsRecordedOnce) {
    ItemPhysics* other = game->GenerateItem(f()->ObjectTemplateId() == 0 ? 1 : 0);
    f()->AddPentrationObject(other);
    f()->AddPentrationObject(other);
    ASSERT_EQ(f()->List_PentrationObjects().size(), 1u);
    // The record keeps the object of the other figure's solid collider, which need not be the
    // object that carries the script, and the physics time of the overlap.
    const ItemPentrationStruct& r = f()->List_PentrationObjects()[0];
    EXPECT_EQ(r.pentrationScript, other);
    EXPECT_EQ(r.pentrationObj, &other->selfCollider->gameObject());
    EXPECT_FLOAT_EQ(r.timeStayColision, engine::Time::fixedTime());
}

TEST_F(ItemPhysicsTest, SoundsFollowTheShape) {
    // A value that names no shape ends at the general sound instead of failing.
    const std::pair<FIGURE_TYPE, SOUND_TYPE> cases[] = {
        {FIGURE_TYPE::circle, SOUND_TYPE::CIRCLE},
        {FIGURE_TYPE::hart, SOUND_TYPE::HART},
        {FIGURE_TYPE::triangle, SOUND_TYPE::TRIANGLE},
        {FIGURE_TYPE::square, SOUND_TYPE::SQUARE},
        {FIGURE_TYPE::star, SOUND_TYPE::STAR},
        {FIGURE_TYPE::bean, SOUND_TYPE::BEAN},
        {FIGURE_TYPE::flower, SOUND_TYPE::FLOWER},
        {static_cast<FIGURE_TYPE>(42), SOUND_TYPE::ALL}};
    for (const auto& [type, sound] : cases) {
        f()->selfFigureType = type;
        EXPECT_EQ(f()->GetSound(), sound);
    }
}
