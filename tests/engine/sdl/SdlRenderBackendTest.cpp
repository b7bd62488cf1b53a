#include <gtest/gtest.h>

#include "engine/sdl/SdlRenderBackend.h"

using namespace engine;

// Runs on SDL's dummy video driver (set for every test), which offers only the
// software renderer: the backend must fall back to drawing with our rasteriser.
TEST(SdlRenderBackend, DrawsWithoutADisplayThroughTheSoftwareFallback) {
    SdlWindow window({.fullscreen = false, .width = 64, .height = 48, .vsync = false});
    SdlRenderBackend backend(window, false);
    EXPECT_EQ(backend.width(), 64);
    EXPECT_EQ(backend.height(), 48);
    EXPECT_FALSE(backend.accelerated());
    EXPECT_EQ(backend.rendererName(), "software");

    auto texture = Texture::create(8, 8);
    ScreenQuad q;
    q.corners = {Vec2{4, 4}, Vec2{40, 4}, Vec2{40, 30}, Vec2{4, 30}};
    q.uv = {Vec2{0, 0}, Vec2{1, 0}, Vec2{1, 1}, Vec2{0, 1}};
    q.texture = texture.get();
    const ScreenQuad frame[] = {q};
    backend.render(Color::black(), frame);
    texture->destroy();
    backend.render(Color::black(), frame);
}
