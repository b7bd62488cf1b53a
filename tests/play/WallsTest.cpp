// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "common/View.h"
#include "engine/core/Scene.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/CollisionListener.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "play/Walls.h"

using namespace engine;

namespace {

// Checks that four box walls frame the camera's view, follow it when its shape changes and keep a
// moving body inside. The fixture creates camera and walls, but their size and place are checked
// only after a scene frame has run. This log, put on the moving body, records the layer of
// whatever it hits.
struct HitLog : Component, CollisionListener {
    std::vector<std::string> layers;
    void onCollisionEnter2D(const Collision2D& c) override {
        layers.push_back(scene().layerName(c.otherGameObject().layer()));
    }
};

class WallsTest : public ::testing::Test {
protected:
    void SetUp() override {
        scene.addService<View>();
        cam = &scene.createObject("Main Camera").addComponent<Camera>();
        cam->setOrthographicSize(384);
        // The orthographic size is half the height, so H = 2 * 384 and W = 768 * 1.5.
        cam->setAspect(1.5f);  // W = 1152, H = 768
        border = &scene.createObject("Border").addComponent<Walls>();
        const int layer = scene.layerFromName("Border");
        // Addresses of the component's four pointers, so that one loop can create each collider
        // and store it in its own field.
        BoxCollider2D** walls[] = {&border->up, &border->down, &border->left, &border->right};
        for (BoxCollider2D** wall : walls) {
            GameObject& o = scene.createObject("wall", &border->transform());
            o.setLayer(layer);
            *wall = &o.addComponent<BoxCollider2D>();
        }
    }

    Camera* cam = nullptr;
    Scene scene;
    // Initialized after scene, which it uses, and before SetUp() runs, so the world exists when
    // the colliders are added. Keep it declared below scene. Without gravity, only the test's
    // impulses set a body moving.
    PhysicsWorld& world = scene.addService<PhysicsWorld>(PhysicsWorldDef{.gravity = {0, 0}});
    Walls* border = nullptr;
};

}  // namespace

TEST_F(WallsTest, WallsTouchTheViewFromOutside) {
    scene.frame(0.02f);
    struct Expect {
        BoxCollider2D* wall;
        Vec3 scale, position;
    };
    // Walls are 100 thick, so each centre lies 50 beyond the view's edge: 384 + 50 = 434 and 576 +
    // 50 = 626.
    const Expect expects[] = {
        {border->up, {1152, 100, 1}, {0, 434, 0}},
        {border->down, {1152, 100, 1}, {0, -434, 0}},
        {border->left, {100, 768, 1}, {-626, 0, 0}},
        {border->right, {100, 768, 1}, {626, 0, 0}},
    };
    for (const Expect& e : expects) {
        EXPECT_EQ(e.wall->transform().localScale(), e.scale);
        EXPECT_EQ(e.wall->transform().position(), e.position);
        // A wall's children (its flash plane) can be placed in the world.
        GameObject& child = scene.createObject("child", &e.wall->transform());
        child.transform().setPosition(e.position + Vec3{1, 1, 0});
        EXPECT_TRUE(isFinite(child.transform().localPosition()));
    }
    // The inner faces lie on the view's edges.
    EXPECT_EQ(Physics2D::overlapPoint({575, 0}), nullptr);
    // The right edge is at x = 576: a point one unit inside hits nothing, one unit outside hits
    // the wall.
    EXPECT_EQ(Physics2D::overlapPoint({577, 0}), border->right);
    EXPECT_EQ(Physics2D::overlapPoint({0, -385}), border->down);
}

TEST_F(WallsTest, WallsFollowTheViewWhenItChangesSize) {
    scene.frame(0.02f);
    cam->setAspect(0.5f);  // W = 384
    scene.frame(0.02f);
    EXPECT_EQ(border->up->transform().localScale(), (Vec3{384, 100, 1}));
    // Half the new width is 192, plus half the wall's thickness gives 242.
    EXPECT_EQ(border->left->transform().position(), (Vec3{-242, 0, 0}));
    EXPECT_EQ(border->right->transform().position(), (Vec3{242, 0, 0}));
    EXPECT_EQ(Physics2D::overlapPoint({191, 0}), nullptr);
    EXPECT_EQ(Physics2D::overlapPoint({193, 0}), border->right);
}

TEST_F(WallsTest, ABodyPushedAtAWallBouncesBackInside) {
    GameObject& figure = scene.createObject("figure");
    Rigidbody2D& rb =
        figure.addComponent<Rigidbody2D>(Rigidbody2DDef{.sharedMaterial = {.bounciness = 0.8f}});
    // The collider sits on a child object while the body and the log are on the parent.
    scene.createObject("solid", &figure.transform()).addComponent<CircleCollider2D>(100.0f);
    HitLog& log = figure.addComponent<HitLog>();
    scene.frame(0.02f);

    for (Vec2 push : {Vec2{3000, 0}, Vec2{0, -3000}, Vec2{-2000, 2000}}) {
        rb.transform().setPosition({0, 0, 0});
        // Clears the motion left from the previous push, so each one starts from rest at the
        // centre.
        rb.setVelocity({0, 0});
        rb.addForce(push, ForceMode2D::Impulse);
        float farthest = 0;
        for (int i = 0; i < 100; ++i) {
            scene.frame(0.02f);
            const Vec2 p = rb.transform().position().xy();
            // How far the circle's rim, 100 from its centre, has passed the view's edge at 576 or
            // 384. It starts at 0, so a body that stays inside leaves it there.
            farthest = std::max({farthest, std::abs(p.x) + 100 - 576, std::abs(p.y) + 100 - 384});
        }
        EXPECT_LT(farthest, 2) << push.x << ","
                               << push.y;  // never past a wall (Box2D's skin allowed)
        const Vec2 p = rb.transform().position().xy();
        // Where the body ends after 2 s: its rim may overlap the edge by less than one unit.
        EXPECT_LT(std::abs(p.x), 576 - 99);
        EXPECT_LT(std::abs(p.y), 384 - 99);
    }
    // Without a recorded hit the loop below would pass without checking anything.
    ASSERT_FALSE(log.layers.empty());
    for (const std::string& layer : log.layers) EXPECT_EQ(layer, "Border");
}
