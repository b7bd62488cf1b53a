// The play scene controller: pushes, spins, depths, sizes, borders, pool and
// roster, the start, and what the play modes do and how they end.

#include <cmath>

#include "PlaySceneFixture.h"
#include "effects/BgColorController.h"
#include "engine/core/Time.h"

using engine::Vec2;
using engine::Vec3;

TEST_F(PlaySceneTest, PushVectorPointsAwayAndWeakensWithDistance) {
    struct Case {
        Vec2 from, to;
        float k, dist;
        Vec2 expected;
    };
    // The strength falls in a straight line from 38.4 at distance 0 to nothing at 1000, so 500
    // gives 19.2, and beyond 1000 it stays zero instead of turning into a pull. The distance is
    // passed in, not measured between the points. Equal points have no direction and push straight
    // down. A distance of -1 is not clamped: 38.4 * 1.001 = 38.4384.
    const Case cases[] = {
        {{0, 0}, {0, 10}, 0.05f, 0, {0, -38.4f}},     {{0, 0}, {0, 10}, 0.05f, 500, {0, -19.2f}},
        {{0, 0}, {10, 0}, 0.05f, 0, {-38.4f, 0}},     {{0, 0}, {0, 10}, 0.05f, 1000, {0, 0}},
        {{0, 0}, {0, 10}, 0.05f, 2000, {0, 0}},       {{3, 3}, {3, 3}, 0.05f, 0, {0, -38.4f}},
        {{0, 0}, {0, 10}, 0.05f, -1, {0, -38.4384f}},
    };
    for (const Case& c : cases) {
        const Vec2 v = Game_General::GetImpulse(c.from, c.to, c.k, c.dist);
        EXPECT_NEAR(v.x, c.expected.x, 1e-3f);
        EXPECT_NEAR(v.y, c.expected.y, 1e-3f);
    }
}

TEST_F(PlaySceneTest, SpinReversesAndBoosts) {
    ItemPhysics* f = Figure(0);
    // The boost of 100 varies by up to 25 either way, so the range is sampled fifty times. A spin
    // of 30 must come out between -(30 + 75) = -105 and -(30 + 125) = -155; from rest the range is
    // -75 to -125.
    for (int i = 0; i < 50; ++i) {
        f->selfRig2D->setAngularVelocity(30);
        game->AddAngularVelocity(f, 100);
        EXPECT_GE(f->selfRig2D->angularVelocity(), -155.001f);
        EXPECT_LE(f->selfRig2D->angularVelocity(), -104.999f);
        f->selfRig2D->setAngularVelocity(0);
        game->AddAngularVelocity(f, 100);
        EXPECT_GE(f->selfRig2D->angularVelocity(), -125.001f);
        EXPECT_LE(f->selfRig2D->angularVelocity(), -74.999f);
    }
}

TEST_F(PlaySceneTest, DepthOfANewFigureSkipsTheDepthsInUse) {
    ItemPhysics* first = Figure(0);
    first->transform().setPosition({0, 0, -0.001f});
    // The first free depth is taken, not the one after the deepest: with only -0.001 in use the
    // answer is 0.
    EXPECT_EQ(game->GetAvailablePositionZ(), 0.0f);
    ItemPhysics* a = game->GenerateItem(1);
    ItemPhysics* b = game->GenerateItem(2);
    first->transform().setPosition({0, 0, 0});
    a->transform().setPosition({100, 0, -0.001f});
    b->transform().setPosition({-100, 0, -0.002f});
    // With 0, -0.001 and -0.002 taken, the next step of 0.001 is free. An empty roster starts
    // again at 0.
    EXPECT_NEAR(game->GetAvailablePositionZ(), -0.003f, 1e-6f);
    game->list_Items.clear();
    EXPECT_EQ(game->GetAvailablePositionZ(), 0.0f);
}

TEST_F(PlaySceneTest, AddedFiguresShareTheMissingSquaredSize) {
    auto& add =
        game->currentActionType.CountGameArr()[static_cast<std::size_t>(GAME_TYPE::add_figure)];
    ItemPhysics* first = Figure(0);
    // With the roster empty, the whole squared start size is missing: 0.5 * 0.5 = 0.25.
    game->RemoveItemFromList(first);
    // The pair holds additions made and additions wanted. Seven figures share 0.25, and the root
    // of 0.25 / 7 is 0.18898.
    add = {0, 7};
    EXPECT_NEAR(game->CalculateSpriteItemScale().x, 0.18898f, 1e-5f);
    ItemPhysics* one = game->GenerateItem(0);
    one->SpriteItemScale({0.18898f, 0.18898f});
    // One figure now covers 0.0357, so six share the remaining 0.2143. That is the same share as
    // before, which keeps all added figures equal.
    add = {1, 7};
    EXPECT_NEAR(game->CalculateSpriteItemScale().x, 0.18898f, 1e-4f);

    // No square root of a negative remainder, no division by zero additions left.
    add = {7, 7};
    EXPECT_TRUE(std::isfinite(game->CalculateSpriteItemScale().x));
    add = {0, -1};
    EXPECT_TRUE(std::isfinite(game->CalculateSpriteItemScale().x));
    // A size of 0.9 covers 0.81, more than the 0.25 to be shared, so the remainder is negative.
    one->SpriteItemScale({0.9f, 0.9f});
    add = {0, 7};
    const float s = game->CalculateSpriteItemScale().x;
    EXPECT_TRUE(std::isfinite(s));
    EXPECT_GT(s, 0);
}

TEST_F(PlaySceneTest, CheckBorderKeepsTheFigureInsideTheView) {
    ItemPhysics* f = Figure(0);
    // The limit applies to the figure's centre, so it lies half the figure's width or height
    // inside the edge of the view. Depth passes through unchanged.
    const float e = f->selfTriger->bounds().extents.x;
    const float halfW = UsefulFeatures::CameraSize().x / 2;
    EXPECT_NEAR(game->CheckBorder({halfW - 10, 0, -0.5f}, f).x, halfW - e, 1e-3f);
    EXPECT_EQ(game->CheckBorder({0, 0, -0.5f}, f), (Vec3{0, 0, -0.5f}));
    EXPECT_NEAR(game->CheckBorder({-halfW, 0, 0}, f).x, -halfW + e, 1e-3f);
    EXPECT_NEAR(game->CheckBorder({0, 1000, 0}, f).y, 384 - f->selfTriger->bounds().extents.y,
                1e-3f);
}

TEST_F(PlaySceneTest, PoolAndRosterKeepEachFigureInOnePlace) {
    EXPECT_EQ(game->List_ObjectArray().size(), 7u);
    std::size_t parked = 0;
    for (const auto& list : game->List_ObjectArray()) parked += list.size();
    EXPECT_EQ(parked, 69u);  // ten per template, one of them in play

    // Wiring a wired figure again changes nothing.
    ItemPhysics* f = Figure(0);
    // A position and scale that a fresh set-up would not leave behind, so that a second wiring
    // would show.
    f->transform().setPosition({12, 34, 0});
    f->transform().setLocalScale({2, 2, 1});
    game->SetInitItemPhysics(f);
    EXPECT_EQ(f->transform().position(), (Vec3{12, 34, 0}));
    EXPECT_EQ(f->transform().localScale(), (Vec3{2, 2, 1}));

    // A parked figure is not on the roster, so removing it must leave the one in play alone, and
    // looking it up by its object finds nothing.
    ItemPhysics* parkedFigure = static_cast<ItemPhysics*>(game->List_ObjectArray()[3].front());
    game->RemoveItemFromList(parkedFigure);
    EXPECT_EQ(Count(), 1u);
    EXPECT_EQ(game->GetItemByObject(&f->gameObject()), f);
    EXPECT_EQ(game->GetItemByObject(&parkedFigure->gameObject()), nullptr);
}

TEST_F(PlaySceneTest, FirstFigureStartsInTheMiddleAtTheStartSize) {
    ItemPhysics* f = Figure(0);
    EXPECT_NEAR(f->transform().position().x, 0, 1);
    EXPECT_FLOAT_EQ(f->SpriteItemScale().x, 0.5f);
    EXPECT_FALSE(f->selfRig2D->isKinematic());
    EXPECT_TRUE(f->script_FaceController->isShow);
    EXPECT_EQ(game->transform().localScale(), (Vec3{1, 1, 1}));
}

class NarrowScreenTest : public PlaySceneTest {
protected:
    // Replaces the fixture's set-up, so it has to build the scene itself.
    void SetUp() override { Build(450, 1000); }
};

TEST_F(NarrowScreenTest, TheFieldAndTheFirstFigureShrinkWithTheScreen) {
    EXPECT_NEAR(game->transform().localScale().x, 0.80043f, 1e-4f);
    // The start size follows the width to height ratio, 450 / 1000 = 0.45, measured against 3 to
    // 4: 0.5 * 0.6 = 0.3. The field shrinks less, to about 0.8.
    EXPECT_NEAR(ItemPhysics::StartItemScale().x, 0.5f * 0.45f * 4 / 3, 1e-5f);
}

// --- the play modes -------------------------------------------------------

TEST_F(PlaySceneTest, TouchesOnEmptySpaceChangeTheBackgroundOnlyInTheColourModes) {
    auto* bg = BgColorController::instance;
    ASSERT_NE(bg, nullptr);
    const int before = bg->CurrentColor();
    TapEmpty();
    EXPECT_NE(bg->CurrentColor(), before);
    EXPECT_EQ(Sounds(SOUND_TYPE::BACK), 1);
    // The mode before is set and then advanced, because setting a mode directly runs no entry
    // work. The absorb step below reaches the face mode the same way.
    game->currentActionType.CurrentGameType(GAME_TYPE::face_shake);
    game->currentActionType.SetNextGameType();  // into change_figure: accepted
    EXPECT_TRUE(bg->IsChangeColorAccept());
    SetMode(GAME_TYPE::absorb);
    game->currentActionType.SetNextGameType();
    ASSERT_EQ(Mode(), GAME_TYPE::face);
    EXPECT_FALSE(bg->IsChangeColorAccept());
    const int inFace = bg->CurrentColor();
    TapEmpty();
    EXPECT_EQ(bg->CurrentColor(), inFace);
}

TEST_F(PlaySceneTest, AddModeIgnoresTouchesOnFigures) {
    SetMode(GAME_TYPE::add_figure);
    // Setting the mode directly leaves the wanted number to the test. With three wanted, one
    // addition does not finish the mode, so its count can still be read.
    game->currentActionType.CountGameArr()[4].y = 3;
    Tap(Figure(0));
    EXPECT_EQ(Count(), 1u);
    EXPECT_EQ(game->currentActionType.GetCurrentActionCount(), 0);
    TapEmpty();
    EXPECT_EQ(Count(), 2u);
    EXPECT_EQ(game->currentActionType.GetCurrentActionCount(), 1);
}

TEST_F(PlaySceneTest, SmallestFiguresDoNotSplit) {
    SetMode(GAME_TYPE::total_disintegration);
    ItemPhysics* f = Figure(0);
    // Just below 0.17678, a size that can no longer split. The frames that follow let the size
    // settle before the touch.
    f->SetSize({0.17f, 0.17f});
    Frames(50);
    Tap(f);
    EXPECT_EQ(Count(), 1u);
    EXPECT_EQ(Mode(), GAME_TYPE::total_disintegration);
}

TEST_F(PlaySceneTest, EqualFiguresMeetingInAbsorbTheNearerOneSwallows) {
    SetMode(GAME_TYPE::absorb);
    ItemPhysics* a = Figure(0);
    ItemPhysics* b = game->GenerateItem(a->ObjectTemplateId() == 0 ? 1 : 0);
    // Both figures get the same size, so only depth can decide who swallows. They must also be
    // non-kinematic to move and collide, and allowed to absorb.
    for (ItemPhysics* f : {a, b}) {
        f->SpriteItemScale({0.2f, 0.2f});
        f->OnScaleUpdate(f->SpriteItemScale());
        f->selfRig2D->setKinematic(false);
        f->IsCanAbsorb(true);
    }
    // The smaller z is nearer to the viewer, which makes this figure the one that swallows.
    a->transform().setPosition({-200, 0, -0.001f});
    b->transform().setPosition({200, 0, 0});
    a->selfRig2D->setVelocity({150, 0});
    b->selfRig2D->setVelocity({-150, 0});
    // Stops on the frame of the swallow, so the checks below see the state before the swallowed
    // figure leaves. The limit of 240 frames keeps a missed meeting from looping forever.
    for (int i = 0; i < 240 && Sounds(SOUND_TYPE::SUCK) == 0; ++i) Frames(1);
    ASSERT_EQ(Sounds(SOUND_TYPE::SUCK), 1);
    // Areas add up: the root of 0.04 + 0.04 is 0.2828. The swallowed figure turns kinematic at
    // once but stays on the roster for now.
    EXPECT_NEAR(a->SpriteItemScale().x, 0.2f * std::sqrt(2.0f), 1e-4f);
    EXPECT_TRUE(b->selfRig2D->isKinematic());
    EXPECT_EQ(Count(), 2u);
    Frames(13);  // 0.2 s later the swallowed figure leaves and one figure is left
    EXPECT_EQ(Count(), 1u);
    EXPECT_EQ(Figure(0), a);
    EXPECT_EQ(Mode(), GAME_TYPE::face);
}

TEST_F(PlaySceneTest, FiguresStillSeparatingDoNotSwallowEachOther) {
    SetMode(GAME_TYPE::absorb);
    ItemPhysics* a = Figure(0);
    game->GameType_AddItem({0, 0, 0});  // put right on top of the first figure
    ItemPhysics* b = Figure(1);
    ASSERT_FALSE(a->List_PentrationObjects().empty());
    ASSERT_FALSE(b->List_PentrationObjects().empty());
    EXPECT_TRUE(engine::Physics2D::getIgnoreCollision(*a->selfCollider, *b->selfCollider));
    // The pair's collisions are switched off, so physics would report no contact between them; the
    // test hands one to the controller itself.
    engine::Collision2D hit;
    hit.ownCollider = a->selfCollider;
    hit.otherCollider = b->selfCollider;
    hit.relativeVelocity = {100, 0};
    game->OnItemPhysicsCollision(a, hit);
    EXPECT_EQ(Sounds(SOUND_TYPE::SUCK), 0);
    Frames(300);  // pushed apart by the overlap forces; the records end with the overlap
    EXPECT_TRUE(a->List_PentrationObjects().empty());
    EXPECT_FALSE(engine::Physics2D::getIgnoreCollision(*a->selfCollider, *b->selfCollider));
}

TEST_F(PlaySceneTest, LaughingFiguresNeitherJumpNorCount) {
    SetMode(GAME_TYPE::face_shake);
    ItemPhysics* f = Figure(0);
    Tap(f);
    EXPECT_TRUE(f->script_FaceController->IsLaught());
    EXPECT_EQ(game->currentActionType.GetCurrentActionCount(), 1);
    EXPECT_EQ(vibrations->vibrations(), 1);
    // The touch comes while the figure still laughs, so it must not count again.
    Tap(f);
    EXPECT_EQ(game->currentActionType.GetCurrentActionCount(), 1);
}

TEST_F(PlaySceneTest, SettingTheModeDirectlyClearsCountsAndRunsNoEntryWork) {
    // Leaves a count above zero, so that the clearing can be seen.
    game->currentActionType.AddCurrentActionCount();
    ItemPhysics* f = Figure(0);
    SetMode(GAME_TYPE::change_pattern);
    EXPECT_EQ(game->currentActionType.GetCurrentActionCount(), 0);
    EXPECT_EQ(Figure(0), f);
    EXPECT_EQ(f->script_ItemColorController->CurrentPatternID(), 0);
}

// --- modes that no touch could end --------------------------------------

TEST_F(PlaySceneTest, AbsorbWithOneFigureMovesOn) {
    SetMode(GAME_TYPE::add_figure);
    // The mode after add_figure is absorb. With a single figure nothing could be swallowed there,
    // so it passes straight on.
    game->currentActionType.SetNextGameType();
    EXPECT_EQ(Mode(), GAME_TYPE::face);
}

TEST_F(PlaySceneTest, AnEmptyFieldStartsOverWithOneFigure) {
    SetMode(GAME_TYPE::remove_figure);
    // One removal is enough to end the mode, so a single touch empties the field and starts the
    // chain of skipped modes.
    game->currentActionType.CountGameArr()[3].y = 1;
    game->currentActionType.CountGameArr()[4].y =
        0;  // as if the mode had been entered with one figure
    Tap(Figure(0));
    // add_figure is skipped, absorb has nothing to swallow: the face mode gets a figure.
    EXPECT_EQ(Mode(), GAME_TYPE::face);
    ASSERT_EQ(Count(), 1u);
    EXPECT_FLOAT_EQ(Figure(0)->SpriteItemScale().x, ItemPhysics::StartItemScale().x);
}

TEST_F(PlaySceneTest, SplitModeWithNothingLeftToSplitMovesOn) {
    Figure(0)->SpriteItemScale({0.17f, 0.17f});
    SetMode(GAME_TYPE::change_pattern);
    game->currentActionType.SetNextGameType();
    // The split mode follows change_pattern. At 0.17 the only figure is too small to split, so
    // that mode is passed over.
    EXPECT_EQ(Mode(), GAME_TYPE::remove_figure);
}
