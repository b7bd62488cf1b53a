#pragma once
// Drawing into the SDL2 window. With a GPU renderer, quads go to
// SDL_RenderGeometry as tinted textured triangles: premultiplied-alpha
// blending, linear filtering, and each texture's pre-scaled levels uploaded on
// first use, so figures stay smooth at any size; a texture that can be decoded
// again lets go of its own pixels and levels then. When SDL offers only its
// software renderer (which samples nearest-neighbour and has no premultiplied
// blending), frames are drawn by our own rasteriser and shown as one image.
// Presenting waits for vertical sync when asked.

#include <memory>
#include <string>

#include "engine/render/RenderBackend.h"
#include "engine/sdl/SdlWindow.h"

namespace engine {

class SdlRenderBackend : public RenderBackend {
public:
    // Draws into `window`, which must outlive the backend. Throws
    // std::runtime_error with SDL's message when no renderer can be made.
    SdlRenderBackend(SdlWindow& window, bool vsync);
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
    // The name of SDL's renderer ("opengl", "software" …).
    std::string rendererName() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
