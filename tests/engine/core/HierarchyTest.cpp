// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Scene.h"

using namespace engine;

namespace {

// Checks how transforms combine down a parent chain, how reparenting and activation act through
// it, how components are found in a subtree and how layers are numbered by name. Each test builds
// its own Scene, so no state passes between them. World values go through float rotation and
// scaling, so they are mostly compared axis by axis within a small tolerance.
void expectNear(Vec3 a, Vec3 b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

}  // namespace

TEST(Hierarchy, WorldTransformComposesParentPositionRotationAndScale) {
    Scene scene;
    GameObject& parent = scene.createObject("parent");
    parent.transform().setLocalPosition({10, 20, 1});
    parent.transform().setLocalRotation(90);
    parent.transform().setLocalScale({2, 3, 1});
    GameObject& child = scene.createObject("child", &parent.transform());
    // The z offset takes the same path as x and y: 1 + 1 × 0.5 = 1.5.
    child.transform().setLocalPosition({1, 0, 0.5f});
    child.transform().setLocalRotation(10);
    child.transform().setLocalScale({0.5f, 0.5f, 1});

    // (1, 0) scaled by (2, 3) is (2, 0); rotated 90 degrees counter-clockwise it is (0, 2).
    expectNear(child.transform().position(), {10, 22, 1.5f});
    EXPECT_FLOAT_EQ(child.transform().rotation(), 100);
    // Scales multiply axis by axis, whatever the child's own 10 degree turn: 2 × 0.5 = 1 and 3 ×
    // 0.5 = 1.5.
    expectNear(child.transform().lossyScale(), {1, 1.5f, 1});

    // A world position has to be taken back through the parent's turn and uneven scale to become a
    // local one; reading it again checks that round trip.
    child.transform().setPosition({0, 0, 0});
    expectNear(child.transform().position(), {0, 0, 0});
    expectNear(
        parent.transform().inverseTransformPoint(parent.transform().transformPoint({3, 4, 5})),
        {3, 4, 5});
}

TEST(Hierarchy, SeveralPointsAtOnceAreTheSameAsOneByOne) {
    Scene scene;
    GameObject& a = scene.createObject("a");
    a.transform().setLocalPosition({10, -20, 1});
    a.transform().setLocalRotation(33.3f);
    // The mirrored, uneven scale and slanted angles leave rounding in the results, so the exact
    // comparison at the end would show a batch path that rounds differently.
    a.transform().setLocalScale({2, -0.5f, 1});
    GameObject& b = scene.createObject("b", &a.transform());
    b.transform().setLocalPosition({-4, 7, 0.25f});
    b.transform().setLocalRotation(-123);
    b.transform().setLocalScale({0.3f, 0.3f, 2});
    std::vector<Vec3> points{{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {-3.5f, 12.25f, -1}};
    std::vector<Vec3> each;
    // transformPoints overwrites its input, so the single results are taken first.
    for (Vec3 p : points) each.push_back(b.transform().transformPoint(p));
    b.transform().transformPoints(points);
    EXPECT_EQ(points, each);  // exactly, not just nearly
}

TEST(Hierarchy, ReparentingKeepsWorldValuesOrLocalValues) {
    Scene scene;
    GameObject& a = scene.createObject("a");
    a.transform().setLocalPosition({100, 0, 0});
    a.transform().setLocalScale({2, 2, 1});
    GameObject& b = scene.createObject("b");
    b.transform().setLocalPosition({10, 10, 0});

    // With true the world values stay: the local position becomes (10 - 100) / 2 = -45 and 10 / 2
    // = 5, and a local scale of 0.5 cancels the parent's 2.
    b.transform().setParent(&a.transform(), true);
    expectNear(b.transform().position(), {10, 10, 0});
    expectNear(b.transform().localPosition(), {-45, 5, 0});
    expectNear(b.transform().lossyScale(), {1, 1, 1});

    b.transform().setParent(nullptr, true);
    // With false the local values stay, so the world position moves to 100 + 2 × 10 = 120 and 2 ×
    // 10 = 20.
    b.transform().setParent(&a.transform(), false);
    expectNear(b.transform().localPosition(), {10, 10, 0});
    expectNear(b.transform().position(), {120, 20, 0});
    ASSERT_EQ(a.transform().children().size(), 1u);

    // A parent cannot become its own descendant's child.
    a.transform().setParent(&b.transform());
    EXPECT_EQ(a.transform().parent(), nullptr);
}

TEST(Hierarchy, ActiveInHierarchyFollowsAncestors) {
    Scene scene;
    GameObject& root = scene.createObject("root");
    GameObject& mid = scene.createObject("mid", &root.transform());
    GameObject& leaf = scene.createObject("leaf", &mid.transform());
    EXPECT_TRUE(leaf.activeInHierarchy());
    root.setActive(false);
    // The object's own flag is untouched by an ancestor's; activeInHierarchy needs both flags set,
    // its own and those above.
    EXPECT_TRUE(leaf.activeSelf());
    EXPECT_FALSE(leaf.activeInHierarchy());
    root.setActive(true);
    mid.setActive(false);
    EXPECT_FALSE(leaf.activeInHierarchy());
    EXPECT_TRUE(root.activeInHierarchy());
}

namespace {

struct Marker : Component {
    int id;
    explicit Marker(int i) : id(i) {}
};
struct Other : Component {};

}  // namespace

TEST(Hierarchy, ComponentLookupOnObjectAndChildren) {
    Scene scene;
    GameObject& root = scene.createObject("root");
    GameObject& a = scene.createObject("a", &root.transform());
    GameObject& b = scene.createObject("b", &root.transform());
    a.addComponent<Marker>(1);
    b.addComponent<Marker>(2);
    root.addComponent<Other>();

    EXPECT_EQ(root.getComponent<Marker>(), nullptr);
    ASSERT_NE(root.getComponentInChildren<Marker>(), nullptr);
    EXPECT_EQ(root.getComponentInChildren<Marker>()->id, 1);
    EXPECT_EQ(root.getComponentsInChildren<Marker>().size(), 2u);

    a.setActive(false);
    // With a inactive the search passes on to b; the argument true lets inactive objects in again,
    // and a comes first as the earlier child.
    EXPECT_EQ(root.getComponentInChildren<Marker>()->id, 2);
    EXPECT_EQ(root.getComponentInChildren<Marker>(true)->id, 1);
    EXPECT_NE(root.getComponentInChildren<Other>(), nullptr);
}

TEST(Hierarchy, NamedLayers) {
    Scene scene;
    EXPECT_EQ(scene.layerFromName("Default"), 0);
    // An unknown name gets a layer of its own, and asking again returns the same number.
    const int border = scene.layerFromName("Border");
    EXPECT_NE(border, 0);
    EXPECT_EQ(scene.layerFromName("Border"), border);
    EXPECT_EQ(scene.layerName(border), "Border");
}
