// One whole cycle of the eight play modes from one figure of the start size,
// with the play rules checked on every frame.

#include <cmath>

#include "PlaySceneFixture.h"

namespace {

class PlayCycleTest : public PlaySceneTest {
protected:
    // Taps figures that the mode can act on, until the mode changes (or too many taps).
    void TapFiguresUntilModeChanges(GAME_TYPE from, int limit) {
        for (int i = 0; i < limit && Mode() == from; ++i) {
            ItemPhysics* target = Figure(Count() - 1);
            for (const ItemPhysicsStruct& e : game->list_Items) {
                const FaceController* face = e.item->script_FaceController;
                if (from == GAME_TYPE::total_disintegration && !e.item->IsCanDisintegrationBySize())
                    continue;
                if (from == GAME_TYPE::face_shake && face && face->IsLaught()) continue;
                target = e.item;
            }
            Tap(target, 20);
        }
    }
};

}  // namespace

TEST_F(PlayCycleTest, AWholeCycleSplitsRemovesRefillsAndMergesBackToOneFigure) {
    ASSERT_EQ(Count(), 1u);
    const float start = ItemPhysics::StartItemScale().x;
    EXPECT_FLOAT_EQ(start, 0.5f);
    EXPECT_EQ(Mode(), GAME_TYPE::change_figure);

    // Seven shape changes: each touch puts a figure of another template in its place.
    for (int i = 0; i < 7; ++i) {
        ItemPhysics* before = Figure(0);
        Tap(before, 10);
        ASSERT_EQ(Count(), 1u);
        EXPECT_NE(Figure(0)->ObjectTemplateId(), before->ObjectTemplateId());
    }
    ASSERT_EQ(Mode(), GAME_TYPE::change_pattern);
    // The mode's entry changed the figure at once, with a pattern; its face is hidden.
    EXPECT_NE(Figure(0)->script_ItemColorController->CurrentPatternID(), 0);
    EXPECT_FALSE(Figure(0)->script_FaceController->isShow);

    // Then the touches go spin, change, spin, change, spin, change.
    for (int i = 0; i < 6; ++i) {
        ItemPhysics* before = Figure(0);
        const int rotates = Sounds(SOUND_TYPE::ROTATE);
        Tap(before, 10);
        const bool spun = i % 2 == 0;
        EXPECT_EQ(Figure(0) == before, spun) << "touch " << i;
        EXPECT_EQ(Sounds(SOUND_TYPE::ROTATE) > rotates, spun) << "touch " << i;
    }
    ASSERT_EQ(Mode(), GAME_TYPE::total_disintegration);

    // Seven splits make eight figures of the smallest size, and the seventh ends the mode.
    TapFiguresUntilModeChanges(GAME_TYPE::total_disintegration, 40);
    ASSERT_EQ(Mode(), GAME_TYPE::remove_figure);
    Frames(50);  // the size animations end
    ASSERT_EQ(Count(), 8u);
    for (const ItemPhysicsStruct& e : game->list_Items)
        EXPECT_NEAR(e.item->SpriteItemScale().x, 0.17678f, 1e-4f);
    EXPECT_EQ(game->currentActionType.CountGameArr()[3].y, 8);
    EXPECT_EQ(game->currentActionType.CountGameArr()[4].y, 7);

    // Eight removals empty the field.
    for (int i = 0; i < 8; ++i) Tap(Figure(Count() - 1), 5);
    ASSERT_EQ(Count(), 0u);
    ASSERT_EQ(Mode(), GAME_TYPE::add_figure);

    // Seven touches on empty space add seven figures of equal size.
    for (int i = 0; i < 7; ++i) TapEmpty(20);
    ASSERT_EQ(Mode(), GAME_TYPE::absorb);
    ASSERT_EQ(Count(), 7u);
    for (const ItemPhysicsStruct& e : game->list_Items)
        EXPECT_NEAR(e.item->SpriteItemScale().x, std::sqrt(start * start / 7), 1e-4f);

    // The arrow keys throw the figures against the walls and each other until one is left.
    for (int step = 0; step < 200 && Mode() == GAME_TYPE::absorb; ++step) {
        static constexpr engine::Key kKeys[] = {engine::Key::Left, engine::Key::Up,
                                                engine::Key::Right, engine::Key::Down};
        for (int k = 0; k < 4; ++k) Next().setKey(kKeys[k], k == step % 4);
        Frames(45);
    }
    for (engine::Key k :
         {engine::Key::Left, engine::Key::Up, engine::Key::Right, engine::Key::Down})
        Next().setKey(k, false);
    ASSERT_EQ(Mode(), GAME_TYPE::face);
    ASSERT_EQ(Count(), 1u);

    TapFiguresUntilModeChanges(GAME_TYPE::face, 10);
    ASSERT_EQ(Mode(), GAME_TYPE::face_shake);
    TapFiguresUntilModeChanges(GAME_TYPE::face_shake, 40);
    ASSERT_EQ(Mode(), GAME_TYPE::change_figure);

    Frames(50);
    EXPECT_NEAR(SumOfSquaredSizes(*game), start * start, 1e-4f);
}
