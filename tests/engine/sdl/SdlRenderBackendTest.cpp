// SPDX-License-Identifier: GPL-3.0-or-later
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/sdl/SdlRenderBackend.h"

using namespace engine;

namespace {

// The pixel at (x, y) of the window's surface, 0xAABBGGRR.
std::uint32_t pixelAt(SdlWindow& window, int x, int y) {
    SDL_Surface* surface = SDL_GetWindowSurface(static_cast<SDL_Window*>(window.nativeHandle()));
    std::uint32_t pixel = 0;
    EXPECT_TRUE(surface);
    if (!surface) return pixel;
    const auto* row = static_cast<const std::uint8_t*>(surface->pixels) + y * surface->pitch;
    EXPECT_EQ(
        SDL_ConvertPixels(1, 1, surface->format->format, row + x * surface->format->BytesPerPixel,
                          surface->pitch, SDL_PIXELFORMAT_RGBA32, &pixel, 4),
        0);
    return pixel | 0xFF000000;  // the surface may keep no alpha
}

}  // namespace

// Runs on SDL's dummy video driver (set for every test), which offers no GPU
// renderer: the backend must draw with our rasteriser into the window's
// surface, also after the window changes size, drawing again only what
// changed, and a texture destroyed meanwhile is no longer drawn.
TEST(SdlRenderBackend, DrawsWithoutADisplayIntoTheWindowSurface) {
    SdlWindow window({.fullscreen = false, .width = 64, .height = 48, .vsync = false});
    SdlRenderBackend backend(window, false);
    EXPECT_EQ(backend.width(), 64);
    EXPECT_EQ(backend.height(), 48);
    EXPECT_FALSE(backend.accelerated());
    EXPECT_EQ(backend.rendererName(), SdlRenderBackend::kWindowSurface);

    auto texture = Texture::create(8, 8);
    texture->setPixels(std::vector<std::uint8_t>(8 * 8 * 4, 255));
    ScreenQuad q;
    q.corners = {Vec2{4, 4}, Vec2{40, 4}, Vec2{40, 30}, Vec2{4, 30}};
    q.uv = {Vec2{0, 0}, Vec2{1, 0}, Vec2{1, 1}, Vec2{0, 1}};
    q.texture = texture.get();
    const ScreenQuad frame[] = {q};
    constexpr std::uint32_t kWhite = 0xFFFFFFFF, kBlack = 0xFF000000;
    backend.render(Color::black(), frame);
    EXPECT_EQ(pixelAt(window, 20, 20), kWhite);
    EXPECT_EQ(pixelAt(window, 50, 40), kBlack);

    SDL_SetWindowSize(static_cast<SDL_Window*>(window.nativeHandle()), 100, 60);
    EXPECT_EQ(backend.width(), 100);
    backend.render(Color::black(), frame);
    EXPECT_EQ(pixelAt(window, 20, 20), kWhite);
    EXPECT_EQ(pixelAt(window, 90, 55), kBlack);

    // Only what changed is drawn again: the quad moved leaves its old place
    // clear, and a solid quad added far away shows beside it.
    ScreenQuad moved = q;
    for (Vec2& c : moved.corners) c += Vec2{50, 20};
    ScreenQuad solid;
    solid.corners = {Vec2{2, 50}, Vec2{10, 50}, Vec2{10, 58}, Vec2{2, 58}};
    solid.color = {1, 0, 0, 1};
    const ScreenQuad next[] = {moved, solid};
    backend.render(Color::black(), next);
    EXPECT_EQ(pixelAt(window, 20, 20), kBlack);
    EXPECT_EQ(pixelAt(window, 70, 40), kWhite);
    EXPECT_EQ(pixelAt(window, 5, 55), 0xFF0000FFu);
    EXPECT_EQ(pixelAt(window, 95, 5), kBlack);

    texture->destroy();
    backend.render(Color::black(), next);
    EXPECT_EQ(pixelAt(window, 70, 40), kBlack);
    EXPECT_EQ(pixelAt(window, 5, 55), 0xFF0000FFu);
}
