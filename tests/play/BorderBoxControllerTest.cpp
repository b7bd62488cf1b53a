/*
 * Puts a scaled wall with a quad child into a bare scene, triggers its flash and reads how far the
 * quad has moved. Show() shifts the quad at once, and the frames run afterwards bring it home. The
 * expected offsets are local to the wall, so its scale decides how far the quad moves in the
 * world.
 */
#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "engine/render/MeshRenderer.h"
#include "play/BorderBoxController.h"

using namespace engine;

namespace {

struct Wall {
    explicit Wall(Scene& scene, Vec3 at) {
        GameObject& wall = scene.createObject("Wall");
        wall.transform().setPosition(at);
        // With x scaled by 100, a local offset of 0.075 is 7.5 world units.
        wall.transform().setLocalScale({100, 768, 1});
        GameObject& plane = scene.createObject("Plane", &wall.transform());
        flash = &wall.addComponent<BorderBoxController>();
        flash->planeMeshRender =
            &plane.addComponent<MeshRenderer>(MeshShape::Quad, Material::create());
        flash->planeColor = {255, 128, 0, 255};
    }
    Vec3 plane() const { return flash->planeMeshRender->transform().localPosition(); }
    BorderBoxController* flash;
};

}  // namespace

TEST(BorderBoxController, PlaneFlashesInwardsAndReturnsAfterHalfASecond) {
    Scene scene;
    Wall left(scene, {-700, 0, 0});
    scene.frame(0.02f);
    EXPECT_EQ(left.flash->planeMeshRender->material()->color(),
              (Color32{255, 128, 0, 255}.toColor()));

    left.flash->Show();
    EXPECT_EQ(left.plane(), (Vec3{0.075f, 0, 0}));
    EXPECT_NEAR(left.flash->planeMeshRender->transform().position().x, -700 + 7.5f, 1e-3f);
    for (int i = 0; i < 15; ++i) scene.frame(0.02f);
    left.flash->Show();  // a second flash within the half second starts it again
    // These 20 frames end 0.7 s after the first flash but 0.4 s after the second; six more make
    // 0.52 s.
    for (int i = 0; i < 20; ++i) scene.frame(0.02f);
    EXPECT_EQ(left.plane(), (Vec3{0.075f, 0, 0}));
    for (int i = 0; i < 6; ++i) scene.frame(0.02f);
    EXPECT_EQ(left.plane(), (Vec3{0, 0, 0}));
}

TEST(BorderBoxController, TheOffsetPointsIntoTheField) {
    Scene scene;
    // The offset takes the opposite sign of the wall's position on its axis; a wall at the origin
    // gets none.
    const std::pair<Vec3, Vec3> cases[] = {{{700, 0, 0}, {-0.075f, 0, 0}},
                                           {{0, 434, 0}, {0, -0.075f, 0}},
                                           {{0, -434, 0}, {0, 0.075f, 0}},
                                           {{0, 0, 0}, {0, 0, 0}}};
    for (const auto& [at, offset] : cases) {
        Wall wall(scene, at);
        wall.flash->Show();
        EXPECT_EQ(wall.plane(), offset);
    }
}
