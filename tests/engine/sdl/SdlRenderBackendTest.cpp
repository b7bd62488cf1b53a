#include <gtest/gtest.h>

#include "engine/sdl/SdlWindow.h"

using namespace engine;

// Runs on SDL's dummy video driver (set for every test), which offers only the
// software renderer: the window must fall back to drawing with our rasteriser.
TEST(SdlWindow, OpensWithoutADisplayAndDrawsThroughTheSoftwareFallback) {
    auto window = SdlWindow::open({.width = 64, .height = 48, .fullscreen = false, .vsync = false});
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->width(), 64);
    EXPECT_EQ(window->height(), 48);
    EXPECT_FALSE(window->accelerated());
    EXPECT_EQ(window->rendererName(), "software");

    auto texture = Texture::create(8, 8);
    ScreenQuad q;
    q.corners = {Vec2{4, 4}, Vec2{40, 4}, Vec2{40, 30}, Vec2{4, 30}};
    q.uv = {Vec2{0, 0}, Vec2{1, 0}, Vec2{1, 1}, Vec2{0, 1}};
    q.texture = texture.get();
    const ScreenQuad frame[] = {q};
    window->render(Color::black(), frame);
    texture->destroy();
    window->render(Color::black(), frame);
}
