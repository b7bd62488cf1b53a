/*
 * Checks a set of static helpers for angles, camera size, random draws and type relations, along
 * with the string helpers of _String. CameraSize() keeps its first result between calls, so its
 * test resets it before and after use. The random test seeds the shared source first.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "common/UsefulFeatures.h"
#include "common/_String.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"

using namespace engine;

TEST(UsefulFeatures, GetAngleIsCounterClockwiseFromUp) {
    struct Case {
        Vec3 to;
        float angle;
    };
    // Angles grow to the left: straight left is 90 and straight right 270. The point {3, 3, -10}
    // lies 45 degrees to the right of up, hence 315, and its z plays no part. Identical points
    // have no direction and give 0.
    const Case cases[] = {{{0, 5, 0}, 0},   {{-5, 0, 0}, 90},   {{0, -5, 0}, 180},
                          {{5, 0, 0}, 270}, {{3, 3, -10}, 315}, {{0, 0, 0}, 0}};
    for (const Case& c : cases)
        EXPECT_NEAR(UsefulFeatures::GetAngle({0, 0, 0}, c.to), c.angle, 1e-4f);
    EXPECT_EQ(UsefulFeatures::GetAngle({7, -2, 1}, {7, -2, 1}), 0);
}

TEST(UsefulFeatures, CameraSizeIsComputedOnceFromTheMainCamera) {
    // Drops a size that earlier code in the same process may have left behind.
    UsefulFeatures::ResetCameraSize();
    Scene scene;
    Camera& cam = scene.createObject("Main Camera").addComponent<Camera>();
    cam.setOrthographicSize(384);
    cam.setAspect(1.5f);
    // The orthographic size is half the height: 2 * 384 = 768, and 768 * 1.5 = 1152 for the width.
    EXPECT_EQ(UsefulFeatures::CameraSize(), (Vec2{1152, 768}));
    cam.setOrthographicSize(100);
    // A fresh measurement would give 300 by 200; the old value shows that the camera is not read
    // again.
    EXPECT_EQ(UsefulFeatures::CameraSize(), (Vec2{1152, 768}));
    // Without this, later callers would get the size of a camera that ends with this scene.
    UsefulFeatures::ResetCameraSize();
}

TEST(UsefulFeatures, RandomHelpers) {
    Random::seed(3);
    int plus = 0;
    for (int i = 0; i < 1000; ++i) {
        const int s = UsefulFeatures::GetSign();
        ASSERT_TRUE(s == 1 || s == -1);
        plus += s == 1;
    }
    EXPECT_GT(plus, 400);
    EXPECT_LT(plus, 620);

    // The id 1, given as the float 1.0f, must not come up in 100 draws.
    for (int i = 0; i < 100; ++i) EXPECT_NE(UsefulFeatures::GenerateRndId(0, 3, 1.0f), 1);

    std::vector<int> perm = UsefulFeatures::GenerateRandomList(0, 5, 5);
    std::sort(perm.begin(), perm.end());
    EXPECT_EQ(perm, (std::vector<int>{0, 1, 2, 3, 4}));
    // A requested count of 0 still gives a list of one.
    EXPECT_EQ(UsefulFeatures::GenerateRandomList(0, 5, 0).size(), 1u);
}

TEST(UsefulFeatures, IsObjectHasTypeWalksBaseTypes) {
    struct Base {};
    struct Derived : Base {};
    // The inner parentheses are needed: the macro would otherwise split its argument at the comma
    // between the template arguments.
    EXPECT_TRUE((UsefulFeatures::IsObjectHasType<Derived, Base>()));
    EXPECT_TRUE((UsefulFeatures::IsObjectHasType<Base, Base>()));
    // The relation runs one way: a derived type counts as its base, but not the reverse.
    EXPECT_FALSE((UsefulFeatures::IsObjectHasType<Base, Derived>()));
}

TEST(StringHelpers, WhiteSpaceAndLastWord) {
    EXPECT_TRUE(_String::IsNullOrWhiteSpace(std::nullopt));
    EXPECT_TRUE(_String::IsNullOrWhiteSpace(std::string("\t\t")));
    // Tabs are not blank for this helper despite its name; only spaces and the empty string are.
    EXPECT_FALSE(_String::IsNullOrEmptyOrWhiteSpace(std::string("\t\t")));
    EXPECT_TRUE(_String::IsNullOrEmptyOrWhiteSpace(std::string("   ")));
    EXPECT_TRUE(_String::IsNullOrEmptyOrWhiteSpace(std::string("")));
    EXPECT_FALSE(_String::IsNullOrWhiteSpace(std::string(" a ")));

    EXPECT_EQ(_String::RemoveLastWord(std::string("one two three")), "one two");
    EXPECT_EQ(_String::RemoveLastWord(std::string("word")), "word");
    // Cutting at the only space leaves nothing in front of it.
    EXPECT_EQ(_String::RemoveLastWord(std::string(" ")), "");
    EXPECT_EQ(_String::RemoveLastWord(std::nullopt), "");
}
