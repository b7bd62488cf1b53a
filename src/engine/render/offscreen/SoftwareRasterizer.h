#pragma once
// Draws screen quads into a memory image: bilinear sampling of the texture's
// pre-scaled level that suits the quad's size on screen, tinting, and
// premultiplied-alpha blending. Pure integer pixel work after a float setup
// per quad, so the same input gives the same pixels on every run.
// Cost: one pass over the pixels each quad covers.

#include <cstdint>
#include <span>
#include <vector>

#include "engine/render/RenderBackend.h"

namespace engine {

// A premultiplied pixel word as straight-alpha bytes.
Color32 straightAlpha(std::uint32_t premultiplied);

class SoftwareRasterizer {
public:
    SoftwareRasterizer(int width, int height);

    int width() const { return width_; }
    int height() const { return height_; }
    void resize(int width, int height);

    void clear(Color background);
    void drawQuad(const ScreenQuad& quad);
    // clear, then every quad in order.
    void draw(Color background, std::span<const ScreenQuad> quads);

    // Premultiplied RGBA, one word per pixel (bytes r, g, b, a), rows top to bottom.
    const std::vector<std::uint32_t>& pixels() const { return pixels_; }
    // Straight-alpha RGBA bytes, rows top to bottom.
    std::vector<std::uint8_t> toRgba() const;

private:
    int width_, height_;
    std::vector<std::uint32_t> pixels_;
};

}  // namespace engine
