// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "engine/bones/BoneAnimation.h"
#include "engine/core/Scene.h"
#include "engine/render/AtlasSprite.h"
#include "support/BoneFixture.h"
#include "touch/ObjectSize.h"

using namespace engine;

namespace {

// Checks the world rectangle that a size component reports for its object: the union of several
// sprites, nothing at all, a kept measurement and a bone animation. The fixture puts sprites on
// children of one object, and a test hands its sprites or animation to the component before it
// asks for the rectangle. The members are built in the order written, as the object needs the
// scene and the component needs the object.
class ObjectSizeTest : public ::testing::Test {
protected:
    // A sprite on a child of the measured object.
    AtlasSprite& sprite(Vec2 at, Vec2 size, Vec2 pivotOffset = {}, Vec2 scale = {1, 1}) {
        GameObject& o = scene.createObject("Sprite", &object.transform());
        // A world position, not one relative to the parent: with the object at x = -1, a sprite
        // placed at 0 still measures around 0.
        o.transform().setPosition(Vec3{at});
        o.transform().setLocalScale({scale.x, scale.y, 1});
        return o.addComponent<AtlasSprite>(
            AtlasSpriteDef{.size = size, .pivotOffset = pivotOffset});
    }

    Scene scene;
    GameObject& object = scene.createObject("Object");
    ObjectSize& size = object.addComponent<ObjectSize>();
};

void expectRect(const WorldRect& r, float left, float bottom, float width, float height) {
    EXPECT_NEAR(r.left, left, 1e-4f);
    EXPECT_NEAR(r.bottom, bottom, 1e-4f);
    EXPECT_NEAR(r.width, width, 1e-4f);
    EXPECT_NEAR(r.height, height, 1e-4f);
}

}  // namespace

TEST_F(ObjectSizeTest, SpritesMeasureAsTheirUnionAndAFlipMirrorsOnlyThePivotShift) {
    object.transform().setPosition({-1, 0, 0});
    AtlasSprite& a = sprite({0, 0}, {1, 1});
    AtlasSprite& b = sprite({2, 0}, {1, 1});
    size.setSprites({&a, &b});
    // Unit sprites centred at x = 0 and x = 2 reach from -0.5 to 2.5, hence a width of 3 and a
    // centre at 1.
    expectRect(size.rect(), -0.5f, -0.5f, 3, 1);
    EXPECT_NEAR(size.center().x, 1, 1e-5f);
    EXPECT_NEAR(size.offset().x, 2, 1e-5f);  // from the object at x = -1

    // A sprite 4 x 2 shifted (1, 1), doubled and flipped in x: as large, shifted to the left.
    AtlasSprite& c = sprite({10, 0}, {4, 2}, {1, 1}, {-2, 1});
    size.setSprites({&c});
    // The doubled shift of 2 points left, so the centre is at x = 8 and half the width of 8 puts
    // the left edge at 4.
    expectRect(size.rect(), 10 - 2 - 4, 1 - 1, 8, 2);
}

TEST_F(ObjectSizeTest, NothingToMeasureIsARectangleOfNoSizeAtTheObjectHoldingNoPoint) {
    object.transform().setPosition({5, 7, 0});
    AtlasSprite& a = sprite({20, 0}, {2, 2});
    size.setSprites({&a});
    EXPECT_NEAR(size.offset().x, 15, 1e-5f);

    for (int round = 0; round < 2; ++round) {
        if (round == 0)
            size.setSprites({});
        else
            scene.destroy(a.gameObject());  // the only sprite gone
        const WorldRect r = size.rect();
        expectRect(r, 5, 7, 0, 0);
        EXPECT_FALSE(r.contains({5, 7}));
        EXPECT_NEAR(size.offset().x, 15, 1e-5f);  // kept from the last sprites measured
    }
}

TEST_F(ObjectSizeTest, AKeptMeasurementStandsUntilRemeasured) {
    AtlasSprite& a = sprite({0, 0}, {2, 2});
    size.setSprites({&a});
    size.setMeasuresEachRequest(false);
    expectRect(size.rect(), -1, -1, 2, 2);
    a.transform().setPosition({10, 0, 0});
    // The sprite is already at x = 10, yet the old rectangle is still returned.
    expectRect(size.rect(), -1, -1, 2, 2);
    size.remeasure();
    expectRect(size.rect(), 9, -1, 2, 2);
}

TEST_F(ObjectSizeTest, ABoneAnimationMeasuresItsDrawnBonesCentredThroughItsTurnAndScale) {
    // The fixture's bind pose spans x -35 .. 18.5 and y -2.5 .. 2.5 in its own space.
    auto& animation = object.addComponent<BoneAnimation>(fixture::boneData(fixture::kArmAnimation));
    object.transform().setPosition({100, 50, 0});
    object.transform().setLocalRotation(90);
    object.transform().setLocalScale({2, 2, 1});
    size.setBoneAnimation(&animation);
    const WorldRect r = size.rect();
    // The pose is 53.5 by 5; doubled it is 107 by 10, and the quarter turn swaps width and height.
    EXPECT_NEAR(r.width, 10, 1e-3f);
    EXPECT_NEAR(r.height, 107, 1e-3f);
    EXPECT_NEAR(r.center().x, 100, 1e-3f);
    // The pose's centre is at x = (-35 + 18.5) / 2 = -8.25, which doubles to -16.5 and is turned
    // onto the y axis.
    EXPECT_NEAR(r.center().y, 50 - 16.5f, 1e-3f);
    EXPECT_TRUE(r.contains({100, 0}));
    // The rectangle spans x 95 .. 105, so 106 is just outside it.
    EXPECT_FALSE(r.contains({106, 30}));
}
