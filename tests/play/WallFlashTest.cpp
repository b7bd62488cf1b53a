// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "engine/render/MeshRenderer.h"
#include "play/WallFlash.h"

using namespace engine;

namespace {

// Builds a scaled wall with a child plane and checks the plane's offset when the wall flashes:
// which way it moves, how far, and when it returns. Time passes only through scene.frame, so the
// tests count frames of 0.02 s to land on either side of the half second.
struct Wall {
    explicit Wall(Scene& scene, Vec3 at) {
        GameObject& wall = scene.createObject("Wall");
        wall.transform().setPosition(at);
        wall.transform().setLocalScale({100, 768, 1});
        GameObject& plane = scene.createObject("Plane", &wall.transform());
        flash = &wall.addComponent<WallFlash>();
        flash->plane = &plane.addComponent<MeshRenderer>(MeshShape::Quad, Material::create());
        flash->color = {255, 128, 0, 255};
    }
    Vec3 plane() const { return flash->plane->transform().localPosition(); }
    WallFlash* flash;
};

}  // namespace

TEST(WallFlash, PlaneFlashesInwardsAndReturnsAfterHalfASecond) {
    Scene scene;
    Wall left(scene, {-700, 0, 0});
    scene.frame(0.02f);
    EXPECT_EQ(left.flash->plane->material()->color(), (Color32{255, 128, 0, 255}.toColor()));

    left.flash->show();
    EXPECT_EQ(left.plane(), (Vec3{0.075f, 0, 0}));
    // The offset is local to the wall, whose x scale is 100, so 0.075 becomes 7.5 units in the
    // world.
    EXPECT_NEAR(left.flash->plane->transform().position().x, -700 + 7.5f, 1e-3f);
    for (int i = 0; i < 15; ++i) scene.frame(0.02f);
    left.flash->show();  // a second flash within the half second starts it again
    // 0.4 s after the second show() but 0.7 s after the first, so the plane is still out only if
    // the timer restarted. Six more frames make 0.52 s.
    for (int i = 0; i < 20; ++i) scene.frame(0.02f);
    EXPECT_EQ(left.plane(), (Vec3{0.075f, 0, 0}));
    for (int i = 0; i < 6; ++i) scene.frame(0.02f);
    EXPECT_EQ(left.plane(), (Vec3{0, 0, 0}));
}

TEST(WallFlash, TheOffsetPointsIntoTheField) {
    Scene scene;
    // A wall at the origin has no inward direction, so its plane stays put.
    const std::pair<Vec3, Vec3> cases[] = {{{700, 0, 0}, {-0.075f, 0, 0}},
                                           {{0, 434, 0}, {0, -0.075f, 0}},
                                           {{0, -434, 0}, {0, 0.075f, 0}},
                                           {{0, 0, 0}, {0, 0, 0}}};
    for (const auto& [at, offset] : cases) {
        Wall wall(scene, at);
        wall.flash->show();
        EXPECT_EQ(wall.plane(), offset);
    }
}
