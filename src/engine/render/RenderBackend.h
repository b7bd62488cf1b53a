// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where frames go: a window, a memory image or nowhere. The drawing hands a
// backend one frame at a time as quads in screen pixels, already sorted back
// to front.

#include <array>
#include <span>

#include "engine/core/Math.h"
#include "engine/render/Texture.h"

namespace engine {

struct ScreenQuad {
    std::array<Vec2, 4> corners;  // pixels, origin top left, y down
    std::array<Vec2, 4> uv;
    Color color = Color::white();      // straight alpha
    const Texture* texture = nullptr;  // none: the colour alone
    // Texels of the full-size texture per screen pixel, along one side (above 1:
    // the texture is drawn smaller than its size, and a smaller level serves).
    float texelsPerPixel = 1;
};

class RenderBackend {
public:
    virtual ~RenderBackend() = default;
    // Size of the drawing surface in pixels.
    virtual int width() const = 0;
    virtual int height() const = 0;
    // Draws one whole frame: the background, then the quads in order.
    virtual void render(Color background, std::span<const ScreenQuad> quads) = 0;
    // True once when what the backend shows was lost since the last call (a
    // window uncovered or restored): the next frame is drawn even if nothing in
    // it changed.
    virtual bool takeRedrawRequest() { return false; }
};

// Draws nothing; keeps a size so that the screen has one.
class NullBackend : public RenderBackend {
public:
    NullBackend(int width = 1280, int height = 720) : width_(width), height_(height) {}
    int width() const override { return width_; }
    int height() const override { return height_; }
    void render(Color, std::span<const ScreenQuad>) override {}

private:
    int width_, height_;
};

}  // namespace engine
