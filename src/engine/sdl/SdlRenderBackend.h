#pragma once
// The SDL2 window as a drawing backend. With a GPU renderer, quads go to
// SDL_RenderGeometry as tinted textured triangles: premultiplied-alpha
// blending, linear filtering, and each texture's pre-scaled levels uploaded on
// first use, so figures stay smooth at any size. When SDL offers only its
// software renderer (which samples nearest-neighbour and has no premultiplied
// blending), frames are drawn by our own rasteriser and shown as one image.
// Presenting waits for vertical sync when asked.
//
// The window does not read events; the input backend pumps them.

#include <memory>
#include <string>

#include "engine/render/RenderBackend.h"

namespace engine {

struct WindowDef {
    std::string title = "Pebble Jar";
    int width = 1280;  // windowed size in screen coordinates
    int height = 720;
    bool fullscreen = true;  // the desktop's full screen
    bool vsync = true;
};

class SdlWindow : public RenderBackend {
public:
    // None, with an error line, when SDL cannot open a window.
    static std::unique_ptr<SdlWindow> open(const WindowDef& def);
    ~SdlWindow() override;

    // The drawable size in pixels (it follows resizes).
    int width() const override;
    int height() const override;
    void render(Color background, std::span<const ScreenQuad> quads) override;

    // True when frames go through SDL's GPU renderer.
    bool accelerated() const;
    // The name of SDL's renderer ("opengl", "software" …).
    std::string rendererName() const;

private:
    struct Impl;
    explicit SdlWindow(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
