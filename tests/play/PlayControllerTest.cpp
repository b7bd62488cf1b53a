// SPDX-License-Identifier: GPL-3.0-or-later
// The play scene controller: pushes, spins, depths, sizes, borders, pool and
// roster, the start, and what the play modes do and how they end.

#include <cmath>
#include <limits>

#include "PlaySceneFixture.h"
#include "audio/FigureLines.h"
#include "common/View.h"
#include "config/AppConfig.h"
#include "effects/BackgroundColor.h"
#include "engine/core/Time.h"
#include "looks/FigureSprites.h"

using engine::Vec2;
using engine::Vec3;

TEST_F(PlaySceneTest, SpinReversesAndBoosts) {
    Figure* f = figure(0);
    for (int i = 0; i < 50; ++i) {
        f->body->setAngularVelocity(30);
        game->addSpin(f, 100);
        EXPECT_GE(f->body->angularVelocity(), -155.001f);
        EXPECT_LE(f->body->angularVelocity(), -104.999f);
        f->body->setAngularVelocity(0);
        game->addSpin(f, 100);
        EXPECT_GE(f->body->angularVelocity(), -125.001f);
        EXPECT_LE(f->body->angularVelocity(), -74.999f);
    }
}

TEST_F(PlaySceneTest, DepthOfANewFigureSkipsTheDepthsInUse) {
    Figure* first = figure(0);
    first->transform().setPosition({0, 0, -0.001f});
    EXPECT_EQ(game->freeDepth(), 0.0f);
    Figure* a = game->takeFigure(1);
    Figure* b = game->takeFigure(2);
    first->transform().setPosition({0, 0, 0});
    a->transform().setPosition({100, 0, -0.001f});
    b->transform().setPosition({-100, 0, -0.002f});
    EXPECT_NEAR(game->freeDepth(), -0.003f, 1e-6f);
    game->roster.clear();
    EXPECT_EQ(game->freeDepth(), 0.0f);
}

TEST_F(PlaySceneTest, AddedFiguresShareTheMissingSquaredSize) {
    auto& add = game->modeCycle.counts()[static_cast<std::size_t>(PlayMode::AddFigure)];
    Figure* first = figure(0);
    game->removeFromRoster(first);
    add = {0, 7};
    EXPECT_NEAR(game->sizeOfNextAddition().x, 0.18898f, 1e-5f);
    Figure* one = game->takeFigure(0);
    one->setSizeAtOnce({0.18898f, 0.18898f});
    add = {1, 7};
    EXPECT_NEAR(game->sizeOfNextAddition().x, 0.18898f, 1e-4f);

    // No square root of a negative remainder, no division by zero additions left.
    add = {7, 7};
    EXPECT_TRUE(std::isfinite(game->sizeOfNextAddition().x));
    add = {0, -1};
    EXPECT_TRUE(std::isfinite(game->sizeOfNextAddition().x));
    one->setSizeAtOnce({0.9f, 0.9f});
    add = {0, 7};
    const float s = game->sizeOfNextAddition().x;
    EXPECT_TRUE(std::isfinite(s));
    EXPECT_GT(s, 0);
}

TEST_F(PlaySceneTest, ClampToFieldKeepsTheFigureInsideTheView) {
    Figure* f = figure(0);
    const float e = f->trigger->bounds().extents.x;
    const float halfW = scene.service<View>().size().x / 2;
    EXPECT_NEAR(game->clampToField({halfW - 10, 0, -0.5f}, f).x, halfW - e, 1e-3f);
    EXPECT_EQ(game->clampToField({0, 0, -0.5f}, f), (Vec3{0, 0, -0.5f}));
    EXPECT_NEAR(game->clampToField({-halfW, 0, 0}, f).x, -halfW + e, 1e-3f);
    EXPECT_NEAR(game->clampToField({0, 1000, 0}, f).y, 384 - f->trigger->bounds().extents.y, 1e-3f);
}

TEST_F(PlaySceneTest, PoolAndRosterKeepEachFigureInOnePlace) {
    EXPECT_EQ(game->pool.parkedLists().size(), 7u);
    std::size_t parked = 0;
    for (const auto& list : game->pool.parkedLists()) parked += list.size();
    EXPECT_EQ(parked, 69u);  // ten per template, one of them in play

    // Wiring a wired figure again changes nothing.
    Figure* f = figure(0);
    f->transform().setPosition({12, 34, 0});
    f->transform().setLocalScale({2, 2, 1});
    game->prepareForMode(f);
    EXPECT_EQ(f->transform().position(), (Vec3{12, 34, 0}));
    EXPECT_EQ(f->transform().localScale(), (Vec3{2, 2, 1}));

    Figure* parkedFigure = game->pool.parkedLists()[3].front();
    game->removeFromRoster(parkedFigure);
    EXPECT_EQ(count(), 1u);
    EXPECT_EQ(game->figureOf(&f->gameObject()), f);
    EXPECT_EQ(game->figureOf(&parkedFigure->gameObject()), nullptr);
}

TEST_F(PlaySceneTest, FirstFigureStartsInTheMiddleAtTheStartSize) {
    Figure* f = figure(0);
    EXPECT_NEAR(f->transform().position().x, 0, 1);
    EXPECT_FLOAT_EQ(f->size().x, 0.5f);
    EXPECT_FALSE(f->body->isKinematic());
    EXPECT_TRUE(f->face->isShown);
    EXPECT_EQ(game->transform().localScale(), (Vec3{1, 1, 1}));
}

class NarrowScreenTest : public PlaySceneTest {
protected:
    void SetUp() override { build(450, 1000); }
};

TEST_F(NarrowScreenTest, TheFieldAndTheFirstFigureShrinkWithTheScreen) {
    EXPECT_NEAR(game->transform().localScale().x, 0.80043f, 1e-4f);
    EXPECT_NEAR(game->sizes.start().x, 0.5f * 0.45f * 4 / 3, 1e-5f);
}

// Every frame checks the play rules, among them that each figure in play lies
// inside the view the camera shows.
TEST_F(PlaySceneTest, AResizedWindowTakesTheFieldAlongAtOnce) {
    Figure* f = figure(0);
    f->transform().setPosition({500, 0, 0});  // by the right wall of the wide window
    frames(1);
    struct Case {
        int width, height;
        float fieldScale;
    };
    const Case cases[] = {{600, 900, 1}, {400, 900, (400.0f / 900) / 0.5621951f}, {1280, 720, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.width);
        engine::Screen::setSize(c.width, c.height);
        frames(1);
        const Vec2 view = scene.service<View>().size();
        EXPECT_FLOAT_EQ(view.x,
                        768.0f * static_cast<float>(c.width) / static_cast<float>(c.height));
        EXPECT_NEAR(game->transform().localScale().x, c.fieldScale, 1e-5f);
        // The walls' inner faces lie on the new view's edges.
        EXPECT_EQ(engine::Physics2D::overlapPoint({view.x / 2 - 2, 360}), nullptr);
        ASSERT_NE(engine::Physics2D::overlapPoint({view.x / 2 + 2, 360}), nullptr);
        EXPECT_EQ(engine::Physics2D::overlapPoint({view.x / 2 + 2, 360})->gameObject().layer(),
                  scene.layerFromName("Border"));
        const engine::Bounds b = f->trigger->bounds();
        EXPECT_LE(b.max().x, view.x / 2 + 1e-3f);
    }
    frames(120);  // and it stays in: every frame checks the rules
}

// --- the play modes -------------------------------------------------------

TEST_F(PlaySceneTest, TouchesOnEmptySpaceChangeTheBackgroundOnlyInTheColourModes) {
    auto* bg = scene.findService<BackgroundColor>();
    ASSERT_NE(bg, nullptr);
    const int before = bg->colorIndex();
    tapEmpty();
    EXPECT_NE(bg->colorIndex(), before);
    EXPECT_EQ(sounds(SoundId::Back), 1);
    game->modeCycle.setMode(kLastPlayMode);
    game->modeCycle.advance();  // into the first mode, change_figure: accepted
    EXPECT_TRUE(bg->acceptsChanges());
    setMode(PlayMode::Swallow);
    game->modeCycle.advance();
    ASSERT_EQ(mode(), PlayMode::Face);
    EXPECT_FALSE(bg->acceptsChanges());
    const int inFace = bg->colorIndex();
    tapEmpty();
    EXPECT_EQ(bg->colorIndex(), inFace);
}

TEST_F(PlaySceneTest, AddModeIgnoresTouchesOnFigures) {
    setMode(PlayMode::AddFigure);
    limit(PlayMode::AddFigure) = 3;
    tap(figure(0));
    EXPECT_EQ(count(), 1u);
    EXPECT_EQ(game->modeCycle.actionCount(), 0);
    tapEmpty();
    EXPECT_EQ(count(), 2u);
    EXPECT_EQ(game->modeCycle.actionCount(), 1);
}

TEST_F(PlaySceneTest, SmallestFiguresDoNotSplit) {
    setMode(PlayMode::SplitAll);
    Figure* f = figure(0);
    f->setSize({0.17f, 0.17f});
    frames(50);
    tap(f);
    EXPECT_EQ(count(), 1u);
    EXPECT_EQ(mode(), PlayMode::SplitAll);
}

TEST_F(PlaySceneTest, EqualFiguresMeetingInTheSwallowModeTheNearerOneSwallows) {
    setMode(PlayMode::Swallow);
    Figure* a = figure(0);
    Figure* b = game->takeFigure(a->templateId() == 0 ? 1 : 0);
    for (Figure* f : {a, b}) {
        f->setSizeAtOnce({0.2f, 0.2f});
        f->applySize(f->size());
        f->body->setKinematic(false);
        f->setCanSwallow(true);
    }
    a->transform().setPosition({-200, 0, -0.001f});
    b->transform().setPosition({200, 0, 0});
    a->body->setVelocity({150, 0});
    b->body->setVelocity({-150, 0});
    for (int i = 0; i < 240 && sounds(SoundId::Suck) == 0; ++i) frames(1);
    ASSERT_EQ(sounds(SoundId::Suck), 1);
    EXPECT_NEAR(a->size().x, 0.2f * std::sqrt(2.0f), 1e-4f);
    EXPECT_TRUE(b->body->isKinematic());
    EXPECT_EQ(count(), 2u);
    frames(13);  // 0.2 s later the swallowed figure leaves and one figure is left
    EXPECT_EQ(count(), 1u);
    EXPECT_EQ(figure(0), a);
    EXPECT_EQ(mode(), PlayMode::Face);
}

TEST_F(PlaySceneTest, FiguresStillSeparatingDoNotSwallowEachOther) {
    setMode(PlayMode::Swallow);
    Figure* a = figure(0);
    game->addFigure({0, 0, 0});  // put right on top of the first figure
    Figure* b = figure(1);
    ASSERT_FALSE(a->overlaps().empty());
    ASSERT_FALSE(b->overlaps().empty());
    EXPECT_TRUE(engine::Physics2D::getIgnoreCollision(*a->solidCollider, *b->solidCollider));
    engine::Collision2D hit;
    hit.ownCollider = a->solidCollider;
    hit.otherCollider = b->solidCollider;
    hit.relativeVelocity = {100, 0};
    game->onFigureCollision(a, hit);
    EXPECT_EQ(sounds(SoundId::Suck), 0);
    frames(300);  // pushed apart by the overlap forces; the records end with the overlap
    EXPECT_TRUE(a->overlaps().empty());
    EXPECT_FALSE(engine::Physics2D::getIgnoreCollision(*a->solidCollider, *b->solidCollider));
}

TEST_F(PlaySceneTest, LaughingFiguresNeitherJumpNorCount) {
    setMode(PlayMode::FaceShake);
    Figure* f = figure(0);
    tap(f);
    EXPECT_TRUE(f->face->isLaughing());
    EXPECT_EQ(game->modeCycle.actionCount(), 1);
    EXPECT_EQ(vibrations->vibrations(), 1);
    tap(f);
    EXPECT_EQ(game->modeCycle.actionCount(), 1);
}

// What the modes share comes from their rules, for the figures in play at the
// mode's start and for one put in play during it.
TEST_F(PlaySceneTest, EveryModeEnteredAppliesItsRules) {
    auto* bg = scene.findService<BackgroundColor>();
    ASSERT_NE(bg, nullptr);
    game->addFigure({300, 0, 0});  // two figures, so that no mode moves on at once
    for (int i = 0; i < kPlayModeCount; ++i) {
        const auto entered = static_cast<PlayMode>(i);
        SCOPED_TRACE(testing::PrintToString(entered));
        setMode(static_cast<PlayMode>((i + kPlayModeCount - 1) % kPlayModeCount));
        game->modeCycle.advance();
        ASSERT_EQ(mode(), entered);
        const PlayModeRules rules = playModeRules(entered);
        EXPECT_EQ(bg->acceptsChanges(), rules.backgroundAcceptsChanges);
        Figure* added = game->takeFigure(0);
        ASSERT_NE(added, nullptr);
        for (const RosterEntry& e : game->roster) {
            EXPECT_EQ(e.figure->canSwallow(), rules.figuresSwallow);
            EXPECT_EQ(e.figure->face->isShown, rules.facesShown);
        }
        game->park(added);
    }
}

TEST_F(PlaySceneTest, SettingTheModeDirectlyClearsCountsAndRunsNoEntryWork) {
    game->modeCycle.countAction();
    Figure* f = figure(0);
    setMode(PlayMode::ChangePattern);
    EXPECT_EQ(game->modeCycle.actionCount(), 0);
    EXPECT_EQ(figure(0), f);
    EXPECT_EQ(f->paint->patternId(), 0);
}

// --- modes that no touch could end --------------------------------------

TEST_F(PlaySceneTest, TheSwallowModeWithOneFigureMovesOn) {
    setMode(PlayMode::AddFigure);
    game->modeCycle.advance();
    EXPECT_EQ(mode(), PlayMode::Face);
}

TEST_F(PlaySceneTest, AnEmptyFieldStartsOverWithOneFigure) {
    setMode(PlayMode::RemoveFigure);
    limit(PlayMode::RemoveFigure) = 1;
    limit(PlayMode::AddFigure) = 0;  // as if the mode had been entered with one figure
    tap(figure(0));
    // add_figure is skipped, absorb has nothing to swallow: the face mode gets a figure.
    EXPECT_EQ(mode(), PlayMode::Face);
    ASSERT_EQ(count(), 1u);
    EXPECT_FLOAT_EQ(figure(0)->size().x, game->sizes.start().x);
}

TEST_F(PlaySceneTest, SplitModeWithNothingLeftToSplitMovesOn) {
    figure(0)->setSizeAtOnce({0.17f, 0.17f});
    setMode(PlayMode::ChangePattern);
    game->modeCycle.advance();
    EXPECT_EQ(mode(), PlayMode::RemoveFigure);
}

// --- parking ----------------------------------------------------------------

TEST_F(PlaySceneTest, AParkedFigureLeavesNoOverlapBehindOnEitherSide) {
    Figure* a = figure(0);
    game->addFigure(a->transform().position());  // right on top of the first figure
    Figure* b = figure(1);
    ASSERT_FALSE(a->overlaps().empty());
    ASSERT_TRUE(game->park(b));
    EXPECT_TRUE(a->overlaps().empty());
    EXPECT_TRUE(b->overlaps().empty());
    EXPECT_FALSE(engine::Physics2D::getIgnoreCollision(*a->solidCollider, *b->solidCollider));
}

// Parked during its size animation and taken back at once, a figure keeps the
// size it is given: the old animation does not go on drawing the old one.
TEST_F(PlaySceneTest, AParkedFigureStopsItsSizeAnimation) {
    Figure* f = figure(0);
    f->halve();
    frames(5);
    ASSERT_TRUE(game->park(f));
    Figure* back = nullptr;
    while (back != f) back = game->takeFigure(f->templateId());
    f->setSizeAtOnce({0.3f, 0.3f});
    f->applySize(f->size());
    frames(60, false);  // the others taken on the way wait at the parking place, in play
    EXPECT_NEAR(f->paint->bodySprite->transform().localScale().x / kBodySpriteScale, 0.3f, 1e-5f);
}

namespace {

// Two figures in the swallow mode, the first swallowing the second (0.2 s).
class SwallowTest : public PlaySceneTest {
protected:
    void SetUp() override {
        PlaySceneTest::SetUp();
        setMode(PlayMode::Swallow);
        swallower = figure(0);
        swallowed = game->takeFigure(swallower->templateId() == 0 ? 1 : 0);
        swallowed->transform().setPosition({150, 0, 0});
        swallowed->setSizeAtOnce({0.1f, 0.1f});
        swallowed->applySize(swallowed->size());
        frames(1);
        swallower->growBy(swallowed);
        swallower->swallow(swallowed);
    }
    Figure* swallower = nullptr;
    Figure* swallowed = nullptr;
};

}  // namespace

TEST_F(SwallowTest, AFigureBeingSwallowedIsTouchedNowhere) {
    EXPECT_EQ(swallowed->hitDistance(screenOf(swallowed->transform().position())),
              std::numeric_limits<float>::infinity());
    setMode(PlayMode::RemoveFigure);
    limit(PlayMode::RemoveFigure) = 5;
    tapScreen({5, 5});  // far from both
    EXPECT_EQ(count(), 2u);
    EXPECT_EQ(game->figureOf(&swallowed->gameObject()), swallowed);
}

// Taken out while it is swallowed: parked once, it stays at the parking place
// and the swallow's end parks nothing more.
TEST_F(SwallowTest, AFigureIsParkedOnceAndStaysParked) {
    ASSERT_TRUE(game->park(swallowed));
    EXPECT_FALSE(game->park(swallowed));
    frames(20);  // past the swallow's end; the fixture checks the play rules every frame
    EXPECT_EQ(count(), 1u);
    EXPECT_EQ(swallowed->transform().position(), game->parkingPlace);
}

TEST_F(SwallowTest, ASwallowEndingAfterItsModeMovedOnLeavesTheModeAlone) {
    setMode(PlayMode::Face);
    frames(13);
    EXPECT_EQ(count(), 1u);
    EXPECT_EQ(mode(), PlayMode::Face);
}

// A grown-up's naming: the figure a touch made, by its colour and shape; no
// second name while one speaks or within 2 s of the last; a new figure too.
TEST_F(PlaySceneTest, ChangedAndNewFiguresAreNamedAtMostEveryTwoSeconds) {
    scene.service<AppConfig>().setDeviceLanguage("en");
    auto& audio = scene.service<AudioController>();
    const auto nameOf = [](const Figure* f) {
        const FigurePaint& looks = *f->paint;
        const auto colour =
            colourWordOf(looks.colors.at(static_cast<std::size_t>(looks.colorIndex())).label);
        return colour ? figureLine(*colour, f->type) : VoiceId::None;
    };
    setMode(PlayMode::ChangeFigure);
    limit(PlayMode::ChangeFigure) = 100;
    const float start = engine::Time::fixedTime();
    tap(figure(0));
    const float named = engine::Time::fixedTime();  // the name was asked for by now
    ASSERT_EQ(count(), 1u);
    EXPECT_TRUE(audio.isVoicePlaying(nameOf(figure(0))));

    int waited = 0;
    while (audio.isVoicePlaying() && waited++ < 120) frames(1);
    EXPECT_LT(engine::Time::fixedTime() - start, FigureNaming::kInterval);
    tap(figure(0));
    EXPECT_FALSE(audio.isVoicePlaying());

    while (engine::Time::fixedTime() - named < FigureNaming::kInterval) frames(1);
    tap(figure(0));
    EXPECT_TRUE(audio.isVoicePlaying(nameOf(figure(0))));

    frames(150);
    setMode(PlayMode::AddFigure);
    tapEmpty();
    ASSERT_EQ(count(), 2u);
    EXPECT_TRUE(audio.isVoicePlaying(nameOf(figure(1))));
}

TEST_F(PlaySceneTest, WithTheVoicesOffNoFigureIsNamed) {
    scene.service<AppConfig>().setDeviceLanguage("en");
    scene.service<AppConfig>().setPlayVoice(false);
    setMode(PlayMode::ChangeFigure);
    tap(figure(0));
    EXPECT_FALSE(scene.service<AudioController>().isVoicePlaying());
}
