#include <gtest/gtest.h>

#include "common/View.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"

using namespace engine;

TEST(View, DirectionAngleIsCounterClockwiseFromUp) {
    struct Case {
        Vec3 to;
        float angle;
    };
    const Case cases[] = {{{0, 5, 0}, 0},   {{-5, 0, 0}, 90},   {{0, -5, 0}, 180},
                          {{5, 0, 0}, 270}, {{3, 3, -10}, 315}, {{0, 0, 0}, 0}};
    for (const Case& c : cases) EXPECT_NEAR(directionAngle({0, 0, 0}, c.to), c.angle, 1e-4f);
    EXPECT_EQ(directionAngle({7, -2, 1}, {7, -2, 1}), 0);
}

TEST(View, SizeIsComputedOnceFromTheMainCamera) {
    Scene scene;
    View view;
    EXPECT_EQ(view.size(), (Vec2{0, 0}));  // no camera yet: measured later
    Camera& cam = scene.createObject("Main Camera").addComponent<Camera>();
    cam.setOrthographicSize(384);
    cam.setAspect(1.5f);
    EXPECT_EQ(view.size(), (Vec2{1152, 768}));
    cam.setOrthographicSize(100);
    EXPECT_EQ(view.size(), (Vec2{1152, 768}));
}
