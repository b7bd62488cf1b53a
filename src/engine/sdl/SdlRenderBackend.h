// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Drawing into the SDL2 window. With a GPU renderer, quads go to
// SDL_RenderGeometry as tinted textured triangles: premultiplied-alpha
// blending, linear filtering, and each texture's pre-scaled levels uploaded on
// first use, so figures stay smooth at any size; a texture that can be decoded
// again lets go of its own pixels and levels then. Presenting waits for
// vertical sync when asked.
//
// When the GL renderer is a software rasteriser (RendererProbe), or SDL offers
// no GPU renderer with premultiplied blending, no renderer is made: frames are
// drawn by our own rasteriser (on its threads) and copied into the window's
// own surface (SDL_GetWindowSurface, without framebuffer acceleration), so the
// process holds no GL driver and one copy of each texture's levels. There only
// the box around the quads that differ from the last frame's is drawn,
// converted and shown; a window uncovered or resized is drawn whole.

#include <memory>
#include <string>

#include "engine/render/RenderBackend.h"
#include "engine/sdl/SdlWindow.h"

namespace engine {

class RendererProbe;

class SdlRenderBackend : public RenderBackend {
public:
    // The name rendererName() gives the surface path.
    static constexpr const char* kWindowSurface = "window surface";

    // Draws into `window`, which must outlive the backend. `probe`: what GL
    // renderer this display gives; none: a GPU renderer whenever SDL offers
    // one. Throws std::runtime_error with SDL's message when the window has no
    // surface either.
    SdlRenderBackend(SdlWindow& window, bool vsync, RendererProbe* probe = nullptr);
    ~SdlRenderBackend() override;
    SdlRenderBackend(const SdlRenderBackend&) = delete;
    SdlRenderBackend& operator=(const SdlRenderBackend&) = delete;

    // The drawable size in pixels (it follows resizes).
    int width() const override;
    int height() const override;
    void render(Color background, std::span<const ScreenQuad> quads) override;
    // When the window was uncovered, shown again or resized.
    bool takeRedrawRequest() override;

    // True when frames go through SDL's GPU renderer.
    bool accelerated() const;
    // The name of SDL's renderer ("opengl" …), or kWindowSurface.
    std::string rendererName() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
